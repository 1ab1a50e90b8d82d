// The two mission-select screens of the real main menu, their popups and the guarded start of a
// mission, and the star ladder's widget; campaigns built in code where a test needs its own shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "content/templates/Templates.h"
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/time/Time.h"
#include "engine/ui/PointerEventData.h"
#include "game/combat/DrovanSkills.h"
#include "game/combat/Skill.h"
#include "game/core/CheckInternetConnection.h"
#include "game/core/EnemyConfig.h"
#include "engine/text/Strings.h"
#include "game/core/Localizer.h"
#include "game/core/PoolConfig.h"
#include "game/progression/chests/ChestContentPopupHandler.h"
#include "game/objectives/Mission.h"
#include "game/objectives/StarConditionScript.h"
#include "game/progression/TokenCurrencyChest.h"
#include "game/progression/campaign/Chapter.h"
#include "game/progression/campaign/GalaxyCampaign.h"
#include "game/progression/chests/ChapterChestRewardUIHandler.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"
#include "game/progression/maps/CityMapPanel.h"
#include "game/progression/maps/GalaxyMapPanel.h"
#include "game/shop/ShopOffersManager.h"
#include "game/progression/maps/MissionDetailsPopup.h"
#include "game/progression/maps/PlanetDetailsPopup.h"
#include "game/progression/maps/ZombiePortraitStudio.h"
#include "game/progression/maps/ZombieTextures.h"
#include "game/progression/maps/Zombies3DPreview.h"
#include "game/presentation/AudioManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/RawImage.h"
#include "game/services/InternetConnectionManager.h"
#include "tests/game/menus/MainMenuStage.h"

namespace hm::game {
namespace {

// Fixture for the map tests. A test calls build() first, because the accessors below look their
// object up in the running scene on each call and some go on through it without a check. Campaigns
// made in code follow a fixed order: chapters and missions are added, useCampaign() hands the
// result to GameData, and only then are maps or popups asked about it.
class MapScreens : public test_menu::MainMenuStage {
protected:
    void SetUp() override {
        MainMenuStage::SetUp();
        // A mission scene to move to; what it holds is not these tests' concern.
        SceneManager::registerScene(content::kGameScene, [](Scene) {});
    }
    void TearDown() override {
        // Time scale and reachability are global settings that tests change. They are put back
        // here rather than at the end of a test, because a failed ASSERT leaves the test body
        // early and the next test would start with a stopped clock or no network.
        Time::setTimeScale(1.0f);
        Application::setInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
        MainMenuStage::TearDown();
    }

    GameData* gd() const { return GameData::Instance(); }
    GalaxyMapPanel* galaxy() const { return findObjectOfType<GalaxyMapPanel>(true); }
    PlanetDetailsPopup* planetPopup() const { return galaxy()->PlanetDetailsPopup.get(); }
    CityMapPanel* city() const { return findObjectOfType<CityMapPanel>(true); }
    MissionDetailsPopup* missionPopup() const { return city()->missionDetailsPopup.get(); }
    ChapterChestRewardUIHandler* ladder() const { return findObjectOfType<ChapterChestRewardUIHandler>(true); }

    // Opens the campaign whether or not there is a connection. If a test has called offline()
    // before, this only lets a second pass; the reachability stays as the test set it.
    void openCampaign() {
        // The connectivity monitor has measured once, as it has long before a player gets here.
        if (!InternetConnectionManager::Instance()->isConnected()) stepSeconds(1.0f);
        tapNav("NavCampaign");
    }
    void showCityPage() {
        openCampaign();
        GameObject::find("MapSwitchButton")->getComponent<Button>()->click();
        stepFrames(1);
        // A failed ASSERT in a helper returns from the helper alone, so the calling test runs on
        // after the failure has been recorded.
        ASSERT_TRUE(city()->gameObject()->activeInHierarchy());
    }
    // Counts the play events recorded so far, not since the last call, so a test with several
    // presses compares running totals.
    int playEvents() const {
        const auto names = test::flow::analyticsEvents();
        return static_cast<int>(std::count(names.begin(), names.end(), "mission.playbutton"));
    }
    // Starts without a scene change, so that one test can start several runs.
    static void withoutTransitions() {
        // With the manager gone no transition can be in progress, so a later press is not answered
        // with Outcome::Transitioning. It is destroyed at once so that the very next press already
        // finds it missing.
        if (TransitionManager* tm = TransitionManager::Instance()) destroyImmediate(tm->gameObject());
    }
    // Opens the popup directly instead of through the planet's button, so it works for planets the
    // player could not open on the map. Numbers count from 1, and the popup is made active before
    // it gets its mission.
    void openPlanet(int planetNumber) {
        PlanetDetailsPopup* popup = planetPopup();
        popup->gameObject()->setActive(true);
        popup->SetMission(gd()->getCampaign()->getDefinedMission(planetNumber), planetNumber);
    }
    // The device loses its connection and the monitor has noticed.
    void offline() {
        // The reachability has to change before the forced check, or the check would still measure
        // the old state. The 0.2 s afterwards give the monitor time to take in the result.
        Application::setInternetReachability(NetworkReachability::NotReachable);
        InternetConnectionManager::Instance()->forceCheckConnection(0);
        stepSeconds(0.2f);
    }

    // ---- campaigns built in code ----
    Mission* mission(const std::string& id) {
        // The fixture owns the mission, and callers get a plain pointer. Each mission has its own
        // allocation, so the pointer stays valid when the vector grows. The id serves as the name
        // too.
        auto m = std::make_unique<Mission>();
        m->setName(id);
        m->id = id;
        missions.push_back(std::move(m));
        return missions.back().get();
    }
    // Appends a chapter whose planets are named from 1 up: chapter("Pair", 2) makes Pair_P1 and
    // Pair_P2. Chapters are numbered by the order of these calls, the first one being chapter 1.
    Chapter* chapter(const std::string& tag, int planets, int rank = 0) {
        auto c = std::make_unique<Chapter>();
        c->setName(tag);
        c->RankNeededToUnlock = rank;
        for (int i = 1; i <= planets; ++i) c->Missions.emplace_back(mission(tag + "_P" + std::to_string(i)));
        // The campaign takes the plain pointer before ownership moves into the vector. Moving a
        // unique_ptr does not move the chapter itself, so the address the campaign holds stays
        // right.
        campaign.Chapters.emplace_back(c.get());
        chapters.push_back(std::move(c));
        return chapters.back().get();
    }
    // Call this after the last chapter() and after the campaign's other fields are filled, as the
    // maps are built from what the campaign holds at that moment. GameData receives a pointer to
    // the fixture's own campaign, not to a temporary.
    void useCampaign() {
        campaign.buildMaps();
        gd()->setCampaign(&campaign);
    }

