/*
 * Runs the game's connection to the backend service, over TCP to a loopback host or against a
 * service embedded in the process. tick() drives it: it advances a private clock, reads the
 * transport's events, runs the timers and finally hands queued callbacks to the game. A connection
 * passes through opening, hello, auth and, for an unknown device, registration, before check-in
 * and the game's requests can follow. Requests wait in pending_ under their id until a reply, a
 * timeout or a lost connection removes them. Failures lead to quick attempts, slower ones with
 * growing delays, or a critical error that ends the session until it is reset.
 */
#include "platform/backend/Client.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/text/Strings.h"
#include "platform/backend/EmbeddedTransport.h"
#include "platform/backend/LogQueue.h"
#include "platform/backend/TcpTransport.h"
#include "server/Crypto.h"
#include "server/Protocol.h"
#include "server/Service.h"
#include "server/ServiceConfig.h"

namespace hm::platform::backend {
namespace {

using server::Protocol;

void log(LogCategory c, const std::string& text) { LogQueue::instance().add(c, text); }

// Wall-clock seconds since the epoch, used for server time. Timeouts and reconnect delays run on
// now_ instead, so a change of the device's clock does not disturb them.
std::int64_t localSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// What may be shown of a line in the log: secrets masked, long texts cut.
std::string loggable(const JsonValue& message) {
    // Masking works on a copy because sendLine serialises the same message for sending right after
    // logging it.
    JsonValue copy = message;
    for (const char* key : {"device", "proof", "token"})
        if (copy.is_object() && copy.contains(key)) copy[key] = "<hidden>";
    std::string text = Json::dump(copy);
    // The right side is evaluated before the assignment, so the count is the full length: a text
    // of 5000 bytes becomes its first 2048 bytes followed by "... (5000 bytes)".
    if (text.size() > 2048) text = text.substr(0, 2048) + "... (" + std::to_string(text.size()) + " bytes)";
    return text;
}

std::string errorCode(const JsonValue& reply) { return Protocol::readString(reply, "error").value_or(""); }

// These refusals end the session instead of leading to a reconnect. The handlers of hello, auth,
// register and check_in test for them too and then step back, because onLine passes the same reply
// to handleCriticalReply after the handler returns.
bool isCriticalCode(const std::string& code) {
    return code == Protocol::kErrMaintenance || code == Protocol::kErrVersionTooOld || code == Protocol::kErrBanned ||
           code == Protocol::kErrOtherDevice || code == Protocol::kErrBadCredentials ||
           code == Protocol::kErrUnsupportedProtocol;
}

// %g drops trailing zeros, so 10 gives "10 s" and 2.5 gives "2.5 s".
std::string seconds(float s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g s", static_cast<double>(s));
    return buf;
}

// Spaces around the word and its letter case do not matter: " Embedded " selects the embedded
// service as well.
bool isEmbeddedAddress(const std::string& address) { return Strings::equalsIgnoreCase(Strings::trim(address), "embedded"); }

} // namespace

const char* stateName(State s) {
    switch (s) {
    case State::Disconnected: return "Disconnected";
    case State::Connecting: return "Connecting";
    case State::WaitingForQuickReconnect: return "WaitingForQuickReconnect";
    case State::QuickReconnecting: return "QuickReconnecting";
    case State::WaitingForReconnect: return "WaitingForReconnect";
    case State::WaitingForManualReconnect: return "WaitingForManualReconnect";
    case State::WaitingForRenewingCredentials: return "WaitingForRenewingCredentials";
    case State::RenewingCredentials: return "RenewingCredentials";
    case State::Reconnecting: return "Reconnecting";
    case State::Disconnecting: return "Disconnecting";
    case State::Connected: return "Connected";
    case State::WaitingForRegister: return "WaitingForRegister";
    case State::Registering: return "Registering";
    case State::WaitingForCheckingIn: return "WaitingForCheckingIn";
    case State::CheckingIn: return "CheckingIn";
    case State::CheckedIn: return "CheckedIn";
    }
    // Reached when a number outside the enumeration was cast to State.
    return "Unknown";
}

Client& Client::instance() {
    static Client* client = new Client(); // never destroyed: static teardown order must not matter
    return *client;
}

// ---------------------------------------------------------------- configuration

bool Client::validate(const SettingsRecord& s, std::string& why) const {
    // The first rule that fails fills `why` and falls through to the false at the end; when all of
    // them hold, `why` stays untouched. The port is checked for network addresses only, so 0 or
    // 70000 is refused with a loopback host but ignored with "embedded". StoragePath is the
    // reverse: it matters only for the embedded service.
    if (s.AppId <= 0) why = "AppId must be positive";
    else if (Strings::trim(s.ServerAddress).empty()) why = "ServerAddress is empty";
    else if (!isEmbeddedAddress(s.ServerAddress) && !TcpTransport::isLoopbackHost(Strings::trim(s.ServerAddress)))
        why = "ServerAddress " + s.ServerAddress + " is not served: only \"embedded\" and loopback hosts are";
    else if (!isEmbeddedAddress(s.ServerAddress) && (s.ServerPort <= 0 || s.ServerPort > 65535))
        why = "ServerPort must be 1-65535";
    else if (s.deviceSecret.size() < Protocol::kMinDeviceSecretChars || s.deviceSecret.size() > Protocol::kMaxDeviceSecretChars ||
             !Protocol::isHex(s.deviceSecret))
        why = "the settings carry no valid device secret";
    else if (isEmbeddedAddress(s.ServerAddress) && Strings::trim(s.StoragePath).empty())
        why = "the embedded service needs a StoragePath";
    else return true;
    return false;
}

// Stores the settings and the two callbacks without connecting; start() does that. A refused
// record changes nothing, so an earlier successful setup stays in force.
bool Client::setup(const SettingsRecord& settings, SCConnectionStateCallback onState, SCSocialEventCallback onEvent) {
    std::string why;
    if (!validate(settings, why)) {
        log(LogCategory::Errors, "Setup refused: " + why);
        return false;
    }
    settings_ = settings;
    // Written as a negated comparison so that NaN is replaced too, along with zero and negative
    // values. The replacement is the default of a freshly made record.
    if (!(settings_.RequestTimeout > 0)) settings_.RequestTimeout = SettingsRecord().RequestTimeout;
    if (!(settings_.ConnectionTimeout > 0)) settings_.ConnectionTimeout = SettingsRecord().ConnectionTimeout;
    onState_ = onState;
    onEvent_ = onEvent;
    // Kept apart from settings_ so that setupAutoCheckIn can choose another identity later without
    // altering the settings.
    autoNetworkType_ = settings_.NetworkTypeUsedForAutoCheckin;
    autoNetworkId_ = settings_.NetworkIdUsedForAutoCheckin;
    setupDone_ = true;
    log(LogCategory::System, std::string("set up for ") +
                                 (isEmbeddedAddress(settings_.ServerAddress)
                                      ? "the embedded service"
                                      : settings_.ServerAddress + ":" + std::to_string(settings_.ServerPort)));
    return true;
}

// Replaces the settings but leaves the callbacks and the current connection alone. A new address
// is used when makeTransport next runs, while values the timers read, such as RequestTimeout,
// count from the next tick, even for requests already sent.
bool Client::changeSettings(const SettingsRecord& settings) {
    SettingsRecord next = settings;
    // An empty secret means "keep the present one". It is filled in before validation, which would
    // otherwise refuse the record.
    if (next.deviceSecret.empty()) next.deviceSecret = settings_.deviceSecret;
    std::string why;
    if (!validate(next, why)) {
        log(LogCategory::Errors, "ChangeSDKSettings refused: " + why);
        return false;
    }
    if (!(next.RequestTimeout > 0)) next.RequestTimeout = SettingsRecord().RequestTimeout;
    if (!(next.ConnectionTimeout > 0)) next.ConnectionTimeout = SettingsRecord().ConnectionTimeout;
    settings_ = next;
    autoNetworkType_ = settings_.NetworkTypeUsedForAutoCheckin;
    autoNetworkId_ = settings_.NetworkIdUsedForAutoCheckin;
    setupDone_ = true;
    return true;
}

void Client::setCriticalErrorsDelegates(SCVersionTooOldCallback v, SCMaintenanceCallback m,
                                        SCCheckInFromAnotherDeviceCallback d, SCPlayerBannedCallback b) {
    onVersionTooOld_ = v;
    onMaintenance_ = m;
    onOtherDevice_ = d;
    onBanned_ = b;
}

void Client::setListener(const char* which, const std::string& label, void* callback) {
    // `which` must not be null, and the callback must really have the type its branch casts to,
    // since calling a function through another type is undefined. The three friend listeners share
    // one label, so the last one registered decides what all three receive. An unknown name
    // changes nothing.
    std::string w = which;
    if (w == "messages") {
        onMessage_ = reinterpret_cast<SCMessageListenerCallback>(callback);
        messageLabel_ = label;
    } else if (w == "friendOnline") {
        onFriendOnline_ = reinterpret_cast<SCFriendPresenceCallback>(callback);
        friendLabel_ = label;
    } else if (w == "friendOffline") {
        onFriendOffline_ = reinterpret_cast<SCFriendPresenceCallback>(callback);
        friendLabel_ = label;
    } else if (w == "friendState") {
        onFriendState_ = reinterpret_cast<SCFriendStateCallback>(callback);
        friendLabel_ = label;
    }
}

// Calls already queued still reach the old listeners, because they were posted with their own copy
// of the function pointer. The labels stay as they are.
void Client::clearListeners() {
    onMessage_ = nullptr;
    onFriendOnline_ = nullptr;
    onFriendOffline_ = nullptr;
    onFriendState_ = nullptr;
}

// Holds one token per network type, and an empty token removes the entry. beginCheckIn looks the
// token up when it sends, so a new one must be set before the check-in it is meant for.
void Client::setNetworkAccessToken(std::uint8_t networkType, const std::string& token) {
    if (token.empty()) networkTokens_.erase(networkType);
    else networkTokens_[networkType] = token;
}

// ---------------------------------------------------------------- calls into the game

void Client::post(std::function<void()> call) { callbacks_.push_back(std::move(call)); }

void Client::drainCallbacks() {
    // A callback may itself call tick(). The nested call returns here, so calls are not run out of
    // order from inside another call.
    if (draining_) return;
    draining_ = true;
    // Calls made by the game from inside a callback queue more; a few rounds take them along, the
    // rest wait for the next Tick so that a feedback loop cannot hang the frame.
    for (int round = 0; round < 8 && !callbacks_.empty(); ++round) {
        // The queue is swapped out first because a callback may post more calls, and growing the
        // deque under the loop would invalidate its iterators.
        std::deque<std::function<void()>> batch;
        batch.swap(callbacks_);
        for (auto& call : batch) {
            // An exception that left this loop would skip the reset of draining_, and no callback
            // would be delivered after that.
            try {
                call();
            } catch (...) {
                log(LogCategory::Errors, "a game callback threw an exception; it was ignored");
            }
        }
    }
    draining_ = false;
}

// Setting the present state again is silent, so the game hears of changes only. The callback is
// queued with the state of this moment: after a quick run through Connected, WaitingForRegister
// and Registering, the game gets all three in that order, though the client may be further on by
// then.
void Client::setState(State s) {
    if (s == state_) return;
    state_ = s;
    log(LogCategory::ConnectionState, std::string("connection state ") + stateName(s));
    if (auto cb = onState_) post([cb, s] { cb(static_cast<std::int32_t>(s), "", 0); });
}

void Client::event(SocialEvent e) {
    log(LogCategory::Events, "social event " + std::to_string(static_cast<int>(e)));
    if (auto cb = onEvent_) post([cb, e] { cb(static_cast<std::int32_t>(e)); });
}

// ---------------------------------------------------------------- connection

std::shared_ptr<server::Service> Client::embeddedService(std::string& error) {
    std::string path = Strings::trim(settings_.StoragePath);
    // Reconnects share one service object as long as the storage path stays the same. A different
    // path drops it and opens another.
    if (embedded_ && embeddedPath_ == path) return embedded_;
    embedded_.reset();
    server::ServiceConfig config;
    std::string folder = Files::parentDir(path);
    if (!folder.empty()) Files::createDirs(folder);
    // The configuration lies beside the storage: "data/save.db" looks for
    // "data/backend-config.json". A path without a folder looks in the current directory.
    std::string configFile = Files::join(folder.empty() ? "." : folder, "backend-config.json");
    if (Files::exists(configFile)) {
        std::string why;
        auto loaded = server::ServiceConfig::load(configFile, &why);
        // A configuration file that exists but cannot be loaded fails the attempt, and the error
        // names the file. The defaults are not used in its place, which would hide the broken
        // file.
        if (!loaded) {
            error = "the embedded service's configuration " + configFile + " is unusable: " + why;
            return nullptr;
        }
        config = std::move(*loaded);
    } else {
        // Deployed with the game: the same cipher configuration the client was given.
        config.cipherKey = settings_.BlowFishKey;
        config.cipherPassword = settings_.BlowFishPassword;
        if (!config.validate().empty()) config.cipherKey = config.cipherPassword = "";
    }
    // A fresh install gets the live events the game ships with.
    if (config.schedule.empty()) config.schedule = Strings::trim(settings_.DefaultSchedulePath);
    // A constructor that throws becomes an error text, which makeTransport logs. embedded_ is
    // still empty then, so the next connection attempt tries to create the service again.
    try {
        embedded_ = std::make_shared<server::Service>(path, std::move(config));
        embeddedPath_ = path;
    } catch (const std::exception& e) {
        error = std::string("the embedded service cannot start: ") + e.what();
        return nullptr;
    }
    return embedded_;
}

std::unique_ptr<Transport> Client::makeTransport() {
    // An installed factory comes before the address, so with one in place neither the embedded
    // service nor TCP is set up here. A null result from any of these ways counts as a failed
    // attempt in beginAttempt.
    if (transportFactory_) return transportFactory_(settings_);
    if (isEmbeddedAddress(settings_.ServerAddress)) {
        std::string error;
        auto service = embeddedService(error);
        if (!service) {
            log(LogCategory::Errors, error);
            return nullptr;
        }
        return std::make_unique<EmbeddedTransport>(service);
    }
    return std::make_unique<TcpTransport>(Strings::trim(settings_.ServerAddress),
                                          static_cast<std::uint16_t>(settings_.ServerPort), settings_.ConnectionTimeout,
                                          Protocol::kMaxLineBytes);
}

// Returns the connection's own fields to "none" and may be called when nothing is open. It leaves
// pending_ alone: callers that end a session follow it with failAllPending. Clearing
// checkInRunning_ matters because the check-in's reply can no longer arrive, and a flag left set
// would block later check-ins.
void Client::closeTransport() {
    if (transport_) transport_->close();
    transport_.reset();
    phase_ = Phase::None;
    pingInFlight_ = false;
    checkInRunning_ = false;
}

void Client::failAllPending(const std::string& why) {
    // The requests are moved out before their handlers run, because a failure handler may send or
    // fail other requests and so change pending_. The clear() is needed since a moved-from map has
    // no guaranteed content.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& [seq, p] : pending) {
        log(LogCategory::Asks, "request " + p.op + " (" + std::to_string(seq) + ") failed: " + why);
        if (p.onFail) p.onFail();
    }
}

