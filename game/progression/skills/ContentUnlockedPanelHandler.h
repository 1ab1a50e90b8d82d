#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/Text.h"
#include "game/combat/Skill.h"
#include "game/progression/skills/Skills3DPreview.h"

namespace hm::game {

// The announcement of a newly unlocked character or gear item: its model, "unlocked" with the
// category, name and description; Continue shows after a second, the back key works at once.
class ContentUnlockedPanelHandler : public Behaviour {
    HM_COMPONENT(ContentUnlockedPanelHandler)

public:
    Ref<GameObject> PreviewTemplate;
    Ref<Transform> RewardParent;
    Ref<Text> HeaderText;
    Ref<Text> NameText;
    Ref<Text> DescriptionText;
    Ref<GameObject> ContinueButton;

    // Shown the next time the panel is switched on.
    void SetSkill(Skill* skill) { displayedSkill = skill; }
    void ContinueButtonClicked();
    Skills3DPreview* preview() const { return skills3DPreview.get(); }

protected:
    void awake() override;
    void onEnable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Coroutine showContinueLater();
    Ref<GameObject> skillsParent;
    Ref<Skills3DPreview> skills3DPreview;
    Ref<Skill> displayedSkill;
};

} // namespace hm::game
