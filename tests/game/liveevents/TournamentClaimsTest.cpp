// Claims of ended tournaments on the real menu's tiles and popup (the place's bracket, the
// promotion, what is paid and reported), and the tournament popup itself: its countdown, board
// or 3D preview, requirement page and play.
#include <gtest/gtest.h>

#include "content/templates/Templates.h"
#include "engine/app/Application.h"
#include "engine/core/Resources.h"
#include "game/core/GameCurrency.h"
#include "game/core/Localizer.h"
#include "game/liveevents/BoardHandler.h"
#include "game/liveevents/TournamentClaim.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"
#include "game/services/InternetConnectionManager.h"
#include "tests/game/liveevents/LiveEventsMenuStage.h"
#include "tests/support/SentEvents.h"

namespace hm::game::test_menu {
namespace {

using test::field;
using test::sentPayloads;

// The daily tables of tournament 1: places 1 to 3 in the first bracket, in every league.
const char* kDailyFirstThree = R"({"Tournament1":{
  "LeaderboardRewardsBronze":"[1,3]=50 GEMS,3 KEYS,30 TROPHIES;[4,10]=15 GEMS",
  "LeaderboardRewardsSilver":"[1,3]=60 GEMS,3 KEYS;[4,10]=20 GEMS",
  "LeaderboardRewardsPlatinum":"[1,3]=80 GEMS,3 KEYS;[4,10]=30 GEMS",
  "LeaderboardRewardsDiamond":"[1,3]=100 GEMS,3 KEYS;[4,10]=40 GEMS"},
 "Tournament2":{"LeaderboardRewardsBronze":"[1,1]=RARE_CHEST,EPIC_CHEST,10 GEMS;[2,10]=COMMON_CHEST"}})";

class TournamentClaims : public LiveEventsMenuStage {
protected:
    GameData* gd() const { return GameData::Instance(); }
    // The panel is read from the tile template, so tests can keep this pointer across a claim and
    // the new layout that follows it.
    ChestOpeningPanelHandler* chestPanel() const { return live->tileTemplate->chestOpeningPanel.get(); }
    // One tile of `t`, whose result (message `m`) waits, played in `league`.
    LiveEventTile* claimableTile(const Tournament& t, const QUORManager::TournamentEndMessage& m, int league) {
        // The league goes into the stored layout and not into the profile, which lets a test make
        // the two differ. The message is stored before the tiles are laid out, so the new tile
        // finds its result already waiting.
        storeLayout({t}, league, t.startTimestamp);
        gd()->AddTournamentEndMessage(m);
        live->LayOutTournaments({t});
        auto list = tiles();
        // Null stands for no tile at all, since front() on an empty list is undefined. Callers
        // assert on the pointer before they use it.
        return list.empty() ? nullptr : list.front();
    }
};

