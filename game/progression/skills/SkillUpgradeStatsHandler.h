#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/Skill.h"
#include "game/combat/SkillUpgradeType.h"

namespace hm::game {

// One stat of the selected skill: its value at the stored level and, when an upgrade is on offer,
// what the next level adds.
class SkillUpgradeStatsHandler : public Behaviour {
    HM_COMPONENT(SkillUpgradeStatsHandler)

public:
    Ref<Image> SkillIcon;
    Ref<Text> DescriptionText;
    Ref<Text> ValueText;
    Ref<Text> UpgradeBonusText;
    bool DisplayUpgradeBonuses = false;

    void SetSkillUpgrade(const Skill* skill, const SkillUpgradeType* upgradeType);
    void Refresh();

    // The shown texts of a value and of the bonus from `value` to `next` (empty when equal).
    static std::string valueText(const SkillUpgradeType& type, float value);
    static std::string bonusText(const SkillUpgradeType& type, float value, float next);

protected:
    bool usesFrameUpdates() const override { return false; }

private:
    const Skill* skill = nullptr;
    const SkillUpgradeType* upgradeType = nullptr;
};

} // namespace hm::game
