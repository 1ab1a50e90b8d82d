#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/ControlsType.h"

namespace hm::game {

// Lays out the mission HUD's action buttons (the skill slots) for the player's control scheme by
// copying one of three authored layouts ("LayoutStickAttackButton", "LayoutStickAutoAttack",
// "LayoutTapToMove"), puts the aim stick where the layout's fifth child is, and shows the
// floating movement stick only in the stick schemes. It follows every change of the scheme
// (GameData sends "updateLayout" to the object named "IngameActionPanel").
class IngameActionPanel : public Behaviour {
    HM_COMPONENT(IngameActionPanel)

public:
    static constexpr float kOffScreen = -9999.0f;

    // ---- authored (both optional) ----
    Ref<GameObject> joystickPlacer;
    // Its children are the action buttons.
    Ref<GameObject> actionButtons;

    void updateLayout();
    // Copies anchored position, size, anchors and pivot when both have a rectangle layout.
    static void CopyRectTransform(GameObject* destination, GameObject* source);
    // The layout object of that scheme's name, searched under the panel first, then the scene.
    GameObject* layoutTemplate(ControlsType type) const;
    static const char* layoutName(ControlsType type);

protected:
    void awake() override;
    void start() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