    // Members are destroyed in reverse order: the campaign first, then the chapters, then the
    // missions. What points goes before what it points at, and all three outlive TearDown(). Keep
    // this order when adding members.
    std::vector<std::unique_ptr<Mission>> missions;
    std::vector<std::unique_ptr<Chapter>> chapters;
    GalaxyCampaign campaign;
};

// ---------------------------------------------------------------------------------------------
// The start of a mission

TEST_F(MapScreens, PlayPressedTwiceQuicklyStartsOneRun) {
    build();
    openCampaign();
    openPlanet(1);
    // The player may start with missions already counted, so the number is read before the press
    // and only the difference is checked.
    const int started = gd()->getPlayerData()->totalMissionNo;
    planetPopup()->ButtonPlayPressed();
    // No frame is stepped between the two presses, so the second arrives while the transition
    // begun by the first is still running.
    planetPopup()->ButtonPlayPressed();
    EXPECT_TRUE(TransitionManager::Instance()->isTransitioning());
    EXPECT_EQ(planetPopup()->lastOutcome(), MapMissionStart::Outcome::Transitioning) << "the second press is ignored";
    EXPECT_EQ(playEvents(), 1);
    EXPECT_EQ(gd()->getPlayerData()->totalMissionNo, started + 1);
    EXPECT_TRUE(gd()->isSavePending());
}

TEST_F(MapScreens, OfflineAfterTheTutorialAsksAndTheRetryTriesAgainOnRealTime) {
    build();
    openCampaign();
    CheckInternetConnection* watcher = menu->checkInternetConnection.get();
    ASSERT_NE(watcher, nullptr);
    // The watcher in the background could open the same dialog by itself once the connection
    // drops. It is switched off before offline(), so a dialog seen later can only come from
    // pressing play.
    watcher->checkConnectionInTheBackground = false;
    offline();
    ASSERT_FALSE(InternetConnectionManager::Instance()->isConnected());
    openPlanet(1);
    planetPopup()->ButtonPlayPressed();
    EXPECT_EQ(planetPopup()->lastOutcome(), MapMissionStart::Outcome::NoConnectionPopup);
    ASSERT_TRUE(dialog->IsOpened());
    EXPECT_FALSE(TransitionManager::Instance()->isTransitioning());
    EXPECT_EQ(playEvents(), 0);

    // Still offline: the retry closes the popup and, 0.1 s of real time later, asks again, also
    // while the game's clock stands still.
    Time::setTimeScale(0.0f);
    dialog->OnOkClick();
    EXPECT_FALSE(dialog->IsOpened());
    // The frame counts bracket the 0.1 s delay. With frames of 1/60 s, three of them make 0.05 s,
    // too early, and seven make about 0.117 s, late enough. A different frame length must keep
    // three frames below 0.1 s and seven above it.
    stepFrames(3);
    EXPECT_FALSE(dialog->IsOpened()) << "not before 0.1 s";
    stepFrames(4);
    EXPECT_TRUE(dialog->IsOpened()) << "the retry tried again";
    EXPECT_FALSE(TransitionManager::Instance()->isTransitioning());
    Time::setTimeScale(1.0f);

    // Unlike offline(), nothing here forces the monitor to check again. The network is back and
    // the popup is confirmed, and the mission has to start within the eight frames that follow.
    Application::setInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    dialog->OnOkClick();
    stepFrames(8);
    EXPECT_TRUE(TransitionManager::Instance()->isTransitioning()) << "online, the retry starts the mission";
    // One event in total: the first press and the failed retry ended in the popup and recorded
    // none, so the event belongs to the start and not to the press.
    EXPECT_EQ(playEvents(), 1);
}

TEST_F(MapScreens, OfflineDuringTheTutorialTheMissionStarts) {
    build([](PlayerData& p) {
        allTutorialsDone(p);
        // Taking back a single step is enough for the tutorial to count as unfinished, which the
        // ASSERT below confirms before the test relies on it.
        p.tutorialAbilityUpgradeCompleted = false;
    });
    ASSERT_FALSE(gd()->isTutorialCompleted());
    menu->checkInternetConnection->checkConnectionInTheBackground = false;
    // The connection is lost before the campaign is opened, so openCampaign() finds the monitor
    // disconnected and spends its extra second without getting a connection.
    offline();
    ASSERT_FALSE(InternetConnectionManager::Instance()->isConnected());
    openCampaign();
    openPlanet(1);
    planetPopup()->ButtonPlayPressed();
    EXPECT_EQ(planetPopup()->lastOutcome(), MapMissionStart::Outcome::Started);
    EXPECT_FALSE(dialog->IsOpened());
    EXPECT_TRUE(TransitionManager::Instance()->isTransitioning());
}

TEST_F(MapScreens, APlanetRunIsSetUpByItsNumberAndReplaysAreFlagged) {
    build([](PlayerData& p) {
        allTutorialsDone(p);
        // The index counts from 0, so 5 means that planets 1 to 6 are completed. Planet 6 is thus
        // the last replay and planet 7 the first new mission, which is why both sides of that
        // border are among the cases.
        p.highestCompletedLevelIndex = 5;
    });
    openCampaign();
    withoutTransitions();
    struct Case {
        int planet;
        bool replay;
    };
    // A new mission stands between two replays, so the replay flag has to go from true to false
    // and back. A flag that was only ever set, or only ever cleared, would fail one of the cases.
    for (Case c : {Case{3, true}, Case{7, false}, Case{6, true}}) {
        openPlanet(c.planet);
        planetPopup()->ButtonPlayPressed();
        ASSERT_EQ(planetPopup()->lastOutcome(), MapMissionStart::Outcome::Started) << c.planet;
        // The session counts levels from 0 while the popup counts planets from 1: planet 7 plays
        // level 6 with seed 6. LastMissionNumberPlayedThisSession below keeps the planet's own
        // number, 7.
        EXPECT_EQ(gd()->getSessionLevel(), c.planet - 1) << c.planet;
        EXPECT_EQ(gd()->getSessionLevelSeed(), c.planet - 1) << c.planet;
        EXPECT_EQ(gd()->getSessionData().mission.get(), gd()->getCampaign()->getDefinedMission(c.planet));
        EXPECT_EQ(gd()->getSessionData().isPlayingPreviousCompletedLevel, c.replay) << c.planet;
        EXPECT_EQ(gd()->LastMissionNumberPlayedThisSession, c.planet);
    }
}

TEST_F(MapScreens, TheSameCityMissionSeedsTheGeneratorTheSameWayTwice) {
    build();
    showCityPage();
    withoutTransitions();
    Chapter* chapter = gd()->getCampaign()->GetChapter(1);
    Mission* cityMission = chapter->GetAllMissions().front();
    MissionDetailsPopup* popup = missionPopup();
    popup->gameObject()->setActive(true);
    popup->SetMission(cityMission);
    std::vector<float> draws;
    for (int i = 0; i < 2; ++i) {
        // The generator starts each round from a different state, 1000 and then 1001. Equal draws
        // after the press can therefore only come from the press seeding it again.
        Random::initState(1000 + i);  // whatever was drawn before
        popup->ButtonPlayPressed();
        ASSERT_EQ(popup->lastOutcome(), MapMissionStart::Outcome::Started);
        // This has to be the first draw after the press; anything drawn in between would compare a
        // later place in the sequence.
        draws.push_back(Random::value());
        EXPECT_TRUE(gd()->IsSessionStartedByCityMap());
        // A city mission has no planet number to use, so its seed comes from its id. The same
        // mission therefore gets the same seed whichever run it is.
        EXPECT_EQ(gd()->getSessionLevelSeed(), GameData::stringHash(cityMission->id));
    }
    EXPECT_EQ(draws[0], draws[1]);
}

// ---------------------------------------------------------------------------------------------
// The galaxy map

// While the shop's welcome offer runs the map shows its button with the time left; once the offer
// is gone the button shrinks away.
TEST_F(MapScreens, TheWelcomeOfferButtonShowsWithTheTimeLeftWhileTheOfferRuns) {
    build();
    openCampaign();
    ShopOffersManager* offers = ShopOffersManager::Instance();
    ASSERT_NE(offers, nullptr);
    ASSERT_TRUE(offers->IsWelcomeOfferAvailable()) << "a player who finished the tutorial gets the welcome offer";
    // The button takes half a second to grow, so 0.6 s is enough to see it at full size.
    stepSeconds(0.6f);
    GameObject* button = galaxy()->WelcomeOfferButton.get();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_NEAR(button->transform()->localScale().x, 1.0f, 1e-3f) << "grown in over half a second";
    // The hours within the day: whole days show in their own element.
    const auto hours = [&] { return offers->GetSpecialOfferRemainingTime() % 86400 / 3600; };
    // The hour is read on both sides of the frame that refreshes the timer. With 90000 s left,
    // 90000 % 86400 is 3600, which is hour 1, shown as "01". If the hour turns during the frame,
    // the label may hold either value, so both are accepted.
    const std::int64_t before = hours();
    stepFrames(1);
    const std::string shown = galaxy()->WelcomeOfferTimer->timerTextElements.HoursText->text();
    char expected[2][8];
    std::snprintf(expected[0], sizeof expected[0], "%02lld", static_cast<long long>(before));
    std::snprintf(expected[1], sizeof expected[1], "%02lld", static_cast<long long>(hours()));
    EXPECT_TRUE(shown == expected[0] || shown == expected[1]) << shown;

    // Marking the offer as seen is what ends it here; no time has to run out. The ASSERT below
    // makes sure of that before the button is watched.
    gd()->AddSeenSpecialOfferId("welcome_offer");
    ASSERT_FALSE(offers->IsWelcomeOfferAvailable());
    // The same wait is taken twice because the button must not vanish at once: after 0.6 s it is
    // still active while it shrinks, and after 1.2 s it has been switched off.
    stepSeconds(0.6f);
    EXPECT_TRUE(button->activeSelf()) << "shrinking";
    stepSeconds(0.6f);
    EXPECT_FALSE(button->activeSelf());
}

TEST_F(MapScreens, AChapterAlwaysGetsTheSameLayoutWhateverWasDrawnBefore) {
    build();
    openCampaign();
    // Any seed would do here. The first layout is taken from this state and the second after a
    // reseed, an extra draw and the layout of another chapter, so a layout that depended on
    // earlier draws would come out different.
    Random::initState(77);
    const std::vector<Vector2> first = ChapterMapUIHandler::GetPlanetsLocalPositions(2);
    const std::vector<int> firstMiniatures = ChapterMapUIHandler::getCityMiniatureSprites(2);
    Random::initState(5);
    (void)Random::value();
    ChapterMapUIHandler::GetPlanetsLocalPositions(1);
    const std::vector<Vector2> again = ChapterMapUIHandler::GetPlanetsLocalPositions(2);
    ASSERT_EQ(first.size(), static_cast<std::size_t>(gd()->getCampaign()->GetChapterMissionsCount(2)));
    ASSERT_EQ(first.size(), again.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // The comparison is exact on purpose. The same chapter goes through the same arithmetic,
        // so even a difference in the last digit would mean that something else had an influence.
        EXPECT_EQ(first[i].x, again[i].x) << i;
        EXPECT_EQ(first[i].y, again[i].y) << i;
    }
    EXPECT_EQ(firstMiniatures, ChapterMapUIHandler::getCityMiniatureSprites(2));
    // Spread over the bounds from left to right, centred vertically.
    const Rect bounds = ChapterMapUIHandler::planetsBounds;
    // The x positions are measured from the middle of the bounds, so they run from minus half the
    // width to plus half. The heights vary from planet to planet, and only their mean is held at
    // zero.
    EXPECT_FLOAT_EQ(first.front().x, -bounds.width / 2);
    EXPECT_FLOAT_EQ(first.back().x, bounds.width / 2);
    float meanY = 0;
    for (Vector2 p : first) meanY += p.y;
    EXPECT_NEAR(meanY / static_cast<float>(first.size()), 0.0f, 1e-3f);
}

TEST_F(MapScreens, AOnePlanetChapterSitsAtTheLeftMiddleWithoutALink) {
    build();
    openCampaign();
    // Both chapters are in one campaign so that the same map object can show first the one and
    // then the other. The chapter changes, the planet and link objects do not.
    chapter("Solo", 1);
    chapter("Pair", 2);
    useCampaign();
    const Rect bounds = ChapterMapUIHandler::planetsBounds;
    const std::vector<Vector2> layout = ChapterMapUIHandler::GetPlanetsLocalPositions(1);
    ASSERT_EQ(layout.size(), 1u);
    // With one planet there is no distance to divide up, so it takes the place of the first
    // planet, the left edge. Its height is its own mean, so centring leaves it at 0.
    EXPECT_FLOAT_EQ(layout[0].x, -bounds.width / 2);
    EXPECT_FLOAT_EQ(layout[0].y, 0.0f);

    // Index 1 is the middle of the view's three maps, the one that shows the current chapter; 0
    // and 2 hold its neighbours.
    ChapterMapUIHandler* map = galaxy()->ChaptersScrollView->map(1);
    map->SetChapter(1);
    EXPECT_TRUE(map->GetPlanetHandler(1)->gameObject()->activeSelf());
    // Planet handlers are counted from 1 up to and including kPlanets, link handlers from 0 up to
    // but not including kLinks. Mixing the two up would skip one object or ask for one that is not
    // there.
    for (int p = 2; p <= ChapterMapUIHandler::kPlanets; ++p) EXPECT_FALSE(map->GetPlanetHandler(p)->gameObject()->activeSelf());
    for (int l = 0; l < ChapterMapUIHandler::kLinks; ++l) EXPECT_FALSE(map->GetLinkHandler(l)->gameObject()->activeSelf()) << l;
    map->SetChapter(2);
    // Links join one planet to the next, so two planets need one link. Link 0 was hidden for the
    // single planet and has to be switched on again by the same map.
    EXPECT_TRUE(map->GetLinkHandler(0)->gameObject()->activeSelf());
    EXPECT_FALSE(map->GetLinkHandler(1)->gameObject()->activeSelf());
}

TEST_F(MapScreens, MiniaturesBeyondTheChapterPlanetsAreLeftUnused) {
    build();
    openCampaign();
    chapter("Small", 2);
    // More miniatures than planets: the list offers four and the chapter has room for two, so the
    // assignment must stop at the number of planets.
    campaign.CityMiniatures = {"CityMiniature_1", "CityMiniature_2", "CityMiniature_3", "CityMiniature_4"};
    useCampaign();
    // Each entry is the planet that a miniature goes to, counted from 0. With two planets the only
    // valid results are {0, 1} and {1, 0}; a repeated value would put two miniatures on one
    // planet.
    const std::vector<int> order = ChapterMapUIHandler::getCityMiniatureSprites(1);
    ASSERT_EQ(order.size(), 2u) << "two planets take two miniatures";
    EXPECT_NE(order[0], order[1]);
    for (int planet : order) EXPECT_TRUE(planet == 0 || planet == 1);
    ChapterMapUIHandler* map = galaxy()->ChaptersScrollView->map(1);
    map->SetChapter(1);
    for (int p = 1; p <= 2; ++p) EXPECT_TRUE(map->GetPlanetHandler(p)->CityMiniature->gameObject()->activeSelf());
}

struct SwipeCase {
    const char* name;
    int startChapter;
    float moved;      // pointer travel over the drag, pixels
    float lastDelta;  // the drag's last movement
    int endChapter;
    int changes;  // ChapterChanged raised
};

TEST_F(MapScreens, SwipesMoveBetweenChaptersAndSnapBackAtTheEdges) {
    build();
    openCampaign();
    const int chapters = gd()->getCampaign()->GetDefinedChaptersAmount();
    ASSERT_GE(chapters, 2);
    // Two things can turn the page: a long travel, or a fast last movement after a short one. With
    // 20 pixels of travel a last movement of 4 is enough and 2 is not, while 700 pixels work with
    // no last movement at all. At either end of the campaign even 900 pixels change nothing.
    const SwipeCase cases[] = {
        {"right on the first chapter", 1, 900, 10, 1, 0},
        {"left on the last chapter", chapters, -900, -10, chapters, 0},
        {"a short fling left", 1, -20, -4, 2, 1},
        {"a short drag without a fling", 1, -20, -2, 1, 0},
        {"a long drag right", 2, 700, 0, 1, 1},
    };
    ChaptersScrollView* view = galaxy()->ChaptersScrollView.get();
    for (const SwipeCase& c : cases) {
        // Each case sets its own starting chapter, so the cases do not depend on each other. This
        // comes before the listener is added, which keeps a change raised by the jump itself out
        // of the count.
        view->ForceSetCurrentChapter(c.startChapter);
        int changed = 0;
        const int id = view->ChapterChanged.add([&changed](int) { ++changed; });
        PointerEventData begin;
        begin.position = Vector2(640, 300);
        // Only the beginning and the end of the drag are sent. The travel is the distance between
        // the two positions, and the last movement is given by the delta of the end event.
        view->onBeginDrag(begin);
        PointerEventData end;
        end.position = Vector2(640 + c.moved, 300);
        end.delta = Vector2(c.lastDelta, 0);
        view->onEndDrag(end);
        // The view needs time to slide to its chapter or back to where it was. The checks come
        // after that, and isScrolling() confirms that the slide has finished.
        stepSeconds(0.5f);
        EXPECT_EQ(view->getCurrentChapter(), c.endChapter) << c.name;
        EXPECT_EQ(changed, c.changes) << c.name;
        EXPECT_FALSE(view->isScrolling()) << c.name;
        // The listener holds a reference to a counter that exists only for this round of the loop,
        // so it must be removed before the round ends.
        view->ChapterChanged.removeById(id);
        if (c.changes) {
            // After a change the three maps have been given the chapters around the new one.
            // Ending on chapter 2, they hold 1, 2 and 3. Ending on chapter 1, the left map holds
            // number 0, which is no chapter.
            EXPECT_EQ(view->map(1)->chapterNumber(), c.endChapter) << c.name;
            EXPECT_EQ(view->map(0)->chapterNumber(), c.endChapter - 1) << c.name;
            EXPECT_EQ(view->map(2)->chapterNumber(), c.endChapter + 1) << c.name;
        }
    }
}

TEST_F(MapScreens, ARankRaisedWhileAwayUnlocksTheChapterOnReturn) {
    build([](PlayerData& p) {
        allTutorialsDone(p);
        p.progressionClaimedRankNumber = 2;
    });
    chapter("One", 2);
    chapter("Two", 2, 5);
    useCampaign();
    openCampaign();
    galaxy()->ChaptersScrollView->ForceSetCurrentChapter(2);
    // The map object is kept while the player is away, so this pointer can still be used after the
    // return to see whether the lock has gone.
    LockedChapterInfoHandler* info = galaxy()->ChaptersScrollView->map(1)->LockedChapterInfo.get();
    ASSERT_TRUE(info->gameObject()->activeSelf()) << "rank 2 does not open a chapter of rank 5";
    EXPECT_EQ(info->DescriptionText->text(), "REACH RANK 5");
    // The press goes straight to the handler, which shows that the handler itself refuses and does
    // not rely on something covering the planets.
    galaxy()->ChaptersScrollView->map(1)->GetPlanetHandler(1)->PlanetButtonPressed();
    EXPECT_FALSE(planetPopup()->gameObject()->activeSelf()) << "a locked chapter's planets do nothing";

    tapNav("NavHome");
    // The rank is written straight into the player's data, so nothing tells the map about it. Only
    // drawing the chapters again when the campaign opens can pick it up.
    gd()->getPlayerData()->progressionClaimedRankNumber = 5;
    openCampaign();
    EXPECT_FALSE(info->gameObject()->activeSelf()) << "the chapters are drawn again on return";
}

TEST_F(MapScreens, AnUnavailablePlanetShowsTheHintWithTheCurrentPlanet) {
    build();
    openCampaign();
    // For this player planet 1 is the current one, so planet 3 lies beyond what has been reached.
    // The ASSERT below checks this, since an available planet would open the popup instead.
    PlanetUIHandler* far = galaxy()->ChaptersScrollView->map(1)->GetPlanetHandler(3);
    ASSERT_FALSE(far->isMissionAvailable());
    far->PlanetButtonPressed();
    NextPlanetToPlayHint* hint = galaxy()->NextPlanetToPlayHint.get();
    EXPECT_TRUE(hint->gameObject()->activeSelf());
    EXPECT_FALSE(planetPopup()->gameObject()->activeSelf());
    // The hint names the planet the player should go to, 1, and not the planet that was pressed,
    // 3.
    const std::string expected = Strings::replace(Localizer::text("YOUR_CURRENT_MISSION_IS_ON_PLANET"), "{0}", "1");
    EXPECT_EQ(hint->HintText->text(), expected);
    stepSeconds(3.0f);
    EXPECT_FALSE(hint->gameObject()->activeSelf()) << "it fades away";
}

TEST_F(MapScreens, ASecondPressWhileTheHintShowsPunchesIt) {
    build();
    openCampaign();
    PlanetUIHandler* far = galaxy()->ChaptersScrollView->map(1)->GetPlanetHandler(3);
    NextPlanetToPlayHint* hint = galaxy()->NextPlanetToPlayHint.get();
    far->PlanetButtonPressed();
    // The resting place is read right after the first press and before the second. Read during the
    // shake, it would give a displaced position to compare with.
    const Vector3 rest = hint->transform()->localPosition();
    stepSeconds(0.3f);
    EXPECT_EQ(hint->transform()->localPosition(), rest) << "the first showing only fades in";
    far->PlanetButtonPressed();
    float moved = 0.0f;
    // A shake swings through its resting place, so a single sample could find the hint exactly
    // there and miss the movement. The largest distance over twenty short steps is kept instead.
    for (int i = 0; i < 20; ++i) {
        stepSeconds(0.02f);
        moved = std::max(moved, Vector3::distance(hint->transform()->localPosition(), rest));
    }
    EXPECT_GT(moved, 0.0f) << "a press while it shows shakes it";
    stepSeconds(0.6f);
    EXPECT_LT(Vector3::distance(hint->transform()->localPosition(), rest), 1e-3f) << "and it settles where it was";
    EXPECT_TRUE(hint->gameObject()->activeSelf()) << "the second press restarted its fade";
}

// ---------------------------------------------------------------------------------------------
// The planet popup

TEST_F(MapScreens, TheBackKeyClosesThePlanetPopupOnceTheTutorialIsDone) {
    build();
    openCampaign();
    openPlanet(1);
    ASSERT_TRUE(planetPopup()->gameObject()->activeSelf());
    // The result tells whether an action was bound and ran, which proves that the popup had taken
    // the key. After the popup closes the binding must be empty, or the next press would go to a
    // popup that is no longer open.
    EXPECT_TRUE(gd()->executeAndroidBackButtonAction());
    EXPECT_FALSE(planetPopup()->gameObject()->activeSelf());
    EXPECT_FALSE(static_cast<bool>(gd()->getAndroidBackButton())) << "the key is given back";
}

// A mission made for another character: while that character is locked the popup offers to get
// it (the characters panel, on it), once owned to equip it.
TEST_F(MapScreens, APlanetForAnotherCharacterOffersToGetOrEquipIt) {
    build();
    openCampaign();
    Skill* shotgun = nullptr;
    for (auto& [name, skill] : gd()->getSkills()->SkillsDictionary)
        if (name == "CHARACTER_SHOTGUN") shotgun = skill;
    ASSERT_NE(shotgun, nullptr);
    ASSERT_TRUE(shotgun->IsLocked()) << "a new player has not reached the shotgun's rank";
    // This mission is not part of the campaign. The popup works from the mission and the number it
    // is given, so the 2 below does not have to match a planet.
    Mission* forShotgun = mission("ForShotgun");
    forShotgun->preferedCharacter = CharacterIds::CHARACTER_SHOTGUN;
    PlanetDetailsPopup* popup = planetPopup();
    popup->gameObject()->setActive(true);
    popup->SetMission(forShotgun, 2);
    EXPECT_TRUE(popup->characterBuyButton->activeSelf());
    EXPECT_FALSE(popup->characterEquipButton->activeSelf());
    EXPECT_EQ(popup->shownHintId(), "HINT_CHARACTER_SHOTGUN");
    // The press closes the popup and leads to another panel. The two frames let the menu finish
    // the switch before the panel is looked up.
    popup->ButtonCharacterBuyPressed();
    stepFrames(2);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    GameObject* characters = GameObject::find("CharactersPanel");
    ASSERT_NE(characters, nullptr);
    EXPECT_TRUE(characters->activeInHierarchy()) << "the get button leads to the characters panel";

    // Adding the skill's id makes the character owned without going through a purchase. The popup
    // does not follow this by itself: SetMission() is called again so that its buttons are chosen
    // anew.
    gd()->AddBoughtSkillId(shotgun->Id);
    popup->gameObject()->setActive(true);
    popup->SetMission(forShotgun, 2);
    EXPECT_FALSE(popup->characterBuyButton->activeSelf());
    ASSERT_TRUE(popup->characterEquipButton->activeSelf()) << "owned but not selected";
    popup->ButtonCharacterEquipPressed();
    EXPECT_EQ(gd()->getSelectedCharacterId(), CharacterIds::CHARACTER_SHOTGUN);
    // Checked twice: directly after the press, where the popup must hide the button itself, and
    // after another SetMission(), where the choice is made again from the selected character.
    EXPECT_FALSE(popup->characterEquipButton->activeSelf());
    popup->SetMission(forShotgun, 2);
    EXPECT_FALSE(popup->characterEquipButton->activeSelf()) << "nothing to equip once selected";
}

TEST_F(MapScreens, DuringTheTutorialThePlanetPopupLeavesTheBackKeyAlone) {
    // Only the first gameplay step is marked as done, which leaves the rest of the tutorial open.
    build([](PlayerData& p) { p.tutorialFirstGameplayCompleted = true; });
    openCampaign();
    // The menu may have bound the key already, so the test does not expect it to be free. It only
    // requires that opening the popup leaves it bound or unbound as before.
    const bool boundBefore = static_cast<bool>(gd()->getAndroidBackButton());
    openPlanet(1);
    EXPECT_EQ(static_cast<bool>(gd()->getAndroidBackButton()), boundBefore);
    planetPopup()->ButtonClosePopupPressed();
    EXPECT_FALSE(planetPopup()->gameObject()->activeSelf());
}

TEST_F(MapScreens, APlanetPopupShowsOnlyTheStarConditionsItsMissionHas) {
    build();
    openCampaign();
    Mission* first = gd()->getCampaign()->getDefinedMission(1);
    // The list below takes the front element of this one, which must not be done on an empty list.
    ASSERT_GE(first->StarsConditionsList.size(), 1u);
    Mission* shortList = mission("Short");
    // One condition for three slots. The second and third slots have to be hidden without reading
    // entries 1 and 2, which do not exist in this list.
    shortList->StarsConditionsList = {first->StarsConditionsList.front()};
    shortList->HintId = "HINT_3";
    PlanetDetailsPopup* popup = planetPopup();
    popup->gameObject()->setActive(true);
    popup->SetMission(shortList, 4);
    ASSERT_EQ(popup->MissionStars.size(), 3u);
    EXPECT_TRUE(popup->MissionStars[0]->gameObject()->activeSelf());
    EXPECT_FALSE(popup->MissionStars[1]->gameObject()->activeSelf()) << "no condition is read past the list";
    EXPECT_FALSE(popup->MissionStars[2]->gameObject()->activeSelf());
    EXPECT_EQ(popup->HintDescriptionText->text(), Localizer::text("HINT_3"));
    EXPECT_EQ(popup->HeaderText->text(), Localizer::text("MISSION") + " 4");

    // No conditions at all: the slots stay as they were; no hint id: the campaign's own for the planet.
    Mission* bare = mission("Bare");
    // The same popup goes from a mission with one condition to one with none. The first slot stays
    // visible from before, so an empty list leaves the slots alone and does not clear them.
    popup->SetMission(bare, 12);
    EXPECT_TRUE(popup->MissionStars[0]->gameObject()->activeSelf());
    EXPECT_FALSE(popup->MissionStars[1]->gameObject()->activeSelf());
    const std::string hint = popup->shownHintId();
    // Despite its name the campaign's hint is the same for the same planet. The popup asks for it
    // once, the test a second time and the repeated SetMission() once more, and all must agree.
    EXPECT_EQ(hint, gd()->getCampaign()->GetRandomMissionHint(12));
    popup->SetMission(bare, 12);
    EXPECT_EQ(popup->shownHintId(), hint);
}

// ---------------------------------------------------------------------------------------------
// The city map

// A 3 x 3 chapter of nine city missions starting at (0, 0), made the current chapter.
class CityMapScreens : public MapScreens {
protected:
    // Fills the chapter's tiles with missions named after their position, so tile (1, 2) holds
    // M12. The tiles are assigned without resizing, so the chapter's grid must already have at
    // least three columns and rows. Two chapters made this way have equal mission ids.
    Chapter* cityChapter(Vector2Int start = {0, 0}) {
        Chapter* c = chapter("City", 1);
        c->startingTile = start;
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y)
                c->tileArray[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)].mission =
                    mission("M" + std::to_string(x) + std::to_string(y));
        // This runs once the tiles and the starting tile are set, as it prepares the chapter from
        // what they contain, and before useCampaign() builds the maps.
        c->onLoaded();
        return c;
    }
    // Finds a tile by the name the map gives it. The result is null when there is no such tile or
    // it has no view, so use it only for tiles that are known to be there.
    CityTileView* tileView(int x, int y) const {
        GameObject* go = GameObject::find("Tile_" + std::to_string(x) + "_" + std::to_string(y));
        return go ? go->getComponent<CityTileView>() : nullptr;
    }
    // Lists names in the order the map made its tiles, each followed by a space. That order goes
    // diagonal by diagonal, so expected texts must have Tile_0_1 before Tile_1_0, and nothing
    // playable gives an empty text.
    std::string playableCells() const {
        std::string out;
        for (const Ref<CityTileView>& view : city()->tileViews())
            if (view && view->playable()) out += view->gameObject()->name() + " ";
        return out;
    }
};