float Client::backoff(int attempt) {
    // The delay doubles with each attempt: 1, 2, 4, 8 seconds for attempts 1 to 4, then up to a
    // quarter more at random, so attempt 4 waits 8 to 10 seconds. The cap is applied before and
    // after the random part, so the result stays within kMaxBackoffSeconds.
    float base = std::min(kMaxBackoffSeconds, std::ldexp(1.0f, std::max(0, attempt - 1)));
    std::uniform_real_distribution<float> spread(1.0f, 1.25f); // so that many clients do not return in step
    return std::min(kMaxBackoffSeconds, base * spread(jitter_));
}

// Needs a successful setup, no critical error pending and the Disconnected state. The first
// attempt begins within this call, but the game's state callbacks wait for the next tick.
void Client::start(bool checkInAfterConnection) {
    if (!setupDone_) {
        log(LogCategory::Errors, "Start before a successful Setup; nothing to connect to");
        return;
    }
    if (hasCriticalError()) {
        log(LogCategory::Errors, "Start refused: a critical error is pending (reset it first)");
        return;
    }
    if (state_ != State::Disconnected) {
        log(LogCategory::Connection, "Start ignored: already started");
        return;
    }
    // Overrides what an earlier setupAutoCheckIn or disableAutoCheckIn left, so those calls count
    // only when made after start().
    checkInWanted_ = checkInAfterConnection;
    checkedOut_ = false;
    slowAttempts_ = 0;
    quickLeft_ = settings_.QuickReconnectionsAmount;
    beginAttempt(State::Connecting);
}

