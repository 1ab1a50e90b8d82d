/*
 * Checks that the shipped schedule, the live-event settings asset and the remote resource
 * attributes fit together, with no run being played. The settings go to a LiveEventsController
 * first, because the later mode and reward lookups ask that controller. One pass over the schedule
 * gathers the tournament ids and the shortest room time span; a second pass takes the tournaments
 * with that span as the dailies and follows each one to its mission, global tournaments and league
 * rewards.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/text/Json.h"
#include "engine/text/Strings.h"
#include "game/liveevents/LiveEventConfig.h"
#include "game/liveevents/LiveEventsController.h"
#include "game/liveevents/TournamentData.h"
#include "game/services/SWRVE.h"
#include "tests/game/core/LedgerTestSupport.h"

namespace hm::game::test {
namespace {

// What the shipped schedule, remote settings and live-event data promise each other.
class LiveEventContent : public LedgerFixture {};

TEST_F(LiveEventContent, EveryDailyTournamentHasItsSettingsMissionLeaguesAndRewards) {
    start();
    const auto* settings = Resources::load<LiveEventsSettings>(LiveEventsSettings::kResourcePath);
    ASSERT_NE(settings, nullptr);
    ASSERT_EQ(settings->leaguesNames.size(), 5u);
    ASSERT_EQ(settings->leaguesColors.size(), 5u);
    ASSERT_EQ(settings->keysRewardConfig.size(), 3u);
    for (const LiveEventConfig& config : settings->eventConfigs) {
        Mission* mission = config.mission.get();
        ASSERT_NE(mission, nullptr) << config.gameModeString;
        EXPECT_EQ(mission->id, config.gameModeString);
        EXPECT_EQ(mission->MissionType, MissionType::LiveEvent);
        EXPECT_FALSE(mission->EasyModeWeights.empty()) << config.gameModeString;
    }
    auto* live = GameObject::create("LiveEventsController")->addComponent<LiveEventsController>();
    live->applySettings(*settings);

    auto text = Resources::readContentFile("backend/schedule.json");
    ASSERT_TRUE(text);
    auto schedule = Json::parse(*text);
    ASSERT_TRUE(schedule);
    std::set<int> ids;
    // Zero stands for "no span seen yet", so the first tournament sets the value and later ones
    // can only lower it: spans of 7, 1 and 7 give 7, 1, 1.
    std::int64_t shortest = 0;
    for (const auto& t : (*schedule)["tournaments"]) {
        ids.insert(t["id"].get<int>());
        const std::int64_t span = t["roomTimeSpan"].get<std::int64_t>();
        shortest = shortest == 0 ? span : std::min(shortest, span);
        const bool horde = t["config"].value("gamemode", "") == "horde";
        EXPECT_EQ(t.value("direction", ""), horde ? "ascending" : "descending") << t["id"] << ": less time is better";
    }
    bool bestPlayers = false;
    for (const auto& b : (*schedule)["boards"]) bestPlayers = bestPlayers || b["id"].get<int>() == 100;
    EXPECT_TRUE(bestPlayers);

    int dailies = 0;
    for (const auto& t : (*schedule)["tournaments"]) {
        // A daily is known only by its span, so this test needs the complete first pass; a minimum
        // still being built would let longer tournaments through.
        if (t["roomTimeSpan"].get<std::int64_t>() != shortest) continue;
        ++dailies;
        const int id = t["id"].get<int>();
        const std::string resource = "Tournament" + std::to_string(id);
        // The default of -1 makes a missing resource or attribute fail the check below, just as a
        // non-positive id does.
        const int missionId = SWRVE::GetResourceAttribute<int>(resource, "MissionId", -1);
        ASSERT_GT(missionId, 0) << resource;
        EXPECT_GT(SWRVE::GetResourceAttribute<int>(resource, "TileOrder", 0), 0) << resource;
        // The key joins the parsed mode name and the mission id with an underscore. NONE as the
        // answer means that the applied settings do not know this pair.
        const std::string key = TournamentData::parseGameMode(t["config"].value("gamemode", "")) + "_" + std::to_string(missionId);
        EXPECT_NE(live->StringToGameMode(key), TournamentGameMode::NONE) << key;
        const auto globals = TournamentData::parseGlobalTournamentIds(t["config"].value("globalTournamentIds", ""));
        ASSERT_EQ(globals.size(), 5u) << resource << ": one global tournament per league";
        for (int g : globals) EXPECT_TRUE(ids.contains(g)) << g;
        const int eventId = TournamentData::parseEventId(t["config"].value("eventId", ""));
        for (int league = 0; league < 5; ++league) {
            int places = 0;
            EXPECT_FALSE(live->GetTournamentReward(id, league, 1, places).empty()) << resource << " league " << league;
            EXPECT_FALSE(live->GetEventReward(eventId, league, 1, places).empty()) << eventId << " league " << league;
            EXPECT_EQ(SWRVE::GetResourceAttributeArray<float>(resource, "EnemyHealthMultiplierPerLeague", {}).size(), 5u);
        }
    }
    // Without this count the checks above would pass on a schedule where the loop found nothing to
    // look at.
    EXPECT_EQ(dailies, 3) << "one per mode";
}

} // namespace
} // namespace hm::game::test