TEST_F(CityMapScreens, ProgressSpreadsFromTheStartingTileToItsFourNeighbours) {
    build();
    Chapter* c = cityChapter();
    chapter("Next", 1);
    useCampaign();
    showCityPage();
    ASSERT_EQ(city()->displayedChapter(), c);
    EXPECT_EQ(playableCells(), "Tile_0_0 ");
    // Progress is stored under the mission's id and not on the tile. It is written directly into
    // the data here, so the chapter has to be shown again before the tiles reflect it.
    gd()->getPlayerData()->GetOrCreateMissionData("M00").isFinished = true;
    city()->ShowChapter(c, false);
    // The starting tile is in a corner, so only two of its four neighbours exist. (1, 1) touches
    // it only at a corner and stays closed, and (0, 0) drops out because it is finished.
    EXPECT_EQ(playableCells(), "Tile_0_1 Tile_1_0 ") << "not (1, 1)";
    EXPECT_TRUE(tileView(0, 0)->complete());
}

TEST_F(CityMapScreens, AStartingTileWithoutAMissionOpensItsNeighbours) {
    build();
    Chapter* c = cityChapter({1, 1});
    // The tile in the middle loses its mission, so there is nothing to finish there. Were it
    // treated like an unfinished tile, no neighbour would open and the chapter could not be
    // started.
    c->tileArray[1][1].mission = nullptr;
    c->GetAllMissions();
    chapter("Next", 1);
    useCampaign();
    showCityPage();
    EXPECT_EQ(playableCells(), "Tile_0_1 Tile_1_0 Tile_1_2 Tile_2_1 ");
}