void Client::beginAttempt(State attemptState) {
    // Drops a leftover connection and the planned time first, so that two attempts cannot run side
    // by side and the timers do not start another one.
    closeTransport();
    nextAttemptAt_ = -1;
    timeLockUntil_ = -1;
    // The budget is spent when an attempt starts. With QuickReconnectionsAmount 3, connectionLost
    // sets 3, the attempts leave 2, 1 and 0, and the failure of the third goes on to the slow
    // reconnects.
    if (attemptState == State::QuickReconnecting && quickLeft_ > 0) --quickLeft_;
    setState(attemptState);
    attemptStartedAt_ = now_;
    log(LogCategory::Connection, std::string("connecting (") + stateName(attemptState) + ")");
    transport_ = makeTransport();
    if (!transport_) {
        attemptFailed("no transport");
        return;
    }
    // Set before open() because tick() accepts an Opened event only in this phase.
    phase_ = Phase::Opening;
    transport_->open();
}

// Ends an attempt that did not get through the handshake; a connection that was already up goes
// through connectionLost instead.
void Client::attemptFailed(const std::string& reason) {
    log(LogCategory::Connection, "connection attempt failed: " + reason);
    closeTransport();
    failAllPending(reason);
    // state_ still names the kind of attempt here, since hello and auth change phase_ but not
    // state_. A failed first connection, in state Connecting, therefore goes straight to the slow
    // reconnects even when quick ones are left.
    if (state_ == State::QuickReconnecting && quickLeft_ > 0) {
        setState(State::WaitingForQuickReconnect);
        nextAttemptAt_ = now_ + settings_.QuickReconnectionsPeriod;
        return;
    }
    scheduleSlowReconnect();
}

void Client::scheduleSlowReconnect() {
    ++slowAttempts_;
    // kMaxSlowReconnects failures in a row each get a delay, and the next failure ends the series.
    // The count returns to zero, so a time lock or a manual reconnect is followed by a full new
    // series.
    if (slowAttempts_ > kMaxSlowReconnects) {
        slowAttempts_ = 0;
        if (settings_.UseGlobalTimeLockOnFail && settings_.DefaultGlobalTimeLock > 0) {
            timeLockUntil_ = now_ + settings_.DefaultGlobalTimeLock;
            event(SocialEvent::GlobalTimeLockSet);
            setState(State::WaitingForReconnect);
            // The end of the lock doubles as the time of the next attempt, so the client comes
            // back by itself. beginAttempt then clears the lock.
            nextAttemptAt_ = timeLockUntil_;
            return;
        }
        // With no time planned the timers start nothing, and the client waits for
        // manuallyReconnect().
        nextAttemptAt_ = -1;
        setState(State::WaitingForManualReconnect);
        return;
    }
    setState(State::WaitingForReconnect);
    nextAttemptAt_ = now_ + backoff(slowAttempts_);
}

