// The skills, characters and gear panels: the row, the locked block, the badge, the upgrade and
// equipping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/core/EquipmentConfig.h"
#include "game/progression/SkillsNotificationHandler.h"
#include "game/progression/skills/CharactersPanelHandler.h"
#include "game/progression/skills/ContentUnlockedPanelHandler.h"
#include "game/progression/skills/EquipmentPanelHandler.h"
#include "game/progression/skills/SkillDetailsHandler.h"
#include "tests/game/progression/ChestTestSupport.h"

namespace hm::game::test {
namespace {

// Fixture for the panels built on SkillsPanelHandler. Call startKit first, since the helpers need
// the game data and skills it sets up. Then change the profile, prices or tokens, and build the
// panel last, so that it is switched on with the state under test.
class KitPanels : public ChestFixture {
protected:
    void startKit() {
        startChests();
        table<EquipmentConfig>("EquipmentConfig");
        stepFrames(1);
    }

    // Keeps the order of the ids, which the row ordering test relies on.
    std::vector<Ref<Skill>> skillsNamed(const std::vector<std::string>& ids) {
        std::vector<Ref<Skill>> out;
        for (const auto& id : ids) out.emplace_back(skill(id));
        return out;
    }

    // A panel of type T over `ids` in a viewport `width` wide, switched on and started.
    template <class T>
    T* makeKit(const std::vector<std::string>& ids, float width = 800, bool withDetails = true) {
        // Viewport, content and button are nested because the panel is handed only the button
        // template; no field gives it the content or the view's width.
        RectTransform* viewport = RectTransform::create("Viewport");
        viewport->setSizeDelta(Vector2(width, 200));
        RectTransform* content = RectTransform::create("Content", viewport);
        RectTransform* button = RectTransform::create("Button", content);
        auto* templ = button->gameObject()->addComponent<SkillButtonHandler>();
        GameObject* go = GameObject::create("Kit");
        // Inactive until all references are set, so that switching it on below finds them
        // complete.
        go->setActive(false);
        T* kit = go->addComponent<T>();
        kit->ButtonTemplate = templ;
        kit->DisplayedSkills = skillsNamed(ids);
        kit->LockedSkillPanel = GameObject::create("Locked", go->transform());
        kit->UnlockButton = GameObject::create("Unlock", go->transform());
        kit->ClaimButton = GameObject::create("Claim", go->transform());
        kit->LockedSkillInfo = GameObject::create("Info", go->transform())->addComponent<Text>();
        // Panel and details refer to each other, so both links are set before activation. Without
        // details the fixture's pointer keeps its earlier value.
        if (withDetails) {
            GameObject* d = GameObject::create("Details", go->transform());
            details = d->addComponent<SkillDetailsHandler>();
            details->SkillsPanelHandlerRef = kit;
            details->UpgradeButton = GameObject::create("Upgrade", d->transform());
            kit->SkillDetailsHandlerRef = details;
        }
        go->setActive(true);
        stepFrames(1);
        return kit;
    }

    // Reads the buttons actually made rather than DisplayedSkills, so the result shows the order
    // on screen.
    std::vector<std::string> shownIds(const SkillsPanelHandler* kit) const {
        std::vector<std::string> ids;
        for (const auto& b : kit->buttons()) ids.push_back(b->GetSkill()->Id);
        return ids;
    }

    // Adds the full requirement of the skill's current level on top of any tokens already held. A
    // test that changes the level must do so before this call, or the amount belongs to the wrong
    // level.
    void giveTokensFor(const std::string& id) {
        Skill* s = skill(id);
        const RaritySpecs* rarity = RarityConfig::getSpecs(s->UpgradePrices);
        gd->addTokens(id, rarity->getRequiredTokensAtLevel(gd->getSkillLevel(id)));
    }

