#include "tests/server/ServiceTestSupport.h"

namespace hm::server::test {
namespace {

using P = Protocol;

class KeyValue : public ServiceHarness {
protected:
    JsonValue kv(Session& s, const std::string& command, const std::string& key, std::vector<std::string> args = {},
                 std::int64_t store = 1) {
        return call(s, {{"op", "kv_command"}, {"store", store}, {"command", command}, {"key", key}, {"args", args}});
    }
    static std::vector<std::string> strings(const JsonValue& reply) {
        std::vector<std::string> out;
        for (const auto& s : reply["strings"]) out.push_back(s);
        return out;
    }
};

TEST_F(KeyValue, SetCommandsAnswerAsTheStoreLanguageDoes) {
    Session& a = player('a');
    ASSERT_TRUE(service->store().setTester(a.accountId, true)); // removing is a tester's business
    struct Step {
        std::string command;
        std::vector<std::string> args;
        std::vector<std::string> answer;
    };
    std::vector<Step> steps = {
        {"SADD", {"menu.play", "menu.shop", "menu.play"}, {"2"}},
        {"sadd", {"menu.shop", "hud.ammo"}, {"1"}},
        {"SMEMBERS", {}, {"hud.ammo", "menu.play", "menu.shop"}},
        {"SISMEMBER", {"menu.shop"}, {"1"}},
        {"SISMEMBER", {"menu.nothing"}, {"0"}},
        {"SCARD", {}, {"3"}},
        {"SREM", {"menu.shop", "menu.nothing"}, {"1"}},
        {"DEL", {}, {"1"}},
        {"SMEMBERS", {}, {}},
        {"DEL", {}, {"0"}},
    };
    for (const auto& s : steps) {
        JsonValue r = kv(a, s.command, "LOCKIT_IDS", s.args);
        ASSERT_TRUE(ok(r)) << s.command << ": " << Json::dump(r);
        EXPECT_EQ(r["errorCode"], P::kKvOk);
        EXPECT_EQ(strings(r), s.answer) << s.command;
    }
    EXPECT_TRUE(strings(kv(a, "SMEMBERS", "LOCKIT_IDS", {}, 2)).empty()) << "stores are separate";
}

TEST_F(KeyValue, MistakesComeBackWithTheirErrorCode) {
    Session& a = player('a');
    struct Case {
        const char* what;
        JsonValue reply;
        int code;
    };
    std::vector<Case> cases = {
        {"unknown command", kv(a, "FLUSHALL", "k"), P::kKvUnknownCommand},
        {"SADD without members", kv(a, "SADD", "k"), P::kKvWrongArguments},
        {"SISMEMBER with two", kv(a, "SISMEMBER", "k", {"x", "y"}), P::kKvWrongArguments},
        {"SMEMBERS with an argument", kv(a, "SMEMBERS", "k", {"x"}), P::kKvWrongArguments},
        {"empty key", kv(a, "SMEMBERS", ""), P::kKvWrongArguments},
        {"member too long", kv(a, "SADD", "k", {std::string(P::kMaxMemberBytes + 1, 'm')}), P::kKvTooLarge},
        {"store 0", kv(a, "SMEMBERS", "k", {}, 0), P::kKvUnknownStore},
        {"store 17", kv(a, "SMEMBERS", "k", {}, 17), P::kKvUnknownStore},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(ok(c.reply)) << c.what;
        EXPECT_EQ(c.reply.value("errorCode", -99), c.code) << c.what;
    }
}

TEST_F(KeyValue, TheDeveloperToolsSetIsWritableByTestersOnlyAndReadableByAll) {
    Session& tester = player('t');
    Session& plain = player('p');
    ASSERT_TRUE(service->store().setTester(tester.accountId, true));
    ASSERT_TRUE(ok(kv(tester, "SADD", "ZOMBIE_DEBUG_COMMANDS", {"addcoins 500"})));
    for (const char* command : {"SADD", "SREM", "DEL"}) {
        std::vector<std::string> args;
        if (std::string(command) != "DEL") args = {"addcoins 500"};
        JsonValue r = kv(plain, command, "ZOMBIE_DEBUG_COMMANDS", args);
        EXPECT_EQ(error(r), P::kErrForbidden) << command;
        EXPECT_EQ(r["errorCode"], P::kKvForbidden) << command;
    }
    EXPECT_EQ(strings(kv(plain, "SMEMBERS", "ZOMBIE_DEBUG_COMMANDS")), (std::vector<std::string>{"addcoins 500"}));
    EXPECT_TRUE(ok(kv(plain, "SADD", "ZOMBIE_DEBUG_COMMANDS", {"x"}, 2))) << "the rule names its store";

    service->keyValueSets().setTestersOnly(1, "ZOMBIE_DEBUG_COMMANDS", false);
    EXPECT_TRUE(ok(kv(plain, "SADD", "ZOMBIE_DEBUG_COMMANDS", {"addcoins 1"})));
}

TEST_F(KeyValue, PlayersAddToAndReadTheSharedSetsButOnlyTestersTakeFromThem) {
    Session& tester = player('t');
    Session& plain = player('p');
    ASSERT_TRUE(service->store().setTester(tester.accountId, true));
    ASSERT_TRUE(ok(kv(plain, "SADD", "LOCKIT_IDS", {"menu.play", "menu.shop"})));
    for (const auto& [command, args] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"SREM", {"menu.play"}}, {"srem", {"menu.shop"}}, {"DEL", {}}, {"del", {}}}) {
        JsonValue r = kv(plain, command, "LOCKIT_IDS", args);
        EXPECT_EQ(error(r), P::kErrForbidden) << command;
        EXPECT_EQ(r["errorCode"], P::kKvForbidden) << command;
    }
    EXPECT_EQ(strings(kv(plain, "SMEMBERS", "LOCKIT_IDS")), (std::vector<std::string>{"menu.play", "menu.shop"}))
        << "another player's wipe took nothing";
    EXPECT_EQ(strings(kv(plain, "SCARD", "LOCKIT_IDS")), (std::vector<std::string>{"2"}));
    EXPECT_EQ(strings(kv(tester, "SREM", "LOCKIT_IDS", {"menu.play"})), (std::vector<std::string>{"1"}));
    EXPECT_EQ(strings(kv(tester, "DEL", "LOCKIT_IDS")), (std::vector<std::string>{"1"}));
}