void Client::connectionLost(const std::string& reason) {
    log(LogCategory::Connection, "connection lost: " + reason);
    closeTransport();
    failAllPending(reason);
    timeLost();
    // A connection that had been up starts the slow series afresh, so the first slow delay is back
    // at about one second.
    slowAttempts_ = 0;
    if (settings_.SilentReconnectEnabled) {
        event(SocialEvent::PerformingSilentReconnect);
        quickLeft_ = settings_.QuickReconnectionsAmount;
        // The first quick attempt waits one QuickReconnectionsPeriod as well. With an amount of 0
        // the silent path falls through to the slow reconnects.
        if (quickLeft_ > 0) {
            setState(State::WaitingForQuickReconnect);
            nextAttemptAt_ = now_ + settings_.QuickReconnectionsPeriod;
            return;
        }
    }
    scheduleSlowReconnect();
}

// Requests still waiting fail before this returns, while the two state changes are queued for the
// next tick. The device and account ids, and a check-in held for the next connection, are kept for
// a later start().
void Client::stop() {
    if (state_ == State::Disconnected) return;
    setState(State::Disconnecting);
    closeTransport();
    failAllPending("the client was stopped");
    timeLost();
    nextAttemptAt_ = -1;
    setState(State::Disconnected);
}

void Client::manuallyReconnect() {
    if (!setupDone_ || state_ == State::Disconnected || hasCriticalError()) {
        log(LogCategory::Connection, "ManuallyReconnect ignored: the client is not started");
        return;
    }
    if (established_()) {
        log(LogCategory::Connection, "ManuallyReconnect ignored: already connected");
        return;
    }
    // Gives a full new slow series. The Reconnecting state also means that a failure here does not
    // use quick attempts.
    slowAttempts_ = 0;
    beginAttempt(State::Reconnecting);
}

void Client::resetCriticalErrorState() { critical_ = CriticalError::None; }

void Client::clearPendingAsks() {
    // Collects the game's requests and spares the client's own, whose replies drive the handshake,
    // check-in and heartbeat. The ids are gathered first because the loop below erases entries and
    // runs failure handlers, which would upset an iteration over the map.
    std::vector<std::uint32_t> family;
    for (auto& [seq, p] : pending_)
        if (p.op != "hello" && p.op != "auth" && p.op != "register" && p.op != "check_in" && p.op != "ping")
            family.push_back(seq);
    for (auto seq : family) {
        auto p = std::move(pending_[seq]);
        pending_.erase(seq);
        if (p.onFail) p.onFail();
    }
}

void Client::internetConnectionLost() {
    log(LogCategory::Connection, "the game reports the device's internet connection lost");
    // An established connection is lost, a handshake under way fails, and between attempts there
    // is nothing to end, so the planned reconnect stays.
    if (established_()) connectionLost("the device lost its internet connection");
    else if (phase_ != Phase::None) attemptFailed("the device lost its internet connection");
}

void Client::enterBackground() {
    if (inBackground_) return;
    inBackground_ = true;
    // A client that is disconnected or waits for a manual reconnect has nothing to resume, so its
    // state stays as it is.
    if (phase_ == Phase::None && state_ != State::WaitingForQuickReconnect && state_ != State::WaitingForReconnect)
        return;
    // A suspended app keeps no connection; it comes back with a quick reconnect on resume.
    closeTransport();
    failAllPending("the game went to the background");
    timeLost();
    // WaitingForQuickReconnect without a planned time is the mark by which resume() knows that the
    // background caused the break. It also keeps the timers from connecting meanwhile.
    nextAttemptAt_ = -1;
    setState(State::WaitingForQuickReconnect);
}

void Client::resume() {
    if (!inBackground_) return;
    inBackground_ = false;
    if (state_ == State::WaitingForQuickReconnect && nextAttemptAt_ < 0 && !hasCriticalError()) {
        // At least one quick attempt is made after the background, even when
        // QuickReconnectionsAmount is 0, because beginAttempt takes one off the count at once.
        quickLeft_ = std::max(1, settings_.QuickReconnectionsAmount);
        beginAttempt(State::QuickReconnecting);
    }
}

// Returns the client to its newly built condition in place, so references from instance() stay
// valid. The transport factory is the one thing carried over. Waiting requests and queued
// callbacks are dropped without being called.
void Client::cleanUp() {
    closeTransport();
    TransportFactory factory = std::move(transportFactory_);
    Client fresh;
    *this = std::move(fresh);
    transportFactory_ = std::move(factory);
    LogQueue::instance().setDelegate(0, nullptr);
    LogQueue::instance().clear();
}

// ---------------------------------------------------------------- requests and lines

void Client::sendLine(const std::string& op, std::uint32_t seq, const JsonValue& message) {
    // Needs an open transport; sendInternal checks for it before coming here.
    log(LogCategory::AsksSentJsons, loggable(message));
    log(LogCategory::Asks, "sent " + op + " (" + std::to_string(seq) + ")");
    transport_->send(Json::dump(message));
}

// Sends without asking for a finished handshake, which is why hello, auth and register can use it.
// The game's requests come through request(), which does ask.
void Client::sendInternal(const std::string& op, JsonValue args, ReplyHandler onReply, FailHandler onFail) {
    if (!transport_) {
        if (onFail) onFail();
        return;
    }
    std::uint32_t seq = nextSeq_++;
    if (nextSeq_ == 0) nextSeq_ = 1; // 0 is the id of replies to unreadable lines
    // Arguments that are not an object, such as null, become an empty one. The id and op set below
    // replace fields of the same name from the caller.
    if (!args.is_object()) args = JsonValue::object();
    args["id"] = seq;
    args["op"] = op;
    // The entry goes in before the line is sent, so that a reply finds it waiting. now_ starts the
    // clock for RequestTimeout.
    pending_[seq] = Pending{op, now_, std::move(onReply), std::move(onFail)};
    sendLine(op, seq, args);
}