    // Null until makeKit builds a panel with details; a later makeKit replaces it.
    SkillDetailsHandler* details = nullptr;
};

TEST_F(KitPanels, TheRowIsOrderedByUnlockRankKeepingTheListedOrderOfEqualRanks) {
    startKit();
    // Required ranks: grenade 0, shotgun 5, minefield 3, health pack 0.
    ASSERT_EQ(skill("CHARACTER_SHOTGUN")->GetRequiredRankNuber(), 5);
    ASSERT_EQ(skill("MINEFIELD")->GetRequiredRankNuber(), 3);
    // The ids are listed out of rank order. Sorting by 0, 5, 3, 0 must give 0, 0, 3, 5, with
    // GRENADE still ahead of HEALTH_PACK because it was listed first.
    auto* kit = makeKit<SkillsPanelHandler>({"GRENADE", "CHARACTER_SHOTGUN", "MINEFIELD", "HEALTH_PACK"});
    EXPECT_EQ(shownIds(kit), (std::vector<std::string>{"GRENADE", "HEALTH_PACK", "MINEFIELD", "CHARACTER_SHOTGUN"}));
    // Index 2 is the place after sorting, and the button object carries the id of the skill it
    // shows there.
    EXPECT_EQ(kit->buttons()[2]->gameObject()->name(), "MINEFIELD");
}

TEST_F(KitPanels, AShortRowIsCentredAndDoesNotScroll) {
    startKit();
    auto* kit = makeKit<SkillsPanelHandler>({"GRENADE", "TURRET", "HEALTH_PACK", "MINEFIELD", "DECOY"}, 800);
    EXPECT_TRUE(kit->isScrollDisabled());
    // Five buttons of 130 each make 650.
    EXPECT_FLOAT_EQ(kit->scrollContent()->sizeDelta().x, 650);
    // The 150 left over in a view of 800 is split evenly, so the content starts at 75.
    EXPECT_FLOAT_EQ(kit->scrollContent()->anchoredPosition().x, 75);
    // Each button sits at the middle of its 130 wide cell: 65, 195, 325, 455, 585.
    for (std::size_t i = 0; i < kit->buttons().size(); ++i)
        EXPECT_FLOAT_EQ(dynamic_cast<RectTransform*>(kit->buttons()[i]->transform())->anchoredPosition().x, 130.0f * i + 65);

    // The same 650 row no longer fits in 600, so scrolling stays on.
    auto* wide = makeKit<SkillsPanelHandler>({"GRENADE", "TURRET", "HEALTH_PACK", "MINEFIELD", "DECOY"}, 600);
    EXPECT_FALSE(wide->isScrollDisabled()) << "a row wider than its view scrolls";
}

TEST_F(KitPanels, TheArrowsWrapAroundTheRow) {
    startKit();
    auto* kit = makeKit<SkillsPanelHandler>({"GRENADE", "TURRET", "HEALTH_PACK"});
    ASSERT_EQ(kit->selectedSkillIndex(), 0);
    // Left from index 0 must wrap to 2, the last of three, and not reach -1.
    kit->LeftArrowButtonClicked();
    EXPECT_EQ(kit->selectedSkillIndex(), 2);
    EXPECT_EQ(kit->selectedSkill()->Id, "HEALTH_PACK");
    kit->RightArrowButtonClicked();
    EXPECT_EQ(kit->selectedSkillIndex(), 0);
    kit->RightArrowButtonClicked();
    EXPECT_EQ(kit->selectedSkillIndex(), 1);
}

TEST_F(KitPanels, BuyingBeforeTheRankWithTooFewGemsShowsTheShortfallAndChangesNothing) {
    startKit();
    // The shotgun needs rank 5, so a claimed rank of 1 keeps it locked.
    profile().progressionClaimedRankNumber = 1;
    Skill* shotgun = skill("CHARACTER_SHOTGUN");
    // Currency and price are fixed here so the sums below do not depend on the loaded table.
    shotgun->BuyCurrency = Skill::kGems;
    shotgun->BuyCost = 150;
    auto* kit = makeKit<SkillsPanelHandler>({"CHARACTER_SHOTGUN"});
    ASSERT_TRUE(shotgun->IsLocked());
    EXPECT_TRUE(kit->UnlockButton->activeSelf());
    EXPECT_FALSE(kit->ClaimButton->activeSelf());
    // Empties whatever the profile started with, so that the balance is exactly 40.
    gd->spendGems(gd->getGems());
    gd->addGems(40, "TEST", false);
    std::vector<int> shortfalls;
    gd->NotEnoughGems.add([&](int missing) { shortfalls.push_back(missing); });
    kit->UnlockSkillClicked();
    // The event carries the missing amount, not the price: 150 - 40 = 110.
    EXPECT_EQ(shortfalls, std::vector<int>{110});
    EXPECT_EQ(gd->getGems(), 40);
    EXPECT_TRUE(shotgun->IsLocked());

    gd->addGems(200, "TEST", false);
    kit->UnlockSkillClicked();
    // 40 + 200 - 150 = 90, so the failed attempt took nothing and the second one paid once.
    EXPECT_EQ(gd->getGems(), 90);
    EXPECT_FALSE(shotgun->IsLocked());
    // The claimed rank is still 1, so the skill is open through the purchase and not through
    // progression.
    EXPECT_TRUE(shotgun->IsBoughtBeforeUnlock());
}

TEST_F(KitPanels, AReachedButUnclaimedRankOffersTheClaimInsteadOfTheBuy) {
    startKit();
    profile().progressionClaimedRankNumber = 1;
    // Level 6 is past the required rank 5 while the claimed rank stays at 1. Locking follows the
    // claimed rank, so the locked block remains but offers the claim.
    gd->setPlayerLevelDebug(6);
    auto* kit = makeKit<SkillsPanelHandler>({"CHARACTER_SHOTGUN"});
    EXPECT_TRUE(kit->LockedSkillPanel->activeSelf());
    EXPECT_TRUE(kit->ClaimButton->activeSelf());
    EXPECT_FALSE(kit->UnlockButton->activeSelf());
    EXPECT_EQ(kit->LockedSkillInfo->text(), "");
}

TEST_F(KitPanels, TheBadgeCountsUpgradableSkillsByTheirOwnRarity) {
    startKit();
    GameObject* go = GameObject::create("Badge");
    auto* badge = go->addComponent<SkillsNotificationHandler>();
    badge->notificationBadge = GameObject::create("Dot", go->transform());
    badge->SkillsCountText = GameObject::create("Count", go->transform())->addComponent<Text>();
    // The badge counts just these two categories; the loop further down uses the same pair.
    badge->skillCategory = {Ref<SkillCategory>(skills->CharacterSkill.get()), Ref<SkillCategory>(skills->ActiveSkill.get())};
    badge->UpdateNotificationStatus();
    EXPECT_FALSE(badge->notificationBadge->activeSelf());

    // A rare card holding what a common one needs is not ready yet.
    RarityConfig::getSpecs(RarityIds::RARE)->CardsRequiredForLevel = {5, 10, 20, 40, 60, 80, 100, 150, 200, 300};
    const int common = RarityConfig::getSpecs(RarityIds::COMMON)->getRequiredTokensAtLevel(0);
    // The check means something only if the common amount falls short of the rare one. A badge
    // that used common requirements for every skill would count the shotgun here.
    ASSERT_LT(common, RarityConfig::getSpecs(RarityIds::RARE)->getRequiredTokensAtLevel(0));
    ASSERT_EQ(skill("CHARACTER_SHOTGUN")->UpgradePrices, RarityIds::RARE);
    gd->addTokens("CHARACTER_SHOTGUN", common);
    badge->UpdateNotificationStatus();
    EXPECT_EQ(badge->skillsReadyToUpgrade(), 0);
    EXPECT_FALSE(badge->notificationBadge->activeSelf());

    int count = 0;
    // Each skill gets the amount its own rarity asks for. The shotgun already holds some tokens,
    // and the surplus does no harm.
    for (const auto& [id, s] : skills->SkillsDictionary) {
        if (s->Category.get() != skills->CharacterSkill.get() && s->Category.get() != skills->ActiveSkill.get()) continue;
        giveTokensFor(id);
        ++count;
    }
    // Pins the number of skills in both categories, so a change in the skill table fails here and
    // not in the badge checks.
    ASSERT_EQ(count, 12);
    badge->UpdateNotificationStatus();
    EXPECT_EQ(badge->skillsReadyToUpgrade(), 12);
    // The count itself stays 12; only the text is cut to "9+" above nine.
    EXPECT_EQ(badge->SkillsCountText->text(), "9+");
    EXPECT_TRUE(badge->notificationBadge->activeSelf());
}

TEST_F(KitPanels, AnUpgradeGivesTheLevelsExperienceAndReportsTheNewLevel) {
    startKit();
    Skill* s = skill("CHARACTER_SHOTGUN");
    RaritySpecs* rarity = RarityConfig::getSpecs(s->UpgradePrices);
    rarity->XpGain = {10, 20, 30};
    // Adds the difference, so the skill lands on level 2 whatever level it started at.
    gd->increaseSkillLevel(s->Id, 2 - gd->getSkillLevel(s->Id));
    // Must follow the level change, because the amount is read from the current level.
    giveTokensFor(s->Id);
    // Tokens and price are read for level 2 before the upgrade, since those are what the upgrade
    // charges and reports.
    const int tokens = rarity->getRequiredTokensAtLevel(2);
    const int price = rarity->getPriceAtLevel(2);
    // The extra 100 shows that the price is deducted, not the whole balance.
    gd->addCoins(price + 100, "TEST", false);
    const int coins = gd->getCoins();
    const int xp = gd->GetExperience();
    // Built after tokens and coins are given, so the upgrade button is already visible when the
    // details first show.
    makeKit<SkillsPanelHandler>({s->Id});
    ASSERT_TRUE(details->UpgradeButton->activeSelf());
    details->UpgradeButtonClicked();
    EXPECT_EQ(gd->getSkillLevel(s->Id), 3);
    // XpGain is indexed by the old level: entry 2 is 30. Using the new level 3 would run past the
    // three entries.
    EXPECT_EQ(gd->GetExperience(), xp + 30) << "the gain of the level before the upgrade";
    EXPECT_EQ(gd->getCoins(), coins - price);
    // Exactly the required tokens were held, so spending them leaves none.
    EXPECT_EQ(gd->getTokenCount(s->Id), 0);
    const auto sent = events("characters.upgrade");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].payload.at("skillLevel"), "3");
    EXPECT_EQ(sent[0].payload.at("tokensSpent"), std::to_string(tokens));
    EXPECT_EQ(sent[0].payload.at("coinsSpent"), std::to_string(price));
    EXPECT_EQ(sent[0].payload.at("characterName"), "CharacterShotgun");
    // A character upgrade must not be reported a second time as gear.
    EXPECT_TRUE(events("gear.upgrade").empty());
    EXPECT_TRUE(gd->isSavePending());
}

