// The live-events screen of the real menu: the paged map of tournament tiles, its dots and
// countdown, the tiles' states, the event badge and the best-players screen.
#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Localizer.h"
#include "game/liveevents/BestPlayersLeaderboard.h"
#include "game/liveevents/LiveEventsTimerHandler.h"
#include "tests/game/liveevents/LiveEventsMenuStage.h"
#include "tests/support/SentEvents.h"

namespace hm::game::test_menu {
namespace {

// Fixture for the tests that lay out tournaments on the panel by hand. Its helpers read the tile
// positions, dots and timer digits that the panel leaves behind.
class LiveEventsPanelScreen : public LiveEventsMenuStage {
protected:
    // The screen size outlives a single test, and the 4:3 test changes it. It goes back to 1280 x
    // 720 before the menu is torn down, so the next test builds its menu at the usual shape.
    void TearDown() override {
        Screen::setSize(1280, 720);
        LiveEventsMenuStage::TearDown();
    }
    // Horizontal place of a tile within the scrolled content, not within its page: with pages W
    // wide, a value below W is on the first page and one between W and 2W on the second. The cast
    // relies on tiles having a RectTransform.
    static float x(const LiveEventTile* tile) {
        return static_cast<const RectTransform*>(tile->transform())->anchoredPosition().x;
    }
    // Counts the dots whose own active flag is set, skipping empty references. It is checked
    // beside GetItemCount because the number of pages and the dots switched on are separate things
    // that must agree.
    int shownDots() const {
        int n = 0;
        for (const Ref<NavigationDot>& d : live->dotsNavigation->dots)
            if (d && d->gameObject()->activeSelf()) ++n;
        return n;
    }
    // The seconds field stands for the whole row of digits. A missing text counts as not shown, so
    // a check for hidden digits passes without one.
    bool timerDigitsShown() const {
        const Text* seconds = live->maskTimer->timerTextElements.SecondsText.get();
        return seconds && seconds->gameObject()->activeSelf();
    }
};

TEST_F(LiveEventsPanelScreen, SixTournamentsOfTwoStartsMakeTwoPagesTheEarlierFirstWithDots) {
    buildMenu();
    openPanel();
    const std::int64_t later = now + 3600;
    // Given later start first: the pages still come in start order, tiles in list order.
    live->LayOutTournaments({tournament(4, TournamentGameMode::HORDE, later, later + 86400, 1),
                             tournament(5, TournamentGameMode::KILLING_FEAST, later, later + 86400, 2),
                             tournament(6, TournamentGameMode::CHALLENGE_RUSH, later, later + 86400, 3),
                             tournament(1, TournamentGameMode::HORDE, now - 60, now + 3600, 1),
                             tournament(2, TournamentGameMode::KILLING_FEAST, now - 60, now + 3600, 2),
                             tournament(3, TournamentGameMode::CHALLENGE_RUSH, now - 60, now + 3600, 3)});
    // The tiles have to be collected after the layout call, and again after the next one, because
    // the pointers belong to the panel's current list.
    auto list = tiles();
    ASSERT_EQ(list.size(), 6u);
    const float W = live->scrollViewport->rect().width;
    ASSERT_GT(W, 0.0f);
    // Indices 0 to 2 must hold ids 1 to 3 although those were passed last; indices 3 to 5 hold the
    // group that starts an hour later, so they lie beyond the first page's width.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list[static_cast<std::size_t>(i)]->GetTournament().tournamentId, i + 1) << "the earlier page first";
        EXPECT_LT(x(list[static_cast<std::size_t>(i)]), W);
        EXPECT_GT(x(list[static_cast<std::size_t>(i + 3)]), W) << "the later start on the second page";
    }
    EXPECT_EQ(list[0]->gameObject()->name(), "EventTile1");
    EXPECT_EQ(list[5]->gameObject()->name(), "EventTile6");
    EXPECT_EQ(live->pageStartTimestamps(), (std::vector<std::int64_t>{now - 60, later}));
    EXPECT_EQ(live->eventStartsTimestamp(), now - 60);
    // The content is one viewport width per page. With two different starts that is 2 * W, which
    // is what lets the second page scroll into view.
    EXPECT_EQ(live->scrollContent->sizeDelta().x, 2 * W);
    EXPECT_TRUE(live->dotsNavigation->gameObject()->activeSelf());
    EXPECT_EQ(live->dotsNavigation->GetItemCount(), 2);
    EXPECT_EQ(shownDots(), 2) << "one dot per page";

