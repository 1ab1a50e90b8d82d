/*
 * Turns one skill stat into screen text: SetSkillUpgrade stores which skill and stat to show, then
 * Refresh reads the stored level from GameData and fills the icon, description, value and bonus.
 * Both number texts go through the stat's own display format.
 */
#include "game/progression/skills/SkillUpgradeStatsHandler.h"

#include "engine/render/SpriteAtlas.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "game/core/GameData.h"

namespace hm::game {

namespace {
// A stat without a display format shows the bare number.
std::string throughFormat(const SkillUpgradeType& type, const std::string& number) {
    const std::string format = type.GetValueDisplayFormat();
    return format.empty() ? number : Format::format(format, number);
}
} // namespace

std::string SkillUpgradeStatsHandler::valueText(const SkillUpgradeType& type, float value) {
    return throughFormat(type, Format::formatNumber(static_cast<double>(value * type.DisplayedValueMultiplier), "###0.##"));
}

// The difference is scaled, not the two values: 10 to 12.5 with a multiplier of 2 gives "+5". A
// drop gets its minus sign from the number itself.
std::string SkillUpgradeStatsHandler::bonusText(const SkillUpgradeType& type, float value, float next) {
    const float delta = next - value;
    if (delta == 0.0f) return {};
    const std::string number = Format::formatNumber(static_cast<double>(delta * type.DisplayedValueMultiplier), "###0.##");
    return throughFormat(type, (delta > 0 ? "+" : "") + number);
}

// Only the pointers are kept, so both objects must outlive this row; the texts change at the next
// Refresh.
void SkillUpgradeStatsHandler::SetSkillUpgrade(const Skill* s, const SkillUpgradeType* type) {
    skill = s;
    upgradeType = type;
}

void SkillUpgradeStatsHandler::Refresh() {
    GameData* gd = GameData::Instance();
    if (!skill || !upgradeType || !gd) return;
    if (Image* icon = SkillIcon.get()) icon->setSprite(SpriteAtlas::get(upgradeType->Icon));
    if (Text* t = DescriptionText.get()) t->setText(upgradeType->GetShortDescription());
    const int level = gd->getSkillLevel(skill->Id);
    const float value = skill->GetSkillValue(upgradeType, level);
    if (Text* t = ValueText.get()) t->setText(valueText(*upgradeType, value));
    if (Text* t = UpgradeBonusText.get()) {
        t->gameObject()->setActive(DisplayUpgradeBonuses);
        if (DisplayUpgradeBonuses) t->setText(bonusText(*upgradeType, value, skill->GetSkillValue(upgradeType, level + 1)));
    }
}

} // namespace hm::game