TEST_F(KitPanels, AGearUpgradeReportsAsGear) {
    startKit();
    Skill* s = skill("MINEFIELD");
    RaritySpecs* rarity = RarityConfig::getSpecs(s->UpgradePrices);
    rarity->XpGain = {10, 20, 30};
    gd->increaseSkillLevel(s->Id, 2 - gd->getSkillLevel(s->Id));
    giveTokensFor("MINEFIELD");
    // Adds just the price with no margin, so having exactly enough must be accepted.
    gd->addCoins(rarity->getPriceAtLevel(2), "TEST", false);
    const int xp = gd->GetExperience();
    makeKit<SkillsPanelHandler>({"MINEFIELD"});
    details->UpgradeButtonClicked();
    EXPECT_EQ(gd->GetExperience(), xp + 30);
    const auto sent = events("gear.upgrade");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].payload.at("skillLevel"), "3");
    // Counted rather than read with at(), which would throw for a missing key.
    EXPECT_EQ(sent[0].payload.count("characterName"), 0u);
    EXPECT_TRUE(events("characters.upgrade").empty());
}

TEST_F(KitPanels, TooFewCoinsForAnUpgradeChangeNothing) {
    startKit();
    Skill* s = skill("GRENADE");
    // Enough tokens are given so that coins are the only thing lacking.
    giveTokensFor("GRENADE");
    const RaritySpecs* rarity = RarityConfig::getSpecs(s->UpgradePrices);
    const int price = rarity->getPriceAtLevel(0);
    // Keeps price - 10 positive, so the wallet below holds a real but insufficient amount.
    ASSERT_GT(price, 10);
    gd->spendCoins(gd->getCoins());
    gd->addCoins(price - 10, "TEST", false);
    const int tokens = gd->getTokenCount("GRENADE");
    const int xp = gd->GetExperience();
    std::vector<int> shortfalls;
    gd->NotEnoughCoins.add([&](int missing) { shortfalls.push_back(missing); });
    // The listener is added before the panel and the click, so every shortfall reported from here
    // on is recorded. Exactly one, of 10, is expected.
    makeKit<SkillsPanelHandler>({"GRENADE"});
    details->UpgradeButtonClicked();
    EXPECT_EQ(shortfalls, std::vector<int>{10});
    EXPECT_EQ(gd->getSkillLevel("GRENADE"), 0);
    EXPECT_EQ(gd->getTokenCount("GRENADE"), tokens);
    EXPECT_EQ(gd->getCoins(), price - 10);
    EXPECT_EQ(gd->GetExperience(), xp);
}

