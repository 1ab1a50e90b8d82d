#pragma once

#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/Skill.h"
#include "game/core/RarityIds.h"

namespace hm::game {

// The small card that carries one rarity's chance in the chest views: its frame, optionally the
// rarity's name, the percentage and an extra line, or a skill's icon with a lock.
class SkillCardDropRateHandler : public Behaviour {
    HM_COMPONENT(SkillCardDropRateHandler)

public:
    Ref<GameObject> FrameCommon;
    Ref<GameObject> FrameRare;
    Ref<GameObject> FrameEpic;
    Ref<GameObject> FrameLegendary;
    Ref<Image> Icon;
    Ref<GameObject> LockIcon;
    Ref<Text> FrequencyTextRef;
    Ref<Text> RarityTextRef;
    Ref<Text> AdditionalTextRef;
    bool IconVisible = false;
    bool FrequencyTextVisible = true;
    bool RarityTextVisible = true;
    bool AdditionalTextVisible = false;
    // Shown when no skill is set.
    RarityIds Rarity = RarityIds::COMMON;

    void Refresh();
    // Refreshes only when the skill changes.
    void SetSkill(Skill* skill);
    void SetFrequencyText(const std::string& text);
    void SetAdditionalText(const std::string& text);

    RarityIds shownRarity() const;
    std::string frequencyText() const;

protected:
    void onEnable() override { Refresh(); }
    bool usesFrameUpdates() const override { return false; }

private:
    Ref<Skill> _skill;
    std::map<RarityIds, Ref<GameObject>> _rarityFrames;
};

} // namespace hm::game