void Client::request(const std::string& op, JsonValue args, bool needsCheckIn, ReplyHandler onReply, FailHandler onFail) {
    // While a repeated check-in is under way the state is CheckingIn, so requests that need a
    // check-in fail during that time. The failure handler then runs before this call returns.
    bool ready = needsCheckIn ? (state_ == State::CheckedIn && phase_ == Phase::Ready) : established_();
    if (!ready) {
        log(LogCategory::Asks, "request " + op + " failed: " + (needsCheckIn ? "not checked in" : "not connected"));
        if (onFail) onFail();
        return;
    }
    sendInternal(op, std::move(args), std::move(onReply), std::move(onFail));
}

void Client::onLine(const std::string& line) {
    // Depth is measured on the raw text, so an overly nested line does not reach the parser. Lines
    // rejected before their id is known leave the request waiting until its timeout.
    if (!Protocol::nestingWithin(line, Protocol::kMaxNestingDepth)) {
        log(LogCategory::Errors, "rejected a reply nested deeper than " + std::to_string(Protocol::kMaxNestingDepth) + " levels");
        return;
    }
    auto parsed = Json::parse(line);
    if (!parsed || !parsed->is_object()) {
        log(LogCategory::Errors, "rejected a reply that is not a JSON object: " + line.substr(0, 120));
        return;
    }
    const JsonValue& reply = *parsed;
    log(LogCategory::AsksReceivedJsons, loggable(reply));
    // Pushed lines answer no request and carry no "re", so they have to be sorted out before the
    // id is required.
    if (reply.contains("push")) {
        onPush(reply);
        return;
    }
    auto seq = Protocol::readUInt32(reply, "re");
    auto ok = Protocol::readBool(reply, "ok");
    if (!seq) {
        log(LogCategory::Errors, "rejected a reply without a request id: " + line.substr(0, 120));
        return;
    }
    auto it = pending_.find(*seq);
    if (it == pending_.end()) {
        log(LogCategory::Asks, "dropped a reply for request " + std::to_string(*seq) + " that is no longer waiting");
        return;
    }
    // Taken out of the map before the handler runs. The handler may send new requests or end the
    // connection, and failAllPending would otherwise fail a request that has just been answered.
    Pending p = std::move(it->second);
    pending_.erase(it);
    // A reply without a readable "ok" is neither success nor refusal, so the request fails instead
    // of reaching its reply handler.
    if (!ok) {
        log(LogCategory::Errors, "rejected a malformed reply to " + p.op + " (" + std::to_string(*seq) + ")");
        if (p.onFail) p.onFail();
        return;
    }
    if (!*ok) log(LogCategory::Asks, p.op + " (" + std::to_string(*seq) + ") refused: " + errorCode(reply));
    if (p.onReply) p.onReply(reply);
    // The request's own handler comes first and the session ends after it. `reply` belongs to this
    // function, so it outlives the transport and the request whatever the handler did.
    if (!*ok) handleCriticalReply(reply);
}

bool Client::handleCriticalReply(const JsonValue& reply) {
    std::string code = errorCode(reply);
    if (!isCriticalCode(code)) return false;
    if (code == Protocol::kErrMaintenance) {
        std::string message = Protocol::readString(reply, "maintenanceMessage").value_or("");
        std::int64_t end = Protocol::readInt64(reply, "endTime").value_or(0);
        std::int64_t actual = Protocol::readInt64(reply, "actualTime").value_or(localSeconds());
        // The callback and the texts are copied into the queued call because it runs later, when
        // `reply` is gone. The pointers given to the game are good only for the length of that
        // call.
        auto cb = onMaintenance_;
        enterCritical(CriticalError::Maintenance, [cb, message, end, actual] {
            if (cb) cb(message.c_str(), end, actual);
        });
    } else if (code == Protocol::kErrVersionTooOld) {
        std::string required = Protocol::readString(reply, "requiredVersion").value_or("");
        auto cb = onVersionTooOld_;
        enterCritical(CriticalError::VersionTooOld, [cb, required] {
            if (cb) cb(required.c_str());
        });
    } else if (code == Protocol::kErrBanned) {
        std::string name = Protocol::readString(reply, "reasonName").value_or("");
        std::string text = Protocol::readString(reply, "reasonText").value_or("");
        std::string other = Protocol::readString(reply, "reasonOther").value_or("");
        // A ban reply without an account id is reported for the account this client last knew.
        auto account = static_cast<std::int32_t>(Protocol::readInt64(reply, "accountId").value_or(accountId_));
        auto cb = onBanned_;
        enterCritical(CriticalError::PlayerBanned, [cb, name, text, other, account] {
            if (cb) cb(name.c_str(), text.c_str(), other.c_str(), account);
        });
    } else if (code == Protocol::kErrOtherDevice) {
        auto device = static_cast<std::int32_t>(Protocol::readInt64(reply, "deviceId").value_or(0));
        auto cb = onOtherDevice_;
        enterCritical(CriticalError::CheckinFromAnotherDevice, [cb, device] {
            if (cb) cb(device);
        });
    } else {
        // Bad credentials and an unsupported protocol have no callback of their own. The game
        // learns of them through the CriticalErrorOccured event and the change to Disconnected.
        log(LogCategory::Errors, "the service refused this client (" + code + "): " +
                                     Protocol::readString(reply, "message").value_or(""));
        enterCritical(CriticalError::Unexpected, {});
    }
    return true;
}