// Walks both sides of the bracket border and the top league. In Bronze, place index 2 is place 3,
// inside [1,3]: 50 gems and a rise to league 1. Index 3 is place 4, inside [4,10]: 15 gems and no
// rise. League 4 has nothing above it, so its winner gets the 100 gems but stays.
TEST_F(TournamentClaims, TheFirstBracketPromotesExceptFromTheTopLeague) {
    buildMenu(kDailyFirstThree);
    openPanel();
    struct Case {
        int league;
        int place;  // from 0
        bool promoted;
        int leagueAfter;
        int gems;
    } cases[] = {{0, 0, true, 1, 50}, {0, 1, true, 1, 50}, {0, 2, true, 1, 50}, {0, 3, false, 0, 15},
                 {1, 0, true, 2, 60}, {4, 0, false, 4, 100}, {4, 5, false, 4, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE("league " + std::to_string(c.league) + ", place " + std::to_string(c.place + 1));
        // The cases share one profile, and the case before may have raised its league. Setting it
        // again makes leagueAfter show the effect of this claim alone.
        gd()->setTournamentLeagueIndex(TournamentGameMode::HORDE, c.league);
        // Gems add up over the loop, so each case checks the difference and not the balance.
        const int gemsBefore = gd()->getGems();
        // The tournament's own time window is still open here. The tile is claimable because a
        // message waits, not because the clock has passed the end.
        LiveEventTile* tile = claimableTile(tournament(1, TournamentGameMode::HORDE, now - 60, now + 60), result(1, c.place), c.league);
        ASSERT_NE(tile, nullptr);
        ASSERT_TRUE(tile->isClaimable());
        EXPECT_FALSE(tile->isGlobalResults());
        EXPECT_EQ(tile->isPromoted(), c.promoted);
        // Places are stored from 0 and shown from 1.
        EXPECT_EQ(tile->tournamentDailyPosition->text(), std::to_string(c.place + 1));
        // The text keys count leagues from 1, and a promotion names the league reached. A rise
        // from league 0 therefore reads DAILY_TOURNAMENT_PROMOTION_2, while staying in league 4
        // reads DAILY_TOURNAMENT_5.
        EXPECT_EQ(tile->dailyLeagueInfo->text(),
                  Localizer::text(c.promoted ? "DAILY_TOURNAMENT_PROMOTION_" + std::to_string(c.league + 2)
                                             : "DAILY_TOURNAMENT_" + std::to_string(c.league + 1)));
        tile->ClaimRewards();
        EXPECT_EQ(gd()->getTournamentLeagueIndex(TournamentGameMode::HORDE), c.leagueAfter);
        EXPECT_EQ(gd()->getGems() - gemsBefore, c.gems);
        // The claim has to use up its message. One left behind would still wait when the next case
        // lays out its tile.
        EXPECT_TRUE(gd()->GetTournamentEndMessages().empty());
    }
    // The events of all seven cases are counted together, so a claim that reported twice or not at
    // all would change the total.
    EXPECT_EQ(sentPayloads("liveEvent.seasonEnd").size(), std::size(cases)) << "once per claim";
}

TEST_F(TournamentClaims, ARiseIsDecidedAndAppliedOnTheLeagueTheResultWasPlayedIn) {
    buildMenu(kDailyFirstThree);
    openPanel();
    // Played in Platinum (3) while the profile already holds the top league: he stays at the top.
    gd()->setTournamentLeagueIndex(TournamentGameMode::HORDE, 4);
    // The 3 reaches only the stored layout. Had the rise been decided on the profile's league 4,
    // isPromoted would be false, as in the top league cases above.
    LiveEventTile* tile = claimableTile(tournament(1, TournamentGameMode::HORDE, now - 60, now + 60), result(1, 0), 3);
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->isPromoted());
    tile->ClaimRewards();
    // A rise from 3 leads to 4, which the profile already holds, so the claim must neither lower
    // it nor push it past the top.
    EXPECT_EQ(gd()->getTournamentLeagueIndex(TournamentGameMode::HORDE), 4);
    const auto sent = sentPayloads("liveEvent.seasonEnd");
    ASSERT_EQ(sent.size(), 1u);
    // Both names come from the league the profile holds around the claim. The league played in,
    // Platinum, does not appear in the report.
    EXPECT_EQ(field(sent[0], "leagueBeforePromotion"), "Diamond");
    EXPECT_EQ(field(sent[0], "leagueAfterPromotion"), "Diamond");
}

TEST_F(TournamentClaims, AGlobalResultNeverPromotesAndPaysFromTheEventTable) {
    buildMenu(kDailyFirstThree);
    openPanel();
    const Tournament horde = tournament(1, TournamentGameMode::HORDE, now - 60, now + 60);
    // What makes a result global is its id: it is one of the tournament's globalTournamentIds and
    // not the tournament's own id. Place index 0 is chosen because as a daily result it would
    // promote, so the missing rise can only come from the result being global.
    LiveEventTile* tile = claimableTile(horde, result(horde.globalTournamentIds.front(), 0, 4321), 0);
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->isGlobalResults());
    EXPECT_FALSE(tile->isPromoted());
    EXPECT_TRUE(tile->globalResultsContainer->activeSelf());
    EXPECT_FALSE(tile->dailyResultsContainer->activeSelf());
    EXPECT_EQ(tile->globalLeagueInfo->text(), Localizer::text("GLOBAL_TOURNAMENT_1"));
    const int gems = gd()->getGems();
    tile->ClaimRewards();
    EXPECT_EQ(gd()->getTournamentLeagueIndex(TournamentGameMode::HORDE), 0);
    // The daily Bronze table would pay 50 gems for the same place, so 200 also proves which table
    // was read.
    EXPECT_EQ(gd()->getGems() - gems, 200) << "LiveEvent1's Bronze table, place 1";
    const auto sent = sentPayloads("liveEvent.seasonEnd");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(field(sent[0], "globalResults"), "yes");
    EXPECT_EQ(field(sent[0], "awardedGems"), "200");
    // A currency that the bracket does not pay reads as an empty text here, not as 0.
    EXPECT_EQ(field(sent[0], "awardedCoins"), "");
    EXPECT_EQ(field(sent[0], "name"), "HORDE");
}