TEST_F(KitPanels, TooFewCardsForAnUpgradeChangeNothing) {
    startKit();
    Skill* s = skill("GRENADE");
    const RaritySpecs* rarity = RarityConfig::getSpecs(s->UpgradePrices);
    const int needed = rarity->getRequiredTokensAtLevel(0);
    ASSERT_GE(needed, 1);
    // Adds the difference to what is held, leaving exactly one card too few. The check above keeps
    // that target from going negative.
    gd->addTokens("GRENADE", needed - 1 - gd->getTokenCount("GRENADE"));
    // Coins are plentiful, so only the missing card can stop the upgrade.
    gd->addCoins(rarity->getPriceAtLevel(0) + 100, "TEST", false);
    const int coins = gd->getCoins();
    const int xp = gd->GetExperience();
    makeKit<SkillsPanelHandler>({"GRENADE"});
    details->UpgradeButtonClicked();
    EXPECT_EQ(gd->getSkillLevel("GRENADE"), 0);
    EXPECT_EQ(gd->getTokenCount("GRENADE"), needed - 1);
    EXPECT_EQ(gd->getCoins(), coins);
    EXPECT_EQ(gd->GetExperience(), xp);
    // Missing cards end in a logged warning, whereas missing coins raise the NotEnoughCoins event.
    EXPECT_TRUE(log->contains("nothing is upgraded", LogType::Warning));
}