void Client::onPush(const JsonValue& push) {
    std::string kind = Protocol::readString(push, "push").value_or("");
    // Has the same outcome as a refused request with the other-device code: the push tells a
    // client that has no request waiting.
    if (kind == "other_device") {
        auto device = static_cast<std::int32_t>(Protocol::readInt64(push, "deviceId").value_or(0));
        auto cb = onOtherDevice_;
        enterCritical(CriticalError::CheckinFromAnotherDevice, [cb, device] {
            if (cb) cb(device);
        });
    } else if (kind == "message") {
        const JsonValue* m = push.contains("message") ? &push["message"] : nullptr;
        if (!m || !m->is_object()) {
            log(LogCategory::Errors, "rejected a pushed message without a message record");
            return;
        }
        // Shared because a std::function needs captures that can be copied. The handle is made
        // from a clone when the call runs, so a message dropped from the queue leaves no handle
        // behind.
        auto record = std::make_shared<MessageRecord>();
        record->id = Protocol::readString(*m, "id").value_or("");
        record->accountId = Protocol::readUInt32(*m, "accountId").value_or(0);
        record->title = Protocol::readString(*m, "title").value_or("");
        record->body = Protocol::readString(*m, "body").value_or("");
        // Negative times become 0 before the cast; -5 would turn into 18446744073709551611.
        record->timeStamp = static_cast<std::uint64_t>(std::max<std::int64_t>(0, Protocol::readInt64(*m, "timeStamp").value_or(0)));
        record->isDurable = Protocol::readBool(*m, "isDurable").value_or(false);
        auto cb = onMessage_;
        std::string label = messageLabel_;
        if (!cb) return;
        post([cb, label, record] {
            SCHandle h = HandleTable::instance().add(record->clone());
            cb(label.c_str(), h, 1);
        });
    } else if (kind == "friend_online" || kind == "friend_offline") {
        auto account = static_cast<std::int32_t>(Protocol::readInt64(push, "accountId").value_or(0));
        auto cb = kind == "friend_online" ? onFriendOnline_ : onFriendOffline_;
        std::string label = friendLabel_;
        // Account 0 stands for a missing or unreadable id, and such a push is not passed on.
        if (cb && account != 0) post([cb, label, account] { cb(label.c_str(), account, 1); });
    } else if (kind == "friend_state") {
        auto account = static_cast<std::int32_t>(Protocol::readInt64(push, "accountId").value_or(0));
        std::string state = Protocol::readString(push, "state").value_or("");
        auto cb = onFriendState_;
        std::string label = friendLabel_;
        if (cb && account != 0) post([cb, label, account, state] { cb(label.c_str(), account, state.c_str(), 1); });
    } else {
        // A push of a kind this client does not know is logged and skipped, and the connection
        // carries on.
        log(LogCategory::Errors, "ignored a pushed line of unknown kind \"" + kind.substr(0, 40) + "\"");
    }
}

void Client::enterCritical(CriticalError error, std::function<void()> notify) {
    log(LogCategory::Errors, "critical error " + std::to_string(static_cast<int>(error)) + "; disconnected");
    // Set before the requests fail, so that their handlers already see the error and a start()
    // from one of them is refused. It stays until resetCriticalErrorState().
    critical_ = error;
    closeTransport();
    failAllPending("critical error");
    timeLost();
    nextAttemptAt_ = -1;
    // The queue keeps this order for the game: the specific callback, then the general event, then
    // the Disconnected state.
    if (notify) post(std::move(notify));
    event(SocialEvent::CriticalErrorOccured);
    setState(State::Disconnected);
}

void Client::syncTime(const JsonValue& reply) {
    auto t = Protocol::readInt64(reply, "serverTime");
    if (!t) return;
    // Keeps the difference, not the time itself: a server at 1000 and a local clock at 940 give
    // 60, which serverTime() adds to the local clock from then on. A reply without serverTime
    // changes nothing.
    serverOffset_ = *t - localSeconds();
    timeEverSynced_ = true;
    // The two status events mark the change from not actual to actual, while TimeUpdated follows
    // each sync.
    if (!timeActual_) {
        timeActual_ = true;
        log(LogCategory::TimeStatus, "server time is actual");
        event(SocialEvent::TimeBecameActual);
        event(SocialEvent::TimeStatusChanged);
    }
    event(SocialEvent::TimeUpdated);
}

void Client::timeLost() {
    if (!timeActual_) return;
    // The offset is kept, so serverTime() goes on giving an estimate while disconnected.
    timeActual_ = false;
    log(LogCategory::TimeStatus, "server time is no longer actual");
    event(SocialEvent::TimeStatusChanged);
}

std::uint64_t Client::serverTime(bool ensureTimeIsActual) {
    // Asks for a fresh time by making the next heartbeat due now. The call does not wait for it
    // and returns the present estimate, and the ping goes out from timers() only if heartbeats are
    // enabled.
    if (ensureTimeIsActual && !timeActual_ && phase_ == Phase::Ready && !pingInFlight_) nextPingAt_ = now_;
    std::int64_t t = localSeconds() + serverOffset_;
    return t < 0 ? 0 : static_cast<std::uint64_t>(t);
}

std::uint64_t Client::localTime() { return static_cast<std::uint64_t>(std::max<std::int64_t>(0, localSeconds())); }

float Client::timeToNextReconnect() const {
    // A negative planned time means that no attempt is planned, which is reported as 0, as is one
    // that is due.
    return nextAttemptAt_ < 0 ? 0.0f : static_cast<float>(std::max(0.0, nextAttemptAt_ - now_));
}

float Client::currentConnectingTime() const {
    // Registration is not counted: the attempt is over once auth has succeeded.
    bool attempting = phase_ == Phase::Opening || phase_ == Phase::Hello || phase_ == Phase::Auth;
    return attempting ? static_cast<float>(now_ - attemptStartedAt_) : 0.0f;
}

float Client::globalTimeLockLeft() const {
    return timeLockUntil_ < 0 ? 0.0f : static_cast<float>(std::max(0.0, timeLockUntil_ - now_));
}

// ---------------------------------------------------------------- handshake and check-in

void Client::established() {
    // Reached when auth succeeds. The budgets for reconnects and heartbeats start afresh, so that
    // earlier failures do not count against this connection.
    slowAttempts_ = 0;
    quickLeft_ = settings_.QuickReconnectionsAmount;
    unansweredPings_ = 0;
    nextPingAt_ = now_ + settings_.ServerHeartBeatPeriod;
    setState(State::Connected);
    if (!registered_) {
        phase_ = Phase::Register;
        setState(State::WaitingForRegister);
        setState(State::Registering);
        sendInternal(
            "register", JsonValue::object(),
            [this](const JsonValue& r) {
                if (!r.value("ok", false)) {
                    event(SocialEvent::RegisterFailed);
                    // A refusal is handled like a lost connection, so registration is tried again
                    // after a reconnect.
                    if (!isCriticalCode(errorCode(r))) connectionLost("the service refused to register this device");
                    return;
                }
                registered_ = true;
                deviceId_ = Protocol::readInt64(r, "deviceId").value_or(0);
                accountId_ = Protocol::readInt64(r, "accountId").value_or(0);
                event(SocialEvent::DeviceIdChanged);
                event(SocialEvent::RegisterComplete);
                // Ready has to come before afterConnected(). It is also what lets checkIn() send
                // at once instead of keeping the request for later.
                phase_ = Phase::Ready;
                setState(State::Connected);
                afterConnected();
            },
            {});
        return;
    }
    phase_ = Phase::Ready;
    afterConnected();
}

