#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Json.h"
#include "server/Friends.h"
#include "server/Inbox.h"
#include "server/KeyValueSets.h"
#include "server/Leaderboards.h"
#include "server/ProfanityFilter.h"
#include "server/ServerConfigs.h"
#include "server/ServiceConfig.h"
#include "server/Session.h"
#include "server/Store.h"
#include "server/Tournaments.h"

namespace hm::server {

class Database;

// The back-end service: every request of the line protocol (server/PROTOCOL.md) from every
// connected session, against one storage file. Transport-agnostic: the TCP server and the
// client library's in-process transport both feed it lines and write back what it returns.
// Single-threaded: one caller at a time.
class Service {
public:
    using Clock = std::function<std::int64_t()>; // seconds since 1970

    // The title of the inbox message that carries one player's result of a tournament room.
    static constexpr const char* kTournamentEndTitle = "control:tournament-end";
    // The notice, not durable, that the service pushes to an account whose social identity another
    // account took over.
    static constexpr const char* kTakeoverTitle = "Internal";
    static constexpr const char* kTakeoverBody = "LoginFromAnotherDevice";
    // Store ids of the key-value command.
    static constexpr std::int32_t kMaxKeyValueStore = 16;
    // Wrong client proofs a connection may give in a row before it has to wait; each further one
    // doubles the wait, up to the longest.
    static constexpr int kFreeProofAttempts = 3;
    static constexpr std::int64_t kLongestProofWaitSeconds = 30;

    // Opens (and creates or upgrades) the storage and, on a fresh one, installs the configured
    // schedule; throws DatabaseError when the storage cannot be used.
    Service(const std::string& storagePath, ServiceConfig config, Clock clock = {});
    ~Service();
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    void open(Session& session);
    void close(Session& session);

    // The reply lines for one request line (usually one). Lines for other sessions land in their
    // outboxes.
    std::vector<std::string> handleLine(Session& session, std::string_view line);
    // Work that waits on the clock: the rooms of ended tournament periods send their results.
    // Runs at most once per second of the service's clock; the transports call it regularly and
    // every request does too.
    void tick();
    // Ends the running rooms of a tournament now and sends their results at once (the developer
    // command "end-rooms" and tests). The number of rooms ended.
    int endTournamentRooms(std::int64_t tournamentId);
    // The same for a parsed request (tests).
    JsonValue handle(Session& session, const JsonValue& request);

    Store& store() { return *store_; }
    Inbox& inbox() { return *inbox_; }
    Friends& friends() { return *friends_; }
    Leaderboards& leaderboards() { return *boards_; }
    Tournaments& tournaments() { return *tournaments_; }
    ServerConfigs& serverConfigs() { return *configs_; }
    KeyValueSets& keyValueSets() { return *kv_; }
    const ServiceConfig& config() const { return config_; }
    std::int64_t now() const { return clock_(); }
    static std::int64_t systemNow();

    // -1, 0 or 1 as a < b, a == b, a > b for dotted versions ("0.10.2" > "0.9"): numeric parts
    // compare as numbers, others as text, a missing part counts as 0.
    static int compareVersions(std::string_view a, std::string_view b);
    // The account as others may see it, and with everything for its owner.
    JsonValue playerJson(const AccountRow& account, bool forOwner);

private:
    using Handler = JsonValue (Service::*)(Session&, std::uint32_t, const JsonValue&);

