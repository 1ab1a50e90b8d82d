#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/liveevents/FakeLeaderboardData.h"
#include "game/liveevents/LeaderboardController.h"
#include "game/liveevents/QUORLeaderboardData.h"
#include "platform/crash/CrashReporter.h"
#include "tests/game/core/LedgerTestSupport.h"

namespace hm::game::test {
namespace {

// Records what reaches the data source and answers at once.
class RecordingData : public ILeaderboardData {
public:
    std::vector<std::string> calls;
    void GetTournaments(TournamentsResponse r) override {
        calls.push_back("GetTournaments");
        if (r) r(true, std::vector<TournamentData>{});
    }
    void GetLeaderboardId(std::int32_t t, BoardIdResponse r) override {
        calls.push_back("GetLeaderboardId " + std::to_string(t));
        if (r) r(true, 5);
    }
    void JoinTournament(std::int32_t t, std::int32_t l, BoardIdResponse r) override {
        calls.push_back("JoinTournament " + std::to_string(t) + " " + std::to_string(l));
        if (r) r(false, -1);
    }
    void SetScore(std::int32_t b, std::int32_t s, GeneralResponse r) override {
        calls.push_back("SetScore " + std::to_string(b) + " " + std::to_string(s));
        if (r) r(true);
    }
    void GetScores(std::int32_t b, std::int32_t f, std::int32_t l, RecordsResponse r) override {
        calls.push_back("GetScores " + std::to_string(b) + " " + std::to_string(f) + " " + std::to_string(l));
        if (r) r(true, std::vector<PlayerRecord>{});
    }
    void GetPlayerScore(std::int32_t b, RecordResponse r) override {
        calls.push_back("GetPlayerScore " + std::to_string(b));
        if (r) r(true, std::nullopt);
    }
};

class LeaderboardService : public LedgerFixture {
protected:
    void SetUp() override {
        LedgerFixture::SetUp();
        platform::CrashReporter::resetForTests();
        LeaderboardController::useFakeData = false;
    }
    void TearDown() override {
        LeaderboardController::useFakeData = false;
        LedgerFixture::TearDown();
    }
    LeaderboardController* makeService() {
        return GameObject::create("LeaderboardController")->addComponent<LeaderboardController>();
    }
    std::shared_ptr<RecordingData> record(LeaderboardController* service) {
        auto data = std::make_shared<RecordingData>();
        service->setData(data);
        return data;
    }
};

TEST_F(LeaderboardService, TheFirstServiceStaysAndALaterCopyRemovesItself) {
    start();
    LeaderboardController* first = makeService();
    ASSERT_EQ(LeaderboardController::Instance(), first);
    ILeaderboardData* data = first->Data();
    EXPECT_NE(dynamic_cast<QUORLeaderboardData*>(data), nullptr) << "the back end unless the switch is on";
    Ref<LeaderboardController> second(makeService());
    stepFrames(1);
    EXPECT_FALSE(second) << "the copy's object is gone";
    EXPECT_EQ(LeaderboardController::Instance(), first);
    EXPECT_EQ(first->Data(), data);
}

TEST_F(LeaderboardService, TheSwitchChoosesTheOfflineData) {
    start();
    LeaderboardController::useFakeData = true;
    LeaderboardController* service = makeService();
    EXPECT_NE(dynamic_cast<FakeLeaderboardData*>(service->Data()), nullptr);
}

TEST_F(LeaderboardService, RequestsPassThroughAndLeaveBreadcrumbs) {
    start();
    LeaderboardController* service = makeService();
    auto data = record(service);
    std::vector<std::string> answers;
    service->JoinTournament(3, 2, [&](bool ok, std::int32_t board) { answers.push_back(std::to_string(ok) + std::to_string(board)); });
    EXPECT_EQ(platform::CrashReporter::keyValue("PlayerJoinedTournament"), "True") << "set whatever the outcome";
    service->setScore(9, 77, [&](bool ok) { answers.push_back(std::to_string(ok)); });
    EXPECT_EQ(platform::CrashReporter::keyValue("PlayerScoreSent"), "True");
    service->getScores(9, 0, 20, nullptr);
    service->getPlayerScore(9, nullptr);
    service->GetLeaderboardId(3, nullptr);
    service->GetTournaments(nullptr);
    EXPECT_EQ(data->calls, (std::vector<std::string>{"JoinTournament 3 2", "SetScore 9 77", "GetScores 9 0 20",
                                                     "GetPlayerScore 9", "GetLeaderboardId 3", "GetTournaments"}));
    EXPECT_EQ(answers, (std::vector<std::string>{"0-1", "1"}));
    const auto lines = platform::CrashReporter::recentLogLines();
    for (const char* crumb : {"LeaderboardController::JoinTournament()", "LeaderboardController::setScore()",
                              "LeaderboardController::getScores()", "LeaderboardController::getPlayerScore()",
                              "LeaderboardController::GetLeaderboardId()", "LeaderboardController::GetTournaments()"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), crumb), lines.end()) << crumb;
}

struct CommandCase {
    const char* line;
    std::vector<std::string> calls;
};

TEST_F(LeaderboardService, TheTournamentCommandsParseTheirArgumentsAsTheHelpSays) {
    start();
    LeaderboardController* service = makeService();
    auto data = record(service);
    const CommandCase cases[] = {
        {"tgetsc 7 0", {"GetPlayerScore 7"}},
        {"tgetsc 7 10 x", {"GetScores 7 10 15"}},
        {"tgetsc x 2 4", {"GetScores -1 2 4"}},
        {"tgetsc", {"GetPlayerScore -1"}},
        {"tsetsc 7 abc", {"SetScore 7 0"}},
        {"tsetsc abc 5", {}},
        {"tsetsc 7", {}},
        {"tjoin 4 2", {"JoinTournament 4 2"}},
        {"tjoin 4 b", {}},
        {"tgetboard 12", {"GetLeaderboardId 12"}},
        {"tgetboard twelve", {}},
        {"tlist", {"GetTournaments"}},
    };
    for (const CommandCase& c : cases) {
        data->calls.clear();
        ConsoleCommandManager::CallConsoleCommand(c.line);
        EXPECT_EQ(data->calls, c.calls) << c.line;
    }
}

TEST_F(LeaderboardService, ClearingMessagesRemovesAllOrOneTournamentsAndSaves) {
    start();
    makeService();
    auto message = [](int tid) {
        QUORManager::TournamentEndMessage m;
        m.tid = tid;
        return m;
    };
    gd->AddTournamentEndMessage(message(0));
    gd->AddTournamentEndMessage(message(5));
    stepFrames(1);
    ConsoleCommandManager::CallConsoleCommand("tclrmsg x");
    EXPECT_TRUE(gd->isSavePending());
    ASSERT_EQ(gd->GetTournamentEndMessages().size(), 1u) << "x reads as tournament 0";
    EXPECT_EQ(gd->GetTournamentEndMessages()[0].tid, 5);
    stepFrames(1);
    ConsoleCommandManager::CallConsoleCommand("tclrmsg");
    EXPECT_TRUE(gd->GetTournamentEndMessages().empty());
    EXPECT_TRUE(gd->isSavePending());
}

} // namespace
} // namespace hm::game::test
