/*
 * Checks how a schedule file becomes boards, tournaments, configs and events in the storage:
 * installed once, left alone on later starts, refused when unusable. The tests point the
 * configuration at a file and open the service, closing and opening it again to play a restart.
 * One test walks through the schedule in the content directory as a player gets it listed, and the
 * last upgrades a storage of the first layout.
 */
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>

#include "engine/text/Strings.h"
#include "server/Schema.h"
#include "server/Store.h"
#include "tests/server/ServiceTestSupport.h"

namespace hm::server::test {
namespace {

// An unset or empty HM_CONTENT_DIR falls back to content, relative to the working directory, so
// the result then depends on where the tests are started.
std::string shippedSchedule() {
    const char* content = std::getenv("HM_CONTENT_DIR");
    return std::string(content && *content ? content : "content") + "/backend/schedule.json";
}

class ScheduleInstall : public ServiceHarness {
protected:
    void SetUp() override {
        // No service yet: each test opens it with the configuration it wants.
        ServiceHarness::SetUp();
        service.reset();
    }
    std::string write(const std::string& name, const std::string& text) {
        std::string path = (dir / name).string();
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before open() reads it. An earlier file of that name is replaced.
        std::ofstream(path) << text;
        return path;
    }
};

TEST_F(ScheduleInstall, AFreshStorageGetsTheScheduleOnceAndKeepsWhatTheOperatorChangedSince) {
    config.schedule = write("s.json", R"({"boards":[{"id":100}],"tournaments":[{"id":4,"name":"T","start":"now-60",
        "end":"now+3600","leagues":[1]}],"configs":[{"name":"shop","type":"json","config":"{}"}],
        "events":[{"id":2,"type":"sale","name":"Sale","config":"","start":"now","end":"now+60"}]})");
    open();
    ASSERT_TRUE(service->tournaments().get(4));
    EXPECT_EQ(service->tournaments().get(4)->startTime, now - 60);
    EXPECT_TRUE(service->leaderboards().board(100));
    ASSERT_EQ(service->serverConfigs().configs({"shop"}, 10).size(), 1u);
    EXPECT_EQ(service->serverConfigs().configs({"shop"}, 10)[0].md5, "99914b932bd37a50b983c5e7c90ae93b");
    EXPECT_EQ(service->serverConfigs().events(now, now, 10).size(), 1u);

    {
        // The inner scope ends the transaction before the service and its database are closed.
        Transaction tx(service->store().database());
        service->tournaments().remove(4);
        tx.commit();
    }
    service.reset();
    open();
    EXPECT_FALSE(service->tournaments().get(4)) << "a storage that had its schedule does not get it again";
}

TEST_F(ScheduleInstall, AnUnusableScheduleIsLoggedAndTriedAgainAtTheNextStart) {
    // The end, 5, lies before the start, 10. The service opens all the same, with no tournament.
    config.schedule = write("s.json", R"({"tournaments":[{"id":4,"start":10,"end":5,"leagues":[1]}]})");
    open();
    EXPECT_TRUE(service->tournaments().current(now, 10).empty());
    service.reset();
    write("s.json", R"({"tournaments":[{"id":4,"start":10,"end":"now+10","leagues":[1]}]})");
    // A refused schedule does not mark the storage as having had one, or the mended file would be
    // ignored.
    open();
    EXPECT_TRUE(service->tournaments().get(4)) << "mended, it goes in";
}

TEST_F(ScheduleInstall, SchedulesThatCannotWorkAreRefusedWithAReason) {
    std::vector<std::pair<const char*, std::string>> bad = {
        {"not JSON", "{"},
        {"tournaments not a list", R"({"tournaments":{}})"},
        {"a board id among the room boards", R"({"boards":[{"id":1000000}]})"},
        {"a board direction that is neither", R"({"boards":[{"id":5,"direction":"up"}]})"},
        {"a tournament twice", R"({"tournaments":[{"id":1,"start":0,"end":9,"leagues":[1]},{"id":1,"start":0,"end":9,"leagues":[1]}]})"},
        {"a config without a name", R"({"configs":[{"type":"json"}]})"},
        {"an event ending before it starts", R"({"events":[{"id":1,"start":9,"end":3}]})"},
    };
    for (const auto& [what, text] : bad) {
        // Declared inside the loop, so a reason left by one case cannot pass for the next.
        std::string why;
        EXPECT_FALSE(Schedule::fromJson(text, now, &why)) << what;
        EXPECT_FALSE(why.empty()) << what;
    }
}