TEST_F(CityMapScreens, TheGridIsMadeDiagonalByDiagonal) {
    build();
    Chapter* c = chapter("Tall", 1);
    c->tileArray = std::vector<std::vector<CityTile>>(2, std::vector<CityTile>(3));
    // The size is kept next to the array and has to agree with it: two columns of three tiles,
    // addressed as [x][y].
    c->mapSize = {2, 3};
    // Just one tile has a mission, yet all six get a view, so the map is made from the grid and
    // not from the missions.
    c->tileArray[1][2].mission = mission("Corner");
    c->onLoaded();
    chapter("Next", 1);
    useCampaign();
    showCityPage();
    std::string order;
    for (const Ref<CityTileView>& view : city()->tileViews()) order += view->gameObject()->name() + " ";
    // Tiles are ordered by x + y and within one sum by x. The sums here are 0, 1, 1, 2, 2, 3. The
    // grid is not square, so the later diagonals are cut short, as with (1, 2) standing alone at
    // the end.
    EXPECT_EQ(order, "Tile_0_0 Tile_0_1 Tile_1_0 Tile_0_2 Tile_1_1 Tile_1_2 ");
    // k = 0.5: the tiles sit symmetrically about the middle column.
    const Vector2 size = city()->cityMapSettings->tileSize;
    const float offset = city()->cityMapSettings->tileOffset;
    auto* first = dynamic_cast<RectTransform*>(tileView(0, 0)->transform());
    EXPECT_FLOAT_EQ(first->anchoredPosition().x, (size.x / 2 + offset) * 0.5f);
    // With the numbers put in, (2 - 0.5) / 2 is 0.75, so the first tile is three quarters of a
    // tile step above the middle, less half a tile's height.
    EXPECT_FLOAT_EQ(first->anchoredPosition().y, (size.y + offset) * (2 - 0.5f) / 2 - size.y / 2);
}