    // Pages are counted from zero: ending a scroll on page 1 selects the second start and moves
    // the dot index along with it.
    live->OnScrollEnd(0, 1);
    EXPECT_EQ(live->eventStartsTimestamp(), later);
    EXPECT_EQ(live->dotsNavigation->GetScrollIndex(), 1);
    live->OnScrollEnd(1, 7);
    EXPECT_EQ(live->eventStartsTimestamp(), later) << "a page that does not exist keeps the start";

    // A second layout on the same panel must replace the six tiles, not add to them. The item
    // count still reads 1 while the dots object itself is hidden.
    live->LayOutTournaments({tournament(1, TournamentGameMode::HORDE, now - 60, now + 3600, 1),
                             tournament(2, TournamentGameMode::KILLING_FEAST, now - 60, now + 3600, 2),
                             tournament(3, TournamentGameMode::CHALLENGE_RUSH, now - 60, now + 3600, 3)});
    EXPECT_EQ(tiles().size(), 3u);
    EXPECT_FALSE(live->dotsNavigation->gameObject()->activeSelf()) << "one page: no dots";
    EXPECT_EQ(live->dotsNavigation->GetItemCount(), 1);
}

TEST_F(LiveEventsPanelScreen, OnFourToThreeTheTilesSitAtTheSixthsOfThePage) {
    // The size is set before the menu is built, so that everything laid out during the build
    // already sees the 4:3 shape.
    Screen::setSize(1024, 768);
    buildMenu();
    openPanel();
    live->LayOutTournaments({tournament(1, TournamentGameMode::HORDE, now, now + 100, 1),
                             tournament(2, TournamentGameMode::KILLING_FEAST, now, now + 100, 2),
                             tournament(3, TournamentGameMode::CHALLENGE_RUSH, now, now + 100, 3)});
    auto list = tiles();
    ASSERT_EQ(list.size(), 3u);
    // Three tiles split the page into thirds and each sits in the middle of its own: for W = 900
    // that would be 150, 450 and 750.
    const float W = live->scrollViewport->rect().width;
    EXPECT_NEAR(x(list[0]), W / 6, 0.01f);
    EXPECT_NEAR(x(list[1]), W / 2, 0.01f);
    EXPECT_NEAR(x(list[2]), 5 * W / 6, 0.01f);
    const auto* rect = static_cast<const RectTransform*>(list[0]->transform());
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 384.0f);
}

// Works on the static layout formulas alone, so no menu is built and the expected numbers come
// from plain arithmetic.
TEST_F(LiveEventsPanelScreen, TheAspectFactorAndTileWidthFollowTheScreen) {
    // Aspect 2: k = 0.3, so three tiles of a 900 page move in towards its middle.
    const float f = 300;
    // One third of the 900 page is f = 300. The first tile lands at -150 + 90 + 255 = 195 instead
    // of the 150 it would have with k = 0. The middle tile of the second page lands at 900 - 150 +
    // 90 + 510 = 1350, exactly the middle of that page, so the factor pulls in the outer tiles and
    // leaves the centre alone.
    const float k = 0.3f;
    EXPECT_NEAR(LiveEventsPanel::tileX(0, 0, 3, 900, 2.0f), -f / 2 + f * k + f * (1 - k / 2), 0.01f);
    EXPECT_NEAR(LiveEventsPanel::tileX(1, 1, 3, 900, 2.0f), 900 - f / 2 + f * k + 2 * f * (1 - k / 2), 0.01f);
    EXPECT_NEAR(LiveEventsPanel::tileX(0, 0, 1, 900, 4.0f / 3.0f), 450, 0.01f) << "one tile in the middle";
    // The width grows with the aspect and then stops: 384 is three quarters of 512, just as 4:3 is
    // three quarters of 16:9, while 2.2 gets no more than 16:9 does.
    EXPECT_FLOAT_EQ(LiveEventTile::tileWidthFor(4.0f / 3.0f), 384.0f);
    EXPECT_FLOAT_EQ(LiveEventTile::tileWidthFor(16.0f / 9.0f), 512.0f);
    EXPECT_FLOAT_EQ(LiveEventTile::tileWidthFor(2.2f), 512.0f);
}

