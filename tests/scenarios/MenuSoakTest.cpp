// Round trips through the menus in one process, as a player taps them: from the home panel's play
// to the galaxy map and a won planet's replay, the mission ended at once by the developer's
// command, its results and its chest, back to the menu; every tenth trip visits the shop first.
// Back in the menu after each trip, what the trip made must be gone again: the engine's live
// object count stays at its level after the warm-up and the memory stays flat (the resident size,
// and over a long run the heap's live bytes).
//
// HM_MENU_SOAK_TRIPS sets how many trips run (the default run makes a few); HM_MENU_SOAK_REPORT
// names a CSV file for the per-trip figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "content/scenes/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/GameData.h"
#include "game/mission/LevelController.h"
#include "game/shop/ShopManager.h"
#include "tests/scenarios/ScenarioFixture.h"
#include "tests/scenarios/ScenarioSupport.h"

namespace hm::game::scenario {
namespace {

class MenuSoak : public ScenarioFixture {
protected:
    // Thirty frames a second: many trips stay affordable in the sanitizer build.
    float frameTime() const override { return 1.0f / 30.0f; }
    RunUntil runner() {
        return [this](std::function<bool()> done, float seconds) { return runUntil(done, seconds); };
    }

    // The shop from the navigation bar, its strip of tiles up, then home again.
    void visitTheShop() {
        ASSERT_NO_FATAL_FAILURE(tapOn("NavigationBar/NavShop"));
        ASSERT_TRUE(runUntil([] {
            return ShopManager::Instance() && ShopManager::Instance()->IsInitialized() &&
                   activeAt("ShopScrollView/Content/GemsPackTile") != nullptr;
        }, 5)) << "the shop's strip is up";
        runUntil([] { return false; }, 1.0f);
        ASSERT_NO_FATAL_FAILURE(tapOn("NavigationBar/NavHome"));
        ASSERT_TRUE(runUntil([] { return activeAt("HomePanel") != nullptr; }, 3)) << "home again";
    }
};

// Trips before the figures are taken as settled: pools, caches and the allocator's arenas grow
// over the first few (the first trip also wins the planet that the later ones replay).
constexpr int kWarmUpTrips = 5;
// Objects a settled menu may differ by from one visit to the next (a countdown's label, a
// notification badge, a chest slot that became ready).
constexpr std::size_t kObjectsSlack = 16;
// Trips in a round: every tenth visits the shop. Between the same trip of two rounds late in a long
// run the live heap may grow by a trip's spread and 1 kB a trip (see heapCreepOverSecondHalf).
constexpr int kTripsInARound = 10;
constexpr long kHeapNoiseKb = 512;
constexpr long kHeapKbPerTrip = 1;

TEST_F(MenuSoak, RoundTripsThroughAMissionAndItsChestLeaveNothingBehind) {
    int count = 4;
    if (const char* asked = std::getenv("HM_MENU_SOAK_TRIPS")) count = std::max(1, std::atoi(asked));
    std::ofstream report;
    if (const char* path = std::getenv("HM_MENU_SOAK_REPORT")) {
        report.open(path);
        report << "trip,shop,simulated_s,rss_kb,peak_rss_kb,heap_live_kb,heap_held_kb,objects_in_menu\n";
    }

    // A player past the tutorial and the first mission, in the menu.
    ASSERT_NO_FATAL_FAILURE(startFreshIntoFirstMission());
    GameData::Instance()->completeTutorialWithoutUltraBossAnimation();
    ResultsScreenHandler* results = nullptr;
    ASSERT_NO_FATAL_FAILURE(winAtOnceToTheResults(runner(), &results));
    ASSERT_NO_FATAL_FAILURE(throughTheChestToTheMenu(results, runner()));
    runUntil([] { return false; }, 1.0f);

    std::size_t baselineObjects = 0;
    std::size_t highestFirstHalf = 0;
    long warmRss = 0;
    long lastRss = 0;
    std::vector<long> heapLive; // per trip, kB
    // A short run takes its level after the first replay (the first trip wins the planet).
    const int warmUp = count >= 10 ? kWarmUpTrips - 1 : 1;
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE("trip " + std::to_string(i));
        log->clear(); // the fixture's captured log lines are no memory of the game's (as in the mission soak)
        const double startedAt = Time::timeAsDouble();
        const bool shop = i % kTripsInARound == 0;
        if (shop) {
            ASSERT_NO_FATAL_FAILURE(visitTheShop());
        }
        ASSERT_NO_FATAL_FAILURE(playPlanetFromTheMap(1, 2, runner()));
        ASSERT_NO_FATAL_FAILURE(winAtOnceToTheResults(runner(), &results));
        ASSERT_NO_FATAL_FAILURE(throughTheChestToTheMenu(results, runner()));
        // The menu settles: its start-up chain, the top bar's count-up, the popup queue's look.
        runUntil([] { return false; }, 2.0f);
        ASSERT_TRUE(activeAt("HomePanel") != nullptr) << "the trip ends on the home panel with nothing over it";

        const std::size_t objects = engine->objectCount();
        const Memory mem = memory();
        std::printf("menu soak %d%s: %.1f s, rss %ld kB, peak %ld kB, heap %ld of %ld kB, %zu objects\n", i,
                    shop ? " (shop)" : "", Time::timeAsDouble() - startedAt, mem.rss, mem.peak, mem.heapLive, mem.heapHeld,
                    objects);
        if (report.is_open())
            report << i << ',' << (shop ? 1 : 0) << ',' << Time::timeAsDouble() - startedAt << ',' << mem.rss << ','
                   << mem.peak << ',' << mem.heapLive << ',' << mem.heapHeld << ',' << objects << '\n';

        if (i == warmUp) {
            warmRss = mem.rss;
            baselineObjects = objects;
        } else if (i > warmUp) {
            EXPECT_LE(objects, baselineObjects + kObjectsSlack) << "objects left behind by the trip";
            // Over a long run the second half sets no new high: what is left behind grows per trip.
            if (count >= 20 && i >= count / 2) {
                EXPECT_LE(objects, highestFirstHalf) << "objects left behind by the trip";
            }
        }
        if (i < count / 2 && i >= warmUp) highestFirstHalf = std::max(highestFirstHalf, objects);
        lastRss = mem.rss;
        heapLive.push_back(mem.heapLive);
    }
    // Flat memory is judged over a long run only (a few trips move the resident size by more than
    // any leak would), and not under the sanitizers (see kResidentSizeShowsLeaks).
    if (kResidentSizeShowsLeaks && count >= 20 && warmRss > 0) {
        const long allowance = std::max(32L * 1024L, warmRss / 20);
        EXPECT_LT(lastRss, warmRss + allowance) << "resident memory grew from " << warmRss << " kB after warm-up";
    }
    if (const auto creep = heapCreepOverSecondHalf(heapLive, kTripsInARound, kHeapNoiseKb, kHeapKbPerTrip)) {
        EXPECT_LT(creep->grown, creep->allowance)
            << "the live heap grew by " << creep->grown << " kB from trip " << creep->from << " to " << creep->last;
    }
}

} // namespace
} // namespace hm::game::scenario
