/*
 * Produces what the upgrade panels show for one kind of upgrade. Loading derives Id from the
 * asset's name, and Id in turn finds the short description. A value is scaled and written as a
 * number, then put into the display format once the text id in it has been resolved.
 */
#include "game/combat/SkillUpgradeType.h"

#include "engine/app/Debug.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/text/Format.h"
#include "game/combat/SkillLinks.h"
#include "game/core/GameData.h"

namespace hm::game {

namespace {
constexpr std::string_view kLangOpen = "<lang>";
constexpr std::string_view kLangClose = "</lang>";
} // namespace

// A name without a known id leaves Id empty.
void SkillUpgradeType::initialize() { Id = GameData::getSkillIdForAsset(name()).value_or(std::string()); }

std::string SkillUpgradeType::GetShortDescription() const { return SkillLinks::text(Id); }

std::string SkillUpgradeType::GetValueDisplayFormat() const {
    const std::size_t open = ValueDisplayFormat.find(kLangOpen);
    if (open == std::string::npos) return ValueDisplayFormat;
    const std::size_t idStart = open + kLangOpen.size();
    const std::size_t close = ValueDisplayFormat.find(kLangClose, idStart);
    if (close == std::string::npos) {
        // An unclosed tag is an authoring slip: show the format as written rather than lose it.
        Debug::logWarning("Upgrade type " + name() + ": \"<lang>\" without \"</lang>\" in its display format");
        return ValueDisplayFormat;
    }
    // Only the first tagged id is replaced; the format before and after it is kept as written.
    const std::string id = ValueDisplayFormat.substr(idStart, close - idStart);
    return ValueDisplayFormat.substr(0, open) + SkillLinks::text(id) +
           ValueDisplayFormat.substr(close + kLangClose.size());
}

std::string SkillUpgradeType::GetDisplayedValueText(float value) const {
    // With a multiplier of 100, a value of 0.125 reads 12.5.
    const std::string number =
        Format::formatNumber(static_cast<double>(value) * static_cast<double>(DisplayedValueMultiplier), "###0.##");
    if (ValueDisplayFormat.empty()) return number;
    return Format::format(GetValueDisplayFormat(), number);
}

std::shared_ptr<Sprite> SkillUpgradeType::GetIconSprite() const { return SpriteAtlas::get(Icon); }

} // namespace hm::game