TEST_F(CityMapScreens, APreviewedChapterCannotBePlayed) {
    build();
    cityChapter();
    // A second chapter with the same tiles and ids follows the first. Its start tile would be
    // playable if it were the current chapter, so an empty list can only come from its being a
    // preview.
    Chapter* next = cityChapter();
    next->setName("Next");
    useCampaign();
    showCityPage();
    city()->OnShowNextMap();
    EXPECT_TRUE(city()->isFading());
    // A press during the fade must not start another change of chapter. After two seconds the fade
    // is over and the second chapter is on show.
    city()->OnShowNextMap();
    stepSeconds(2.0f);
    EXPECT_FALSE(city()->isFading());
    ASSERT_EQ(city()->displayedChapter(), next);
    EXPECT_EQ(playableCells(), "") << "nothing in a preview is playable, the start tile neither";
    EXPECT_TRUE(city()->prevChapterButton->activeSelf());
    // The displayed chapter is the last of two, so there is a way back but none forward.
    EXPECT_FALSE(city()->nextChapterButton->activeSelf());

    // A tile in a preview still opens its mission's details. What is withheld is the start,
    // checked on the popup, on the button and on the look of the button.
    tileView(0, 0)->OnSelected();
    MissionDetailsPopup* popup = missionPopup();
    ASSERT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->currentMission()->id, "M00");
    EXPECT_FALSE(popup->isPlayable());
    EXPECT_FALSE(popup->startMissionButton->isInteractable()) << "play is disabled";
    auto* image = dynamic_cast<Image*>(popup->startMissionButton->targetGraphic());
    ASSERT_TRUE(image->hasCustomMaterial()) << "and greyed";
    EXPECT_GT(image->material()->getFloat("_Grayscale"), 0.0f);
}

TEST_F(CityMapScreens, TheMissionPopupListsObjectivesAndEnemiesAndKeepsItsTab) {
    build();
    showCityPage();
    MissionDetailsPopup* popup = missionPopup();
    Mission* first = gd()->getCampaign()->GetChapter(1)->GetAllMissions().front();
    popup->gameObject()->setActive(true);
    popup->SetMission(first);
    stepFrames(1);
    EXPECT_EQ(popup->missionHeaderText->text(), "MISSION " + first->id);
    // The container holds exactly one child for each objective. The mission popup was given only
    // this mission, so leftovers from another one would show up as extra children.
    EXPECT_EQ(popup->objectivesContainer->childCount(), static_cast<int>(first->ObjectivesData.size()));
    EXPECT_TRUE(popup->objectivesButton->isSelected());

    popup->OnNextObjectivesPressed();
    stepFrames(1);
    EXPECT_EQ(popup->currentTab(), MissionDetailsPopup::Tab::Zombies);
    Mission* weights = mission("Weights");
    // Each entry gives an enemy, its weight and whether it is elite. Of these three the gorilla
    // falls out at weight 0, while the plain zombie counts twice because one of its entries is
    // elite, which makes two rows.
    weights->EasyModeWeights = {{EnemyIds::ENEMY_ZOMBIE_PLAIN, 1, false}, {EnemyIds::ENEMY_GORILLA, 0, false},
                                {EnemyIds::ENEMY_ZOMBIE_PLAIN, 2, true}};
    popup->SetMission(weights);
    stepFrames(1);
    EXPECT_EQ(popup->currentTab(), MissionDetailsPopup::Tab::Zombies) << "the tab is kept";
    EXPECT_TRUE(popup->zombiesPanel->activeSelf());
    EXPECT_FALSE(popup->objectivesPanel->activeSelf());
    EXPECT_EQ(popup->zombiesContainer->childCount(), 2) << "weight 0 is left out, the elite entry is a row of its own";
    // A city mission without a hint shows an empty message, unlike the planet popup, which falls
    // back to a hint from the campaign.
    EXPECT_EQ(popup->missionMessageText->text(), "") << "no hint, no message";
}