// The reward text says only KEYS, and the tile order picks the kind: 0 and 1 give KEYS_A, 2 gives
// KEYS_B and 3 gives KEYS_C. The daily Bronze bracket pays 3 of them in every case.
TEST_F(TournamentClaims, KeysArePaidInTheTileOrdersKindAndARebuiltRecordPaysKeysA) {
    buildMenu(kDailyFirstThree);
    openPanel();
    struct Case {
        int tileOrder;
        GameCurrency kind;
    } cases[] = {{0, GameCurrency::KEYS_A}, {1, GameCurrency::KEYS_A}, {2, GameCurrency::KEYS_B}, {3, GameCurrency::KEYS_C}};
    for (const Case& c : cases) {
        SCOPED_TRACE("tile order " + std::to_string(c.tileOrder));
        // KEYS_A is paid in two of the cases, so the count is taken anew before each claim.
        const int before = gd()->getKeys(c.kind);
        LiveEventTile* tile =
            claimableTile(tournament(1, TournamentGameMode::HORDE, now - 60, now + 60, c.tileOrder), result(1, 0), 0);
        ASSERT_NE(tile, nullptr);
        tile->ClaimRewards();
        EXPECT_EQ(gd()->getKeys(c.kind) - before, 3);
    }
    // The map in claim mode rebuilds its tiles from the layout with tile order 0.
    storeLayout({tournament(1, TournamentGameMode::HORDE, now - 60, now + 60, 3)}, 0, now - 60);
    // The message must wait before CreateEventMap runs, because a waiting result is what puts the
    // map in claim mode.
    gd()->AddTournamentEndMessage(result(1, 0));
    const int keysA = gd()->getKeys(GameCurrency::KEYS_A);
    live->CreateEventMap();
    ASSERT_EQ(tiles().size(), 1u);
    // The stored layout held order 3, which would have meant KEYS_C. The rebuilt record carries 0,
    // so the claim below lands in KEYS_A.
    EXPECT_EQ(tiles()[0]->GetTournament().tileOrderValue, 0);
    tiles()[0]->ClaimRewards();
    EXPECT_EQ(gd()->getKeys(GameCurrency::KEYS_A) - keysA, 3);
}

// Place 1 of tournament 2 pays RARE_CHEST, EPIC_CHEST and 10 GEMS. The test follows both chests
// through the panel and checks that the map returns to live mode only after the second one is
// closed.
TEST_F(TournamentClaims, EveryChestOfTheBracketIsQueuedAndTheClaimCompletesAfterTheLast) {
    buildMenu(kDailyFirstThree);
    openPanel();
    LiveEventTile* tile = claimableTile(tournament(2, TournamentGameMode::KILLING_FEAST, now - 60, now + 60), result(2, 0), 0);
    ASSERT_NE(tile, nullptr);
    ChestOpeningPanelHandler* chests = chestPanel();
    ASSERT_NE(chests, nullptr);
    tile->ClaimRewards();
    ASSERT_TRUE(chests->gameObject()->activeSelf());
    ASSERT_EQ(chests->ChestsConfigs.size(), 2u);
    // The chests are compared by address, which works because loading the same path again gives
    // the same asset. Their order is that of the reward text.
    EXPECT_EQ(chests->ChestsConfigs[0].get(), Resources::load<TokenCurrencyChest>("Config/TokenCurrencyChests/RARE_CHEST"));
    EXPECT_EQ(chests->ChestsConfigs[1].get(), Resources::load<TokenCurrencyChest>("Config/TokenCurrencyChests/EPIC_CHEST"));
    EXPECT_FALSE(tiles().empty()) << "the map waits for the chests";
    const auto sent = sentPayloads("liveEvent.seasonEnd");
    ASSERT_EQ(sent.size(), 1u);
    // The report has one chest field for the whole claim. With two chests in the bracket it holds
    // the last one, EPIC_CHEST.
    EXPECT_EQ(field(sent[0], "awardedChest"), "EPIC_CHEST");
    chests->ClosePanel();
    // Frames pass before the panel is checked, so the test does not demand that the next chest
    // opens inside the ClosePanel call itself.
    stepFrames(2);
    ASSERT_TRUE(chests->gameObject()->activeSelf()) << "the second chest opens next";
    chests->ClosePanel();
    stepFrames(2);
    EXPECT_FALSE(chests->gameObject()->activeSelf());
    ASSERT_FALSE(tiles().empty()) << "back in live mode: the schedule's tournament";
    // The result was used up by the claim, so the same tournament now shows as an ordinary running
    // one.
    EXPECT_FALSE(tiles()[0]->isClaimable());
}