    JsonValue opHello(Session&, std::uint32_t, const JsonValue&);
    JsonValue opAuth(Session&, std::uint32_t, const JsonValue&);
    JsonValue opRegister(Session&, std::uint32_t, const JsonValue&);
    JsonValue opCheckIn(Session&, std::uint32_t, const JsonValue&);
    JsonValue opCheckOut(Session&, std::uint32_t, const JsonValue&);
    JsonValue opPing(Session&, std::uint32_t, const JsonValue&);
    JsonValue opEcho(Session&, std::uint32_t, const JsonValue&);
    JsonValue opProfanityCheck(Session&, std::uint32_t, const JsonValue&);
    JsonValue opSetName(Session&, std::uint32_t, const JsonValue&);
    JsonValue opSetState(Session&, std::uint32_t, const JsonValue&);
    JsonValue opSetCustomData(Session&, std::uint32_t, const JsonValue&);
    JsonValue opGetCustomData(Session&, std::uint32_t, const JsonValue&);
    JsonValue opSendPackage(Session&, std::uint32_t, const JsonValue&);
    JsonValue opGetPackages(Session&, std::uint32_t, const JsonValue&);
    std::optional<JsonValue> readAccountTargets(std::uint32_t id, const JsonValue& req, std::vector<std::int64_t>& ids);
    JsonValue opGetPlayerData(Session&, std::uint32_t, const JsonValue&);
    JsonValue opGetNetworks(Session&, std::uint32_t, const JsonValue&);
    JsonValue opAddNetwork(Session&, std::uint32_t, const JsonValue&);
    JsonValue opRemoveNetwork(Session&, std::uint32_t, const JsonValue&);
    // Messages and friends (ServiceSocial.cpp).
    JsonValue opGetMessages(Session&, std::uint32_t, const JsonValue&);
    JsonValue opDeleteMessages(Session&, std::uint32_t, const JsonValue&);
    JsonValue opSendMessages(Session&, std::uint32_t, const JsonValue&);
    JsonValue opSendMessagesToFriends(Session&, std::uint32_t, const JsonValue&);
    JsonValue opAddFriends(Session&, std::uint32_t, const JsonValue&);
    JsonValue opGetFriends(Session&, std::uint32_t, const JsonValue&);
    JsonValue opRemoveFriends(Session&, std::uint32_t, const JsonValue&);
    // Scores and tournaments (ServiceScores.cpp).
    JsonValue opSubmitScores(Session&, std::uint32_t, const JsonValue&);
    JsonValue opGetScores(Session&, std::uint32_t, const JsonValue&);
    JsonValue opGetTournament(Session&, std::uint32_t, const JsonValue&);
    JsonValue opListTournaments(Session&, std::uint32_t, const JsonValue&);
    JsonValue opListFutureTournaments(Session&, std::uint32_t, const JsonValue&);
    JsonValue opGetPlayerTournaments(Session&, std::uint32_t, const JsonValue&);
    JsonValue opJoinTournament(Session&, std::uint32_t, const JsonValue&);
    // Configs, events and the key-value command (ServiceKeyValue.cpp).
    JsonValue opGetConfigs(Session&, std::uint32_t, const JsonValue&);
    JsonValue opGetEvents(Session&, std::uint32_t, const JsonValue&);
    JsonValue opKeyValueCommand(Session&, std::uint32_t, const JsonValue&);

    // None when the session may act on its account; otherwise the error reply to send (not
    // checked in, another device holds the account, banned).
    std::optional<JsonValue> checkAccount(Session& session, std::uint32_t id, AccountRow& account);
    std::optional<JsonValue> checkAuthenticated(Session& session, std::uint32_t id);
    std::optional<JsonValue> maintenanceError(std::uint32_t id);
    JsonValue bannedError(std::uint32_t id, std::int64_t accountId, const BanRow& ban);
    bool verifyIdentity(int networkType, const std::string& networkId, const std::string& token);
    JsonValue networksJson(std::int64_t accountId);
    bool isPresent(std::int64_t accountId) const;
    void push(Session& target, const JsonValue& message);
    // To every session checked in to the account.
    void pushToAccount(std::int64_t accountId, const JsonValue& message);
    // Moves the session to another account (0: none) and tells the friends of an account that
    // came online or went offline by it.
    void setSessionAccount(Session& session, std::int64_t accountId);
    void presenceChanged(std::int64_t accountId, bool online);
    void installDefaultSchedule();
    void settleTournaments();
    JsonValue messageJson(const MessageRow& m, bool durable) const;
    JsonValue tournamentJson(const TournamentRow& t, const std::optional<RoomRow>& room);

    ServiceConfig config_;
    Clock clock_;
    std::unique_ptr<Database> db_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<Inbox> inbox_;
    std::unique_ptr<Friends> friends_;
    std::unique_ptr<Leaderboards> boards_;
    std::unique_ptr<Tournaments> tournaments_;
    std::unique_ptr<ServerConfigs> configs_;
    std::unique_ptr<KeyValueSets> kv_;
    std::int64_t lastTick_ = -1;
    ProfanityFilter profanity_;
    std::map<std::string, Handler, std::less<>> handlers_;
    std::map<std::uint64_t, Session*> sessions_;
    std::uint64_t nextSessionId_ = 1;
};

} // namespace hm::server