// ---------------------------------------------------------------------------------------------
// The enemies of a mission: portraits filmed from the enemy templates, and the stage of models

// With the enemy table and the templates, as the loading scene leaves them for the menu.
class MissionEnemyViews : public MapScreens {
protected:
    // Templates and tables are made before the test calls build(), so the menu finds them when it
    // starts. The templates come first, as the models are copied from them.
    void SetUp() override {
        MapScreens::SetUp();
        content::registerTemplates();
        content::createConfigTables();
    }
    ZombiePortraitStudio* studio() const { return findObjectOfType<ZombiePortraitStudio>(true); }
    ZombieTextures* portraits() const { return Resources::load<ZombieTextures>(ZombieTextures::kResourcePath); }
    // Collects only the rows in use: direct children that are active and carry a row component.
    // Inactive children are passed over, so the count is that of the enemies shown and not of the
    // objects that exist.
    static std::vector<MissionDetailsZombiePreview*> rows(Transform* container) {
        std::vector<MissionDetailsZombiePreview*> out;
        for (int i = 0; i < container->childCount(); ++i)
            if (auto* row = container->getChild(i)->gameObject()->getComponent<MissionDetailsZombiePreview>())
                if (row->gameObject()->activeSelf()) out.push_back(row);
        return out;
    }
    // Each name is followed by a space, the last one too, so expected texts end in a space and an
    // empty stage gives an empty text.
    static std::string names(const std::vector<Ref<GameObject>>& models) {
        std::string out;
        for (const Ref<GameObject>& m : models) out += m->name() + " ";
        return out;
    }
};

TEST_F(MissionEnemyViews, EveryListedEnemyIsFilmedOnceFromItsOwnModel) {
    build();
    ZombiePortraitStudio* s = studio();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->booths().size(), portraits()->icons.size());
    EXPECT_FALSE(s->allFilmed()) << "a few booths per frame";
    // Filming is spread over several frames. Twelve are enough for all booths in the list; a
    // longer list of enemies may need more.
    stepFrames(12);
    ASSERT_TRUE(s->allFilmed());
    for (const ZombiePortraitStudio::Booth& booth : s->booths()) {
        const auto name = std::string(*enumToName(booth.id));
        ASSERT_TRUE(booth.model) << name << " has a model copied from its template";
        EXPECT_EQ(booth.model->name(), name);
        // The popups take their pictures from the shared list and not from the booths, so both
        // must refer to the very same texture.
        EXPECT_EQ(portraits()->GetTexture(booth.id), booth.texture) << name;
        EXPECT_EQ(booth.texture->renderCount(), 1u) << name << " is filmed once";
        EXPECT_FALSE(booth.camera->enabled()) << name << "'s camera stops after its picture";
        // Only what is drawn: none of the enemy's behaviour, colliders or sounds came along.
        for (Transform* part : booth.model->getComponentsInChildren<Transform>(true))
            for (const auto& component : part->gameObject()->components()) {
                // The check names what is allowed and not what is forbidden, so a new kind of
                // component on an enemy template fails here unless it is left out of the copy.
                const std::string type = component->typeName();
                EXPECT_TRUE(type == "Transform" || type == "MeshFilter" || type == "MeshRenderer") << name << ": " << type;
            }
    }
    // A camera that kept running would raise the count during these frames, so the same number
    // after five more shows that the filming has really ended.
    stepFrames(5);
    for (const ZombiePortraitStudio::Booth& booth : s->booths()) EXPECT_EQ(booth.texture->renderCount(), 1u);
}

TEST_F(MissionEnemyViews, TheCityPopupShowsTheWeightedEnemiesInOrderWithTheirPortraitsAndStage) {
    build();
    showCityPage();
    MissionDetailsPopup* popup = missionPopup();
    Zombies3DPreview* stage = popup->zombiePreviews.get();
    ASSERT_NE(stage, nullptr);
    Mission* m = mission("Seven");
    // Eight entries: the toxic one has weight 0 and gives no row, which leaves seven. The
    // firefighter appears normal and elite, so it has two rows but only one model, and the stage
    // shows six.
    m->EasyModeWeights = {{EnemyIds::ENEMY_ZOMBIE_PLAIN, 2, false},    {EnemyIds::ENEMY_ZOMBIE_TOXIC, 0, false},
                          {EnemyIds::ENEMY_ZOMBIE_FIREFIGHTER, 2, false}, {EnemyIds::ENEMY_ZOMBIE_PUNK, 1, false},
                          {EnemyIds::ENEMY_ZOMBIE_FIREFIGHTER, 0.3f, true}, {EnemyIds::ENEMY_YETI, 0.4f, false},
                          {EnemyIds::ENEMY_LAVA_GOLEM, 0.25f, false},   {EnemyIds::ENEMY_FROG, 0.3f, false}};
    popup->gameObject()->setActive(true);
    popup->SetMission(m);
    EXPECT_FALSE(stage->gameObject()->activeSelf()) << "the stage belongs to the enemies page";
    EXPECT_FALSE(stage->stageView->activeSelf());
    popup->OnNextObjectivesPressed();
    stepFrames(1);

    const std::vector<EnemyIds> expected = {EnemyIds::ENEMY_ZOMBIE_PLAIN, EnemyIds::ENEMY_ZOMBIE_FIREFIGHTER,
                                            EnemyIds::ENEMY_ZOMBIE_PUNK,  EnemyIds::ENEMY_ZOMBIE_FIREFIGHTER,
                                            EnemyIds::ENEMY_YETI,         EnemyIds::ENEMY_LAVA_GOLEM,
                                            EnemyIds::ENEMY_FROG};
    const auto shown = rows(popup->zombiesContainer.get());
    ASSERT_EQ(shown.size(), expected.size()) << "weight 0 is left out, the elite entry has a row of its own";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(shown[i]->zombieText->text(), Localizer::text(std::string(*enumToName(expected[i])))) << i;
        ASSERT_TRUE(shown[i]->zombieIcon->texture()) << i;
        // The two firefighter rows share one portrait, as pictures are found by enemy and the
        // elite mark plays no part in it.
        EXPECT_EQ(shown[i]->zombieIcon->texture(), portraits()->GetTexture(expected[i])) << i;
    }
    // Five to a line, then the next line.
    auto at = [&](std::size_t i) { return dynamic_cast<RectTransform*>(shown[i]->transform())->anchoredPosition(); };
    EXPECT_FLOAT_EQ(at(4).y, at(0).y);
    EXPECT_GT(at(4).x, at(3).x);
    EXPECT_FLOAT_EQ(at(5).x, at(0).x);
    EXPECT_LT(at(5).y, at(0).y);

    // The stage: each enemy once, in the list's order, spread evenly about the middle.
    ASSERT_TRUE(stage->gameObject()->activeInHierarchy());
    EXPECT_TRUE(stage->stageView->activeInHierarchy());
    EXPECT_EQ(names(stage->shownModels()),
              "ENEMY_ZOMBIE_PLAIN ENEMY_ZOMBIE_FIREFIGHTER ENEMY_ZOMBIE_PUNK ENEMY_YETI ENEMY_LAVA_GOLEM ENEMY_FROG ");
    // The stage keeps its models as children and switches them on and off, so the active children
    // are counted as well as the list of shown ones.
    int shownModels = 0;
    for (int i = 0; i < stage->objects->childCount(); ++i) shownModels += stage->objects->getChild(i)->gameObject()->activeSelf();
    EXPECT_EQ(shownModels, 6);
    const auto& models = stage->shownModels();
    const float step = models[1]->transform()->localPosition().x - models[0]->transform()->localPosition().x;
    // Six models have five gaps between them. The usual spacing holds as long as five gaps fit the
    // stage's width; beyond that the gap shrinks to a fifth of the width.
    EXPECT_NEAR(step, std::min(stage->modelSpacing, stage->stageWidth / 5), 1e-4f);
    EXPECT_NEAR(models.front()->transform()->localPosition().x, -models.back()->transform()->localPosition().x, 1e-4f);

    // Filmed while shown, and no longer once the page or the popup is left.
    auto* camera = stage->gameObject()->getComponentInChildren<Camera>();
    ASSERT_NE(camera, nullptr);
    // The count is compared from here on, since the camera has already filmed some frames. Two
    // frames must add exactly two pictures while the stage is shown.
    const unsigned filmed = camera->targetTexture()->renderCount();
    stepFrames(2);
    EXPECT_EQ(camera->targetTexture()->renderCount(), filmed + 2);
    popup->OnPrevObjectivesPressed();
    stepFrames(1);
    EXPECT_FALSE(stage->gameObject()->activeSelf());
    EXPECT_FALSE(stage->stageView->activeSelf());
    popup->OnNextObjectivesPressed();
    stepFrames(1);
    EXPECT_TRUE(stage->gameObject()->activeSelf());
    popup->ButtonClosePopupPressed();
    // The count is taken right after closing, with no frame in between, so even one picture filmed
    // later would be noticed.
    const unsigned closed = camera->targetTexture()->renderCount();
    stepFrames(2);
    EXPECT_FALSE(stage->gameObject()->activeSelf());
    EXPECT_EQ(camera->targetTexture()->renderCount(), closed);
}