// Two results of one tournament wait, a daily and a global one. The map has to stay in claim mode
// until both are collected, and then its countdown must come back whole: prefix, mask and digits.
TEST_F(TournamentClaims, TheLastClaimBringsBackTheEventCountdown) {
    buildMenu(kDailyFirstThree);
    const Tournament horde = tournament(1, TournamentGameMode::HORDE, now - 60, now + 60);
    storeLayout({horde}, 0, now - 60);
    // Index 4 is place 5, which pays 15 GEMS and no chest. With no chest to wait for, the tiles
    // can be checked straight after the claim, without stepping a frame.
    gd()->AddTournamentEndMessage(result(1, 4));
    gd()->AddTournamentEndMessage(result(horde.globalTournamentIds.front(), 9));
    openPanel();
    // Time runs on before the prefix is read, so a countdown that was still ticking and wrote over
    // the claim text would be noticed.
    stepSeconds(0.3f);
    // Both messages belong to one tournament, so they share a single tile that shows one result at
    // a time.
    ASSERT_EQ(tiles().size(), 1u);
    EXPECT_EQ(live->timerPrefix->text(), Localizer::text("LIVE_EVENTS_COLLECT_REWARDS"));
    EXPECT_FALSE(tiles()[0]->isGlobalResults()) << "the daily result first";
    tiles()[0]->ClaimRewards();
    ASSERT_EQ(tiles().size(), 1u) << "still in claim mode: the global result waits";
    EXPECT_TRUE(tiles()[0]->isGlobalResults());
    stepSeconds(0.3f);
    EXPECT_EQ(live->timerPrefix->text(), Localizer::text("LIVE_EVENTS_COLLECT_REWARDS"));
    tiles()[0]->ClaimRewards();
    stepSeconds(0.3f);
    EXPECT_EQ(live->timerPrefix->text(), Localizer::text("ENDS_IN_NO_PARAMETER"));
    EXPECT_TRUE(live->maskTimer->gameObject()->activeSelf());
    EXPECT_TRUE(live->maskTimer->timerTextElements.SecondsText->gameObject()->activeSelf()) << "its digits are back";
    EXPECT_FALSE(tiles().empty()) << "live mode: the schedule's tournaments";
    EXPECT_EQ(sentPayloads("liveEvent.seasonEnd").size(), 2u);
}