TEST_F(LiveEventsPanelScreen, TileStatesFollowTheClockAndTheRecord) {
    buildMenu();
    openPanel();
    // An end of 0 is what a record rebuilt from the stored layout looks like. Its start lies in
    // the past like that of the running one, so the missing end must be what makes the tile
    // differ.
    Tournament rebuilt = tournament(3, TournamentGameMode::CHALLENGE_RUSH, now - 60, 0, 0);
    live->LayOutTournaments({tournament(1, TournamentGameMode::HORDE, now - 60, now + 3600, 1),
                             tournament(2, TournamentGameMode::KILLING_FEAST, now + 600, now + 3600, 2), rebuilt});
    // Pages by start: the two of the earlier start first, then the coming one.
    std::vector<LiveEventTile*> list(3, nullptr);
    // Sorted by id rather than by place on the map, so that each entry lines up with its row in
    // the case table below.
    for (LiveEventTile* t : tiles()) list[static_cast<std::size_t>(t->GetTournament().tournamentId - 1)] = t;
    ASSERT_TRUE(list[0] && list[1] && list[2]);
    // Ids 1 and 3 share a start and so a page, which puts 3 ahead of 2. Id 3 stays behind id 1
    // despite its lower tile order value, because tiles within a page keep the order of the list.
    EXPECT_EQ(tiles()[1]->GetTournament().tournamentId, 3);
    struct Case {
        const char* what;
        bool greyed;
        bool enterable;
    } cases[] = {{"running", false, true}, {"not started", true, true}, {"rebuilt from the layout", true, false}};
    // Grey and enterable are independent: a tournament that has not started is grey yet can be
    // opened. The button must agree with the tile's own answer, and the custom material with the
    // grey state.
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(list[i]->isGreyed(), cases[i].greyed);
        EXPECT_EQ(list[i]->isEnterEnabled(), cases[i].enterable);
        EXPECT_EQ(list[i]->enterButton->interactable(), cases[i].enterable);
        EXPECT_EQ(list[i]->mainBackground->hasCustomMaterial(), cases[i].greyed);
    }
    EXPECT_EQ(list[0]->eventName->text(), Localizer::text("HORDE"));

    // The rebuilt record with a stored result opens its claim view instead.
    GameData::Instance()->AddTournamentEndMessage(result(3, 4));
    // Storing the result does not by itself refresh the tile here; the record is set again so that
    // its state is worked out with the result present.
    list[2]->SetTournament(rebuilt);
    EXPECT_TRUE(list[2]->isClaimable());
    EXPECT_TRUE(list[2]->isEnterEnabled());
    EXPECT_TRUE(list[2]->claimPanel->activeSelf());
    EXPECT_FALSE(list[2]->playPanel->activeSelf());
    // Stored places count from zero, so place 4 is shown as 5.
    EXPECT_EQ(list[2]->tournamentDailyPosition->text(), "5");
}

TEST_F(LiveEventsPanelScreen, AStoredResultShowsTheCollectTextWithoutDigitsOnEveryPage) {
    buildMenu();
    const Tournament horde = tournament(1, TournamentGameMode::HORDE, now - 60, now + 3600, 1);
    // Layout and result are both stored before the panel opens, because its first frame builds the
    // map from what it finds then.
    storeLayout({horde}, 0, now - 60);
    GameData::Instance()->AddTournamentEndMessage(result(1, 0));
    openPanel();
    stepSeconds(0.3f);
    EXPECT_EQ(live->timerPrefix->text(), Localizer::text("LIVE_EVENTS_COLLECT_REWARDS"));
    EXPECT_FALSE(timerDigitsShown());
    auto list = tiles();
    ASSERT_EQ(list.size(), 1u) << "the map shows the tiles last played";
    EXPECT_TRUE(list[0]->isClaimable());
    // The tournament given to the layout ended an hour from now, but the layout carries no end.
    // The 0 shows that the tile came from there and not from the schedule, which has a running
    // event of its own.
    EXPECT_EQ(list[0]->GetTournament().endTimestamp, 0);
}

TEST_F(LiveEventsPanelScreen, WithNoTournamentThePanelSaysSoAndCountsNothingDown) {
    buildMenu();
    openPanel();
    live->LayOutTournaments({});
    stepSeconds(0.3f);
    EXPECT_TRUE(tiles().empty());
    EXPECT_TRUE(live->emptyState->activeSelf());
    EXPECT_FALSE(live->maskTimer->gameObject()->activeSelf());
    EXPECT_FALSE(live->timerPrefix->gameObject()->activeSelf());
    EXPECT_FALSE(live->dotsNavigation->gameObject()->activeSelf());
    EXPECT_EQ(shownDots(), 0);

    // The same panel must recover from its empty state. The start is 100 seconds off, so the
    // countdown runs towards the start, and the prefix ends in a space to keep it apart from the
    // digits.
    live->LayOutTournaments({tournament(1, TournamentGameMode::HORDE, now + 100, now + 3600, 1)});
    stepSeconds(0.3f);
    EXPECT_FALSE(live->emptyState->activeSelf());
    EXPECT_EQ(live->timerPrefix->text(), Localizer::text("STARTS_IN") + " ");
    EXPECT_TRUE(timerDigitsShown());
}