TEST_F(MissionEnemyViews, TheStageAndPortraitsFollowTheNextMissionAndLeaveNoneBehind) {
    build();
    showCityPage();
    MissionDetailsPopup* popup = missionPopup();
    Mission* first = mission("First");
    first->EasyModeWeights = {{EnemyIds::ENEMY_GORILLA, 1, false}, {EnemyIds::ENEMY_SPIDER, 1, false}};
    Mission* none = mission("None");
    // The list is not empty, but its only entry has weight 0. It must end up like a mission
    // without enemies.
    none->EasyModeWeights = {{EnemyIds::ENEMY_GORILLA, 0, false}};
    popup->gameObject()->setActive(true);
    // The enemies page is opened before a mission is set, so the stage is built by SetMission()
    // itself and not by the change of page.
    popup->OnNextObjectivesPressed();
    popup->SetMission(first);
    stepFrames(1);
    EXPECT_EQ(names(popup->zombiePreviews->shownModels()), "ENEMY_GORILLA ENEMY_SPIDER ");
    popup->SetMission(none);
    stepFrames(1);
    EXPECT_EQ(popup->currentTab(), MissionDetailsPopup::Tab::Zombies);
    EXPECT_TRUE(rows(popup->zombiesContainer.get()).empty());
    EXPECT_EQ(names(popup->zombiePreviews->shownModels()), "");
    // An empty list of shown models is not enough: the gorilla and the spider of the mission
    // before could still stand there switched on. Every child is therefore checked.
    for (int i = 0; i < popup->zombiePreviews->objects->childCount(); ++i)
        EXPECT_FALSE(popup->zombiePreviews->objects->getChild(i)->gameObject()->activeSelf());
}

TEST_F(MissionEnemyViews, AnEnemyWithoutAModelIsLoggedAndTheOthersStillStand) {
    build();
    showCityPage();
    MissionDetailsPopup* popup = missionPopup();
    Zombies3DPreview* stage = popup->zombiePreviews.get();
    // The stage finds its models among these children by the enemy's name. One is removed at once,
    // before the mission is set, so the stage has to cope with the gap.
    Transform* yeti = stage->objects->find("ENEMY_YETI");
    ASSERT_NE(yeti, nullptr);
    destroyImmediate(yeti->gameObject());
    Mission* m = mission("NoYeti");
    m->EasyModeWeights = {{EnemyIds::ENEMY_YETI, 1, false}, {EnemyIds::ENEMY_SCOUT, 1, false}};
    popup->gameObject()->setActive(true);
    popup->OnNextObjectivesPressed();
    popup->SetMission(m);
    stepFrames(1);
    EXPECT_TRUE(log->containsError("Zombie preview missing for ENEMY_YETI"));
    EXPECT_EQ(names(stage->shownModels()), "ENEMY_SCOUT ");
    // The missing yeti takes up no place. With one model left there is no gap to work out, and it
    // stands at 0.
    EXPECT_FLOAT_EQ(stage->shownModels().front()->transform()->localPosition().x, 0.0f) << "one model stands in the middle";
    EXPECT_EQ(rows(popup->zombiesContainer.get()).size(), 2u) << "its portrait row stays";
}

TEST_F(MissionEnemyViews, ThePlanetPopupShowsItsMissionsEnemies) {
    build();
    openCampaign();
    Mission* planet = gd()->getCampaign()->getDefinedMission(1);
    std::vector<EnemyIds> expected;
    // The expected list follows the popup's own rule, weight above 0 in the order of the mission.
    // It is built from the data, so the test holds if the planet's enemies change, as long as
    // there is at least one.
    for (const WeightedEnemy& w : planet->EasyModeWeights)
        if (w.Weight > 0) expected.push_back(w.EnemyId);
    ASSERT_FALSE(expected.empty());
    openPlanet(1);
    stepFrames(1);
    const auto shown = rows(planetPopup()->zombiesContainer.get());
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(shown[i]->zombieIcon->texture(), portraits()->GetTexture(expected[i])) << i;
}

// This uses the plain fixture because MissionEnemyViews makes all the tables beforehand, and here
// one of them has to be missing.
TEST_F(MapScreens, WithoutTheEnemyTableThePortraitsStayEmptyAndSaySoOnce) {
    // A menu started on its own makes the tables the loading scene would have made; one table
    // already there tells it they exist, so the enemy table stays missing.
    GameObject::create("PoolConfig")->addComponent<PoolConfig>();
    ASSERT_TRUE(PoolConfig::hasInstance());
    ASSERT_FALSE(EnemyConfig::hasInstance());
    // The pool table has to exist before the menu is built, as the menu decides at its start
    // whether it must make the tables.
    build();
    showCityPage();
    EXPECT_TRUE(log->containsError("Enemy portraits need the enemy table"));
    size_t lines = 0;
    // Counts lines of type error that contain "enemy" in small letters, each line once however
    // often the word occurs in it. A message repeated for every enemy would raise the count above
    // 1.
    for (const auto& line : log->lines()) lines += line.text.find("enemy") != std::string::npos && line.type == LogType::Error;
    EXPECT_EQ(lines, 1u);
    MissionDetailsPopup* popup = missionPopup();
    Mission* m = mission("Lonely");
    m->EasyModeWeights = {{EnemyIds::ENEMY_ZOMBIE_PLAIN, 1, false}};
    popup->gameObject()->setActive(true);
    popup->OnNextObjectivesPressed();
    popup->SetMission(m);
    stepFrames(1);
    ASSERT_EQ(popup->zombiesContainer->childCount(), 1);
    auto* row = popup->zombiesContainer->getChild(0)->gameObject()->getComponent<MissionDetailsZombiePreview>();
    EXPECT_EQ(row->zombieIcon->texture(), nullptr);
    EXPECT_FLOAT_EQ(row->zombieIcon->color().a, 0.0f) << "an empty picture, not a white square";
    EXPECT_EQ(row->zombieText->text(), Localizer::text("ENEMY_ZOMBIE_PLAIN"));
}

// ---------------------------------------------------------------------------------------------
// The star ladder

class StarLadder : public MapScreens {
protected:
    // Makes a campaign with the given star totals as steps. Every step rewards the same chest, so
    // tests can recognise it by its address. Its single reward row supplies the numbers the widget
    // shows: 150 coins and 12 cards.
    void ladderOf(const std::vector<int>& steps, int stars) {
        chapter("One", 2);
        chest.setName("RARE_CHEST");
        ChestRewardScalling row;
        row.DrovanLevel = 1;
        row.CoinsAmount = 150;
        row.TotalTokenAmount = 12;
        row.DisplayedCardsAmount = 3;
        chest.RewardsScalling = {row};
        for (int s : steps) {
            StarsRewardChest step;
            step.StarsAmount = s;
            step.ChestReward = &chest;
            campaign.ChestRewards.push_back(step);
        }
        useCampaign();
        // The player's stars are set last, and nothing here refreshes the widget. A test has to
        // call UpdateReward() or return to the home page before it reads the labels.
        gd()->getPlayerData()->starsCount = stars;
    }
    TokenCurrencyChest chest;
};