TEST(SkillStatsText, ValuesAndBonusesAreScaledAndSigned) {
    SkillUpgradeType percent;
    // With a multiplier of 100, 0.125 is shown as 12.5, and a step from 0.1 to 0.15 as +5. The
    // text must be rounded, because these floats do not give exactly 5.
    percent.DisplayedValueMultiplier = 100;
    EXPECT_EQ(SkillUpgradeStatsHandler::valueText(percent, 0.125f), "12.5");
    EXPECT_EQ(SkillUpgradeStatsHandler::bonusText(percent, 0.1f, 0.15f), "+5");
    EXPECT_EQ(SkillUpgradeStatsHandler::bonusText(percent, 0.15f, 0.1f), "-5");
    EXPECT_EQ(SkillUpgradeStatsHandler::bonusText(percent, 0.2f, 0.2f), "") << "no bonus when the value stays";
    SkillUpgradeType seconds;
    // The sign goes in front of the formatted value, so 3.0 - 2.5 reads "+0.5s". The multiplier
    // keeps its default, which leaves the value unscaled.
    seconds.ValueDisplayFormat = "{0}s";
    EXPECT_EQ(SkillUpgradeStatsHandler::valueText(seconds, 2.5f), "2.5s");
    EXPECT_EQ(SkillUpgradeStatsHandler::bonusText(seconds, 2.5f, 3.0f), "+0.5s");
}

