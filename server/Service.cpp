/*
 * Answers JSON request lines from game clients and keeps track of which connection is playing
 * which account. A line enters at handleLine, is checked and parsed there, and goes to handle,
 * which finds the operation in a table and calls its method. A session climbs through stages that
 * the methods test for: hello, auth, register for an unknown device, then check_in, which gives it
 * an account. The table of open sessions is shared state: presence and pushed messages are worked
 * out from it, and pushes are queued in a session's outbox rather than returned. Requests also
 * drive the clock work, since handle calls tick, which settles finished tournament rooms.
 */
#include "server/Service.h"

#include <algorithm>
#include <chrono>
#include <set>

#include "engine/app/Debug.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"
#include "server/Crypto.h"
#include "server/Database.h"
#include "server/IdentityToken.h"
#include "server/Protocol.h"
#include "server/Schedule.h"
#include "server/Schema.h"
#include "server/ServiceHelpers.h"

namespace hm::server {
namespace {

using P = Protocol;
using service_detail::optionalText;
using service_detail::readIds;
using service_detail::withError;

// "en-US" -> ("US", "en"); "de" -> ("", "de").
std::pair<std::string, std::string> splitLocale(std::string_view locale) {
    // Splits at the first separator only, so "zh-Hant-TW" gives language "zh" and the rest
    // "HANT-TW", which the length limit below then empties. Without a separator the whole text is
    // the language.
    std::size_t sep = locale.find_first_of("-_");
    std::string language = Strings::toLower(locale.substr(0, sep));
    std::string country = sep == std::string_view::npos ? std::string() : Strings::toUpper(locale.substr(sep + 1));
    // A part that is too long or holds anything but letters becomes empty instead of failing the
    // request: "es-419" keeps "es" and loses the country. The cast matters because std::isalpha is
    // undefined for negative char values.
    auto clean = [](std::string& s, std::size_t max) {
        if (s.size() > max || !std::all_of(s.begin(), s.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
            s.clear();
    };
    clean(language, 3);
    clean(country, 3);
    // Country comes first, against the order in the locale text; opCheckIn unpacks the pair in
    // this order.
    return {country, language};
}

} // namespace

std::int64_t Service::systemNow() {
    // Whole seconds since the system clock's epoch, the unit in which the waits and timestamps
    // here are counted.
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// An empty clock falls back to the system time, so a caller can supply its own time source. The
// word list is read from config_, because the parameter has already been moved from by then.
Service::Service(const std::string& storagePath, ServiceConfig config, Clock clock)
    : config_(std::move(config)), clock_(clock ? std::move(clock) : Clock(&Service::systemNow)),
      profanity_(config_.profanityWords) {
    db_ = std::make_unique<Database>(storagePath);
    // The tables must be up to date before the stores below start to use them.
    Schema::migrate(*db_);
    store_ = std::make_unique<Store>(*db_);
    inbox_ = std::make_unique<Inbox>(*db_);
    friends_ = std::make_unique<Friends>(*db_);
    boards_ = std::make_unique<Leaderboards>(*db_);
    // Tournaments work on the same Leaderboards object as the service, so boards_ has to exist
    // first.
    tournaments_ = std::make_unique<Tournaments>(*db_, *boards_);
    configs_ = std::make_unique<ServerConfigs>(*db_);
    kv_ = std::make_unique<KeyValueSets>(*db_);
    // Needs store_ for its installed mark, so it can't move above the stores.
    installDefaultSchedule();
    // Maps the wire name of an operation to its method. A new operation needs an entry here or
    // handle answers that it is unknown. Two names may share one method, as set_scores and
    // add_scores do; the method then has to tell them apart from the request itself.
    handlers_ = {
        {"hello", &Service::opHello},
        {"auth", &Service::opAuth},
        {"register", &Service::opRegister},
        {"check_in", &Service::opCheckIn},
        {"check_out", &Service::opCheckOut},
        {"ping", &Service::opPing},
        {"echo", &Service::opEcho},
        {"profanity_check", &Service::opProfanityCheck},
        {"set_name", &Service::opSetName},
        {"set_state", &Service::opSetState},
        {"set_custom_data", &Service::opSetCustomData},
        {"get_custom_data", &Service::opGetCustomData},
        {"send_package", &Service::opSendPackage},
        {"get_packages", &Service::opGetPackages},
        {"get_player_data", &Service::opGetPlayerData},
        {"get_networks", &Service::opGetNetworks},
        {"add_network", &Service::opAddNetwork},
        {"remove_network", &Service::opRemoveNetwork},
        {"get_messages", &Service::opGetMessages},
        {"delete_messages", &Service::opDeleteMessages},
        {"send_messages", &Service::opSendMessages},
        {"send_messages_to_friends", &Service::opSendMessagesToFriends},
        {"add_friends", &Service::opAddFriends},
        {"get_friends", &Service::opGetFriends},
        {"remove_friends", &Service::opRemoveFriends},
        {"set_scores", &Service::opSubmitScores},
        {"add_scores", &Service::opSubmitScores},
        {"get_scores", &Service::opGetScores},
        {"get_tournament", &Service::opGetTournament},
        {"list_tournaments", &Service::opListTournaments},
        {"list_future_tournaments", &Service::opListFutureTournaments},
        {"get_player_tournaments", &Service::opGetPlayerTournaments},
        {"join_tournament", &Service::opJoinTournament},
        {"get_configs", &Service::opGetConfigs},
        {"get_events", &Service::opGetEvents},
        {"kv_command", &Service::opKeyValueCommand},
    };
}

Service::~Service() = default;

// Keeps a plain pointer to the caller's session, so the object must stay alive and in place until
// close is called for it. The id given here is the key that close erases by.
void Service::open(Session& session) {
    session.id = nextSessionId_++;
    sessions_[session.id] = &session;
}

void Service::close(Session& session) {
    try {
        // Leaving the account comes before the erase, so friends hear that the player went offline
        // if this was the account's last session here.
        setSessionAccount(session, 0);
    } catch (const std::exception& e) {
        Debug::logError(std::string("back-end service: telling friends of a closed session failed: ") + e.what());
        // The failure may have come while friends were being told. Clearing the account directly
        // keeps the session from counting as present, and the erase below still happens, so no
        // dangling pointer is left in the table.
        session.accountId = 0;
    }
    sessions_.erase(session.id);
}

// Puts the configured tournaments and boards into the database once per database, not once per
// start: a stored mark records that it was done. With no schedule configured it does nothing.
void Service::installDefaultSchedule() {
    if (config_.schedule.empty()) return;
    const char* kInstalled = "schedule.installed";
    // A cheap first look that spares loading the schedule on later starts. It doesn't settle the
    // matter, which is why the mark is read again inside the transaction.
    if (store_->serviceValue(kInstalled)) return;
    std::string error;
    auto schedule = Schedule::load(config_.schedule, now(), &error);
    if (!schedule) {
        // Not marked as installed: the next start tries again once the file is mended.
        Debug::logError("back-end service: the default schedule was not installed: " + error);
        return;
    }
    // Another service on the same file may be doing the same right now: one of them does it,
    // and the mark lands with the schedule or not at all.
    Transaction tx(*db_);
    // Another service may have installed the schedule between the first look and the start of this
    // transaction. Leaving here writes nothing.
    if (store_->serviceValue(kInstalled)) return;
    schedule->write(*db_, now());
    store_->setServiceValue(kInstalled, "1");
    tx.commit();
    Debug::log("back-end service: installed the default schedule " + config_.schedule + " (" +
               std::to_string(schedule->tournaments.size()) + " tournaments, " + std::to_string(schedule->boards.size()) +
               " boards)");
}

// Runs the timed work at most once per clock second, however many requests arrive. Ten requests
// within one second cause one settling pass.
void Service::tick() {
    std::int64_t t = now();
    if (t == lastTick_) return;
    // Set before the work, so a failing pass is not repeated by each request of the same second;
    // the next try comes when the clock has moved on.
    lastTick_ = t;
    try {
        settleTournaments();
    } catch (const std::exception& e) {
        Debug::logError(std::string("back-end service: sending tournament results failed: ") + e.what());
    }
}

// Ends the running rooms of a tournament ahead of time and returns how many were ended. Zero means
// there was nothing to end, and then no settling is started.
int Service::endTournamentRooms(std::int64_t tournamentId) {
    int ended = 0;
    {
        // This scope closes before settleTournaments runs, because that method opens transactions
        // of its own. The ended rooms are committed by then, so a failure while sending results
        // can't bring them back.
        Transaction tx(*db_);
        ended = tournaments_->endRunningRooms(tournamentId, now());
        tx.commit();
    }
    if (ended > 0) {
        Debug::log("back-end service: ended " + std::to_string(ended) + " rooms of tournament " +
                   std::to_string(tournamentId) + " now");
        try {
            settleTournaments();
        } catch (const std::exception& e) {
            // Only logged: the rooms have ended all the same, so the count is still returned, and
            // tick calls settleTournaments again later.
            Debug::logError(std::string("back-end service: sending tournament results failed: ") + e.what());
        }
    }
    return ended;
}

// Sends the players of finished rooms their results. For each room, the settled mark and the inbox
// messages are committed together, and only then are the messages pushed to connected sessions. A
// failure in one room leaves the rooms before it settled.
void Service::settleTournaments() {
    // Bounds the work done inside one request: 20 rounds of up to 50 rooms, so at most 1000 rooms
    // per call. What remains waits for a later call.
    for (int round = 0; round < 20; ++round) {
        auto due = tournaments_->roomsDue(now(), 50);
        if (due.empty()) return;
        for (const auto& room : due) {
            // Collected outside the transaction so that the pushes can wait for the commit. If
            // something throws before it, no client has been told of a message that was never
            // stored.
            std::vector<std::pair<std::int64_t, JsonValue>> sent;
            {
                Transaction tx(*db_);
                // Claims the room before anything is written, so two services on one database
                // don't both send its results. Skipping on leaves this transaction uncommitted.
                if (!tournaments_->markSettled(room.roomId)) continue; // another service sent them
                auto t = tournaments_->get(room.tournamentId);
                auto board = boards_->board(room.boardId);
                // If the tournament or its board is gone, no results can be built, yet the commit
                // below still marks the room as settled, so it doesn't come back as due in every
                // pass.
                if (t && board) {
                    std::string gamemode = t->configValue("gamemode").value_or("");
                    // The mode as a bare word, the way clients read it elsewhere.
                    while (!gamemode.empty() && (gamemode.front() == '"' || gamemode.front() == '\\')) gamemode.erase(0, 1);
                    while (!gamemode.empty() && (gamemode.back() == '"' || gamemode.back() == '\\')) gamemode.pop_back();
                    // Walks the whole board from the first entry to its size, and so reads every
                    // score, not just a top few.
                    for (const auto& e : boards_->range(*board, 0, boards_->size(board->boardId))) {
                        // The board can hold entries of accounts that are not members of this
                        // room; those get no result message.
                        if (!tournaments_->isMember(room.roomId, e.accountId)) continue;
                        JsonValue body = JsonValue::object();
                        body["tid"] = t->id;
                        body["n"] = t->name;
                        body["lid"] = room.leagueId;
                        body["sv"] = e.value;
                        body["bp"] = e.position;
                        body["ret"] = t->rewardExpiration;
                        body["tcfg"] = JsonValue::object();
                        body["tcfg"]["gamemode"] = gamemode;
                        std::string text = Json::dump(body);
                        // Built with id 0 because the real id is only known once the inbox has
                        // stored the message. The next line fills it in, so the pushed copy and
                        // the stored one carry the same id.
                        MessageRow m{0, e.accountId, 0, kTournamentEndTitle, text, now()};
                        m.messageId = inbox_->add(e.accountId, 0, kTournamentEndTitle, text, now());
                        sent.emplace_back(e.accountId, messageJson(m, true));
                    }
                }
                tx.commit();
            }
            // A player who isn't connected here gets no push but still has the message in the
            // inbox.
            for (auto& [account, message] : sent) {
                JsonValue p = JsonValue::object();
                p["push"] = "message";
                p["message"] = std::move(message);
                pushToAccount(account, p);
            }
        }
    }
}

int Service::compareVersions(std::string_view a, std::string_view b) {
    auto pa = Strings::split(a, '.');
    auto pb = Strings::split(b, '.');
    std::size_t n = std::max(pa.size(), pb.size());
    for (std::size_t i = 0; i < n; ++i) {
        std::string x = i < pa.size() ? Strings::trim(pa[i]) : "0";
        std::string y = i < pb.size() ? Strings::trim(pb[i]) : "0";
        auto digit = [](char c) { return c >= '0' && c <= '9'; };
        bool xn = !x.empty() && std::all_of(x.begin(), x.end(), digit);
        bool yn = !y.empty() && std::all_of(y.begin(), y.end(), digit);
        if (xn && yn) {
            // Compare as numbers without overflow: strip leading zeros, then longer is larger.
            x.erase(0, std::min(x.find_first_not_of('0'), x.size()));
            // A part of zeros only has no other digit to find; std::min turns npos into the full
            // length and the part becomes empty. Thus 0 and 00 are equal, and both are shorter
            // than 1. With equal lengths, the text comparison below gives the numeric order.
            y.erase(0, std::min(y.find_first_not_of('0'), y.size()));
            if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
        }
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

// Turns one request line into its reply lines. Each path gives exactly one reply; pushed messages
// don't travel this way but through the session's outbox.
std::vector<std::string> Service::handleLine(Session& session, std::string_view line) {
    if (line.size() > P::kMaxLineBytes) {
        // Only a request to close: the owner of the connection has to act on it, after sending the
        // reply.
        session.closeRequested = true;
        return {Json::dump(withError(0, P::kErrTooLarge, "request line is longer than the protocol allows"))};
    }
    // Depth is checked on the raw text before parsing, so the parser is never handed a line that
    // nests deeper than the limit.
    bool tooDeep = !P::nestingWithin(line, P::kMaxNestingDepth);
    auto parsed = tooDeep ? std::nullopt : Json::parse(line);
    if (!parsed || !parsed->is_object()) {
        // The limiter thins out log lines for a client that keeps sending bad input, and reports
        // how many it held back. The client gets its error reply whether or not a line is logged.
        std::uint64_t heldBack = 0;
        if (session.badLineLog.allow(now(), &heldBack))
            Debug::logWarning("back-end service: session " + std::to_string(session.id) + " sent a line that " +
                              (tooDeep ? "nests too deep" : "is not a JSON object") +
                              (heldBack ? " (" + std::to_string(heldBack) + " more such lines not logged)" : ""));
        // No request id could be read, so the reply carries 0.
        return {Json::dump(withError(0, P::kErrBadRequest,
                                     tooDeep ? "a request nests deeper than " + std::to_string(P::kMaxNestingDepth) + " levels"
                                             : "a request is one JSON object"))};
    }
    return {Json::dump(handle(session, *parsed))};
}

// Checks the envelope, then runs the operation. An unknown operation is refused before the hello
// check, so a client that hasn't said hello learns that the name is wrong.
JsonValue Service::handle(Session& session, const JsonValue& request) {
    auto id = P::readUInt32(request, "id");
    auto op = P::readString(request, "op");
    // If only the op is missing, the reply still carries the request's own id, so the client can
    // match it.
    if (!id || !op) return withError(id.value_or(0), P::kErrBadRequest, "a request needs a numeric id and an op");
    auto it = handlers_.find(*op);
    if (it == handlers_.end()) return withError(*id, P::kErrUnknownOp, "unknown operation");
    if (*op != "hello" && !session.helloDone) return withError(*id, P::kErrNotAuthenticated, "hello first");
    // Comes before the handler so that rooms due by now are settled before the request reads any
    // data. tick catches failures in settling itself, so they don't fail this request.
    tick();
    try {
        // Handlers may throw, for instance from the database. The text of the exception goes to
        // the log, while the client gets a general error and the session stays open.
        return (this->*(it->second))(session, *id, request);
    } catch (const std::exception& e) {
        Debug::logError("back-end service: " + *op + " failed: " + e.what());
        return withError(*id, P::kErrInternal, "the service could not complete the request");
    }
}

// Gives the error reply while maintenance is on, and nothing otherwise. The state is read from the
// store at each call, so switching it takes effect without a restart. The current time goes along
// with the end time, so a client can work out the remaining wait without relying on its own clock.
std::optional<JsonValue> Service::maintenanceError(std::uint32_t id) {
    MaintenanceState m = store_->maintenance();
    if (!m.enabled) return std::nullopt;
    JsonValue r = withError(id, P::kErrMaintenance, "the service is in maintenance");
    r["maintenanceMessage"] = m.message;
    r["endTime"] = m.endTime;
    r["actualTime"] = now();
    return r;
}

std::optional<JsonValue> Service::checkAuthenticated(Session& session, std::uint32_t id) {
    if (!session.authenticated) return withError(id, P::kErrNotAuthenticated, "authenticate first");
    return std::nullopt;
}

JsonValue Service::bannedError(std::uint32_t id, std::int64_t accountId, const BanRow& ban) {
    JsonValue r = withError(id, P::kErrBanned, "this account is banned");
    r["reasonName"] = ban.reasonName;
    r["reasonText"] = ban.reasonText;
    r["reasonOther"] = ban.reasonOther;
    r["accountId"] = accountId;
    return r;
}

// The gate for operations that need an account. It reads the account afresh instead of trusting
// the session, because a ban or a check-in elsewhere may have happened since the last request. The
// caller's account is filled only on success; on a lost account the session is also checked out,
// so the client has to check in again.
std::optional<JsonValue> Service::checkAccount(Session& session, std::uint32_t id, AccountRow& account) {
    if (auto e = checkAuthenticated(session, id)) return e;
    if (session.accountId == 0) return withError(id, P::kErrNotCheckedIn, "check in first");
    auto row = store_->account(session.accountId);
    if (!row) {
        setSessionAccount(session, 0);
        return withError(id, P::kErrNotCheckedIn, "the account no longer exists");
    }
    // An account without an active device counts as device 0, which doesn't match a checked-in
    // session, since opCheckIn demands a registered device. The reply's deviceId is then 0.
    if (row->activeDeviceId.value_or(0) != session.deviceId) {
        // Another device checked in to this account since; this one has lost it.
        std::int64_t other = row->activeDeviceId.value_or(0);
        setSessionAccount(session, 0);
        JsonValue r = withError(id, P::kErrOtherDevice, "the account was checked in from another device");
        r["deviceId"] = other;
        return r;
    }
    // The row is a copy, so its account id can still be used after the session has let go of the
    // account.
    if (auto ban = store_->ban(row->accountId)) {
        setSessionAccount(session, 0);
        return bannedError(id, row->accountId, *ban);
    }
    account = std::move(*row);
    return std::nullopt;
}

// Tells whether a token proves this network identity at this moment. The type and id the client
// claims are passed to the check along with the token. A network type with no secret configured is
// refused rather than accepted unproven.
bool Service::verifyIdentity(int networkType, const std::string& networkId, const std::string& token) {
    auto secret = config_.identitySecrets.find(networkType);
    if (secret == config_.identitySecrets.end()) {
        Debug::logWarning("back-end service: no identity provider is configured for network type " +
                          std::to_string(networkType) + "; the identity cannot be verified");
        return false;
    }
    auto check = IdentityToken::verify(secret->second, token, networkType, networkId, now());
    if (check != IdentityToken::Check::Valid) {
        Debug::logWarning(std::string("back-end service: identity token refused (") + IdentityToken::checkName(check) + ")");
        return false;
    }
    return true;
}

JsonValue Service::networksJson(std::int64_t accountId) {
    JsonValue list = JsonValue::array();
    for (const auto& n : store_->networks(accountId)) {
        JsonValue e = JsonValue::object();
        e["type"] = n.networkType;
        e["id"] = n.networkId;
        list.push_back(std::move(e));
    }
    return list;
}

// Looks only at sessions open in this process; an account played through another service on the
// same database counts as absent here.
bool Service::isPresent(std::int64_t accountId) const {
    for (const auto& [sid, s] : sessions_)
        if (s->accountId == accountId) return true;
    return false;
}

// Describes a player to the owner or to somebody else. Both get the same fields: for others the
// private ones are present but empty, so a client can read either form the same way. forOwner must
// be true only when the account is the requester's own.
JsonValue Service::playerJson(const AccountRow& account, bool forOwner) {
    JsonValue p = JsonValue::object();
    p["accountId"] = account.accountId;
    p["name"] = account.name;
    p["state"] = account.state;
    p["isPresent"] = isPresent(account.accountId);
    // Custom data and linked identities are the owner's business only.
    p["customData"] = forOwner ? account.customData : std::string();
    p["networks"] = forOwner ? networksJson(account.accountId) : JsonValue::array();
    return p;
}

void Service::push(Session& target, const JsonValue& message) { target.outbox.push_back(Json::dump(message)); }

void Service::pushToAccount(std::int64_t accountId, const JsonValue& message) {
    // Sessions that are not checked in have account 0, so without this test a push to account 0
    // would reach all of them.
    if (accountId == 0) return;
    // Serialised once, then copied to each session of the account; one account can have several
    // connections from the same device.
    std::string line = Json::dump(message);
    for (auto& [sid, s] : sessions_)
        if (s->accountId == accountId) s->outbox.push_back(line);
}

// The one place that should change a session's account, since it also tells friends. Friends hear
// of it only when the first session of an account arrives or the last one leaves: if two sessions
// play account 7 and one closes, isPresent still finds the other and nothing is sent.
void Service::setSessionAccount(Session& session, std::int64_t accountId) {
    std::int64_t old = session.accountId;
    if (old == accountId) return;
    // Must be asked before the assignment below; afterwards this very session would make the
    // account look present and friends would never hear that it came online.
    bool newWasPresent = accountId != 0 && isPresent(accountId);
    session.accountId = accountId;
    // Asked after the assignment for the opposite reason: this session must no longer count for
    // the old account.
    if (old != 0 && !isPresent(old)) presenceChanged(old, false);
    if (accountId != 0 && !newWasPresent) presenceChanged(accountId, true);
}

void Service::presenceChanged(std::int64_t accountId, bool online) {
    JsonValue p = JsonValue::object();
    p["push"] = online ? "friend_online" : "friend_offline";
    p["accountId"] = accountId;
    // Friends without a session here are passed over silently, as nothing is stored for them.
    for (std::int64_t f : friends_->of(accountId)) pushToAccount(f, p);
}

JsonValue Service::messageJson(const MessageRow& m, bool durable) const {
    JsonValue j = JsonValue::object();
    // The id goes out as text, unlike the sender's account id and the timestamp. A sender of 0
    // stands for the service itself, as in the result and takeover messages.
    j["id"] = std::to_string(m.messageId);
    j["accountId"] = m.senderId;
    j["title"] = m.title;
    j["body"] = m.body;
    j["timeStamp"] = m.createdAt;
    j["isDurable"] = durable;
    return j;
}

// ---- handshake ----

JsonValue Service::opHello(Session& session, std::uint32_t id, const JsonValue& req) {
    // A second hello is refused because it would replace the nonces that the client's proof is
    // built on.
    if (session.helloDone) return withError(id, P::kErrBadRequest, "hello was already done");
    auto protocol = P::readInt64(req, "protocol");
    // Tested before the other fields, so a client speaking another version gets the version it
    // needs rather than a complaint about its arguments.
    if (!protocol || *protocol != P::kVersion) {
        JsonValue r = withError(id, P::kErrUnsupportedProtocol, "unsupported protocol version");
        r["protocol"] = P::kVersion;
        return r;
    }
    auto app = P::readUInt32(req, "app");
    std::string gameVersion, locale, nonce;
    if (!app || !optionalText(req, "gameVersion", gameVersion) || !optionalText(req, "locale", locale) ||
        !optionalText(req, "nonce", nonce) || gameVersion.size() > P::kMaxGameVersionBytes || locale.size() > 32 ||
        nonce.size() < 16 || nonce.size() > 128 || !P::isHex(nonce) || !P::isPrintableUtf8(gameVersion))
        return withError(id, P::kErrBadRequest, "hello needs app, gameVersion, locale and a hex nonce");
    if (auto e = maintenanceError(id)) return *e;
    // A value stored in the database beats the one from the configuration, so the limit can be
    // raised without a restart. An empty one turns the check off. With 1.10 required, a client at
    // 1.9 is refused and told the required version.
    std::string required = store_->serviceValue("minGameVersion").value_or(config_.minGameVersion);
    if (!required.empty() && compareVersions(gameVersion, required) < 0) {
        JsonValue r = withError(id, P::kErrVersionTooOld, "this game version is no longer served");
        r["requiredVersion"] = required;
        return r;
    }
    // Session fields are set only once the request has passed the checks, and helloDone comes
    // last, so a client whose hello was refused can send another on the same connection.
    session.serverNonce = Crypto::randomHex(16);
    if (session.serverNonce.empty()) return withError(id, P::kErrInternal, "no random source");
    session.clientNonce = nonce;
    session.appId = *app;
    session.gameVersion = gameVersion;
    session.locale = locale;
    session.helloDone = true;
    JsonValue r = P::okReply(id);
    r["protocol"] = P::kVersion;
    r["serverNonce"] = session.serverNonce;
    r["serverTime"] = now();
    return r;
}

// Identifies the device by its secret and, when a cipher key is configured, demands proof that the
// client holds the same cipher settings. It gives no account: a known device may check in next, an
// unknown one has to register first.
JsonValue Service::opAuth(Session& session, std::uint32_t id, const JsonValue& req) {
    if (session.authenticated) return withError(id, P::kErrBadRequest, "already authenticated");
    std::string secret, proof;
    if (!optionalText(req, "device", secret) || !optionalText(req, "proof", proof) ||
        secret.size() < P::kMinDeviceSecretChars || secret.size() > P::kMaxDeviceSecretChars || !P::isHex(secret))
        return withError(id, P::kErrBadRequest, "auth needs the device secret as hex text");
    if (!config_.cipherKey.empty()) {
        // Guessing is slowed down: past a few wrong proofs nothing is checked until the wait is over.
        if (now() < session.proofsBlockedUntil) {
            JsonValue r = withError(id, P::kErrBadCredentials, "too many wrong proofs; wait before trying again");
            r["retryAfter"] = session.proofsBlockedUntil - now();
            return r;
        }
        // Both nonces from the hello go into the proof, so a proof recorded on one connection
        // doesn't fit another with a different server nonce.
        std::string expected =
            Crypto::clientProof(config_.cipherKey, config_.cipherPassword, session.serverNonce, session.clientNonce);
        // The comparison takes the same time wherever the texts differ, so timing doesn't reveal
        // how much of a guess was right.
        if (!Crypto::constantTimeEquals(expected, proof)) {
            ++session.failedProofs;
            // Once the free attempts are used up, wrong proofs are still counted but no longer
            // logged, which keeps one client from filling the log.
            if (session.failedProofs <= kFreeProofAttempts)
                Debug::logWarning("back-end service: session " + std::to_string(session.id) +
                                  " gave a wrong client proof (cipher configuration differs)");
            JsonValue r = withError(id, P::kErrBadCredentials, "the client's cipher configuration does not match");
            if (session.failedProofs >= kFreeProofAttempts) {
                // The wait doubles with further wrong proofs: the one that uses up the free
                // attempts costs 1 second, the next 2, then 4, 8, 16 and 32. The limit of 5
                // doublings keeps the shift small, and kLongestProofWaitSeconds may cut the wait
                // shorter still.
                int doublings = std::min(session.failedProofs - kFreeProofAttempts, 5);
                std::int64_t wait = std::min<std::int64_t>(std::int64_t{1} << doublings, kLongestProofWaitSeconds);
                session.proofsBlockedUntil = now() + wait;
                r["retryAfter"] = wait;
            }
            return r;
        }
    }
    // Hex digits may arrive in either case; lower-casing first makes both spellings the same
    // device. The session keeps the hash, not the secret, and opRegister relies on it being set
    // here.
    session.secretHash = Crypto::sha256Hex(Strings::toLower(secret));
    session.authenticated = true;
    JsonValue r = P::okReply(id);
    if (auto device = store_->findDevice(session.secretHash)) {
        session.deviceId = device->deviceId;
        store_->touchDevice(device->deviceId, now());
        r["registered"] = true;
        r["deviceId"] = device->deviceId;
        r["accountId"] = device->accountId;
    } else {
        // Still a success. The session's deviceId stays 0, which is what opRegister and opCheckIn
        // test.
        r["registered"] = false;
    }
    return r;
}

JsonValue Service::opRegister(Session& session, std::uint32_t id, const JsonValue&) {
    if (auto e = checkAuthenticated(session, id)) return *e;
    // The device id is set by opAuth for a known device or below for a new one, so registering
    // twice on one connection fails either way.
    if (session.deviceId != 0) return withError(id, P::kErrAlreadyRegistered, "this device is registered");
    DeviceRow row = store_->registerDevice(session.secretHash, now());
    // Lets the same connection go on to check_in without a new auth. Registering doesn't check the
    // session in to the new account.
    session.deviceId = row.deviceId;
    JsonValue r = P::okReply(id);
    r["deviceId"] = row.deviceId;
    r["accountId"] = row.accountId;
    return r;
}

// Gives the session its account: normally the device's own, or the account that owns a verified
// network identity. The checks come first, then the database changes in one transaction, and only
// then the session table and the pushes, so a refused check-in leaves both as they were.
JsonValue Service::opCheckIn(Session& session, std::uint32_t id, const JsonValue& req) {
    if (auto e = checkAuthenticated(session, id)) return *e;
    if (session.deviceId == 0) return withError(id, P::kErrNotRegistered, "register first");
    auto device = store_->device(session.deviceId);
    if (!device) return withError(id, P::kErrNotRegistered, "the device is not known");
    std::string name, networkId, token;
    std::int64_t networkType = 0;
    // A type that is not a small number is a malformed request, not a check-in without a network.
    if (!optionalText(req, "name", name) || !optionalText(req, "networkId", networkId) ||
        !optionalText(req, "token", token) || !service_detail::readNetworkType(req, "networkType", networkType, true) ||
        networkId.size() > P::kMaxNetworkIdBytes || token.size() > P::kMaxTokenBytes)
        return withError(id, P::kErrBadRequest, "check_in arguments are malformed");
    if (name.size() > P::kMaxNameBytes || !P::isPrintableUtf8(name)) name.clear(); // a bad offered name is not taken

    std::int64_t target = device->accountId;
    bool linkToTarget = false;
    // Without both a type and an id this is a plain check-in, and the token is not looked at.
    if (networkType != 0 && !networkId.empty()) {
        if (!verifyIdentity(static_cast<int>(networkType), networkId, token))
            return withError(id, P::kErrIdentityNotVerified, "the network identity could not be verified");
        // If the identity has an owner, the player moves to that account, whatever account the
        // device had before. For example, a device of account 5 offering an identity held by
        // account 9 checks in to 9.
        if (auto owner = store_->networkOwner(static_cast<int>(networkType), networkId)) target = *owner;
        else linkToTarget = true; // a verified identity nobody holds joins this device's account
    }
    // Tested on the final target, which may differ from the device's account, and before the
    // transaction, so a banned account is neither bound nor altered.
    if (auto ban = store_->ban(target)) return bannedError(id, target, *ban);
    auto account = store_->account(target);
    if (!account) return withError(id, P::kErrInternal, "the device's account is missing");

    {
        // The link, the device binding and the active device belong together: a failure halfway
        // must not leave an identity linked without the device having the account.
        Transaction tx(store_->database());
        if (linkToTarget) store_->linkNetwork(static_cast<int>(networkType), networkId, target, now());
        store_->bindDevice(session.deviceId, target);
        store_->setActiveDevice(target, session.deviceId, now());
        auto [country, language] = splitLocale(session.locale);
        store_->setLocale(target, country, language);
        // An offered name fills a gap only; a name the player already has is never overwritten by
        // a check-in.
        if (account->name.empty() && !name.empty()) store_->setName(target, name);
        tx.commit();
    }
    // Comes before the other device is thrown out below. The account thus stays present throughout
    // the handover, and friends see neither an offline nor an online notice.
    setSessionAccount(session, target);
    // Whoever held the account on another device has lost it now.
    for (auto& [sid, other] : sessions_) {
        // Other connections of the same device keep the account. Changing a session's account
        // doesn't add or remove table entries, so the loop may go on. A session held by another
        // service isn't found here; it learns of the loss from checkAccount at its next request.
        if (other != &session && other->accountId == target && other->deviceId != session.deviceId) {
            setSessionAccount(*other, 0);
            JsonValue p = JsonValue::object();
            p["push"] = "other_device";
            p["deviceId"] = session.deviceId;
            push(*other, p);
        }
    }
    // Read again because the transaction may have changed the name and the locale since the first
    // read.
    account = store_->account(target);
    JsonValue r = P::okReply(id);
    r["accountId"] = target;
    r["deviceId"] = session.deviceId;
    r["userName"] = account->name;
    r["countryCode"] = account->countryCode;
    r["languageCode"] = account->languageCode;
    r["customData"] = account->customData;
    r["networks"] = networksJson(target);
    r["serverTime"] = now();
    return r;
}

JsonValue Service::opCheckOut(Session& session, std::uint32_t id, const JsonValue&) {
    if (auto e = checkAuthenticated(session, id)) return *e;
    // Only the account is let go. The session stays authenticated with its device, so it can check
    // in again at once. Checking out without an account also succeeds.
    setSessionAccount(session, 0);
    return P::okReply(id);
}

JsonValue Service::opPing(Session& session, std::uint32_t id, const JsonValue&) {
    // Lets a client that is already connected find out that maintenance has begun.
    if (auto e = maintenanceError(id)) return *e;
    // Allowed before auth. For a checked-in session the ping also runs the account gate, so an
    // idle client learns of a ban or a takeover without asking for anything else.
    if (session.accountId != 0) {
        AccountRow account;
        if (auto e = checkAccount(session, id, account)) return *e;
    }
    JsonValue r = P::okReply(id);
    r["serverTime"] = now();
    return r;
}

JsonValue Service::opEcho(Session& session, std::uint32_t id, const JsonValue& req) {
    if (auto e = checkAuthenticated(session, id)) return *e;
    std::string message;
    // A wrong type and an overlong text are told apart by their error codes; the text operations
    // below keep to the same order, type first and size next.
    if (!optionalText(req, "message", message)) return withError(id, P::kErrBadRequest, "echo needs a message text");
    if (message.size() > P::kMaxEchoBytes) return withError(id, P::kErrTooLarge, "echo message too long");
    JsonValue r = P::okReply(id);
    r["message"] = message;
    return r;
}

JsonValue Service::opProfanityCheck(Session& session, std::uint32_t id, const JsonValue& req) {
    if (auto e = checkAuthenticated(session, id)) return *e;
    std::string text, language;
    if (!optionalText(req, "text", text) || !optionalText(req, "language", language))
        return withError(id, P::kErrBadRequest, "profanity_check needs text and language");
    if (text.size() > P::kMaxProfanityTextBytes) return withError(id, P::kErrTooLarge, "text too long");
    std::string censored;
    auto result = profanity_.check(text, language, censored);
    JsonValue r = P::okReply(id);
    // The verdict travels as its number, so the order of the enumeration's values is part of the
    // protocol.
    r["result"] = static_cast<int>(result);
    r["censored"] = censored;
    return r;
}

// ---- the account's own data ----

JsonValue Service::opSetName(Session& session, std::uint32_t id, const JsonValue& req) {
    AccountRow account;
    if (auto e = checkAccount(session, id, account)) return *e;
    std::string name;
    if (!optionalText(req, "name", name)) return withError(id, P::kErrBadRequest, "set_name needs a name text");
    if (name.size() > P::kMaxNameBytes) return withError(id, P::kErrTooLarge, "name too long");
    // Here an unprintable name is an error, whereas opCheckIn drops it quietly and goes on.
    if (!P::isPrintableUtf8(name)) return withError(id, P::kErrInvalid, "a name is printable UTF-8 text");
    store_->setName(account.accountId, name);
    JsonValue r = P::okReply(id);
    r["userName"] = name;
    return r;
}

JsonValue Service::opSetState(Session& session, std::uint32_t id, const JsonValue& req) {
    AccountRow account;
    if (auto e = checkAccount(session, id, account)) return *e;
    std::string state;
    if (!optionalText(req, "state", state)) return withError(id, P::kErrBadRequest, "set_state needs a state text");
    if (state.size() > P::kMaxStateBytes) return withError(id, P::kErrTooLarge, "state too long");
    if (!Utf8::isValid(state)) return withError(id, P::kErrInvalid, "a state is UTF-8 text");
    // Stored before friends are told, so a failed write sends no notice. There is no comparison
    // with the old state: setting the same state again notifies friends again.
    store_->setState(account.accountId, state);
    JsonValue p = JsonValue::object();
    p["push"] = "friend_state";
    p["accountId"] = account.accountId;
    p["state"] = state;
    for (std::int64_t f : friends_->of(account.accountId)) pushToAccount(f, p);
    return P::okReply(id);
}

JsonValue Service::opSetCustomData(Session& session, std::uint32_t id, const JsonValue& req) {
    AccountRow account;
    if (auto e = checkAccount(session, id, account)) return *e;
    std::string data;
    if (!optionalText(req, "data", data)) return withError(id, P::kErrBadRequest, "set_custom_data needs a data text");
    // Shares its size limit with packages, so changing that constant moves both.
    if (data.size() > P::kMaxPackageBytes) return withError(id, P::kErrTooLarge, "custom data too large");
    if (!Utf8::isValid(data)) return withError(id, P::kErrInvalid, "custom data is UTF-8 text");
    store_->setCustomData(account.accountId, data);
    return P::okReply(id);
}

JsonValue Service::opGetCustomData(Session& session, std::uint32_t id, const JsonValue&) {
    AccountRow account;
    if (auto e = checkAccount(session, id, account)) return *e;
    JsonValue r = P::okReply(id);
    // checkAccount has just read the row, so no second query is needed.
    r["data"] = account.customData;
    return r;
}

JsonValue Service::opSendPackage(Session& session, std::uint32_t id, const JsonValue& req) {
    AccountRow account;
    if (auto e = checkAccount(session, id, account)) return *e;
    std::string package;
    if (!optionalText(req, "package", package)) return withError(id, P::kErrBadRequest, "send_package needs a package text");
    if (package.size() > P::kMaxPackageBytes) return withError(id, P::kErrTooLarge, "package too large");
    if (!Utf8::isValid(package)) return withError(id, P::kErrInvalid, "a package is UTF-8 text");
    // Stored under the checked-in account; the request has no say in whose package it is.
    store_->setPackage(account.accountId, package, now());
    return P::okReply(id);
}

JsonValue Service::opGetPackages(Session& session, std::uint32_t id, const JsonValue& req) {
    AccountRow account;
    if (auto e = checkAccount(session, id, account)) return *e;
    std::vector<std::int64_t> ids;
    if (!readIds(req, "accountIds", ids)) return withError(id, P::kErrBadRequest, "accountIds must be a short list of ids");
    JsonValue list = JsonValue::array();
    // A package is the owner's saved profile: other accounts' ids are left out of the answer.
    bool own = std::find(ids.begin(), ids.end(), account.accountId) != ids.end();
    // Asking for others is no error, so the list may be empty: that means the own id wasn't asked
    // for or no package was saved. Naming the own id twice still gives one entry.
    if (own) {
        if (auto package = store_->package(account.accountId)) {
            JsonValue e = JsonValue::object();
            e["accountId"] = account.accountId;
            e["package"] = *package;
            list.push_back(std::move(e));
        }
    }
    JsonValue r = P::okReply(id);
    r["packages"] = std::move(list);
    return r;
}

// The accounts a request names: by account id ("accountIds") and by network identity
// ("networks": [{type, id}], resolved to their owners). Gives the error reply when malformed.
std::optional<JsonValue> Service::readAccountTargets(std::uint32_t id, const JsonValue& req,
                                                     std::vector<std::int64_t>& ids) {
    // Identities are resolved after the plain ids and appended to the same list, so it may name an
    // account twice and grow beyond the limit for one list. Callers have to cope with both.
    if (!readIds(req, "accountIds", ids)) return withError(id, P::kErrBadRequest, "accountIds must be a short list of ids");
    auto nets = req.find("networks");
    // Leaving out the networks, or sending null, is fine; the ids alone then count.
    if (nets == req.end() || nets->is_null()) return std::nullopt;
    if (!nets->is_array() || nets->size() > P::kMaxIdsPerRequest)
        return withError(id, P::kErrBadRequest, "networks must be a short list");
    for (const auto& n : *nets) {
        std::int64_t type = 0;
        auto nid = n.is_object() ? P::readString(n, "id") : std::nullopt;
        if (!n.is_object() || !service_detail::readNetworkType(n, "type", type, false) || !nid)
            return withError(id, P::kErrBadRequest, "a network is {type (0 to 255), id}");
        // An identity that nobody holds is skipped without an error, so the caller can't expect
        // one result per identity.
        if (auto owner = store_->networkOwner(static_cast<int>(type), *nid)) ids.push_back(*owner);
    }
    return std::nullopt;
}

JsonValue Service::opGetPlayerData(Session& session, std::uint32_t id, const JsonValue& req) {
    AccountRow account;
    if (auto e = checkAccount(session, id, account)) return *e;
    std::vector<std::int64_t> ids;
    if (auto e = readAccountTargets(id, req, ids)) return *e;
    JsonValue list = JsonValue::array();
    // The same account may be named by id and by identity; it is answered once, at its first
    // place. Accounts that don't exist are left out.
    std::set<std::int64_t> seen;
    for (std::int64_t a : ids) {
        if (!seen.insert(a).second) continue;
        if (auto row = store_->account(a)) list.push_back(playerJson(*row, a == account.accountId));
    }
    JsonValue r = P::okReply(id);
    r["players"] = std::move(list);
    return r;
}

JsonValue Service::opGetNetworks(Session& session, std::uint32_t id, const JsonValue&) {
    AccountRow account;
    if (auto e = checkAccount(session, id, account)) return *e;
    JsonValue r = P::okReply(id);
    r["networks"] = networksJson(account.accountId);
    return r;
}

// Links a verified identity to the account. Already having it is a success that changes nothing.
// Otherwise two obstacles are tested in turn, each with its own flag: another owner needs
// forceReplace, and an identity of the same type on this account needs forceAdd. A client facing
// both hears of the owner first.
JsonValue Service::opAddNetwork(Session& session, std::uint32_t id, const JsonValue& req) {
    AccountRow account;
    if (auto e = checkAccount(session, id, account)) return *e;
    auto type = P::readInt64(req, "networkType");
    std::string networkId, token;
    // The range test makes the cast to int below lossless. Type 0 is refused here, though
    // remove_network accepts it.
    if (!type || *type <= 0 || *type > 255 || !optionalText(req, "networkId", networkId) ||
        !optionalText(req, "token", token) || networkId.empty() || networkId.size() > P::kMaxNetworkIdBytes ||
        !P::isPrintableUtf8(networkId))
        return withError(id, P::kErrBadRequest, "add_network needs a network type and a network id");
    bool forceAdd = P::readBool(req, "forceAdd").value_or(false);
    bool forceReplace = P::readBool(req, "forceReplace").value_or(false);
    int networkType = static_cast<int>(*type);

    // A bare network id proves nothing: only a token the provider signed for it links it.
    if (!verifyIdentity(networkType, networkId, token))
        return withError(id, P::kErrIdentityNotVerified, "the network identity could not be verified");

    auto owner = store_->networkOwner(networkType, networkId);
    if (owner && *owner == account.accountId) {
        JsonValue r = P::okReply(id);
        r["networks"] = networksJson(account.accountId);
        return r;
    }
    // Shows the client who holds the identity, as others see that player, so the user can decide.
    // This comes after the verification, so it isn't told to someone who merely knows the id.
    if (owner && !forceReplace) {
        JsonValue r = withError(id, P::kErrConflict, "the identity belongs to another account");
        auto other = store_->account(*owner);
        r["player"] = other ? playerJson(*other, false) : JsonValue::object();
        return r;
    }
    bool hasType = false;
    for (const auto& n : store_->networks(account.accountId)) hasType |= n.networkType == networkType;
    // With identity A of type 3 on the account, adding B of type 3 is refused here. With forceAdd,
    // A is unlinked below and B takes its place; the two are not kept side by side.
    if (hasType && !forceAdd) {
        JsonValue r = withError(id, P::kErrDuplicate, "the account already carries an identity of this network");
        r["networkType"] = networkType;
        return r;
    }
    {
        // Both steps or neither: if linking fails after the unlinking, the account must not be
        // left without its old identity.
        Transaction tx(store_->database());
        if (hasType) store_->unlinkNetworksOfType(account.accountId, networkType);
        store_->linkNetwork(networkType, networkId, account.accountId, now());
        tx.commit();
    }
    // The previous owner's devices must let go of the identity: the notice comes from the service
    // itself, because games act on a takeover notice only from the service.
    if (owner) {
        // Message id 0 and sender 0: the notice is not put in the inbox and goes out as not
        // durable. It reaches the previous owner only through sessions open here at this moment.
        MessageRow notice{0, *owner, 0, kTakeoverTitle, kTakeoverBody, now()};
        JsonValue p = JsonValue::object();
        p["push"] = "message";
        p["message"] = messageJson(notice, false);
        pushToAccount(*owner, p);
    }
    JsonValue r = P::okReply(id);
    r["networks"] = networksJson(account.accountId);
    return r;
}

JsonValue Service::opRemoveNetwork(Session& session, std::uint32_t id, const JsonValue& req) {
    AccountRow account;
    if (auto e = checkAccount(session, id, account)) return *e;
    std::int64_t type = 0;
    std::string networkId;
    if (!service_detail::readNetworkType(req, "networkType", type, false) || !optionalText(req, "networkId", networkId))
        return withError(id, P::kErrBadRequest, "remove_network needs a network type (0 to 255) and id");
    // An identity held by another account counts as not found too, since the unlinking is limited
    // to the caller's account.
    if (!store_->unlinkNetwork(account.accountId, static_cast<int>(type), networkId))
        return withError(id, P::kErrNotFound, "the account carries no such identity");
    JsonValue r = P::okReply(id);
    r["networks"] = networksJson(account.accountId);
    return r;
}

} // namespace hm::server
