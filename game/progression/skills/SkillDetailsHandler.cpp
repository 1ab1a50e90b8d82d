/*
 * Shows the selected skill's card, stats and upgrade price, and carries out the upgrade. SetSkill
 * stores the skill and Refresh derives the view from GameData, including the XP gain previewed in
 * the top bar. An upgrade first checks rarity row, coins and cards, then changes the player data,
 * reports it, starts the effects, has the owning panel refresh and saves. The order matters,
 * because several steps need values from before the upgrade.
 */
#include "game/progression/skills/SkillDetailsHandler.h"

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/core/RarityConfig.h"
#include "game/core/SoundIds.h"
#include "game/menus/MenuStateManager.h"
#include "game/menus/topbar/XpToTopbarTransportHandler.h"
#include "game/presentation/AudioManager.h"
#include "game/progression/skills/SkillsPanelHandler.h"
#include "game/services/SWRVE.h"

namespace hm::game {

void SkillDetailsHandler::awake() {
    if (GameObject* templ = SkillCardTemplate.get()) {
        GameObject* card = instantiate(templ, SkillCardContainer ? SkillCardContainer.get() : transform());
        card->setActive(true);
        // One card object serves all skills; SetSkill later hands it the current one.
        skillCard = card->getComponent<SkillCardHandler>();
    }
}

void SkillDetailsHandler::onDisable() {
    // Removes the previewed gain, which would otherwise stay in the top bar after the details are
    // gone.
    if (GameData* gd = GameData::Instance()) gd->setTopBarUpgradedXp(0);
}

void SkillDetailsHandler::SetSkill(Skill* skill) {
    // Choosing the same skill again skips the card setup but still refreshes, so changed coins,
    // cards or levels show.
    if (_selectedSkill.get() != skill) {
        _selectedSkill = skill;
        if (SkillCardHandler* card = skillCard.get()) card->setSkill(skill);
        if (GameData* gd = GameData::Instance()) gd->setTopBarUpgradedXp(0);
    }
    Refresh();
}

void SkillDetailsHandler::Refresh() {
    Skill* skill = _selectedSkill.get();
    GameData* gd = GameData::Instance();
    if (!skill || !gd) return;
    const RaritySpecs* rarity = RarityConfig::getSpecs(skill->UpgradePrices);
    const int level = gd->getSkillLevel(skill->Id);
    // Without a rarity row, price and XP fall back to 0, and the view can still be drawn.
    const int price = rarity ? rarity->getPriceAtLevel(level) : 0;
    const int xp = rarity ? rarity->getXpGain(level) : 0;
    const bool max = skill->IsMaxLevel();
    const bool locked = skill->IsLocked();
    const bool upgradable = skill->CanSkillBeUpgraded();
    const auto types = skill->GetUpgradeTypes();
    for (std::size_t i = 0; i < SkillUpgradeStats.size(); ++i) {
        SkillUpgradeStatsHandler* row = SkillUpgradeStats[i].get();
        if (!row) continue;
        // The rows are a fixed set: with 5 rows and 3 upgrade types, rows 0 to 2 are shown and 3
        // and 4 are hidden. Types beyond the number of rows are not shown.
        row->gameObject()->setActive(i < types.size());
        if (i >= types.size()) continue;
        // Set before the row's Refresh, so the row is drawn with the current choice.
        row->DisplayUpgradeBonuses = upgradable && !locked;
        row->SetSkillUpgrade(skill, types[i]);
        row->Refresh();
    }
    if (SkillCardHandler* card = skillCard.get()) card->Refresh();
    // The hint is for an unlocked skill below its top level that cannot be upgraded now.
    if (GameObject* more = FindMoreCardsText.get()) more->setActive(!upgradable && !locked && !max);
    if (GameObject* button = UpgradeButton.get()) button->setActive(upgradable);
    if (!max) {
        if (Text* t = UpgradeButtonText.get()) t->setText(Localizer::text("BUTTON_UPGRADE"));
        if (Text* t = UpgradeCostText.get()) t->setText(std::to_string(price));
    }
    // Previews the XP this upgrade would give; 0 clears the preview.
    gd->setTopBarUpgradedXp(upgradable ? xp : 0);
}

void SkillDetailsHandler::DisplayHelpBox() {
    Skill* skill = _selectedSkill.get();
    if (Text* t = HelpBoxText.get(); t && skill) t->setText(skill->GetDescription());
    if (HelpBoxHandler* box = HelpBox.get()) {
        // The box is filled and activated before Show runs on it.
        box->gameObject()->setActive(true);
        box->Show();
    }
}

void SkillDetailsHandler::UpgradeButtonClicked() { upgradeSkill(); }

void SkillDetailsHandler::upgradeSkill() {
    Skill* skill = _selectedSkill.get();
    GameData* gd = GameData::Instance();
    if (!skill || !gd) return;
    const RaritySpecs* rarity = RarityConfig::getSpecs(skill->UpgradePrices);
    if (!rarity) {
        Debug::logError("Skill " + skill->Id + " has no rarity row; it cannot be upgraded");
        return;
    }
    // Level, price and cards are read once, before anything changes. After the level goes up, the
    // same lookups would give the figures of the next upgrade.
    const int level = gd->getSkillLevel(skill->Id);
    const int price = rarity->getPriceAtLevel(level);
    const int tokens = rarity->getRequiredTokensAtLevel(level);
    if (gd->getCoins() < price) {
        // Passes on the shortfall: a price of 500 with 320 coins reports 180.
        gd->notEnoughCoinsForPurchase(price - gd->getCoins());
        return;
    }
    // The button shows only for an upgradable card, but a press can arrive after the cards went
    // (a stale screen, a second tap): never leave the player with a negative count.
    if (gd->getTokenCount(skill->Id) < tokens) {
        Debug::logWarning("Skill " + skill->Id + " has " + std::to_string(gd->getTokenCount(skill->Id)) + " of the " +
                          std::to_string(tokens) + " cards its upgrade takes; nothing is upgraded");
        return;
    }
    // From here on the upgrade is committed. All checks that can refuse it lie above, so a refused
    // upgrade takes neither cards nor coins.
    gd->addTokens(skill->Id, -tokens);
    gd->increaseSkillLevel(skill->Id, 1);
    gd->spendCoins(price);

    DrovanSkills* registry = gd->getSkills();
    const SkillCategory* category = skill->Category.get();
    // Without a registry the skill counts as neither kind, and the upgrade event is left out.
    const bool character = registry && category == registry->CharacterSkill.get();
    const bool gear = registry && category == registry->ActiveSkill.get();
    if (character || gear) {
        SWRVE::EventBuilder payload;
        payload.AddParam("type", skill->Id);
        if (character) payload.AddParam("characterName", skill->name());
        // The local level still holds the value from before the upgrade, so one is added to report
        // the level just reached.
        payload.AddParam("skillLevel", level + 1);
        payload.AddParam("tokensSpent", tokens);
        payload.AddParam("coinsSpent", price);
        payload.AddParam("topMission", gd->getTopMission());
        SWRVE::SendEvent(character ? "characters.upgrade" : "gear.upgrade", payload);
    }
    SWRVE::SendUserAttributes(false);
    gd->SendSkillStatusEvent();
    SWRVE::SendPurchase(skill->name() + "_" + skill->Id, "SC", price, 1);

    // Uses the old level, the same one Refresh used for the preview, so the player gets the amount
    // that was announced.
    const int gain = rarity->getXpGain(level);
    auto* panel = dynamic_cast<SkillsPanelHandler*>(SkillsPanelHandlerRef.get());
    TopBarHandler* topBar = panel ? panel->TopBarHandlerRef.get() : nullptr;
    if (auto* transport = topBar ? topBar->gameObject()->getComponent<XpToTopbarTransportHandler>() : nullptr)
        transport->AnimateXp(gain, gd->getPlayerLevel(), gd->getPlayerXp());
    gd->addXp(gain);
    if (AudioManager* audio = AudioManager::Instance()) audio->playSound(SoundIds::SOUND_UI_SKILL_OR_WEAPON_UPG);

    if (!gd->tutorialLiveEventsCompleted() && !gd->tutorialLiveEventsPart1Completed() && gd->AreEventsUnlocked())
        if (MenuStateManager* menu = MenuStateManager::Instance())
            if (GameObject* tutorial = menu->TutorialEventsUnlocked.get()) tutorial->setActive(true);
    // Runs after cards, level, coins and XP have changed, so the panel redraws from the new
    // values.
    if (panel) panel->refresh();
    playFireworks();
    // Saves after the XP is added, so that one save holds the whole upgrade.
    gd->savePlayerData();
}

void SkillDetailsHandler::playFireworks() {
    GameObject* templ = Resources::load<GameObject>(kFireworksPath);
    GameObject* button = UpgradeButton.get();
    // The effect is optional: without the template or the button, the upgrade simply goes on.
    if (!templ || !button) return;
    GameObject* effect = instantiate(templ, transform());
    const Vector3 at = button->transform()->localPosition();
    // The button's local position is reused under this object, so the two line up only if the
    // button's parent shares this object's space. The z of -150 replaces the button's own depth.
    effect->transform()->setLocalPosition(Vector3(at.x, at.y, -150));
    if (auto* particles = effect->getComponent<ParticleSystem>()) {
        // Stopped before the seed changes and started afterwards, so the burst plays from its
        // beginning with the newly drawn seed.
        particles->stop();
        particles->useAutoRandomSeed = false;
        particles->setRandomSeed(static_cast<std::uint32_t>(Random::range(0, 2147483646)));
        particles->play();
    }
}

} // namespace hm::game
