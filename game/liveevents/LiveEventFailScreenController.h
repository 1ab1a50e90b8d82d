#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/enemies/EnemySpawner.h"

namespace hm::game {

class Objective;

// The end of a lost live-event run: the mode's spawners stop, the HUD gives way and the panel
// offers the menu or another run of the same tournament, both reported as a failed run. So far the
// least of the screen: no revive offers yet.
class LiveEventFailScreenController : public Behaviour {
    HM_COMPONENT(LiveEventFailScreenController)

public:
    static constexpr float kObjectiveFailedPanelDelay = 3.0f;

    Ref<GameObject> resultsBase;
    Ref<GameObject> failPanel;
    Ref<Button> backToMenuButton;
    Ref<Button> repeatButton;

    void Initialize(Objective* objective);
    void ShowFailScreen(bool isObjectiveFailed);
    // Inverts each of the mode's spawners' active flag.
    void toggleEnemySpawners();

    static void backToMenuButtonCallback();
    static void repeatEventButtonCallback();

    bool isShown() const { return _shown; }
    const std::vector<Ref<EnemySpawner>>& spawners() const { return objectiveEnemySpawners; }

protected:
    bool usesFrameUpdates() const override { return false; }

private:
    void showPanel();

    std::vector<Ref<EnemySpawner>> objectiveEnemySpawners;
    bool _shown = false;
    bool _initialized = false;
};

} // namespace hm::game