TEST_F(TournamentClaims, ADailyClaimWithAChestInThePopupOpensTheChestsThenThePopupForTheGlobalResult) {
    buildMenu(kDailyFirstThree);
    openPanel();
    const Tournament feast = tournament(2, TournamentGameMode::KILLING_FEAST, now - 60, now + 60);
    storeLayout({feast}, 0, now - 60);
    // Place 1 is chosen for its two chests, which force the popup to make way for the chest panel.
    // The score 77 lets the test see that the popup shows this message's value.
    gd()->AddTournamentEndMessage(result(2, 0, 77));
    gd()->AddTournamentEndMessage(result(feast.globalTournamentIds.front(), 3));
    live->CreateEventMap();
    ASSERT_EQ(tiles().size(), 1u);
    // Opened from a claimable tile, the popup shows its claim side instead of its play side and
    // reports the visit as enterTournamentResults.
    tiles()[0]->ShowLiveEventPopup();
    stepFrames(1);
    ASSERT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_TRUE(popup->claimPanel->activeSelf());
    EXPECT_FALSE(popup->playPanel->activeSelf());
    EXPECT_FALSE(popup->isGlobalResults());
    EXPECT_EQ(popup->tournamentScore->text(), "77");
    EXPECT_EQ(test::sentEvents("liveEvent.enterTournamentResults").size(), 1u);

    popup->ClaimRewards();
    EXPECT_FALSE(popup->gameObject()->activeSelf()) << "the popup closes for the chests";
    ChestOpeningPanelHandler* chests = chestPanel();
    ASSERT_TRUE(chests->gameObject()->activeSelf());
    // One close for each chest of the bracket: the first brings up the second chest, and only the
    // second close leads back to the popup.
    chests->ClosePanel();
    stepFrames(2);
    chests->ClosePanel();
    stepFrames(2);
    ASSERT_TRUE(popup->gameObject()->activeSelf()) << "back for the result still waiting";
    // The daily message is gone by now, so the popup finds the global one. Its place index 3 is
    // shown as 4.
    EXPECT_TRUE(popup->isGlobalResults());
    EXPECT_EQ(popup->tournamentGlobalPosition->text(), "4");
    EXPECT_EQ(popup->promotionText->text(), Localizer::text("GLOBAL_RANKING"));
}

// ---- the popup of a running or coming tournament

class TournamentPopup : public LiveEventsMenuStage {};

// The popup does not turn into a playable one while it is open. It closes after the start, and
// showing the same record again offers play.
TEST_F(TournamentPopup, OpenedBeforeTheStartItCountsDownClosesAndReopensWithPlay) {
    buildMenu();
    openPanel();
    const Tournament horde = tournament(1, TournamentGameMode::HORDE, now + 10, now + 3600);
    popup->ShowPopup(horde);
    stepFrames(1);
    ASSERT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_FALSE(popup->isTournamentStarted());
    EXPECT_TRUE(popup->isTimerRunning());
    EXPECT_EQ(popup->timerText->text(), Localizer::text("STARTS_IN"));
    EXPECT_FALSE(popup->playButton->GetState());
    EXPECT_EQ(test::sentEvents("liveEvent.enterTournamentPopup").size(), 1u);
    // This lands exactly on the start. The start second still counts as waiting, so it takes one
    // more second before the popup closes.
    now += 10;
    stepFrames(2);
    EXPECT_TRUE(popup->gameObject()->activeSelf()) << "the start itself still counts down";
    now += 1;
    stepFrames(2);
    EXPECT_FALSE(popup->gameObject()->activeSelf()) << "closed once the start passed";

    popup->ShowPopup(horde);
    stepFrames(1);
    EXPECT_TRUE(popup->isTournamentStarted());
    EXPECT_EQ(popup->timerText->text(), "Ends in");
    EXPECT_TRUE(popup->playButton->GetState());
    // The end has no such extra second: reaching endTimestamp itself already closes the popup.
    now = horde.endTimestamp;
    stepFrames(2);
    EXPECT_FALSE(popup->gameObject()->activeSelf()) << "and closed at the end";
}

TEST_F(TournamentPopup, APlayerNotOnTheBoardSeesTheModesPreviewAndOneOnItDoesNot) {
    content::registerTemplates();  // the previews
    buildMenu();
    openPanel();
    popup->ShowPopup(tournament(1, TournamentGameMode::KILLING_FEAST, now - 60, now + 3600));
    LiveEventRenderPanel* render = popup->renderPanel.get();
    ASSERT_NE(render, nullptr);
    // The mode decides the preview's path as soon as the popup is shown, before the board has said
    // whether the player is on it.
    EXPECT_EQ(render->currentlyRenderedObjectPath, "KillingFeastLiveEvent3DScene");
    // The test answers in place of the board: false means the player is not on it, true that he
    // is.
    popup->leaderboardPanel->dailyBoard->leaderboardLoadedAction.invoke(false);
    // The preview may need some frames to appear. The limit of 20 makes a preview that never comes
    // fail in the checks below instead of hanging the test.
    for (int i = 0; i < 20 && !render->gameObject()->activeSelf(); ++i) stepFrames(1);
    ASSERT_NE(render->previewInstance(), nullptr);
    EXPECT_TRUE(render->previewInstance()->activeSelf());
    EXPECT_EQ(render->previewInstance()->transform()->parent(), render->sceneContainer->transform());
    EXPECT_TRUE(render->gameObject()->activeSelf());
    EXPECT_TRUE(popup->tournamentResultsPanel->activeSelf());
    EXPECT_TRUE(render->previewImage->texture()) << "the preview's camera is shown";

    // A later answer of true must remove the preview that already stands, not merely keep a new
    // one from being made.
    popup->leaderboardPanel->dailyBoard->leaderboardLoadedAction.invoke(true);
    EXPECT_EQ(render->previewInstance(), nullptr) << "the board replaces the preview";
    popup->ClosePopup();
    EXPECT_TRUE(render->currentlyRenderedObjectPath.empty());
}