TEST_F(StarLadder, TheBadgeShowsOnceTheStepIsReachedAndTheClaimMovesOn) {
    build();
    ladderOf({10, 25, 45}, 12);
    ChapterChestRewardUIHandler* widget = ladder();
    widget->UpdateReward();
    EXPECT_EQ(widget->StarsAmountText->text(), "12/10");
    EXPECT_TRUE(widget->ClaimNotification->activeSelf());
    EXPECT_EQ(widget->CoinsAmountText->text(), "150");
    EXPECT_EQ(widget->CardsAmountText->text(), "12");

    widget->ClaimButtonClicked();
    ChestOpeningPanelHandler* panel = widget->ChestOpeningPanelHandler.get();
    EXPECT_TRUE(panel->gameObject()->activeSelf()) << "the chest goes to the opening panel";
    ASSERT_EQ(panel->ChestsConfigs.size(), 1u);
    EXPECT_EQ(panel->ChestsConfigs.front().get(), &chest);
    // The claim is counted as soon as the button is pressed, while the widget waits for the
    // panel's continue action before it shows the next step.
    EXPECT_EQ(gd()->GetClaimedCampaignChestsAmount(), 1);
    ASSERT_TRUE(static_cast<bool>(panel->ContinueButtonAction));
    panel->ContinueButtonAction();
    EXPECT_EQ(widget->StarsAmountText->text(), "12/25");
    // The step asks for 25 and the player has 12, so 13 are missing. Claiming does not use stars
    // up: the total stays 12.
    EXPECT_EQ(widget->StarsMissingText->text(), Localizer::text("YOU_NEED") + "13");
    EXPECT_FALSE(widget->ClaimNotification->activeSelf());
}

TEST_F(StarLadder, PressingBeforeTheTotalOnlyShowsTheChestsContent) {
    build();
    ladderOf({10, 25, 45}, 4);
    ChapterChestRewardUIHandler* widget = ladder();
    // The same button is used for both actions. With 4 of 10 stars it only opens the view of the
    // chest, and the claimed amount must stay 0.
    widget->ClaimButtonClicked();
    EXPECT_EQ(gd()->GetClaimedCampaignChestsAmount(), 0);
    EXPECT_FALSE(widget->ChestOpeningPanelHandler->gameObject()->activeSelf());
    ASSERT_NE(ChestContentPopupHandler::Instance(), nullptr);
    EXPECT_EQ(ChestContentPopupHandler::Instance()->shownChest(), &chest);
}

TEST_F(StarLadder, StepsPastTheLadderRepeatTheLastIncreaseAndTheLastClaimHidesTheWidget) {
    build();
    ladderOf({10, 25, 45}, 100);
    ChapterChestRewardUIHandler* widget = ladder();
    // The last increase is 45 - 25 = 20, and it is added again for every step past the end: 45 +
    // 20 = 65, then 85.
    const int expected[] = {10, 25, 45, 65, 85};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(widget->getAmountOfStarsRequired(k), expected[k]) << k;
    // All three steps are claimed. The widget hides although 100 stars would be enough for the
    // computed 65, because the campaign has no fourth chest to give.
    gd()->SetClaimedCampaignChestsAmount(3);
    widget->UpdateReward();
    EXPECT_FALSE(widget->gameObject()->activeSelf());
}

TEST_F(StarLadder, NewStarsFlyInBeforeTheyCount) {
    build();
    ladderOf({10, 25, 45}, 24);
    gd()->SetClaimedCampaignChestsAmount(1);
    // These stars are already part of the 24. The widget subtracts them until they have flown in,
    // so it starts at 24 - 2 = 22, and the one claimed step makes the goal 25.
    gd()->LastMissionStarsObtained = 2;
    ChapterChestRewardUIHandler* widget = ladder();
    // The flight starts when the home page is shown again, so the test leaves it and comes back.
    tapNav("NavCampaign");
    tapNav("NavHome");
    EXPECT_EQ(widget->StarsAmountText->text(), "22/25") << "the new stars wait for their flight";
    ChapterChestStarsAnimation* stars = widget->ChapterChestStarsAnimation.get();
    ASSERT_TRUE(stars->gameObject()->activeSelf());
    EXPECT_TRUE(stars->StarsParents[0]->gameObject()->activeSelf());
    EXPECT_TRUE(stars->StarsParents[1]->gameObject()->activeSelf());
    EXPECT_FALSE(stars->StarsParents[2]->gameObject()->activeSelf());
    // Two stars are 35 degrees apart and placed evenly about the middle, which gives 17.5 and
    // -17.5.
    EXPECT_FLOAT_EQ(ChapterChestStarsAnimation::starAngle(0, 2), 17.5f);
    EXPECT_FLOAT_EQ(ChapterChestStarsAnimation::starAngle(1, 2), -17.5f);
    stepSeconds(1.0f);
    EXPECT_EQ(widget->StarsAmountText->text(), "22/25");
    stepSeconds(2.0f);
    EXPECT_EQ(widget->StarsAmountText->text(), "24/25");
    // Clearing this amount is what keeps the flight from playing again. The last wait confirms
    // that the total is neither lowered nor raised once more.
    EXPECT_EQ(gd()->LastMissionStarsObtained, 0);
    stepSeconds(3.0f);
    EXPECT_EQ(widget->StarsAmountText->text(), "24/25") << "the flight plays once";
}

TEST_F(StarLadder, TheBadgeComesOnOnlyAfterTheFlight) {
    build();
    ladderOf({10, 25, 45}, 26);
    gd()->SetClaimedCampaignChestsAmount(1);
    // The total of 26 already reaches 25, but without the three new stars it is 23. The badge must
    // follow the number on show, or it would invite a claim before the label agrees.
    gd()->LastMissionStarsObtained = 3;
    ChapterChestRewardUIHandler* widget = ladder();
    tapNav("NavCampaign");
    tapNav("NavHome");
    EXPECT_FALSE(widget->ClaimNotification->activeSelf()) << "23 of 25 before the flight";
    stepSeconds(3.0f);
    EXPECT_TRUE(widget->ClaimNotification->activeSelf());
}


// With the sound service, as the loading scene leaves it for the menu.
class StarLadderSound : public StarLadder {
protected:
    // The sound service joins the templates and tables here, all before build(), so the menu finds
    // it running when it starts.
    void SetUp() override {
        StarLadder::SetUp();
        content::registerTemplates();
        content::createConfigTables();
        content::createSoundService();
    }
    // Steps frame by frame, counting the starts of the stars-gained clip.
    int starSoundsOver(float seconds) {
        AudioManager* audio = AudioManager::Instance();
        // Counts the sources that hold the clip at this moment. Null sources and sources without a
        // clip are skipped before the name is read.
        auto count = [audio] {
            int n = 0;
            for (const Ref<AudioSource>& source : audio->sounds())
                if (source && source->clip() && source->clip()->name() == "SOUND_GALAXYMAP_CHEST_STARS") ++n;
            return n;
        };
        int plays = 0;
        int last = count();
        for (float t = 0; t < seconds; t += frameTime()) {
            stepFrames(1);
            const int now = count();
            // Only a rise counts as a start. A source that disappears lowers the last value
            // without taking anything off the total, so counts of 0, 1, 1, 0, 1 give two starts.
            if (now > last) plays += now - last;
            last = now;
        }
        return plays;
    }
};

TEST_F(StarLadderSound, TheFlightPlaysOneSoundWhateverTheNumberOfStars) {
    build();
    ASSERT_NE(AudioManager::Instance(), nullptr);
    ladderOf({10, 25, 45}, 24);
    gd()->SetClaimedCampaignChestsAmount(1);
    ChapterChestRewardUIHandler* widget = ladder();
    EXPECT_EQ(widget->ChestStarsGainedSound, SoundIds::SOUND_GALAXYMAP_CHEST_STARS);
    for (int stars : {1, 2, 3}) {
        // Finishing a flight clears this amount, so each round sets it again. The total stays 24
        // throughout, and the label starts at 23, 22 and 21.
        gd()->LastMissionStarsObtained = stars;
        tapNav("NavCampaign");
        tapNav("NavHome");
        EXPECT_EQ(widget->StarsAmountText->text(), std::to_string(24 - stars) + "/25") << stars;
        EXPECT_EQ(starSoundsOver(4.0f), 1) << stars << " stars, one sound";
        EXPECT_EQ(widget->StarsAmountText->text(), "24/25") << stars;
    }
    // Guards against a sound that comes late, after the loop has stopped counting.
    EXPECT_EQ(starSoundsOver(2.0f), 0) << "nothing more once the stars are counted";
}

TEST_F(StarLadderSound, DuringTheTutorialTheStarsFlyInSilently) {
    build([](PlayerData& p) {
        allTutorialsDone(p);
        p.tutorialAbilityUpgradeCompleted = false;
    });
    ASSERT_FALSE(gd()->isTutorialCompleted());
    ladderOf({10, 25, 45}, 24);
    gd()->SetClaimedCampaignChestsAmount(1);
    gd()->LastMissionStarsObtained = 2;
    tapNav("NavCampaign");
    tapNav("NavHome");
    EXPECT_EQ(starSoundsOver(4.0f), 0);
    // Only the sound is left out during the tutorial. The flight still has to finish and bring the
    // label up to the full total.
    EXPECT_EQ(ladder()->StarsAmountText->text(), "24/25");
}

} // namespace
} // namespace hm::game
