// Seeded missions back to back in one process, played by the test-side player. Each mission is
// followed by the empty transition scene, where what the mission made must be gone again: the
// engine's live object count comes back to its level after the first mission (pools and caches
// warm up there) and the memory stays flat: the resident size, and over a long run the heap's live
// bytes.
//
// HM_SOAK_MISSIONS sets how many missions run (the default run plays a few); HM_SOAK_REPORT names a
// CSV file for the per-mission figures. Played missions cycle through the campaign; from the second
// round on each is a replay of a won mission, with the harder enemy mix.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "content/scenes/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneDump.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "game/core/GameData.h"
#include "tests/scenarios/CampaignPlayer.h"

namespace hm::game::scenario {
namespace {

// Missions that end with this player within a short time, in campaign order.
const std::vector<std::string> kSoakMissions = {"C1_P2", "C1_C1", "C1_P1", "C1_C4", "C1_P5", "C1_C5",
                                                "C2_P2", "C2_C3", "C2_C4", "C2_C5", "C1_P3"};

using MissionSoak = CampaignPlayerFixture;

constexpr std::size_t kLazyServiceObjects = 32;
// Missions before the memory is taken as settled: pools, caches and the allocator's arenas grow
// over the first few.
constexpr int kWarmUpMissions = 5;
// What the live heap may grow by between two plays of one mission late in a long run: the spread
// of one mission's figure from round to round (~0.2 MB), and 1 kB a mission (a leak of a few kB
// a mission fails a run of a few hundred).
constexpr long kHeapNoiseKb = 512;
constexpr long kHeapKbPerMission = 1;

TEST_F(MissionSoak, SeededMissionsBackToBackLeaveNothingBehind) {
    int count = 3;
    if (const char* asked = std::getenv("HM_SOAK_MISSIONS")) count = std::max(1, std::atoi(asked));
    std::ofstream report;
    if (const char* path = std::getenv("HM_SOAK_REPORT")) {
        report.open(path);
        report << "mission,id,frames,simulated_s,result,rss_kb,peak_rss_kb,heap_live_kb,heap_held_kb,objects_after\n";
    }

    std::size_t baselineObjects = 0;
    std::size_t highestFirstHalf = 0;
    long warmRss = 0;
    long lastRss = 0;
    std::vector<long> heapLive; // per mission, kB
    for (int i = 0; i < count; ++i) {
        const std::string id = kSoakMissions[static_cast<std::size_t>(i) % kSoakMissions.size()];
        SCOPED_TRACE("mission " + std::to_string(i) + " " + id);
        // The fixture keeps every log line it hears (a mission logs a few kB of warnings); kept
        // over a long soak they would count as memory the game grows by, so each mission starts
        // with none.
        log->clear();
        if (i == 0) {
            ASSERT_NO_FATAL_FAILURE(enterMission(id));
        } else {
            ASSERT_NO_FATAL_FAILURE(startMission(id));
        }
        const double startedAt = Time::timeAsDouble();
        const RunResult run = play(600.0f);
        ASSERT_TRUE(run.ended) << "no end screen within 600 s of play";
        const double simulated = Time::timeAsDouble() - startedAt;

        // Out of the mission, into the empty scene, where the mission's objects are gone.
        SceneManager::loadScene(content::kEmptyTransitionScene);
        runUntil([] { return false; }, 1.0f);
        const std::size_t objects = engine->objectCount();
        if (const char* dumps = std::getenv("HM_SOAK_DUMPS"))
            SceneDump::write(std::string(dumps) + "/soak-" + std::to_string(i) + ".json");
        const Memory mem = memory();
        std::printf("soak %d %s: %d frames, %.1f s, %s, rss %ld kB, peak %ld kB, heap %ld of %ld kB, %zu objects\n", i, id.c_str(),
                    run.frames, simulated, run.won ? "won" : "lost", mem.rss, mem.peak, mem.heapLive, mem.heapHeld, objects);
        if (report.is_open())
            report << i << ',' << id << ',' << run.frames << ',' << simulated << ',' << (run.won ? "won" : "lost") << ','
                   << mem.rss << ',' << mem.peak << ',' << mem.heapLive << ',' << mem.heapHeld << ',' << objects << '\n';

        if (i == kWarmUpMissions - 1) warmRss = mem.rss;
        lastRss = mem.rss;
        heapLive.push_back(mem.heapLive);
        if (i == 0) {
            baselineObjects = objects;
        } else {
            // Services made on first use (the shop, the store, the boards: a failure screen's
            // revive offer asks for them) join the persistent objects once; nothing else may stay.
            EXPECT_LE(objects, baselineObjects + kLazyServiceObjects) << "objects left behind by " << id;
            // Over a long run the second half sets no new high: what is left behind grows per mission.
            if (count >= 6 && i >= count / 2) {
                EXPECT_LE(objects, highestFirstHalf) << "objects left behind by " << id;
            }
        }
        if (i < count / 2) highestFirstHalf = std::max(highestFirstHalf, objects);
    }
    // Flat memory is judged over a long run only (a few missions move the resident size by more than
    // any leak would), and not under the sanitizers (see kResidentSizeShowsLeaks).
    if (kResidentSizeShowsLeaks && count >= 10 && warmRss > 0) {
        const long allowance = std::max(32L * 1024L, warmRss / 20);
        EXPECT_LT(lastRss, warmRss + allowance) << "resident memory grew from " << warmRss << " kB after warm-up";
    }
    // The resident size hides a slow growth in its allowance; the heap's live bytes show it.
    if (const auto creep = heapCreepOverSecondHalf(heapLive, static_cast<int>(kSoakMissions.size()), kHeapNoiseKb,
                                                   kHeapKbPerMission)) {
        EXPECT_LT(creep->grown, creep->allowance) << "the live heap grew by " << creep->grown << " kB from mission "
                                                  << creep->from << " to " << creep->last << " (the same mission)";
    }
}

} // namespace
} // namespace hm::game::scenario
