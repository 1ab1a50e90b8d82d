/*
 * Draws a small chance card from either a skill or a bare rarity. Refresh is where the visibility
 * flags are read and the frame, icon, texts and lock are brought up to date; enabling the card and
 * storing a different skill both lead to it. The two text setters write straight to their labels,
 * so their words outlast a Refresh, which switches those labels on or off without rewriting them.
 */
#include "game/progression/chests/SkillCardDropRateHandler.h"

#include "game/core/RarityConfig.h"
#include "game/core/RaritySpecs.h"

namespace hm::game {

// The skill's UpgradePrices field holds its rarity, and it wins over the Rarity field whenever a
// skill is set.
RarityIds SkillCardDropRateHandler::shownRarity() const {
    const Skill* skill = _skill.get();
    return skill ? skill->UpgradePrices : Rarity;
}

std::string SkillCardDropRateHandler::frequencyText() const {
    const Text* text = FrequencyTextRef.get();
    return text ? text->text() : std::string();
}

void SkillCardDropRateHandler::SetSkill(Skill* skill) {
    if (skill == _skill.get()) return;
    _skill = skill;
    Refresh();
}

void SkillCardDropRateHandler::SetFrequencyText(const std::string& text) {
    if (Text* t = FrequencyTextRef.get()) t->setText(text);
}

void SkillCardDropRateHandler::SetAdditionalText(const std::string& text) {
    if (Text* t = AdditionalTextRef.get()) t->setText(text);
}

void SkillCardDropRateHandler::Refresh() {
    // Built at the first Refresh and then kept, so a frame assigned after that isn't picked up.
    if (_rarityFrames.empty())
        _rarityFrames = {{RarityIds::COMMON, FrameCommon},
                         {RarityIds::RARE, FrameRare},
                         {RarityIds::EPIC, FrameEpic},
                         {RarityIds::GALACTIC, FrameLegendary}};
    const RarityIds rarity = shownRarity();
    for (auto& [id, frame] : _rarityFrames)
        if (GameObject* go = frame.get()) go->setActive(id == rarity);
    const RaritySpecs* specs = RarityConfig::getSpecs(rarity);
    Skill* skill = _skill.get();
    if (Image* icon = Icon.get()) {
        icon->gameObject()->setActive(IconVisible && skill);
        if (IconVisible && skill) icon->setSprite(skill->GetIconSprite());
    }
    if (Text* text = RarityTextRef.get()) {
        text->gameObject()->setActive(RarityTextVisible);
        // Without specs for the rarity the label keeps its earlier text and colour, though its
        // visibility still follows the flag.
        if (RarityTextVisible && specs) {
            text->setText(specs->getRarityString());
            text->setColor(specs->MediumColour);
        }
    }
    if (Text* text = FrequencyTextRef.get()) {
        text->gameObject()->setActive(FrequencyTextVisible);
        if (FrequencyTextVisible && specs) text->setColor(specs->MediumColour);
    }
    if (Text* text = AdditionalTextRef.get()) text->gameObject()->setActive(AdditionalTextVisible);
    if (skill)
        if (GameObject* lock = LockIcon.get()) lock->setActive(skill->IsLocked());
}

} // namespace hm::game