void Client::afterConnected() {
    // A check-in the game asked for goes before the automatic one. It is copied and cleared first,
    // because beginCheckIn may store a request in the same place.
    if (pendingCheckIn_) {
        CheckInRequest r = *pendingCheckIn_;
        pendingCheckIn_.reset();
        beginCheckIn(r.name, r.networkType, r.networkId, false);
    } else if (checkInWanted_ && !checkedOut_) {
        beginCheckIn(settings_.ProvidedUserName, autoNetworkType_, autoNetworkId_, true);
    }
}

void Client::beginCheckIn(const std::string& name, std::uint8_t networkType, const std::string& networkId, bool automatic) {
    // One check-in runs at a time. A second one from the game waits, replacing one that waited
    // before it, and an automatic one is dropped.
    if (checkInRunning_) {
        if (!automatic) pendingCheckIn_ = CheckInRequest{name, networkType, networkId};
        return;
    }
    checkInRunning_ = true;
    // Remembered because a refused repeat leaves the earlier check-in in place, and the state must
    // return to CheckedIn instead of Connected.
    bool wasCheckedIn = state_ == State::CheckedIn;
    setState(State::WaitingForCheckingIn);
    setState(State::CheckingIn);
    JsonValue args = JsonValue::object();
    args["name"] = name;
    // Type 0 or an empty id means no network identity, and the service is then given the name
    // alone.
    bool withNetwork = networkType != 0 && !networkId.empty();
    if (withNetwork) {
        args["networkType"] = networkType;
        args["networkId"] = networkId;
        auto token = networkTokens_.find(networkType);
        args["token"] = token == networkTokens_.end() ? std::string() : token->second;
    }
    sendInternal(
        "check_in", std::move(args),
        [this, name, withNetwork, automatic, wasCheckedIn](const JsonValue& r) {
            // Cleared first, since the branches below may call beginCheckIn again, which would
            // take a set flag for a check-in still running.
            checkInRunning_ = false;
            if (r.value("ok", false)) {
                std::int64_t before = accountId_;
                accountId_ = Protocol::readInt64(r, "accountId").value_or(accountId_);
                if (accountId_ != before) fetchedMessages_.clear(); // another account's inbox
                deviceId_ = Protocol::readInt64(r, "deviceId").value_or(deviceId_);
                setCachedUserName(Protocol::readString(r, "userName").value_or(""));
                countryCode_ = Protocol::readString(r, "countryCode").value_or("");
                languageCode_ = Protocol::readString(r, "languageCode").value_or("");
                customData_ = Protocol::readString(r, "customData").value_or("");
                if (r.contains("networks")) setCachedNetworks(r["networks"]);
                syncTime(r);
                checkedOut_ = false;
                setState(State::CheckedIn);
                event(SocialEvent::CheckInComplete);
                // The test is needed: with automatic check-in on, afterConnected() would otherwise
                // begin another check-in after each success and go on without end.
                if (pendingCheckIn_) afterConnected();
                return;
            }
            std::string code = errorCode(r);
            if (isCriticalCode(code)) return;
            if (automatic && withNetwork && code == Protocol::kErrIdentityNotVerified) {
                // Without a verifiable token the device still has its own account to go on with.
                log(LogCategory::Errors, "the automatic check-in's network identity could not be verified; checking in "
                                         "with this device's own account");
                // Put back before the retry because beginCheckIn reads state_ to learn whether the
                // client was checked in. The retry carries no network, so it cannot enter this
                // branch a second time.
                setState(wasCheckedIn ? State::CheckedIn : State::Connected);
                beginCheckIn(name, 0, {}, true);
                return;
            }
            event(SocialEvent::CheckInFailed);
            setState(wasCheckedIn ? State::CheckedIn : State::Connected);
            if (pendingCheckIn_) afterConnected();
        },
        [this] { checkInRunning_ = false; });
}

void Client::checkIn(const std::string& userName) { checkInWithNetwork(0, {}, userName); }

void Client::checkInWithNetwork(std::uint8_t networkType, const std::string& networkId, const std::string& userName) {
    if (!setupDone_) {
        log(LogCategory::Errors, "CheckIn before Setup");
        return;
    }
    // Sends at once on a ready connection. Otherwise the latest request alone is kept and an
    // earlier one is overwritten.
    if (phase_ == Phase::Ready) beginCheckIn(userName, networkType, networkId, false);
    else pendingCheckIn_ = CheckInRequest{userName, networkType, networkId}; // runs after the next connection
}

// Takes effect the next time a connection is ready and does not check in on the present one.
void Client::setupAutoCheckIn(std::uint8_t networkType, const std::string& networkId) {
    autoNetworkType_ = networkType;
    autoNetworkId_ = networkId;
    checkInWanted_ = true;
}

void Client::disableAutoCheckIn() { checkInWanted_ = false; }

void Client::checkOut() {
    if (state_ != State::CheckedIn || phase_ != Phase::Ready) {
        log(LogCategory::Connection, "CheckOut ignored: not checked in");
        return;
    }
    // Keeps later reconnects from checking in automatically. The state changes without waiting for
    // the service, whose answer is ignored.
    checkedOut_ = true;
    sendInternal("check_out", JsonValue::object(), {}, {});
    setState(State::Connected);
}

// Remembers ids for the present account; a check-in that lands on another account empties the
// collection.
void Client::rememberFetchedMessages(const std::vector<std::int64_t>& ids) {
    fetchedMessages_.insert(ids.begin(), ids.end());
}

void Client::forgetFetchedMessages(const std::vector<std::int64_t>& ids) {
    for (auto id : ids) fetchedMessages_.erase(id);
}

void Client::setCachedUserName(const std::string& name) {
    // A repeated check-in under the same name raises no event.
    if (name != userName_) {
        userName_ = name;
        event(SocialEvent::UserNameChanged);
    }
}

void Client::setCachedNetworks(const JsonValue& list) {
    // The list is replaced, not merged, so a value that is not an array leaves it empty. Entries
    // without a usable type are skipped.
    networks_.clear();
    if (!list.is_array()) return;
    for (const auto& n : list) {
        NetworkRecord r;
        std::uint8_t type = 0;
        if (!json_detail::readInteger(n.value("type", JsonValue()), type)) continue;
        r.networkType = type;
        r.networkId = Protocol::readString(n, "id").value_or("");
        networks_.push_back(std::move(r));
    }
}

