#pragma once

#include <memory>
#include <string>

#include "engine/core/JsonDataAsset.h"

namespace hm {
class Sprite;
}

namespace hm::game {

// One kind of upgrade a skill can have (damage, cooldown, radius...). What a value means is fixed
// by the code that reads the type; the asset only says how a value is shown.
class SkillUpgradeType : public JsonDataAsset<SkillUpgradeType> {
public:
    // The sprite's name in the game's atlas.
    std::string Icon;
    // Derived from the asset's name when it is loaded: "DamageIncreaseUpgrade" ->
    // "DAMAGE_INCREASE_UPGRADE"; also the text id of its short description.
    std::string Id;
    // A composite format with one "{0}" for the shown value; it may hold one text id between
    // "<lang>" and "</lang>", replaced by that text. Empty: the bare number is shown.
    std::string ValueDisplayFormat;
    float DisplayedValueMultiplier = 1.0f;

    HM_FIELDS(Icon, ValueDisplayFormat, DisplayedValueMultiplier)

    void onLoaded() override { initialize(); }
    // Derives Id from the asset's name (for types built in code after their name is set).
    void initialize();

    std::string GetShortDescription() const;
    std::string GetValueDisplayFormat() const;
    // A value as the upgrade panels show it: value x DisplayedValueMultiplier written as "###0.##",
    // passed through the display format when there is one.
    std::string GetDisplayedValueText(float value) const;
    std::shared_ptr<Sprite> GetIconSprite() const;
};

} // namespace hm::game
