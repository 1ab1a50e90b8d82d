/*
 * Picks which of two label sets is visible by comparing the player's language with a list; awake()
 * decides, and each enable applies that decision. Without GameData the language is empty, matches
 * none of the default entries, and the rich-text labels are shown.
 */
#include "game/menus/panels/TextComponentTypeSwitcher.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/GameData.h"

namespace hm::game {

void TextComponentTypeSwitcher::awake() {
    GameData* data = GameData::Instance();
    const std::string language = data ? data->GetPlayerLanguage() : std::string();
    // Whole ids only: "ko" is not "kok", nor is "zh" one of the Chinese entries.
    isAsianLanguage = std::find(asianLangsPrefixes.begin(), asianLangsPrefixes.end(), language) != asianLangsPrefixes.end();
}

void TextComponentTypeSwitcher::show(const std::vector<Ref<Text>>& labels, bool on) {
    for (const Ref<Text>& label : labels)
        if (label) label->gameObject()->setActive(on);
}

void TextComponentTypeSwitcher::onEnable() {
    show(richTextLabels, !isAsianLanguage);
    show(plainTextLabels, isAsianLanguage);
}

// Hides both sets, so the next onEnable() starts from neither.
void TextComponentTypeSwitcher::onDisable() {
    show(richTextLabels, false);
    show(plainTextLabels, false);
}

} // namespace hm::game