// ---------------------------------------------------------------- the frame

void Client::timers() {
    bool attempting = phase_ == Phase::Opening || phase_ == Phase::Hello || phase_ == Phase::Auth;
    if (attempting && now_ - attemptStartedAt_ > settings_.ConnectionTimeout) {
        event(SocialEvent::ConnectionTimeout);
        attemptFailed("no connection within " + seconds(settings_.ConnectionTimeout));
    }
    // Attempts wait while the game is in the background. A planned time that no longer fits the
    // state is dropped.
    if (nextAttemptAt_ >= 0 && now_ >= nextAttemptAt_ && !inBackground_) {
        if (state_ == State::WaitingForQuickReconnect) beginAttempt(State::QuickReconnecting);
        else if (state_ == State::WaitingForReconnect) beginAttempt(State::Reconnecting);
        else nextAttemptAt_ = -1;
    }
    if (established_() && settings_.ServerHeartBeatEnabled && settings_.ServerHeartBeatPeriod > 0 &&
        now_ >= nextPingAt_) {
        nextPingAt_ = now_ + settings_.ServerHeartBeatPeriod;
        // Counts periods in which the last ping is still open. With a period of 10 s, a limit of 2
        // and a RequestTimeout above 20 s, a ping sent at 10 s is counted at 20 s and again at 30
        // s, when the connection is given up. No second ping is sent while one is open.
        if (pingInFlight_) ++unansweredPings_;
        if (unansweredPings_ >= std::max(1, settings_.ServerMaxMissedHeartBeats)) {
            event(SocialEvent::ConnectionTimeout);
            connectionLost("the service missed " + std::to_string(unansweredPings_) + " heartbeats");
        } else if (!pingInFlight_) {
            pingInFlight_ = true;
            sendInternal(
                "ping", JsonValue::object(),
                [this](const JsonValue& r) {
                    pingInFlight_ = false;
                    if (!r.value("ok", false)) return;
                    unansweredPings_ = 0;
                    syncTime(r);
                },
                [this] { pingInFlight_ = false; });
        }
    }
    // Requests the service never answered.
    std::vector<std::uint32_t> late;
    // The ids are collected first because a failure handler may change pending_ and break an
    // iteration over it.
    for (const auto& [seq, p] : pending_)
        if (now_ - p.sentAt > settings_.RequestTimeout) late.push_back(seq);
    for (auto seq : late) {
        auto it = pending_.find(seq);
        // The handler of an earlier late request may have removed this one, for instance by
        // stopping the client.
        if (it == pending_.end()) continue;
        Pending p = std::move(it->second);
        pending_.erase(it);
        log(LogCategory::Errors, "request " + p.op + " (" + std::to_string(seq) + ") got no answer within " +
                                     seconds(settings_.RequestTimeout) + "; it failed");
        if (p.onFail) p.onFail();
    }
}

void Client::tick(float deltaTime) {
    // Zero, negative, infinite and NaN steps leave the clock where it is, so it does not run
    // backwards. Timeouts are counted in this time, so they stand still when tick() is not called.
    if (std::isfinite(deltaTime) && deltaTime > 0) now_ += deltaTime;
    // One look at the connection per frame: what a request sent now brings back is read next frame,
    // as it would be over a network.
    if (transport_) {
        Transport* current = transport_.get();
        // The events are held here, not in the transport, so their text stays valid when a handler
        // closes the connection that brought them.
        auto events = current->poll();
        for (auto& ev : events) {
            if (transport_.get() != current) break; // closed or replaced while handling: the rest is stale
            switch (ev.kind) {
            case TransportEvent::Kind::Opened: {
                // An Opened event outside this phase would start a second handshake, so it is
                // ignored.
                if (phase_ != Phase::Opening) break;
                phase_ = Phase::Hello;
                // Made anew for each connection. It is sent in hello and used again for the proof
                // once the service has answered with its own nonce.
                clientNonce_ = server::Crypto::randomHex(16);
                JsonValue hello = JsonValue::object();
                hello["protocol"] = Protocol::kVersion;
                hello["app"] = settings_.AppId;
                hello["gameVersion"] = settings_.GameVersion;
                hello["locale"] = Application::cultureName();
                hello["nonce"] = clientNonce_;
                sendInternal(
                    "hello", std::move(hello),
                    [this](const JsonValue& r) {
                        if (!r.value("ok", false)) {
                            if (!isCriticalCode(errorCode(r))) attemptFailed("the service refused the handshake");
                            return;
                        }
                        syncTime(r);
                        phase_ = Phase::Auth;
                        std::string serverNonce = Protocol::readString(r, "serverNonce").value_or("");
                        JsonValue auth = JsonValue::object();
                        auth["device"] = settings_.deviceSecret;
                        // The proof is sent only when a key is configured. It joins the key and
                        // password with the nonces of both sides, which is why auth cannot go out
                        // before the hello reply.
                        if (!settings_.BlowFishKey.empty())
                            auth["proof"] = server::Crypto::clientProof(settings_.BlowFishKey, settings_.BlowFishPassword,
                                                                        serverNonce, clientNonce_);
                        sendInternal(
                            "auth", std::move(auth),
                            [this](const JsonValue& a) {
                                if (!a.value("ok", false)) {
                                    if (!isCriticalCode(errorCode(a))) attemptFailed("the service refused this device");
                                    return;
                                }
                                // The service decides this at each connection. A device it does
                                // not know is registered again, even if this client had registered
                                // before.
                                registered_ = Protocol::readBool(a, "registered").value_or(false);
                                if (registered_) {
                                    deviceId_ = Protocol::readInt64(a, "deviceId").value_or(0);
                                    accountId_ = Protocol::readInt64(a, "accountId").value_or(0);
                                }
                                established();
                            },
                            {});
                    },
                    {});
                break;
            }
            case TransportEvent::Kind::Line: onLine(ev.text); break;
            case TransportEvent::Kind::Closed:
                if (ev.fault) log(LogCategory::Errors, ev.text);
                // The phase decides what a closed connection means: a lost session, a failed
                // attempt, or nothing when no connection was in progress.
                if (established_()) connectionLost(ev.text);
                else if (phase_ != Phase::None) attemptFailed(ev.text);
                break;
            }
        }
    }
    // Runs after the events, so an answer read in this frame counts before its timeout is judged.
    // The game's callbacks come last, when the client's state is settled and they may call back
    // into it.
    timers();
    drainCallbacks();
}

} // namespace hm::platform::backend