// A missing requirement adds a page in front of the normal info pages. The popup is then shown
// again with a requirement that is met, to prove that the page is removed and does not linger from
// the first showing.
TEST_F(TournamentPopup, AMissingRequirementIsTheFirstInfoPageAndPlayIsDisabled) {
    buildMenu();
    openPanel();
    Tournament horde = tournament(1, TournamentGameMode::HORDE, now - 60, now + 3600);
    horde.tournamentRequirement.RequiredLevel = 9;
    horde.tournamentRequirement.RequirementSkillId = "CHARACTER_SHOTGUN";
    popup->ShowPopup(horde);
    stepFrames(1);
    DotsNavigationHandler* pages = popup->infoPanel->dotsNavigation.get();
    ASSERT_GE(pages->GetItemCount(), 2);
    EXPECT_EQ(pages->panels[0].get(), popup->requirementPanel.get());
    EXPECT_TRUE(popup->requirementPanel->activeSelf());
    EXPECT_FALSE(popup->playButton->GetState());
    EXPECT_EQ(popup->requirementLevelText->text(), Localizer::text("LEVEL_PREFIX") + " 9");
    // The shotgun is a character: its category draws icons at 0.8.
    const Vector3 iconScale = popup->skillImage->transform()->localScale();
    EXPECT_FLOAT_EQ(iconScale.x, 0.8f);
    EXPECT_FLOAT_EQ(iconScale.y, 0.8f);
    // Only width and height are scaled; depth stays at 1.
    EXPECT_FLOAT_EQ(iconScale.z, 1.0f);
    popup->ClosePopup();

    horde.tournamentRequirement.RequiredLevel = 1;
    // Level 1 with no skill named asks nothing of the player, so play is enabled.
    horde.tournamentRequirement.RequirementSkillId.clear();
    popup->ShowPopup(horde);
    stepFrames(1);
    EXPECT_EQ(pages->GetItemCount(), 1) << "met: the page is taken out";
    EXPECT_TRUE(popup->playButton->GetState());
    EXPECT_FALSE(popup->infoPanel->rewardsChestIcon->gameObject()->activeSelf()) << "no chest in the first place";
}

TEST_F(TournamentPopup, OfflinePlayShowsTheNoConnectionPopupAndStartsNothing) {
    buildMenu();
    openPanel();
    Application::setInternetReachability(NetworkReachability::NotReachable);
    // The manager keeps its own idea of the connection, so changing the reachability is not
    // enough. A check is forced and frames run until the manager reports the loss, 50 at most.
    InternetConnectionManager::Instance()->forceCheckConnection(0);
    for (int i = 0; i < 50 && InternetConnectionManager::Instance()->isConnected(); ++i) stepFrames(1);
    ASSERT_FALSE(InternetConnectionManager::Instance()->isConnected());
    // Showing the popup needs no connection; it is PlayEvent that refuses.
    popup->ShowPopup(tournament(1, TournamentGameMode::HORDE, now - 60, now + 3600));
    stepFrames(1);
    popup->PlayEvent();
    stepFrames(2);
    EXPECT_TRUE(dialog->IsOpened()) << "the no-connection popup";
    // The blocker must be off after the refusal, or the menu would stay closed to touches with no
    // transition to end it.
    EXPECT_FALSE(popup->inputBlocker->activeSelf());
    EXPECT_TRUE(test::sentEvents("liveEvent.start").empty());
    EXPECT_FALSE(TransitionManager::Instance()->isTransitioning());
    // Reachability is static state of Application, so leaving it offline would carry over into the
    // tests that follow.
    Application::setInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
}

} // namespace
} // namespace hm::game::test_menu
