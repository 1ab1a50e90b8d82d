/*
 * Fills a skill card in one of three looks. Refresh draws the full one from the stored skill plus
 * the level and tokens that GameData holds for it. SetSkillNoStats shares the name, rarity, icon
 * and glow step with it but hides the progress parts, and SetSkillOnlyRarity leaves just a frame.
 */
#include "game/progression/chests/SkillCardHandler.h"

#include <algorithm>
#include <string>

#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/core/RarityConfig.h"
#include "game/core/RaritySpecs.h"

namespace hm::game {

namespace {

void show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* go = object.get()) go->setActive(shown);
}
template <class T>
void show(const Ref<T>& component, bool shown) {
    if (T* c = component.get()) c->gameObject()->setActive(shown);
}

bool glows(RarityIds rarity) { return rarity == RarityIds::EPIC || rarity == RarityIds::GALACTIC; }

} // namespace

void SkillCardHandler::awake() { buildFrames(); }

void SkillCardHandler::onEnable() { Refresh(); }

void SkillCardHandler::buildFrames() {
    rarityFrames = {{RarityIds::COMMON, FrameCommon},
                    {RarityIds::RARE, FrameRare},
                    {RarityIds::EPIC, FrameEpic},
                    {RarityIds::GALACTIC, FrameLegendary}};
}

void SkillCardHandler::showOnlyFrame(RarityIds rarity) {
    // A frame may be asked for before awake has filled the map, so it is built on demand here too.
    if (rarityFrames.empty()) buildFrames();
    for (auto& [id, frame] : rarityFrames) show(frame, id == rarity);
}

void SkillCardHandler::setSkill(Skill* skill) {
    if (skill == _skill.get()) return;
    _skill = skill;
    Refresh();
}

// Shared by the full look and the one without progress. Null specs leave the rarity and glow
// colours as they were; the frame and the glow's visibility still follow the skill's
// UpgradePrices.
void SkillCardHandler::drawNameRarityIconGlow(const Skill& skill, const RaritySpecs* rarity) {
    if (Text* name = NameText.get()) name->setText(skill.GetName());
    if (Text* text = RarityText.get()) {
        text->setText(skill.GetRarity());
        if (rarity) text->setColor(rarity->MediumColour);
    }
    if (Image* icon = Icon.get()) icon->setSprite(skill.GetIconSprite());
    if (Image* glow = Glow.get()) {
        glow->gameObject()->setActive(glows(skill.UpgradePrices));
        if (rarity) glow->setColor(rarity->LightColour);
    }
    showOnlyFrame(skill.UpgradePrices);
}

void SkillCardHandler::Refresh() {
    Skill* skill = _skill.get();
    // With no skill the card keeps whatever it last showed, and the refresh count doesn't move.
    if (!skill) return;
    ++_refreshCount;
    const RaritySpecs* rarity = RarityConfig::getSpecs(skill->UpgradePrices);
    GameData* gd = GameData::Instance();
    // Levels count from 0, so the label further down prints level + 1. Without GameData the card
    // is drawn as level 0 with no tokens.
    const int level = gd ? gd->getSkillLevel(skill->Id) : 0;
    const int levels = skill->Levels();
    const int tokens = gd ? gd->getTokenCount(skill->Id) : 0;
    const int needed = rarity ? rarity->getRequiredTokensAtLevel(level) : 0;

    // A requirement of 0 counts as full, which also avoids a division by zero. 15 tokens of 20
    // give 0.75; 30 of 20 give 1.5, which is clamped to 1 for the bar while the text still reads
    // "30 / 20".
    float fill = needed > 0 ? static_cast<float>(tokens) / static_cast<float>(needed) : 1.0f;
    std::string progress = std::to_string(tokens) + " / " + std::to_string(needed);
    // The last level is levels - 1: with 10 levels, level 9 gets a full bar and the localized
    // maximum text in place of the count.
    if (levels == level + 1) {
        fill = 1.0f;
        progress = Localizer::text("VALUE_MAX");
    }
    // Tokens alone aren't enough: with 10 levels, level 8 can still go up, level 9 can't however
    // many tokens are held.
    const bool upgradable = tokens >= needed && level < levels - 1;
    if (Image* bar = ProgressFill.get()) {
        bar->setFillAmount(std::clamp(fill, 0.0f, 1.0f));
        bar->setColor(upgradable ? kUpgradableFill : kProgressFill);
    }
    drawNameRarityIconGlow(*skill, rarity);
    if (Text* text = LevelText.get()) text->setText(Localizer::text("LEVEL_PREFIX") + " " + std::to_string(level + 1));
    if (Text* text = ProgressText.get()) text->setText(progress);
    show(UpgradeArrow, upgradable);
    if (Text* badge = AmountText.get()) {
        badge->gameObject()->setActive(multipleAmount > 0);
        if (multipleAmount > 0) badge->setText("x <size=50>" + std::to_string(multipleAmount) + "</size>");
    }
}

// Stores the skill directly, because setSkill would run Refresh and draw the progress. A later
// setSkill with the same skill returns early, so this look stays. Null clears the stored skill but
// leaves the picture alone.
void SkillCardHandler::SetSkillNoStats(Skill* skill) {
    _skill = skill;
    if (!skill) return;
    drawNameRarityIconGlow(*skill, RarityConfig::getSpecs(skill->UpgradePrices));
    show(LevelText, false);
    show(ProgressText, false);
    show(AmountText, false);
    show(ProgressFill, false);
    show(UpgradeArrow, false);
    show(UpgradeProgress, false);
}

void SkillCardHandler::SetSkillOnlyRarity(const RaritySpecs& rarity) { SetSkillOnlyRarity(rarity.id); }

// The frame comes from the argument alone. A skill stored earlier is kept, and shownSkill still
// returns it.
void SkillCardHandler::SetSkillOnlyRarity(RarityIds rarity) {
    show(Icon, false);
    show(NameText, false);
    show(RarityText, false);
    show(LevelText, false);
    show(ProgressText, false);
    show(AmountText, false);
    show(ProgressFill, false);
    show(Glow, false);
    show(UpgradeArrow, false);
    show(UpgradeProgress, false);
    showOnlyFrame(rarity);
}

} // namespace hm::game