// Adds the gear panel with its slot popup and the minefield lesson. makeGear must run before
// select, which uses the panel directly.
class GearSlots : public KitPanels {
protected:
    EquipmentPanelHandler* makeGear() {
        GameObject* popupObject = GameObject::create("PopupSelectEquipSlot");
        // Popup and lesson start switched off, so a test can tell that the panel opened them.
        popupObject->setActive(false);
        popup = popupObject->addComponent<PopupSelectEquipSlot>();
        tutorialObject = GameObject::create("TutorialMinefieldEquip");
        tutorialObject->setActive(false);
        auto* tutorial = tutorialObject->addComponent<TutorialMinefieldEquip>();
        RectTransform* viewport = RectTransform::create("Viewport");
        viewport->setSizeDelta(Vector2(1000, 200));
        RectTransform* content = RectTransform::create("Content", viewport);
        auto* templ = RectTransform::create("Button", content)->gameObject()->addComponent<SkillButtonHandler>();
        GameObject* go = GameObject::create("Gear");
        go->setActive(false);
        gear = go->addComponent<EquipmentPanelHandler>();
        gear->ButtonTemplate = templ;
        // No locked block or details are set on this panel, so its code has to work with those
        // references empty.
        gear->DisplayedSkills = skillsNamed({"GRENADE", "TURRET", "HEALTH_PACK", "MINEFIELD", "DECOY"});
        gear->PopupSelectEquipSlotRef = popup;
        gear->TutorialMinefieldEquipRef = tutorial;
        gear->EquipButton = GameObject::create("Equip", go->transform())->addComponent<DisableableButton>();
        gear->EqippedIndicator = GameObject::create("Equipped", go->transform())->addComponent<DisableableButton>();
        go->setActive(true);
        stepFrames(1);
        return gear;
    }

    void select(const std::string& id) {
        gear->SkillIdToShow = id;
        // The panel picks up SkillIdToShow when it is switched on, so it is turned off and on
        // again to make it read the new id.
        gear->gameObject()->setActive(false);
        gear->gameObject()->setActive(true);
        // A failed ASSERT leaves only this helper, not the calling test, which would go on with
        // the wrong selection.
        ASSERT_EQ(gear->selectedSkill()->Id, id);
    }

    // These three are null until makeGear fills them.
    EquipmentPanelHandler* gear = nullptr;
    PopupSelectEquipSlot* popup = nullptr;
    GameObject* tutorialObject = nullptr;
};