TEST_F(LiveEventsPanelScreen, DotsAreMadeForEveryPageHoweverMany) {
    buildMenu();
    openPanel();
    std::vector<Tournament> list;
    // Each start differs by 100 seconds, from now to now + 600, and every distinct start makes a
    // page of its own: seven tournaments, seven pages.
    for (int p = 0; p < 7; ++p) list.push_back(tournament(p + 1, TournamentGameMode::HORDE, now + 100 * p, now + 9000));
    live->LayOutTournaments(list);
    EXPECT_EQ(live->dotsNavigation->GetItemCount(), 7);
    EXPECT_EQ(shownDots(), 7);
    // Jumps from the first page straight to the last, so the old dot must go out even though no
    // page in between was visited.
    live->OnScrollEnd(0, 6);
    EXPECT_TRUE(live->dotsNavigation->dots[6]->isActive);
    EXPECT_FALSE(live->dotsNavigation->dots[0]->isActive);
}

// ---- the badge on the navigation button and the best-players screen

class LiveEventBadge : public LiveEventsMenuStage {
protected:
    // Looks the badge up by object name and gives null if the object or its component is absent,
    // so the tests assert on it before use.
    LiveEventsTimerHandler* badge() const {
        GameObject* go = GameObject::find("LiveEventBadge");
        return go ? go->getComponent<LiveEventsTimerHandler>() : nullptr;
    }
};

TEST_F(LiveEventBadge, HiddenBeforeTheFirstScheduleUnlessResultsWait) {
    buildMenu({}, false);
    LiveEventsTimerHandler* b = badge();
    ASSERT_NE(b, nullptr);
    stepSeconds(0.7f);
    EXPECT_FALSE(b->TimerRoot->activeSelf()) << "no event yet";
    EXPECT_FALSE(b->NotificationRoot->activeSelf());

    // Three results under three different ids, 1 to 3, make the notice read "3". There is still no
    // event, so the waiting results alone must bring the badge up.
    for (int i = 0; i < 3; ++i) GameData::Instance()->AddTournamentEndMessage(result(i + 1, i));
    openPanel();  // one of the panels the countdown hides on
    stepSeconds(0.7f);
    EXPECT_TRUE(b->TimerRoot->activeSelf()) << "the claim notice shows everywhere";
    EXPECT_TRUE(b->NotificationRoot->activeSelf());
    EXPECT_EQ(b->NotificationText->text(), "3");
    EXPECT_EQ(b->AdditionalText->text(), Localizer::text("CLAIM_REWARD"));
    EXPECT_TRUE(b->AdditionalText->gameObject()->activeSelf());
}

TEST_F(LiveEventBadge, CountsTheEventDownExceptOnTheLiveEventsPanel) {
    buildMenu();
    LiveEventsTimerHandler* b = badge();
    ASSERT_NE(b, nullptr);
    stepSeconds(0.7f);
    EXPECT_TRUE(b->TimerRoot->activeSelf());
    EXPECT_FALSE(b->NotificationRoot->activeSelf());
    // The additional text belongs to the claim notice; with an event running and no result stored,
    // the badge shows the countdown without it.
    EXPECT_FALSE(b->AdditionalText->gameObject()->activeSelf());
    EXPECT_TRUE(b->LightweightMaskTimerRef->timerTextElements.SecondsText->gameObject()->activeSelf());
    openPanel();
    stepSeconds(0.7f);
    EXPECT_FALSE(b->TimerRoot->activeSelf()) << "hidden on the panel it points to";
}

TEST_F(LiveEventBadge, TheBackKeyClosesTheBestPlayersScreenOnceAndIsFreed) {
    buildMenu();
    openPanel();
    Button* open = GameObject::find("BestPlayersButton")->getComponent<Button>();
    ASSERT_NE(open, nullptr);
    // Runs the button's handlers directly, without a pointer event. The two frames after it give
    // the screen time to appear before it is looked up.
    open->onClick.invoke();
    stepFrames(2);
    GameObject* screen = GameObject::find("BestPlayersScreen");
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->activeSelf());
    EXPECT_EQ(test::sentEvents("liveEvent.enterBestPlayers").size(), 1u);
    auto* best = screen->getComponent<BestPlayersLeaderboard>();
    ASSERT_TRUE(best && best->boardHandler);
    // True means that an action was registered and has run. It must also be dropped afterwards, or
    // the next press of the back key would go to a screen that is already closed.
    EXPECT_TRUE(GameData::Instance()->executeAndroidBackButtonAction());
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_FALSE(GameData::Instance()->getAndroidBackButton()) << "the closed screen's action is gone";
}

} // namespace
} // namespace hm::game::test_menu