// The live events a fresh install gets must make a whole schedule for the game: events that
// take turns (the longest tournaments, one per event), daily tournaments (the shortest), and for
// each daily tournament one global tournament per league, all listed together.
TEST_F(ScheduleInstall, TheShippedScheduleMakesAWholeLiveEventSetUpForTheGame) {
    std::string why;
    // Loaded here apart from the service, to have a count to compare with and a reason to print,
    // since the service opens even when its schedule is unusable.
    auto schedule = Schedule::load(shippedSchedule(), Service::systemNow(), &why);
    ASSERT_TRUE(schedule) << why;
    config.schedule = shippedSchedule();
    now = Service::systemNow();
    open();
    Session& s = player('a');
    JsonValue listed = call(s, {{"op", "list_tournaments"}})["tournaments"];
    ASSERT_EQ(listed.size(), schedule->tournaments.size()) << "every tournament runs now";
    std::int64_t longest = 0, shortest = INT64_MAX;
    std::map<std::int64_t, const JsonValue*> byId;
    for (const auto& t : listed) {
        longest = std::max<std::int64_t>(longest, t["roomTimeSpan"]);
        shortest = std::min<std::int64_t>(shortest, t["roomTimeSpan"]);
        // Points into listed, which must stay unchanged while the map is in use.
        byId[t["id"]] = &t;
    }
    // The room time is what tells events from daily tournaments below, so with one length for all
    // of them the checks would mix the two.
    ASSERT_LT(shortest, longest);
    std::set<std::string> events, dailyModes;
    for (const auto& t : listed) {
        const JsonValue& c = t["config"];
        // A tournament without the field counts as active; only the text 0 switches it off.
        bool active = c.value("active", "") != "0";
        if (!active) continue;
        if (t["roomTimeSpan"] == longest) {
            // insert reports false for an id already there, so two of the longest tournaments with
            // one event id fail.
            EXPECT_TRUE(events.insert(c["eventId"].get<std::string>()).second);
        }
        if (t["roomTimeSpan"] != shortest) continue;
        dailyModes.insert(c["gamemode"]);
        auto globals = Strings::split(c["globalTournamentIds"].get<std::string>(), ',');
        ASSERT_EQ(globals.size(), t["leagues"].size()) << "one global tournament per league of " << t["name"];
        for (const auto& g : globals) {
            auto it = byId.find(std::stoll(g));
            ASSERT_NE(it, byId.end()) << "global tournament " << g << " is listed with the daily ones";
            EXPECT_EQ((*it->second)["config"]["eventId"], c["eventId"]);
            EXPECT_FALSE((*it->second)["leagues"].empty());
        }
    }
    EXPECT_EQ(dailyModes, (std::set<std::string>{"horde", "killing_feast", "challenge_rush"}));
    EXPECT_EQ(events, (std::set<std::string>{"1", "2", "3"}));
    EXPECT_TRUE(service->leaderboards().board(100)) << "the best-players board";
}

TEST_F(ScheduleInstall, AStorageOfTheFirstLayoutIsUpgradedWithItsAccounts) {
    {
        // Closed at the end of this scope, before the service opens the same file and finds layout
        // 1 to upgrade.
        Database db(dbPath());
        Schema::migrate(db, 1);
        Store store(db);
        store.registerDevice(std::string(64, 'f'), now);
    }
    open();
    EXPECT_EQ(Schema::version(service->store().database()), Schema::kCurrentVersion);
    auto account = service->store().account(1);
    ASSERT_TRUE(account);
    EXPECT_FALSE(account->isTester);
    EXPECT_TRUE(service->keyValueSets().testersOnly(1, "ZOMBIE_DEBUG_COMMANDS"));
}

} // namespace
} // namespace hm::server::test