TEST_F(KeyValue, ASetStopsGrowingAtItsLimitWithoutTakingPartOfTheCommand) {
    Session& a = player('a');
    std::vector<std::string> batch;
    for (std::size_t i = 0; i < P::kMaxCommandArguments; ++i) batch.push_back("id" + std::to_string(i));
    for (std::size_t round = 0; round < P::kMaxSetMembers / P::kMaxCommandArguments; ++round) {
        for (auto& m : batch) m += "x";
        ASSERT_TRUE(ok(kv(a, "SADD", "big", batch)));
    }
    JsonValue over = kv(a, "SADD", "big", {"one", "two"});
    EXPECT_EQ(over["errorCode"], P::kKvTooLarge);
    EXPECT_EQ(strings(kv(a, "SCARD", "big")), (std::vector<std::string>{std::to_string(P::kMaxSetMembers)}));
    EXPECT_EQ(strings(kv(a, "SISMEMBER", "big", {"one"})), (std::vector<std::string>{"0"}));
}

TEST_F(KeyValue, ASetNeverGrowsPastWhatOneReplyCanList) {
    Session& a = player('a');
    // Long members of characters a listing writes six bytes for each.
    const std::string escaped(P::kMaxMemberBytes - 4, '\x01');
    std::size_t added = 0;
    JsonValue r;
    for (std::size_t i = 0; i < P::kMaxSetMembers; i += 10) {
        std::vector<std::string> batch;
        for (std::size_t j = i; j < i + 10; ++j) batch.push_back(std::to_string(j) + escaped);
        r = kv(a, "SADD", "LOCKIT_IDS", batch);
        if (!ok(r)) break;
        added += batch.size();
    }
    EXPECT_EQ(r.value("errorCode", -1), P::kKvTooLarge);
    EXPECT_GT(added, 0u);
    EXPECT_LT(added, P::kMaxSetMembers) << "the listing's size stops it before the member count does";
    JsonValue listing = kv(a, "SMEMBERS", "LOCKIT_IDS");
    EXPECT_EQ(strings(listing).size(), added);
    EXPECT_LE(Json::dump(listing).size(), P::kMaxLineBytes) << "the listing still fits one reply line";
}

} // namespace
} // namespace hm::server::test
