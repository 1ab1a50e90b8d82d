/*
 * Provides the base fixture for tests that talk to a service without a network. SetUp makes an
 * empty directory and opens the service in it; tests then take sessions, send numbered requests
 * and read what was pushed. The service reads its time through a callback on now, so assigning
 * that field moves its clock. Derived fixtures change config before calling SetUp, or reset the
 * service and open it again.
 */
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "server/Crypto.h"
#include "server/Database.h"
#include "server/Protocol.h"
#include "server/Schedule.h"
#include "server/Service.h"

namespace hm::server::test {

// A service on a private storage file with a clock the test sets, and sessions the test drives
// request by request.
class ServiceHarness : public ::testing::Test {
protected:
    static constexpr std::int64_t kStart = 1700000000;

    void SetUp() override {
        // The process id keeps parallel test processes apart, the counter keeps the tests of one
        // process apart.
        static std::atomic<int> counter{0};
        dir = std::filesystem::temp_directory_path() /
              ("hm-families-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids are reused, so a directory left by an aborted run could otherwise bring old
        // data into this test.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        open();
    }
    void TearDown() override {
        sessions.clear();
        service.reset();
        std::filesystem::remove_all(dir);
    }
    // The new service is constructed before the old one is released, so reset service first if two
    // must not share the file.
    void open() { service = std::make_unique<Service>(dbPath(), config, [this] { return now; }); }
    std::string dbPath() const { return (dir / "service.sqlite").string(); }

    // The reference stays valid as more sessions are added, because each is allocated separately;
    // sessions.clear() ends it.
    Session& session() {
        sessions.push_back(std::make_unique<Session>());
        service->open(*sessions.back());
        return *sessions.back();
    }
    JsonValue call(Session& s, JsonValue request) {
        request["id"] = nextId++;
        return service->handle(s, request);
    }
    // A new device (one per name) checked in to its own new account; the session.
    Session& player(char name) {
        Session& s = session();
        call(s, {{"op", "hello"}, {"protocol", 1}, {"app", 13}, {"gameVersion", "0.1.0"}, {"locale", "en-US"},
                 {"nonce", "00112233445566778899aabbccddeeff"}});
        // Hashing the name yields 64 hex digits, a valid secret. No proof is sent, so this suits
        // configurations without cipher keys; with them, auth would be refused.
        JsonValue a = call(s, {{"op", "auth"}, {"device", Crypto::sha256Hex(std::string(1, name))}});
        EXPECT_TRUE(a.value("ok", false)) << Json::dump(a);
        if (!a.value("registered", false)) call(s, {{"op", "register"}});
        JsonValue c = call(s, {{"op", "check_in"}});
        EXPECT_TRUE(c.value("ok", false)) << Json::dump(c);
        return s;
    }
    // The pushed lines a session has been sent, parsed, and forgotten.
    std::vector<JsonValue> pushes(Session& s) {
        std::vector<JsonValue> out;
        while (!s.outbox.empty()) {
            out.push_back(Json::parse(s.outbox.front()).value_or(JsonValue()));
            s.outbox.pop_front();
        }
        return out;
    }
    // A tournament from its schedule form (server/Schedule.h), stored as the operator would.
    TournamentRow tournament(const JsonValue& spec) {
        std::string why;
        auto t = Schedule::tournamentFromJson(spec, now, &why);
        EXPECT_TRUE(t) << why;
        // EXPECT_TRUE records the failure but does not stop, so the empty optional must not be
        // dereferenced.
        if (!t) return {};
        Transaction tx(service->store().database());
        service->tournaments().put(*t);
        tx.commit();
        return *t;
    }
    void board(std::int64_t id, BoardDirection direction = BoardDirection::Descending) {
        // A failed ASSERT leaves only this method; the calling test carries on.
        ASSERT_TRUE(service->leaderboards().create(id, direction, now));
    }
    // An empty string means that the reply carries no error.
    static std::string error(const JsonValue& reply) { return reply.value("error", ""); }
    static bool ok(const JsonValue& reply) { return reply.value("ok", false); }

    std::filesystem::path dir;
    ServiceConfig config;
    std::int64_t now = kStart;
    std::unique_ptr<Service> service;
    std::deque<std::unique_ptr<Session>> sessions;
    std::uint32_t nextId = 1;
};

} // namespace hm::server::test
