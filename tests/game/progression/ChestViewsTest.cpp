// The card view, the drop rates of the chest views and the content popup.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Localizer.h"
#include "game/progression/chests/ChestContentPopupHandler.h"
#include "game/progression/chests/ChestDetailsPanelHandler.h"
#include "game/progression/chests/Chests3DHandler.h"
#include "game/progression/chests/SkillCardHandler.h"
#include "game/progression/chests/SkillCardDropRateHandler.h"
#include "game/progression/chests/SkillCardsSpawner.h"
#include "content/templates/Templates.h"
#include "tests/game/progression/ChestTestSupport.h"

namespace hm::game::test {
namespace {

// Checks what the chest views show, starting with two plain functions that need no profile: the
// drop rates and the model name. The fixtures then build cards, a spawner, the content popup and
// the details panel in code. Each view is assembled on a switched-off object and switched on once
// its references are set, because that is when it may first draw. The weights given to setChest()
// reach the popup and the details panel as the same whole percentages, with the galactic entry
// hidden when its share is 0.
TEST(ChestDropRates, SharesRoundHalfToEvenAndTheLastTakesTheRest) {
    struct Case {
        float c, r, e, g;
        std::optional<std::array<int, 4>> rates;
    };
    // Three equal weights give 33.3 each: two round to 33 and the last rarity with a weight takes
    // 100 - 66 = 34. With 25, 37.5 and 37.5 the second rounds to 38 and the third gets 100 - 63 =
    // 37, so the figures add up to 100. A sum of 0 or less gives no rates at all.
    const Case cases[] = {
        {60, 30, 10, 0, std::array<int, 4>{60, 30, 10, 0}},
        {1, 1, 1, 0, std::array<int, 4>{33, 33, 34, 0}},
        {25, 37.5f, 37.5f, 0, std::array<int, 4>{25, 38, 37, 0}},
        // Every rarity counts: the shown figures are the roll's.
        {50, 30, 15, 5, std::array<int, 4>{50, 30, 15, 5}},
        {1, 1, 1, 1, std::array<int, 4>{25, 25, 25, 25}},
        {0, 0, 0, 0, std::nullopt},
        {-3, 0, 0, 0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChestContentPopupHandler::DropRates(c.c, c.r, c.e, c.g), c.rates) << c.c << "/" << c.r << "/" << c.e << "/" << c.g;
}

TEST(ChestModels, LiveEventChestsShowTheModelOfTheChestLevel) {
    struct Case {
        const char* chest;
        int level;
        const char* model;
    };
    // For live event chests the level decides and the letter of the chest does not: EventChestC at
    // level 2 shows model A, and EventChestB at level 6 shows model C. Other chests keep their own
    // name whatever the level.
    for (const Case c : {Case{"EventChestA", 0, "EventChestA"}, Case{"EventChestA", 4, "EventChestB"},
                         Case{"EventChestC", 2, "EventChestA"}, Case{"EventChestB", 6, "EventChestC"},
                         Case{"RARE_CHEST", 9, "RARE_CHEST"}})
        EXPECT_EQ(ChestContentPopupHandler::ModelNameFor(c.chest, c.level), c.model) << c.chest << " " << c.level;
}

class ChestViews : public ChestFixture {
protected:
    // Builds a card with only the parts these tests read. The rarity frames, the icon and the
    // progress group are left unset here, so the card has to draw without them.
    SkillCardHandler* makeCard() {
        GameObject* go = GameObject::create("SkillCard");
        go->setActive(false);
        auto* card = go->addComponent<SkillCardHandler>();
        auto text = [&](const char* name) { return GameObject::create(name, go->transform())->addComponent<Text>(); };
        card->NameText = text("Name");
        card->RarityText = text("Rarity");
        card->LevelText = text("Level");
        card->ProgressText = text("Progress");
        card->AmountText = text("Amount");
        card->ProgressFill = GameObject::create("Fill", go->transform())->addComponent<Image>();
        card->UpgradeArrow = GameObject::create("Arrow", go->transform());
        // Switched on last, when the texts, the bar and the arrow are in place.
        go->setActive(true);
        return card;
    }
};

TEST_F(ChestViews, ACardAtItsLastLevelIsFullWhateverItsTokens) {
    startChests();
    SkillCardHandler* card = makeCard();
    Skill* turret = skill("TURRET");
    // Levels() - 1 steps lead from the first level to the last one.
    gd->increaseSkillLevel("TURRET", turret->Levels() - 1);
    // At the last level there is nothing left to collect for, so no tokens and 500 tokens give the
    // same full bar.
    for (int tokens : {0, 500}) {
        profile().tokens.clear();
        if (tokens) gd->addTokens("TURRET", tokens);
        // Setting the skill already shown does not redraw the card. Clearing it first forces a new
        // drawing with the changed token count.
        card->setSkill(nullptr);
        card->setSkill(turret);
        EXPECT_FLOAT_EQ(card->ProgressFill->fillAmount(), 1.0f);
        EXPECT_EQ(card->ProgressText->text(), Localizer::text("VALUE_MAX"));
        EXPECT_FALSE(card->UpgradeArrow->activeSelf());
    }
}

TEST_F(ChestViews, EnoughCardsBelowTheLastLevelShowTheArrowOnAGreenBar) {
    startChests();
    SkillCardHandler* card = makeCard();
    Skill* turret = skill("TURRET");
    const RaritySpecs* rarity = RarityConfig::getSpecs(turret->UpgradePrices);
    ASSERT_NE(rarity, nullptr);
    // The turret is at its first level, so the requirement at index 0 is the one on the card.
    const int needed = rarity->getRequiredTokensAtLevel(0);
    // With a requirement of 1 the first half of the test would add no tokens and show an empty bar
    // instead of a partly filled one.
    ASSERT_GT(needed, 1);
    gd->addTokens("TURRET", needed - 1);
    card->setSkill(turret);
    EXPECT_FALSE(card->UpgradeArrow->activeSelf());
    EXPECT_EQ(card->ProgressFill->color(), SkillCardHandler::kProgressFill);
    EXPECT_EQ(card->ProgressText->text(), std::to_string(needed - 1) + " / " + std::to_string(needed));
    // The last missing token: the bar goes from needed - 1 to needed, which is when the upgrade
    // becomes possible.
    gd->addTokens("TURRET", 1);
    // The skill has not changed, so setSkill() would leave the old drawing in place and Refresh()
    // is needed.
    card->Refresh();
    EXPECT_TRUE(card->UpgradeArrow->activeSelf());
    EXPECT_EQ(card->ProgressFill->color(), SkillCardHandler::kUpgradableFill);
    EXPECT_EQ(card->ProgressText->text(), std::to_string(needed) + " / " + std::to_string(needed));
    EXPECT_FLOAT_EQ(card->ProgressFill->fillAmount(), 1.0f);
}

TEST_F(ChestViews, TheSameSkillIsNotRedrawnAndTheBadgeFollowsTheAmount) {
    startChests();
    SkillCardHandler* card = makeCard();
    Skill* turret = skill("TURRET");
    card->setSkill(turret);
    // The count after the first drawing is the base, which leaves open how many redraws the first
    // setSkill() takes.
    const int draws = card->refreshCount();
    // Only stores the amount. A caller that wants the badge to appear has to cause a redraw
    // afterwards.
    card->SetMultipleAmount(3);
    card->setSkill(turret);
    EXPECT_EQ(card->refreshCount(), draws);
    EXPECT_FALSE(card->AmountText->gameObject()->activeSelf()) << "the amount waits for the next redraw";
    card->Refresh();
    EXPECT_TRUE(card->AmountText->gameObject()->activeSelf());
    // The size tag is part of the string, so the number is drawn in its own size after the x.
    EXPECT_EQ(card->AmountText->text(), "x <size=50>3</size>");
    // An amount of 0 hides the badge, again only from the next redraw.
    card->SetMultipleAmount(0);
    card->Refresh();
    EXPECT_FALSE(card->AmountText->gameObject()->activeSelf());
}

TEST_F(ChestViews, ASpawnerDealsOneCardWithoutProgressAndRarityBacks) {
    startChests();
    // The spawner makes its cards from a template, so the templates are registered before the row
    // is switched on.
    content::registerChestTemplates();
    GameObject* row = GameObject::create("CardsRow");
    row->setActive(false);
    // The slots are the children of the row, and each of them receives one card.
    for (int i = 0; i < 4; ++i) GameObject::create("Slot" + std::to_string(i), row->transform());
    auto* spawner = row->addComponent<SkillCardsSpawner>();
    spawner->DisplayedSkill = skill("TURRET");
    // These rarities are for the backs; the first card shows the frame of its own skill.
    spawner->Rarities = {RarityIds::RARE, RarityIds::EPIC};
    row->setActive(true);
    for (int i = 0; i < 4; ++i) {
        Transform* slot = row->transform()->getChild(i);
        ASSERT_EQ(slot->childCount(), 1) << i;
        GameObject* cardObject = slot->getChild(0)->gameObject();
        EXPECT_EQ(cardObject->name(), "SkillCard");
        auto* card = cardObject->getComponent<SkillCardHandler>();
        ASSERT_NE(card, nullptr);
        int frames = 0;
        // The loop goes over pointers to the card's own references, so it counts the frames that
        // are really lit. Two lit frames, or none, would both fail.
        for (const Ref<GameObject>* f : {&card->FrameCommon, &card->FrameRare, &card->FrameEpic, &card->FrameLegendary})
            frames += (*f)->activeSelf() ? 1 : 0;
        EXPECT_EQ(frames, 1) << "exactly one rarity frame on card " << i;
        // The first slot holds the skill and the other three hold backs.
        if (i == 0) {
            EXPECT_EQ(card->shownSkill(), skill("TURRET"));
            EXPECT_TRUE(card->NameText->gameObject()->activeSelf());
            EXPECT_FALSE(card->LevelText->gameObject()->activeSelf()) << "no progress on the shown card";
            EXPECT_FALSE(card->UpgradeProgress->activeSelf());
        } else {
            EXPECT_FALSE(card->Icon->gameObject()->activeSelf()) << "a back shows no skill";
            EXPECT_FALSE(card->NameText->gameObject()->activeSelf());
            // Exactly one frame is lit, and it is neither common nor legendary, so it must be rare
            // or epic, the two listed rarities.
            EXPECT_FALSE(card->FrameCommon->activeSelf()) << "drawn only from the listed rarities";
            EXPECT_FALSE(card->FrameLegendary->activeSelf());
        }
    }
}

class ChestContentPopup : public ChestFixture {
protected:
    // Builds the popup with one drop rate card for each rarity, its two buttons and the model
    // viewer, and switches it on at the end. The popup is active but not open until Show() is
    // called.
    ChestContentPopupHandler* makePopup() {
        GameObject* go = GameObject::create("ChestContentPopup");
        go->setActive(false);
        popup = go->addComponent<ChestContentPopupHandler>();
        GameObject* content = GameObject::create("Content", go->transform());
        popup->ContentWrapperRef = content;
        for (int i = 0; i < 4; ++i) {
            GameObject* card = GameObject::create("DropRate" + std::to_string(i), content->transform());
            auto* rate = card->addComponent<SkillCardDropRateHandler>();
            // The loop index is also the value of the rarity, so rate(0) is the common share and
            // rate(3) the galactic one.
            rate->Rarity = static_cast<RarityIds>(i);
            rate->FrequencyTextRef = GameObject::create("Frequency", card->transform())->addComponent<Text>();
            popup->SkillCards.emplace_back(rate);
        }
        popup->BuyButton = GameObject::create("Buy", content->transform())->addComponent<Button>();
        popup->GoToButtonRef = GameObject::create("GoTo", content->transform())->addComponent<Button>();
        GameObject* viewer = GameObject::create("Chests3D", content->transform());
        auto* models = viewer->addComponent<Chests3DHandler>();
        // The viewer picks a model by object name, so it gets the three live event models and one
        // named like the test chest.
        for (const char* name : {"EventChestA", "EventChestB", "EventChestC", "TEST_CHEST"})
            models->chests.emplace_back(GameObject::create(name, viewer->transform()));
        popup->Chests3DHandlerRef = models;
        go->setActive(true);
        return popup;
    }
    std::string rate(int i) const { return popup->SkillCards[static_cast<std::size_t>(i)]->frequencyText(); }
    bool rateShown(int i) const { return popup->SkillCards[static_cast<std::size_t>(i)]->gameObject()->activeSelf(); }

    ChestContentPopupHandler* popup = nullptr;
};

TEST_F(ChestContentPopup, ShowsTheSharesOfEveryRarity) {
    startChests();
    makePopup();
    setChest(3, 10, 0, 50, 30, 15, 5);
    popup->Show(&chest, true, true, false, false, false);
    ASSERT_TRUE(popup->isOpen());
    EXPECT_EQ(rate(0), "50%");
    EXPECT_EQ(rate(1), "30%");
    EXPECT_EQ(rate(2), "15%");
    EXPECT_EQ(rate(3), "5%");
    EXPECT_TRUE(rateShown(3));
    // Closed before the weights change; the next Show() reads them from the chest again.
    popup->Close();
    setChest(3, 10, 0, 60, 30, 10, 0);
    popup->Show(&chest, true, true, false, false, false);
    EXPECT_EQ(rate(0), "60%");
    EXPECT_EQ(rate(2), "10%");
    EXPECT_FALSE(rateShown(3)) << "no galactic share, no galactic card";
    // Weights that sum to 0: no shares at all instead of a division by zero.
    popup->Close();
    setChest(3, 10, 0, 0, 0, 0, 0);
    popup->Show(&chest, true, true, false, false, false);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(rateShown(i)) << i;
}

TEST_F(ChestContentPopup, ALiveEventChestShowsTheModelOfThePlayersChestLevel) {
    startChests();
    makePopup();
    // Level 4 stands for the second live event model, so a chest named EventChestA is shown as
    // EventChestB.
    profile().liveEventChestLevel = 4;
    // The model follows the name set here; ChestName is still TEST_CHEST.
    chest.setName("EventChestA");
    popup->Show(&chest, false, true, false, false, false);
    GameObject* shown = popup->Chests3DHandlerRef->shown();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->name(), "EventChestB");
}

TEST_F(ChestContentPopup, NoGoToLiveEventsWhileTheyAreLocked) {
    startChests();
    makePopup();
    chest.GoToLocation = EGoToLocation::LIVE_EVENTS;
    // Makes sure that the lock is what hides the button in the first half of the test.
    ASSERT_FALSE(gd->AreEventsUnlocked());
    popup->Show(&chest, false, true, true, false, false);
    EXPECT_FALSE(popup->GoToButtonRef->gameObject()->activeSelf());
    popup->Close();
    chest.GoToLocation = EGoToLocation::SHOP;
    // The flags are the same as in the first call, so the button comes back because of the new
    // location alone.
    popup->Show(&chest, false, true, true, false, false);
    EXPECT_TRUE(popup->GoToButtonRef->gameObject()->activeSelf());
}

TEST_F(ChestContentPopup, TooFewGemsOnlyReportTheShortfall) {
    startChests();
    makePanel();
    makePopup();
    // The popup opens bought chests on this panel, which makePanel() leaves switched off.
    popup->ChestOpeningPanel = panel;
    std::vector<int> lacks;
    // Collects each report, so the comparison below also fails if the shortfall is announced
    // twice.
    gd->NotEnoughGems.add([&](int lack) { lacks.push_back(lack); });
    chest.GemsCost = 100;
    profile().gems = 30;
    popup->Show(&chest, true, true, false, false, false);
    popup->BuyButtonClicked();
    // 100 gems asked and 30 held leave 70 missing. The event carries the shortfall, not the price.
    EXPECT_EQ(lacks, std::vector<int>({70}));
    EXPECT_EQ(gd->getGems(), 30);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(popup->isOpen());

    profile().gems = 130;
    popup->BuyButtonClicked();
    // 130 - 100 = 30: the price is taken once.
    EXPECT_EQ(gd->getGems(), 30);
    EXPECT_TRUE(panel->gameObject()->activeSelf()) << "bought: the chest opens";
    EXPECT_FALSE(popup->isOpen());
}

TEST_F(ChestContentPopup, NothingShowsBeforeTheTutorial) {
    startChests();
    makePopup();
    // startChests() has completed the tutorial, so the flag is taken back; Show() then returns
    // without opening the popup.
    profile().tutorialFirstGameplayCompleted = false;
    popup->Show(&chest, true, true, false, false, false);
    EXPECT_FALSE(popup->isOpen());
}

TEST_F(ChestViews, TheDetailsPanelShowsEveryRarityAndHidesAnEmptyGalacticRow) {
    startChests();
    GameObject* go = GameObject::create("ChestDetailsPanel");
    go->setActive(false);
    auto* details = go->addComponent<ChestDetailsPanelHandler>();
    // Pointers to the handler's own references, in rarity order, so that the loop below fills its
    // fields.
    Ref<Text>* lines[] = {&details->CommonCardsDropRateText, &details->RareCardsDropRateText, &details->EpicCardsDropRateText,
                          &details->GalacticCardsDropRateText};
    for (int i = 0; i < 4; ++i) {
        // Each text gets a row object of its own because the handler hides the parent of the
        // galactic text. Placed directly under the panel, that text would take the whole panel
        // with it.
        GameObject* row = GameObject::create("Row" + std::to_string(i), go->transform());
        *lines[i] = GameObject::create("Rate", row->transform())->addComponent<Text>();
    }
    details->ChestConfig = &chest;
    int closed = 0;
    details->OnClose = [&] { ++closed; };
    setChest(3, 10, 0, 25, 37.5f, 37.5f, 0);
    // Switching the panel on draws the rates from the weights as they are now. They follow the
    // same rounding as in the popup: 25, 38 and 100 - 63 = 37.
    go->setActive(true);
    EXPECT_EQ(details->CommonCardsDropRateText->text(), "25%");
    EXPECT_EQ(details->RareCardsDropRateText->text(), "38%");
    EXPECT_EQ(details->EpicCardsDropRateText->text(), "37%");
    EXPECT_FALSE(details->GalacticCardsDropRateText->transform()->parent()->gameObject()->activeSelf());
    details->ClosePanel();
    EXPECT_EQ(closed, 1);
    // The weights change while the panel is closed, and the next switch-on shows them and brings
    // the hidden galactic row back.
    setChest(3, 10, 0, 50, 30, 15, 5);
    go->setActive(true);
    EXPECT_EQ(details->EpicCardsDropRateText->text(), "15%");
    EXPECT_EQ(details->GalacticCardsDropRateText->text(), "5%");
    EXPECT_TRUE(details->GalacticCardsDropRateText->transform()->parent()->gameObject()->activeSelf());
    details->ClosePanel();
    // The action is dropped after its first run, so whoever opens the panel again sets OnClose
    // again to be told of the next closing.
    EXPECT_EQ(closed, 1) << "the close action runs once";
}

} // namespace
} // namespace hm::game::test