TEST_F(GearSlots, EquippingIntoAnOccupiedSlotReplacesItsGearAndIsSaved) {
    startKit();
    // All three slots are filled, so DECOY can get in only by replacing something.
    gd->setActiveSkill(0, EquipmentIds::GRENADE);
    gd->setActiveSkill(1, EquipmentIds::TURRET);
    gd->setActiveSkill(2, EquipmentIds::HEALTH_PACK);
    makeGear();
    select("DECOY");
    EXPECT_TRUE(gear->EquipButton->gameObject()->activeSelf());
    // The click just opens the popup; the slot is written when equipSkill names it.
    gear->EquipButtonClicked();
    ASSERT_TRUE(popup->gameObject()->activeSelf());
    // Slot 1 holds TURRET, so that is the gear pushed out.
    popup->equipSkill(1);
    EXPECT_EQ(gd->getActiveSkills()[1], EquipmentIds::DECOY);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_TRUE(gd->isSavePending()) << "the slot choice is saved";
    EXPECT_FALSE(gear->EquipButton->gameObject()->activeSelf());
    EXPECT_TRUE(gear->EqippedIndicator->gameObject()->activeSelf());
    // Selecting it again makes the panel read the slots afresh, which shows the replaced gear as
    // free to equip.
    select("TURRET");
    EXPECT_TRUE(gear->EquipButton->gameObject()->activeSelf()) << "the replaced gear shows as not equipped";
}

