// A player's journey through the real menus, played only by taps on the screen and, inside the
// campaign mission, by the test-side player: from a profile saved right after the third mission
// with the tutorial done, the campaign map and the next planet, its results with the coins doubled
// by a video, its chest, the rank-up panel's new ranks (one a chest), the shop's special offer
// bought through the store with its chest and the double offer declined, gems for coins, then a
// horde tournament from the live-events popup to its success screen and the boards, the day's room
// ended by the service and the result claimed on its tile, the league raised. At each stage the
// saved profile, the stand-ins' logs (analytics, attribution, ads) and the game's log are checked;
// the same seed and taps end on the same profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/scenes/Scenes.h"
#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/Files.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Random.h"
#include "engine/text/Json.h"
#include "engine/text/Strings.h"
#include "engine/ui/Button.h"
#include "game/combat/DrovanSkills.h"
#include "game/combat/HealthHandler.h"
#include "game/core/GameCurrency.h"
#include "game/core/GameData.h"
#include "game/core/Utils.h"
#include "game/liveevents/BoardHandler.h"
#include "game/liveevents/HordeLiveEvent.h"
#include "game/liveevents/LeaderboardController.h"
#include "game/liveevents/LiveEventModeController.h"
#include "game/liveevents/LiveEventPopup.h"
#include "game/liveevents/LiveEventsPanel.h"
#include "game/menus/MenuStateManager.h"
#include "game/menus/popups/PopupHandler.h"
#include "game/objectives/Mission.h"
#include "game/progression/campaign/GalaxyCampaign.h"
#include "game/progression/ranks/RankUpPanelHandler.h"
#include "game/shop/ShopCoinsForGemsTileHandler.h"
#include "game/shop/ShopDoubleOfferPopup.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopSpecialOfferTileHandler.h"
#include "platform/ads/AdMediationSDK.h"
#include "platform/analytics/AnalyticsSDK.h"
#include "platform/attribution/AttributionSDK.h"
#include "platform/store/InAppStore.h"
#include "tests/scenarios/CampaignPlayer.h"
#include "tests/scenarios/LiveEventClock.h"
#include "tests/scenarios/LiveEventEndSteps.h"
#include "tests/scenarios/ScenarioSupport.h"
#include "tests/support/SentEvents.h"

