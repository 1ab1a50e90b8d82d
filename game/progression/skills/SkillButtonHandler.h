#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/Skill.h"

namespace hm::game {

// One skill of a panel's row: its icon, level, card progress, lock and upgrade mark. The selected
// button's centre rises. A locked skill's icon is greyed by its tint (the interface draws flat
// sprites, so a grey-out shader would add nothing).
class SkillButtonHandler : public Behaviour {
    HM_COMPONENT(SkillButtonHandler)

public:
    static constexpr float kRaisedY = 28;

    Ref<Text> ProgressText;
    Ref<Text> LevelText;
    Ref<Text> LockedText;
    Ref<Image> IconImage;
    Ref<Image> RarityFrame;
    Ref<Image> ProgressBarFill;
    Ref<GameObject> UpgradeNotification;
    Ref<GameObject> ProgressBar;
    Ref<GameObject> LockParent;
    Ref<Transform> CenterContainer;
    Ref<GameObject> EquippedCircle;

    Event<Skill*> SkillSelected;

    void SetSkill(Skill* skill);
    Skill* GetSkill() const { return skill.get(); }
    void Refresh();
    void Select();
    void ForceSelect();
    void Deselect();
    void SetEquipped(bool equipped);
    bool isSelected() const { return _isSelected; }
    bool upgradable() const { return _upgradable; }

protected:
    void awake() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Ref<Skill> skill;
    bool _isSelected = false;
    bool _upgradable = false;
    Vector3 _initialPosition;
    tween::TweenPtr _motion;
};

} // namespace hm::game