TEST_F(GearSlots, EquippedGearCannotTakeASecondSlot) {
    startKit();
    gd->setActiveSkill(0, EquipmentIds::GRENADE);
    makeGear();
    select("GRENADE");
    EXPECT_FALSE(gear->EquipButton->gameObject()->activeSelf());
    // Called directly although the button is hidden: the handler itself has to refuse, or GRENADE
    // could fill two slots.
    gear->EquipButtonClicked();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(GearSlots, TheBackKeyClosesTheSlotPopup) {
    startKit();
    makeGear();
    select("DECOY");
    gear->EquipButtonClicked();
    ASSERT_TRUE(popup->gameObject()->activeSelf());
    // True means the key was used up by the popup.
    EXPECT_TRUE(gd->executeAndroidBackButtonAction());
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    // The popup must also give up the back key on closing, or the next press would go to a popup
    // that is no longer open.
    EXPECT_FALSE(static_cast<bool>(gd->getAndroidBackButton()));
}

TEST_F(GearSlots, BuyingTheMinefieldEarlyStartsItsLessonAtTheEquipStepOnce) {
    startKit();
    // MINEFIELD needs rank 3, so a claimed rank of 1 keeps it locked and makes this an early
    // purchase.
    profile().progressionClaimedRankNumber = 1;
    // Both currencies are topped up, so the purchase succeeds whether the skill is priced in coins
    // or gems.
    gd->addCoins(skill("MINEFIELD")->BuyCost + 10, "TEST", false);
    gd->addGems(skill("MINEFIELD")->BuyCost + 10, "TEST", false);
    makeGear();
    select("MINEFIELD");
    ASSERT_TRUE(skill("MINEFIELD")->IsLocked());
    gear->UnlockSkillClicked();
    ASSERT_FALSE(skill("MINEFIELD")->IsLocked());
    ASSERT_TRUE(tutorialObject->activeSelf());
    auto* tutorial = tutorialObject->getComponent<TutorialMinefieldEquip>();
    // The skill is already selected in the open panel, so the lesson begins at pressing Equip.
    EXPECT_EQ(tutorial->startStep(), TutorialMinefieldEquip::Step::PressEquip);
    // Catches a lesson started twice by the same purchase.
    EXPECT_EQ(tutorial->timesStarted(), 1);
}

TEST_F(GearSlots, TheMinefieldLessonDoesNotStartAgainOnceDone) {
    startKit();
    profile().progressionClaimedRankNumber = 1;
    // Marked as done before the purchase, because buying is what triggers the lesson.
    gd->tutorialMinefieldEquipCompleted(true);
    gd->addCoins(skill("MINEFIELD")->BuyCost + 10, "TEST", false);
    gd->addGems(skill("MINEFIELD")->BuyCost + 10, "TEST", false);
    makeGear();
    select("MINEFIELD");
    gear->UnlockSkillClicked();
    // Confirms that the purchase went through; otherwise the lesson would stay off for the wrong
    // reason.
    ASSERT_FALSE(skill("MINEFIELD")->IsLocked());
    EXPECT_FALSE(tutorialObject->activeSelf());
}

TEST_F(KitPanels, TheEquippedCharacterShowsTheIndicatorAndALockedOneADisabledButton) {
    startKit();
    profile().progressionClaimedRankNumber = 1;
    GameObject* go = GameObject::create("Characters");
    go->setActive(false);
    RectTransform* viewport = RectTransform::create("Viewport");
    viewport->setSizeDelta(Vector2(1000, 200));
    auto* templ = RectTransform::create("Button", RectTransform::create("Content", viewport))
                      ->gameObject()
                      ->addComponent<SkillButtonHandler>();
    auto* characters = go->addComponent<CharactersPanelHandler>();
    characters->ButtonTemplate = templ;
    characters->DisplayedSkills = skillsNamed({"CHARACTER_ASSAULT_RIFLE", "CHARACTER_SHOTGUN"});
    characters->EquipButton = GameObject::create("Equip", go->transform())->addComponent<DisableableButton>();
    characters->EqippedIndicator = GameObject::create("Equipped", go->transform())->addComponent<DisableableButton>();
    // Chosen before the panel is switched on, since it opens on the equipped character.
    gd->setSelectedCharacterId(CharacterIds::CHARACTER_ASSAULT_RIFLE);
    go->setActive(true);
    stepFrames(1);
    ASSERT_EQ(characters->selectedSkill()->Id, "CHARACTER_ASSAULT_RIFLE") << "the equipped character is shown first";
    EXPECT_FALSE(characters->EquipButton->gameObject()->activeSelf());
    EXPECT_TRUE(characters->EqippedIndicator->gameObject()->activeSelf());
    characters->RightArrowButtonClicked();
    ASSERT_TRUE(skill("CHARACTER_SHOTGUN")->IsLocked());
    EXPECT_TRUE(characters->EquipButton->gameObject()->activeSelf());
    // The button stays visible but disabled here, unlike for the equipped character, where it is
    // hidden and the indicator takes its place.
    EXPECT_FALSE(characters->EquipButton->GetState()) << "a locked character cannot be equipped";
    // The handler is called past the disabled button, and the selection must still not change.
    characters->EquipButtonClicked();
    EXPECT_EQ(gd->getSelectedCharacterId(), CharacterIds::CHARACTER_ASSAULT_RIFLE);
}

TEST_F(KitPanels, TheUnlockedPanelTakesTheBackKeyAtOnceAndShowsTheSkillSetLast) {
    startKit();
    GameObject* go = GameObject::create("ContentUnlocked");
    go->setActive(false);
    auto* unlocked = go->addComponent<ContentUnlockedPanelHandler>();
    unlocked->ContinueButton = GameObject::create("Continue", go->transform());
    unlocked->NameText = GameObject::create("Name", go->transform())->addComponent<Text>();
    // Set while the panel is off, because it takes its content from this skill when it is switched
    // on.
    unlocked->SetSkill(skill("MINEFIELD"));
    go->setActive(true);
    // Five frames are well short of the second Continue waits for, yet the back key must already
    // work.
    stepFrames(5);
    EXPECT_FALSE(unlocked->ContinueButton->activeSelf()) << "Continue shows after a second";
    EXPECT_TRUE(gd->executeAndroidBackButtonAction());
    EXPECT_FALSE(go->activeSelf());
    // The panel is reused with another skill, so nothing of MINEFIELD may remain.
    unlocked->SetSkill(skill("CHARACTER_SHOTGUN"));
    go->setActive(true);
    // Read without stepping a frame, so the name has to be filled in as the panel is switched on.
    EXPECT_EQ(unlocked->NameText->text(), skill("CHARACTER_SHOTGUN")->GetName());
    // Sixty frames cover the full second, and the wait has to start over for the second showing.
    stepFrames(60);
    EXPECT_TRUE(unlocked->ContinueButton->activeSelf());
}

} // namespace
} // namespace hm::game::test