namespace hm::game::scenario {
namespace {

using AdSDK = platform::AdMediationSDK;
using Store = platform::InAppStore;

// The lines of one of the stand-ins' JSON-lines logs as "kind:name".
std::vector<std::string> logLines(const std::string& path) {
    std::vector<std::string> out;
    auto text = Files::readText(path);
    if (!text) return out;
    for (const std::string& line : Strings::split(*text, '\n')) {
        if (Strings::trim(line).empty()) continue;
        auto json = Json::parse(line);
        if (!json) {
            out.push_back("<malformed>");
            continue;
        }
        out.push_back(json->value("kind", std::string()) + ":" + json->value("name", std::string()));
    }
    return out;
}
std::size_t countOf(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

class MetaLoop : public CampaignPlayerFixture {
protected:
    void SetUp() override {
        CampaignPlayerFixture::SetUp();
        Debug::setLogFile(Files::join(Application::persistentDataPath(), "log.txt"));
    }
    void TearDown() override {
        Debug::setLogFile("");
        Utils::resetGameClockForTests();
        CampaignPlayerFixture::TearDown();
    }
    RunUntil runner() {
        return [this](std::function<bool()> done, float seconds) { return runUntil(done, seconds); };
    }

    // The saved profile as the next start would read it.
    static PlayerData saved() {
        std::string reason;
        const auto data = GameData::decodeProfileText(PlayerPrefs::getString(GameData::profileKey), &reason);
        EXPECT_TRUE(data.has_value()) << reason;
        return data.value_or(PlayerData{});
    }
    // Waits for the profile to be written (saves happen at the end of a frame).
    void settleSaves() {
        runUntil([] { return !ShopManager::Instance() || !ShopManager::Instance()->isSaveScheduled(); }, 3);
        runUntil([] { return false; }, 0.2f);
    }
    // The game's log holds no error line (the stage is named in the failure).
    static void expectNoErrorLine(const char* stage) {
        auto text = Files::readText(Files::join(Application::persistentDataPath(), "log.txt"));
        ASSERT_TRUE(text.has_value()) << "log.txt is written";
        for (const std::string& line : Strings::split(*text, '\n'))
            EXPECT_EQ(line.find("[Error]"), std::string::npos) << stage << ": " << line;
    }
    static std::vector<std::string> adsLines() { return logLines(AdSDK::logFilePath()); }
    static std::vector<std::string> attributionLines() { return logLines(platform::AttributionSDK::logFilePath()); }

    void pressButton(Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_NO_FATAL_FAILURE(tapOn(button->gameObject()));
        // The finger lands in one frame and lifts in the next, where the button clicks.
        frame();
        frame();
    }

    // The profile right after the third mission, tutorial done, as the campaign's first half saves
    // it; the player stands one point of experience short of rank 9 with rank 7 (the live events)
    // claimed, so the next win brings two ranks to claim (a stimpack card and a chest). Then the
    // game is started again on it.
    void startFromTheProfileAfterMissionThree() {
        ASSERT_NO_FATAL_FAILURE(startFreshIntoFirstMission());
        GameData* gd = GameData::Instance();
        gd->completeTutorialWithoutUltraBossAnimation();
        // The menu walks such a player has met by then: the chest opening after the first
        // mission, the first rank, the minefield's equipping once it unlocked, and the live
        // events' unlocking at rank 7 (their second part comes after the first event played).
        gd->tutorialChestOpeningCompleted(true);
        gd->tutorialRankAchievedCompleted(true);
        gd->tutorialMinefieldEquipCompleted(true);
        gd->tutorialLiveEventsPart1Completed(true);
        // The first two walks upgraded the rifle and the medkit once each.
        if (DrovanSkills* skills = gd->getSkills()) {
            for (const Skill* upgraded : {skills->CharacterAssaultRifle.get(), skills->HealthPack.get()})
                if (upgraded) gd->increaseSkillLevel(upgraded->Id, 1);
        }
        const std::vector<Mission*>& planets = gd->getCampaign()->planetList();
        ASSERT_GE(planets.size(), 4u);
        for (std::size_t i = 0; i < 3; ++i) gd->SetLevelAsCompleted(planets[i]);
        gd->getPlayerData()->highestCompletedLevelIndex = 2;
        gd->setPlayerLevelDebug(7);
        gd->setPlayerProgressionClaimedLevelNumber(7);
        gd->addXp(gd->GetExperienceOnLevel(9) - gd->GetExperience() - 1);
        ASSERT_EQ(gd->getPlayerLevel(), 8);
        gd->savePlayerData();
        runUntil([] { return false; }, 0.5f);
        restartGame();
        SceneManager::loadScene(content::kLoadingScene);
        ASSERT_TRUE(runUntil([] { return inScene(content::kMainMenuScene); }, 20)) << "a later start opens the menu";
        ASSERT_TRUE(runUntil([] { return ShopManager::Instance() && ShopManager::Instance()->IsInitialized(); }, 5));
        runUntil([] { return false; }, 2.0f);
    }

    // A popup the menu's queue opened over the home panel (the welcome offer at this point of the
    // campaign) is closed with its X, as a player who does not want it now.
    void closeTheQueuedPopup() {
        MenuStateManager* menu = MenuStateManager::Instance();
        ASSERT_NE(menu, nullptr);
        runUntil([&] { return !menu->isPopupsQueueRunning(); }, 5);
        if (ShopOfferPopupHandler* offer = menu->ShopOfferPopup.get(); offer && offer->gameObject()->activeInHierarchy()) {
            Transform* close = offer->transform()->find("Window/CloseButton");
            ASSERT_NE(close, nullptr);
            // Back from a mission the menu's fade-in may still cover it.
            ASSERT_TRUE(runUntil([&] { return standsStill(close->gameObject()) && uncovered(close->gameObject()); }, 5));
            ASSERT_NO_FATAL_FAILURE(tapOn(close->gameObject()));
            ASSERT_TRUE(runUntil([&] { return !offer->gameObject()->activeInHierarchy(); }, 2)) << "the offer closes";
        }
    }

    // ---- the stages ----

    void campaignMissionWithDoubledCoins() {
        GameData* gd = GameData::Instance();
        const int highest = gd->getHighestCompletedLevel();
        ASSERT_EQ(highest, 2) << "missions 1-3 are won";
        const std::vector<std::string> attributionBefore = attributionLines();
        ASSERT_NO_FATAL_FAILURE(playPlanetFromTheMap(1, 4, runner()));
        // The hero is kept alive (the console's god mode): how a whole fight goes is chaotic (any
        // change to the order the physics meets its pairs in lets thrown limbs settle otherwise,
        // and shots hit them instead of an enemy), and this loop is about what comes after a win.
        ConsoleCommandManager::CallConsoleCommand("god 1");
        const RunResult run = play(600.0f);
        ConsoleCommandManager::CallConsoleCommand("god 0");
        ASSERT_TRUE(run.ended) << "the mission ends within 600 s";
        ASSERT_TRUE(run.won) << "this player wins the fourth planet";
        ResultsScreenHandler* results = LevelController::Instance()->resultsScreen.get();
        ASSERT_TRUE(runUntil([&] { return results->totalDisplayedCoins() > 0; }, 8));
        const int coins = results->totalDisplayedCoins();
        const int balance = gd->getCoins();
        Button* x2 = results->doubleCoinsButton.get();
        ASSERT_NE(x2, nullptr);
        ASSERT_TRUE(runUntil([&] { return GameData::Instance() && x2->gameObject()->activeInHierarchy() && x2->interactable(); }, 10))
            << "a video doubles the coins";
        ASSERT_NO_FATAL_FAILURE(pressButton(x2));
        ASSERT_TRUE(AdSDK::isAdShowing()) << "the tap shows the video";
        EXPECT_EQ(AdSDK::showingPlacement(), "doublecoins");
        ASSERT_NO_FATAL_FAILURE(closeAdIfShown(runner()));
        ASSERT_TRUE(runUntil([&] { return results->coinsMultipliedCount() == 1; }, 3)) << "the video paid";
        EXPECT_EQ(gd->getCoins(), balance + coins);
        const std::vector<std::string> ads = adsLines();
        EXPECT_EQ(countOf(ads, "call:showRewardedVideo"), 1u);
        EXPECT_GE(countOf(ads, "notify:rewardedVideoRewarded"), 1u);
        EXPECT_EQ(gd->getHighestCompletedLevel(), 3) << "the fourth planet is won";
        // The win, the rank it brought and the video each tell the attribution service.
        const std::vector<std::string> attribution = attributionLines();
        for (const char* line : {"event:gameplay_career", "event:af_level_achieved", "event:ad_reward", "event:ad_show"})
            EXPECT_EQ(countOf(attribution, line), countOf(attributionBefore, line) + 1) << line;
        ASSERT_NO_FATAL_FAILURE(throughTheChestToTheMenu(results, runner()));
        settleSaves();
        const PlayerData p = saved();
        EXPECT_EQ(p.coins, GameData::Instance()->getCoins());
        EXPECT_EQ(p.highestCompletedLevelIndex, 3);
        EXPECT_EQ(test::sentEvents("mission.end").size(), 1u);
        expectNoErrorLine("campaign mission");
    }

    void rankUps() {
        GameData* gd = GameData::Instance();
        ASSERT_EQ(gd->getPlayerLevel(), 9) << "the win brought two ranks";
        ASSERT_NO_FATAL_FAILURE(closeTheQueuedPopup());
        ASSERT_NO_FATAL_FAILURE(tapOn("RankButton"));
        RankUpPanelHandler* rankUp = findObjectOfType<RankUpPanelHandler>(true);
        ASSERT_NE(rankUp, nullptr);
        // The tap lands over the next frames; the panel's Continue counts once the panel is open.
        const auto offered = [&] {
            return rankUp->gameObject()->activeInHierarchy() && rankUp->continueOffered() &&
                   standsStill(rankUp->ContinueButton.get()) && uncovered(rankUp->ContinueButton.get());
        };
        ASSERT_TRUE(runUntil(offered, 5)) << "the rank-up panel opens";
        EXPECT_EQ(rankUp->shownRank(), 8);
        ASSERT_NO_FATAL_FAILURE(tapOn(rankUp->ContinueButton.get()));
        ASSERT_TRUE(runUntil([&] { return rankUp->shownRank() == 9 && offered(); }, 5));
        ASSERT_TRUE(dynamic_cast<PlayerRewardChest*>(rankUp->shownReward())) << "rank 9 is a chest";
        ASSERT_NO_FATAL_FAILURE(tapOn(rankUp->ContinueButton.get()));
        auto* chest = findObjectOfType<ChestOpeningPanelHandler>(true);
        ASSERT_NE(chest, nullptr);
        ASSERT_TRUE(runUntil([&] { return chest->TapToOpen && chest->TapToOpen->activeInHierarchy(); }, 3));
        ASSERT_NO_FATAL_FAILURE(tapOn(chest->TapToOpen.get()));
        ASSERT_TRUE(runUntil([&] { return chest->resultShown(); }, 20));
        ASSERT_NO_FATAL_FAILURE(pressButton(chest->ContinueButton.get()));
        ASSERT_TRUE(runUntil([&] { return !rankUp->gameObject()->activeSelf(); }, 3));
        settleSaves();
        EXPECT_EQ(saved().progressionClaimedRankNumber, 9);
        expectNoErrorLine("ranks");
    }

    // The shop from the navigation bar, on its special offer's tile.
    void openTheShopOnTheSpecialOffer(ShopSpecialOfferTileHandler** out) {
        ASSERT_NO_FATAL_FAILURE(tapOn("NavigationBar/NavShop"));
        ShopSpecialOfferTileHandler* tile = nullptr;
        ASSERT_TRUE(runUntil([&] {
            tile = findObjectOfType<ShopSpecialOfferTileHandler>();
            return tile && tile->displayedOffer.has_value() && tile->gameObject()->activeInHierarchy();
        }, 3)) << "the shop shows its special offer";
        *out = tile;
    }
    // The tile's buy button, and the store's sheet answered with one of its buttons.
    void buyOnTheSheet(ShopSpecialOfferTileHandler* tile, const char* sheetButton) {
        Transform* buy = tile->transform()->find("BuyButton");
        ASSERT_NE(buy, nullptr);
        ASSERT_NO_FATAL_FAILURE(tapOn(buy->gameObject()));
        ASSERT_TRUE(runUntil([] { return Store::isPanelOpen(); }, 2)) << "the store's sheet";
        ASSERT_NO_FATAL_FAILURE(tapOn(sheetButton));
        ASSERT_TRUE(runUntil([] { return !Store::isPanelOpen(); }, 2)) << "the sheet closes";
    }
    // The bought offer's chest opened in the chest panel, then the double offer declined. The
    // welcome offer is sold once: no double offer follows it.
    void openTheOffersChestAndDeclineTheDouble(const ShopOffer& bought) {
        const bool doubleOffered = bought.TransactionIdSuffix() != "welcome_offer";
        auto* chest = findObjectOfType<ChestOpeningPanelHandler>(true);
        ASSERT_NE(chest, nullptr);
        ASSERT_TRUE(runUntil([&] { return chest->gameObject()->activeInHierarchy() && chest->TapToOpen &&
                                          chest->TapToOpen->activeInHierarchy(); }, 5))
            << "the offer's chest";
        ASSERT_NO_FATAL_FAILURE(tapOn(chest->TapToOpen.get()));
        ASSERT_TRUE(runUntil([&] { return chest->resultShown(); }, 20));
        ASSERT_NO_FATAL_FAILURE(pressButton(chest->ContinueButton.get()));
        auto* doublePopup = findObjectOfType<ShopDoubleOfferPopup>(true);
        ASSERT_NE(doublePopup, nullptr);
        if (!doubleOffered) {
            EXPECT_FALSE(runUntil([&] { return doublePopup->gameObject()->activeInHierarchy(); }, 3))
                << "no double offer after the welcome offer";
        } else {
            ASSERT_TRUE(runUntil([&] { return doublePopup->gameObject()->activeInHierarchy(); }, 3)) << "the double offer";
            Transform* close = doublePopup->transform()->find("Window/CloseButton");
            ASSERT_NE(close, nullptr);
            ASSERT_NO_FATAL_FAILURE(tapOn(close->gameObject()));
            ASSERT_TRUE(runUntil([&] { return !doublePopup->gameObject()->activeInHierarchy(); }, 2)) << "declined";
        }
        ASSERT_TRUE(runUntil([] { return ShopManager::Instance()->awaitingConfirmation() == 0 &&
                                         !ShopManager::Instance()->isSaveScheduled(); }, 5));
    }
    static int gemsOf(const ShopOffer& offer) {
        int gems = 0;
        for (const ShopOffer::Item& item : offer.ShopItems) gems += item->GemsAmount;
        return gems;
    }

    // The shop's strip swiped leftward, as a player looks for a tile further on, until the
    // control shows; each swipe is left to come to rest.
    void swipeShopUntilShown(GameObject* control) {
        const float y = static_cast<float>(Screen::height()) * 0.5f;
        const Vector2 from(static_cast<float>(Screen::width()) * 0.8f, y);
        const Vector2 to(static_cast<float>(Screen::width()) * 0.3f, y);
        for (int swipe = 0; swipe < 12 && !uncovered(control); ++swipe) {
            ScriptedInput::drag(3, from, to, 10);
            runUntil([] { return false; }, 1.5f);
        }
        ASSERT_TRUE(uncovered(control)) << pathOf(control) << " is swiped into view";
    }

    void shopSpecialOfferAndExchange() {
        GameData* gd = GameData::Instance();
        ShopSpecialOfferTileHandler* tile = nullptr;
        ASSERT_NO_FATAL_FAILURE(openTheShopOnTheSpecialOffer(&tile));
        const ShopOffer bought = *tile->displayedOffer;
        const int gems = gd->getGems();
        ASSERT_NO_FATAL_FAILURE(buyOnTheSheet(tile, Store::kBuyButtonName));
        ASSERT_TRUE(runUntil([&] { return gd->getGems() >= gems + gemsOf(bought); }, 3)) << "the offer's gems";
        ASSERT_NO_FATAL_FAILURE(openTheOffersChestAndDeclineTheDouble(bought));
        EXPECT_TRUE(Store::unconfirmedPurchases().empty()) << "confirmed once saved";
        settleSaves();
        PlayerData p = saved();
        EXPECT_EQ(p.verifiedPurchasesIds, std::vector<std::string>{bought.TransactionIdSuffix()});
        EXPECT_EQ(p.gems, gd->getGems());

        // Gems for coins.
        auto* exchange = GameObject::find("CoinsPackTile") ? GameObject::find("CoinsPackTile")->getComponent<ShopCoinsForGemsTileHandler>()
                                                            : nullptr;
        ASSERT_NE(exchange, nullptr);
        const int cost = exchange->ShopItem->GemsCost;
        const int got = exchange->ShopItem->CoinsAmount;
        const int coinsBefore = gd->getCoins();
        const int gemsBefore = gd->getGems();
        const std::size_t spentBefore = countOf(attributionLines(), "event:af_spent_credits");
        ASSERT_GE(gemsBefore, cost);
        GameObject* exchangeBuy = activeAt("ShopScrollView/Content/CoinsPackTile/BuyButton");
        ASSERT_NE(exchangeBuy, nullptr);
        ASSERT_NO_FATAL_FAILURE(swipeShopUntilShown(exchangeBuy));
        ASSERT_NO_FATAL_FAILURE(tapOn(exchangeBuy));
        ASSERT_TRUE(runUntil([&] { return gd->getCoins() == coinsBefore + got; }, 2)) << "the exchange pays";
        EXPECT_EQ(gd->getGems(), gemsBefore - cost);
        settleSaves();
        p = saved();
        EXPECT_EQ(p.coins, gd->getCoins());
        EXPECT_EQ(p.gems, gd->getGems());
        // A store purchase is not an attribution event; the spending of game currency is.
        EXPECT_EQ(countOf(attributionLines(), "event:af_spent_credits"), spentBefore + 1) << "the exchange is attributed";
        expectNoErrorLine("shop");
    }

    static LiveEventsPanel* livePanel() {
        for (LiveEventsPanel* p : findObjectsOfType<LiveEventsPanel>()) return p;
        return nullptr;
    }

    // From the menu: the live-events panel, the running horde tournament's tile and popup, its
    // play; the horde cleared (every hostile struck down as soon as it stands), until its success
    // screen. Returns the tournament, the screen and the run's score.
    void playTheHordeToItsSuccessScreen(Tournament* tournamentOut, LiveEventSuccessScreenController** successOut,
                                        std::int32_t* scoreOut) {
        ASSERT_NO_FATAL_FAILURE(tapOn("NavigationBar/NavLiveEvents"));
        LiveEventTile* hordeTile = nullptr;
        ASSERT_TRUE(runUntil([&] {
            LiveEventsPanel* panel = livePanel();
            if (!panel || !panel->gameObject()->activeInHierarchy()) return false;
            for (const Ref<LiveEventTile>& t : panel->GetEventTilesList())
                if (t && t->GetTournament().gameMode == TournamentGameMode::HORDE && !t->isGreyed()) hordeTile = t.get();
            return hordeTile != nullptr;
        }, 20)) << "the panel shows a running horde tournament";
        const Tournament horde = hordeTile->GetTournament();
        ASSERT_NO_FATAL_FAILURE(tapOn(hordeTile->enterButton->gameObject()));
        LiveEventPopup* popup = hordeTile->liveEventPopup.get();
        ASSERT_TRUE(runUntil([&] { return popup->gameObject()->activeInHierarchy() && popup->playButton->GetState(); }, 3))
            << "the tournament popup offers play";
        ASSERT_NO_FATAL_FAILURE(tapOn(popup->playButton->gameObject()));
        ASSERT_TRUE(runUntil([] { return inScene(content::kGameScene) && LiveEventModeController::Instance(); }, 10));

        LiveEventModeController* controller = LiveEventModeController::Instance();
        auto* mode = dynamic_cast<HordeLiveEvent*>(controller->modeObjective());
        ASSERT_NE(mode, nullptr);
        GameObject* hero = LevelController::Instance()->player.get();
        ASSERT_TRUE(runUntil([&] {
            for (HealthHandler* h : findObjectsOfType<HealthHandler>())
                if (h->type == HealthType::TYPE_HOSTILE && h->gameObject()->activeInHierarchy() && !h->isDead())
                    h->getHit(Vector3(), 1.0e7f, DamageType::TYPE_DEFAULT, hero);
            return mode->IsObjectiveCompleted();
        }, 400)) << "the horde is cleared";
        LiveEventSuccessScreenController* success = controller->liveEventSuccessScreenController.get();
        ASSERT_TRUE(runUntil([&] { return success->isShown(); }, 3)) << "the success screen";
        *tournamentOut = horde;
        *successOut = success;
        *scoreOut = controller->GetScore();
    }

    // The run's score as the back end's two boards of the tournament hold it.
    void expectTheScoreOnBothBoards(LiveEventGameResultsBoardPopup* boards, std::int32_t score) {
        for (std::int32_t board : {boards->tournamentBoardId(), boards->tournamentGlobalBoardId()}) {
            SCOPED_TRACE(board);
            std::optional<PlayerRecord> entry;
            bool answered = false;
            LeaderboardController::Instance()->getPlayerScore(board, [&](bool ok, std::optional<PlayerRecord> r) {
                answered = ok;
                entry = r;
            });
            ASSERT_TRUE(runUntil([&] { return answered; }, 5)) << "the back end answers";
            ASSERT_TRUE(entry.has_value());
            EXPECT_EQ(entry->Score, score) << "the score is on the board";
        }
    }
    // After a horde run's reward step: the score on both boards, the player once on the day's
    // board, Continue back to the live-events panel and the high score kept.
    void expectTheRunBookedAndContinue(LiveEventSuccessScreenController* success, LiveEventGameResultsBoardPopup* boards,
                                       const Tournament& horde, std::int32_t score) {
        ASSERT_NO_FATAL_FAILURE(expectTheScoreOnBothBoards(boards, score));
        EXPECT_EQ(playerRowsOnTheDailyBoard(boards), 1) << "the player is on the day's board once";
        ASSERT_NO_FATAL_FAILURE(pressButton(success->liveEventLeaderboardPanel.ContinueButton.get()));
        ASSERT_TRUE(runUntil([&] {
            LiveEventsPanel* panel = livePanel();
            return inScene(content::kMainMenuScene) && panel && panel->gameObject()->activeInHierarchy();
        }, 15)) << "back on the live-events panel";
        settleSaves();
        EXPECT_EQ(GameData::Instance()->getTournamentHighScore(horde.tournamentId), score);
    }
    // The day's board as the popup shows it: how many of its rows are the player's.
    int playerRowsOnTheDailyBoard(LiveEventGameResultsBoardPopup* boards) {
        BoardHandler* daily = boards->leadrboardPanel->dailyBoard.get();
        EXPECT_TRUE(runUntil([&] { return daily->isLoaded(); }, 10)) << "the day's board loads";
        int rows = 0;
        for (const Ref<BoardPlayerScoreItem>& row : daily->rows()) rows += row->isPlayerRow() ? 1 : 0;
        return rows;
    }

    void hordeTournamentToTheClaim() {
        GameData* gd = GameData::Instance();
        const int leagueBefore = gd->getTournamentLeagueIndex(TournamentGameMode::HORDE);
        Tournament horde;
        LiveEventSuccessScreenController* success = nullptr;
        std::int32_t score = 0;
        ASSERT_NO_FATAL_FAILURE(playTheHordeToItsSuccessScreen(&horde, &success, &score));
        LiveEventGameResultsBoardPopup* boards = nullptr;
        ASSERT_NO_FATAL_FAILURE(throughTheRewardStep(success, runner(), &boards,
                                                     [this](Button* b) { pressButton(b); }));
        ASSERT_EQ(boards->state(), LiveEventGameResultsBoardPopup::State::Done);
        ASSERT_NO_FATAL_FAILURE(expectTheRunBookedAndContinue(success, boards, horde, score));
        expectNoErrorLine("horde run");

        // The service ends the day's room; the result comes with the schedule after the day's end.
        ASSERT_GE(endRunningRoomsNow(horde.tournamentId), 1);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!roomsSettled(horde.tournamentId) && std::chrono::steady_clock::now() < deadline) frame();
        ASSERT_TRUE(roomsSettled(horde.tournamentId)) << "the service sent the results";
        const std::uint64_t after = static_cast<std::uint64_t>(horde.endTimestamp + 5);
        Utils::resetGameClockForTests();
        Utils::setServerClockForTests({[after](bool) { return after; }, [] { return true; }});
        ASSERT_TRUE(runUntil([&] { return !gd->GetTournamentEndMessages().empty(); }, 30)) << "the result arrives";
        LiveEventTile* claimTile = nullptr;
        ASSERT_TRUE(runUntil([&] {
            LiveEventsPanel* panel = livePanel();
            if (!panel || !panel->gameObject()->activeInHierarchy()) return false;
            for (const Ref<LiveEventTile>& t : panel->GetEventTilesList())
                if (t && t->isClaimable()) claimTile = t.get();
            return claimTile != nullptr && claimTile->claimButton->gameObject()->activeInHierarchy();
        }, 15)) << "the tile offers the claim";
        ASSERT_NO_FATAL_FAILURE(tapOn(claimTile->claimButton->gameObject()));
        ASSERT_TRUE(runUntil([&] { return gd->GetTournamentEndMessages().empty(); }, 5)) << "claimed";
        // Every chest of the bracket opens in turn.
        for (int i = 0; i < 5; ++i) {
            auto* chest = findObjectOfType<ChestOpeningPanelHandler>(false);
            if (!chest) break;
            if (chest->TapToOpen && chest->TapToOpen->activeInHierarchy()) {
                ASSERT_NO_FATAL_FAILURE(tapOn(chest->TapToOpen.get()));
            }
            ASSERT_TRUE(runUntil([&] { return chest->resultShown(); }, 20));
            ASSERT_NO_FATAL_FAILURE(pressButton(chest->ContinueButton.get()));
            runUntil([] { return false; }, 1.0f);
        }
        EXPECT_EQ(gd->getTournamentLeagueIndex(TournamentGameMode::HORDE), leagueBefore + 1) << "the league is raised";
        settleSaves();
        EXPECT_TRUE(saved().TournamentEndMessages.empty());
        EXPECT_EQ(test::sentPayloads("liveEvent.seasonEnd").size(), 1u);
        expectNoErrorLine("tournament claim");
    }

    // The saved profile in its JSON form. The store's transaction ids are the store's own unique
    // numbers, new on every purchase however it was made: they count, their digits do not.
    static JsonValue savedForComparison() {
        JsonValue j = Json::toJsonValue(saved());
        if (j.contains("grantedPurchaseTransactionIds"))
            j["grantedPurchaseTransactionIds"] = j["grantedPurchaseTransactionIds"].size();
        return j;
    }
    void keepStage(const char* stage) { stages.emplace_back(stage, savedForComparison()); }

    // The whole journey; the saved profile after each stage is kept in `stages`.
    void playTheLoop() {
        stages.clear();
        pinGameClockToEvent(0);
        Random::initState(61);
        Store::resetForTests();
        ASSERT_NO_FATAL_FAILURE(startFromTheProfileAfterMissionThree());
        expectNoErrorLine("later start");
        ASSERT_NO_FATAL_FAILURE(closeTheQueuedPopup());
        keepStage("later start");
        ASSERT_NO_FATAL_FAILURE(campaignMissionWithDoubledCoins());
        keepStage("campaign mission");
        ASSERT_NO_FATAL_FAILURE(rankUps());
        keepStage("ranks");
        ASSERT_NO_FATAL_FAILURE(shopSpecialOfferAndExchange());
        keepStage("shop");
        ASSERT_NO_FATAL_FAILURE(hordeTournamentToTheClaim());
        keepStage("tournament claim");
    }

    std::vector<std::pair<std::string, JsonValue>> stages;
};

// The whole journey once, with every stage's checks.
TEST_F(MetaLoop, FromTheCampaignThroughTheShopToATournamentClaim) {
    ASSERT_NO_FATAL_FAILURE(playTheLoop());
    ASSERT_EQ(stages.size(), 5u);
    EXPECT_EQ(stages.back().second.value("grantedPurchaseTransactionIds", JsonValue()), 1) << "one store purchase";
    // HM_META_LOOP_STAGES=FILE writes the saved profile after each stage, so that two runs in
    // separate processes can be compared (tests/scenarios/CompareLoopRuns.cmake).
    if (const char* out = std::getenv("HM_META_LOOP_STAGES")) {
        JsonValue all = JsonValue::object();
        for (const auto& [stage, profile] : stages) all[stage] = profile;
        ASSERT_TRUE(Files::writeText(out, Json::dump(all))) << out;
    }
}

// Two runs in one process, each after a fresh process's reset: the same seed and taps save the same
// profile after every stage. It fails when some class-wide state outlives the reset (as the enemies'
// voice stamps once did: game times from the first run kept the second run's spawn cries quiet and
// its shared random stream three draws short).
TEST_F(MetaLoop, TheSameSeedAndTapsEndOnTheSameProfileTwice) {
    ASSERT_NO_FATAL_FAILURE(playTheLoop());
    const std::vector<std::pair<std::string, JsonValue>> first = stages;
    TearDown();
    SetUp();
    ASSERT_NO_FATAL_FAILURE(playTheLoop());
    ASSERT_EQ(first.size(), stages.size());
    // Stage by stage, so a difference is named where it starts.
    for (std::size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(first[i].first);
        for (auto it = first[i].second.begin(); it != first[i].second.end(); ++it)
            EXPECT_EQ(it.value(), stages[i].second.value(it.key(), JsonValue())) << it.key();
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_EQ(std::hash<std::string>{}(Json::dump(first.back().second)), std::hash<std::string>{}(Json::dump(stages.back().second)))
        << "the same seed and taps, the same profile";
}

// ---- the variants: each recovers with nothing lost and no screen stuck ----

// The store's sheet answered "Cancel" first: nothing is paid or granted, the tile stays on its
// offer, and the second try bought with "Buy" ends as a plain purchase does.
TEST_F(MetaLoop, TheStoreSheetCancelledThenBoughtGrantsTheOfferOnce) {
    pinGameClockToEvent(0);
    ASSERT_NO_FATAL_FAILURE(startFromTheProfileAfterMissionThree());
    ASSERT_NO_FATAL_FAILURE(closeTheQueuedPopup());
    GameData* gd = GameData::Instance();
    ShopSpecialOfferTileHandler* tile = nullptr;
    ASSERT_NO_FATAL_FAILURE(openTheShopOnTheSpecialOffer(&tile));
    const ShopOffer offer = *tile->displayedOffer;
    const int gems = gd->getGems();
    const int coins = gd->getCoins();

    ASSERT_NO_FATAL_FAILURE(buyOnTheSheet(tile, Store::kCancelButtonName));
    runUntil([] { return false; }, 1.0f);
    EXPECT_EQ(gd->getGems(), gems);
    EXPECT_EQ(gd->getCoins(), coins);
    EXPECT_TRUE(gd->GetVerifiedPurchasesIds().empty());
    EXPECT_TRUE(Store::unconfirmedPurchases().empty());
    // The shop says the purchase did not go through; its button takes the popup away.
    PopupHandler* failed = nullptr;
    ASSERT_TRUE(runUntil([&] {
        GameObject* popup = activeAt("PurchaseFailedPopup");
        failed = popup ? popup->getComponent<PopupHandler>() : nullptr;
        return failed && failed->OkButton && failed->OkButton->gameObject()->activeInHierarchy();
    }, 2)) << "the purchase-failed popup";
    ASSERT_NO_FATAL_FAILURE(pressButton(failed->OkButton.get()));
    ASSERT_TRUE(runUntil([] { return activeAt("PurchaseFailedPopup") == nullptr; }, 2)) << "the popup closes";
    ASSERT_TRUE(tile->displayedOffer.has_value());
    EXPECT_EQ(tile->displayedOffer->TransactionIdSuffix(), offer.TransactionIdSuffix()) << "the same offer is still on";

    ASSERT_NO_FATAL_FAILURE(buyOnTheSheet(tile, Store::kBuyButtonName));
    ASSERT_TRUE(runUntil([&] { return gd->getGems() >= gems + gemsOf(offer); }, 3)) << "the offer's gems";
    ASSERT_NO_FATAL_FAILURE(openTheOffersChestAndDeclineTheDouble(offer));
    settleSaves();
    EXPECT_EQ(saved().verifiedPurchasesIds, std::vector<std::string>{offer.TransactionIdSuffix()});
    EXPECT_TRUE(Store::unconfirmedPurchases().empty());
    expectNoErrorLine("cancel, then buy");
}

// A video that closes before its end (the player skipped it) pays nothing, and the results screen
// goes on through its chest to the menu.
TEST_F(MetaLoop, AVideoClosedEarlyPaysNothingAndTheResultsGoOn) {
    pinGameClockToEvent(0);
    ASSERT_NO_FATAL_FAILURE(startFromTheProfileAfterMissionThree());
    ASSERT_NO_FATAL_FAILURE(closeTheQueuedPopup());
    AdSDK::settings().testMode = AdSDK::TestMode::EarlyClose;
    ASSERT_NO_FATAL_FAILURE(playPlanetFromTheMap(1, 4, runner()));
    ResultsScreenHandler* results = nullptr;
    ASSERT_NO_FATAL_FAILURE(winAtOnceToTheResults(runner(), &results));
    GameData* gd = GameData::Instance();
    Button* x2 = results->doubleCoinsButton.get();
    ASSERT_TRUE(runUntil([&] { return x2->gameObject()->activeInHierarchy() && x2->interactable(); }, 10));
    const int balance = gd->getCoins();
    ASSERT_NO_FATAL_FAILURE(pressButton(x2));
    ASSERT_TRUE(AdSDK::isAdShowing());
    ASSERT_TRUE(runUntil([] { return !AdSDK::isAdShowing(); }, 5)) << "the ad closes itself";
    runUntil([] { return false; }, 1.0f);
    EXPECT_EQ(results->coinsMultipliedCount(), 0);
    EXPECT_EQ(gd->getCoins(), balance) << "nothing for a skipped video";
    EXPECT_EQ(countOf(adsLines(), "notify:rewardedVideoRewarded"), 0u);
    ASSERT_NO_FATAL_FAILURE(throughTheChestToTheMenu(results, runner()));
    EXPECT_EQ(GameData::Instance()->getHighestCompletedLevel(), 3) << "the win itself is kept";
    expectNoErrorLine("early close");
}

// The back end stops while the run's score is on its way (the answers in flight are lost with it)
// and starts again on the same storage seconds later. The leaderboard step keeps trying and holds
// its Continue meanwhile; then the score reaches both boards, once, and the player goes on.
TEST_F(MetaLoop, TheBackEndStoppedDuringTheScoreSubmissionAndStartedAgainLosesNothing) {
    pinGameClockToEvent(0);
    ASSERT_NO_FATAL_FAILURE(startFromTheProfileAfterMissionThree());
    ASSERT_NO_FATAL_FAILURE(closeTheQueuedPopup());
    GameData* gd = GameData::Instance();
    Tournament horde;
    LiveEventSuccessScreenController* success = nullptr;
    std::int32_t score = 0;
    ASSERT_NO_FATAL_FAILURE(playTheHordeToItsSuccessScreen(&horde, &success, &score));
    const auto setStopped = [](bool stopped) { QUOR_NATIVE(Native_EmbeddedService_SetStopped)(stopped ? 1 : 0); };
    bool restarted = false;
    LiveEventGameResultsBoardPopup* boards = nullptr;
    ASSERT_NO_FATAL_FAILURE(throughTheRewardStep(
        success, runner(), &boards, [this](Button* b) { pressButton(b); },
        [&](LiveEventGameResultsBoardPopup* popup) {
            ASSERT_EQ(popup->state(), LiveEventGameResultsBoardPopup::State::Submitting);
            setStopped(true);
            // Five seconds without a back end: the step neither gives up nor lets the run go.
            runUntil([] { return false; }, 5.0f);
            ASSERT_NE(SocialSDK::Instance(), nullptr);
            EXPECT_NE(SocialSDK::Instance()->ConnectionState(), EConnectionState::Connected) << "the game lost its back end";
            EXPECT_EQ(popup->state(), LiveEventGameResultsBoardPopup::State::Submitting) << "still trying";
            EXPECT_FALSE(success->liveEventLeaderboardPanel.ContinueButtonState->GetState()) << "Continue waits";
            setStopped(false);
            restarted = true;
        }));
    ASSERT_TRUE(restarted);
    ASSERT_EQ(boards->state(), LiveEventGameResultsBoardPopup::State::Done) << "the submission ends after the restart";
    ASSERT_NO_FATAL_FAILURE(expectTheRunBookedAndContinue(success, boards, horde, score));
    EXPECT_EQ(saved().coins, gd->getCoins());
    expectNoErrorLine("back end stopped during the submission");
}

// The game stops after the store reported a purchase and before the game confirmed it: before the
// profile with the grant was written, or after it was written and before the store heard. The next
// start finds the purchase reported again and ends with its goods exactly once, confirmed.
struct StopCase {
    const char* name;
    bool afterTheWrite;
};
class MetaLoopStop : public MetaLoop, public ::testing::WithParamInterface<StopCase> {};

TEST_P(MetaLoopStop, APurchaseNotYetConfirmedIsGrantedOnceAtTheNextStart) {
    pinGameClockToEvent(0);
    ASSERT_NO_FATAL_FAILURE(startFromTheProfileAfterMissionThree());
    ASSERT_NO_FATAL_FAILURE(closeTheQueuedPopup());
    GameData* gd = GameData::Instance();
    const int gems = gd->getGems();
    ShopSpecialOfferTileHandler* tile = nullptr;
    ASSERT_NO_FATAL_FAILURE(openTheShopOnTheSpecialOffer(&tile));
    const std::string offerId = tile->displayedOffer->TransactionIdSuffix();
    // Its items are the shop's data, gone with the process.
    const int offerGems = gemsOf(*tile->displayedOffer);
    ASSERT_NO_FATAL_FAILURE(buyOnTheSheet(tile, Store::kBuyButtonName));
    ShopManager* shop = ShopManager::Instance();
    ASSERT_TRUE(runUntil([&] { return shop->awaitingConfirmation() == 1; }, 3)) << "the purchase is reported";
    if (GetParam().afterTheWrite) {
        ASSERT_TRUE(runUntil([&] { return !shop->isSaveScheduled() && !gd->isSavePending(); }, 5)) << "the grant is written";
    }
    ASSERT_EQ(shop->awaitingConfirmation(), 1u) << "not confirmed yet";
    ASSERT_EQ(Store::unconfirmedPurchases().size(), 1u);

    restartGame();
    SceneManager::loadScene(content::kLoadingScene);
    ASSERT_TRUE(runUntil([] { return inScene(content::kMainMenuScene); }, 20)) << "the next start opens the menu";
    ASSERT_TRUE(runUntil([] { return ShopManager::Instance() && ShopManager::Instance()->IsInitialized(); }, 5));
    ASSERT_TRUE(runUntil([] { return Store::unconfirmedPurchases().empty(); }, 10)) << "confirmed after the next start";
    settleSaves();
    gd = GameData::Instance();
    EXPECT_EQ(gd->GetVerifiedPurchasesIds(), std::vector<std::string>{offerId}) << "granted once";
    EXPECT_GE(gd->getGems(), gems + offerGems);
    EXPECT_LT(gd->getGems(), gems + 2 * offerGems) << "not twice";
    EXPECT_EQ(saved().verifiedPurchasesIds, gd->GetVerifiedPurchasesIds());
}

INSTANTIATE_TEST_SUITE_P(Purchase, MetaLoopStop,
                         ::testing::Values(StopCase{"BeforeTheGrantWasWritten", false},
                                           StopCase{"AfterTheGrantWasWrittenBeforeTheStoreHeard", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace hm::game::scenario
