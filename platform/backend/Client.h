#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/text/Json.h"
#include "platform/backend/Records.h"
#include "platform/backend/SocialSDKWrapper.h"
#include "platform/backend/Transport.h"

namespace hm::server {
class Service;
}

namespace hm::platform::backend {

// Connection states and social events as the game numbers them (EConnectionState, ESocialEvent,
// EErrorType).
enum class State : std::int32_t {
    Disconnected = 0,
    Connecting = 1,
    WaitingForQuickReconnect = 2,
    QuickReconnecting = 3,
    WaitingForReconnect = 4,
    WaitingForManualReconnect = 5,
    WaitingForRenewingCredentials = 6,
    RenewingCredentials = 7,
    Reconnecting = 8,
    Disconnecting = 9,
    Connected = 10,
    WaitingForRegister = 11,
    Registering = 12,
    WaitingForCheckingIn = 13,
    CheckingIn = 14,
    CheckedIn = 15,
};
const char* stateName(State s);

enum class SocialEvent : std::int32_t {
    RegisterComplete = 0,
    RegisterFailed = 1,
    CheckInComplete = 2,
    CheckInFailed = 3,
    AddNetworkComplete = 4,
    AddNetworkFailed = 5,
    RemoveNetworkComplete = 6,
    RemoveNetworkFailed = 7,
    SetCustomDataComplete = 8,
    SetCustomDataFailed = 9,
    SetNameComplete = 10,
    SetNameFailed = 11,
    ErrorOccured = 12,
    CriticalErrorOccured = 13,
    DeviceIdChanged = 14,
    UserNameChanged = 15,
    PerformingSilentReconnect = 16,
    GlobalTimeLockSet = 17,
    TimeStatusChanged = 18,
    TimeUpdated = 19,
    TimeBecameActual = 20,
    ConnectionTimeout = 21,
};

enum class CriticalError : std::int32_t {
    None = 0,
    VersionTooOld = 1,
    Maintenance = 2,
    CheckinFromAnotherDevice = 3,
    PlayerBanned = 4,
    Unexpected = 5,
};

// The one client of the library: settings, the connection and its reconnects, the handshake,
// check-in, heartbeats and time, the requests in flight and the account data the getters answer
// from. Driven by Tick (its clock is the sum of the frame times it is given); every call into the
// game is queued and made from inside Tick, in order.
class Client {
public:
    // Slow reconnect attempts before the client waits for a manual reconnect (or the global time
    // lock), and the longest back-off between them.
    static constexpr int kMaxSlowReconnects = 5;
    static constexpr float kMaxBackoffSeconds = 30.0f;

    // The reply handler gets the whole reply object (ok true or false); the failure handler runs
    // when no reply will come (timeout, connection lost, not connected).
    using ReplyHandler = std::function<void(const JsonValue& reply)>;
    using FailHandler = std::function<void()>;

    static Client& instance();

    // Configuration.
    bool setup(const SettingsRecord& settings, SCConnectionStateCallback onState, SCSocialEventCallback onEvent);
    bool changeSettings(const SettingsRecord& settings);
    void setCriticalErrorsDelegates(SCVersionTooOldCallback v, SCMaintenanceCallback m, SCCheckInFromAnotherDeviceCallback d,
                                    SCPlayerBannedCallback b);
    void setListener(const char* which, const std::string& label, void* callback);
    void clearListeners();
    void setNetworkAccessToken(std::uint8_t networkType, const std::string& token);

    // Control.
    void start(bool checkInAfterConnection);
    void stop();
    void manuallyReconnect();
    void resetCriticalErrorState();
    void clearPendingAsks();
    void tick(float deltaTime);
    void internetConnectionLost();
    void enterBackground();
    void resume();
    void cleanUp();

    // Check-in family.
    void checkIn(const std::string& userName);
    void checkInWithNetwork(std::uint8_t networkType, const std::string& networkId, const std::string& userName);
    void setupAutoCheckIn(std::uint8_t networkType, const std::string& networkId);
    void disableAutoCheckIn();
    void checkOut();

    // Requests of the families: `op` and its arguments go to the service once the client is
    // checked in (or at once when checked-in is not needed); otherwise they fail in the next Tick.
    void request(const std::string& op, JsonValue args, bool needsCheckIn, ReplyHandler onReply, FailHandler onFail);
    // Queues a call into the game for the next Tick.
    void post(std::function<void()> call);
    void event(SocialEvent e);
    // The identity provider's token for a network, or empty.
    std::string networkToken(std::uint8_t networkType) const {
        auto it = networkTokens_.find(networkType);
        return it == networkTokens_.end() ? std::string() : it->second;
    }

    // Queries.
    State state() const { return state_; }
    bool isSetup() const { return setupDone_; }
    std::int32_t deviceId() const { return static_cast<std::int32_t>(deviceId_); }
    std::int32_t accountId() const { return static_cast<std::int32_t>(accountId_); }
    const std::string& userName() const { return userName_; }
    const std::string& countryCode() const { return countryCode_; }
    const std::string& languageCode() const { return languageCode_; }
    const std::string& customData() const { return customData_; }
    const std::vector<NetworkRecord>& networks() const { return networks_; }
    float timeToNextReconnect() const;
    float currentConnectingTime() const;
    float globalTimeLockLeft() const;
    std::int32_t quickReconnectionsLeft() const { return quickLeft_; }
    bool hasCriticalError() const { return critical_ != CriticalError::None; }
    CriticalError currentCriticalError() const { return critical_; }
    bool isTimeActual() const { return timeActual_; }
    std::uint64_t serverTime(bool ensureTimeIsActual);
    static std::uint64_t localTime();

    // Inbox messages this client fetched and has not deleted yet: a delete names exactly these,
    // so a message that arrives between the fetch and the delete is kept for the next fetch.
    void rememberFetchedMessages(const std::vector<std::int64_t>& ids);
    std::vector<std::int64_t> fetchedMessages() const { return {fetchedMessages_.begin(), fetchedMessages_.end()}; }
    void forgetFetchedMessages(const std::vector<std::int64_t>& ids);

    // Results the families cache for the synchronous getters.
    void setCachedUserName(const std::string& name);
    void setCachedCustomData(const std::string& data) { customData_ = data; }
    void setCachedNetworks(const JsonValue& list);

    // Lets tests (and a later transport) replace how a connection is made.
    using TransportFactory = std::function<std::unique_ptr<Transport>(const SettingsRecord&)>;
    void setTransportFactory(TransportFactory factory) { transportFactory_ = std::move(factory); }
    // The in-process service this client talks to, when it has started one.
    std::shared_ptr<server::Service> embeddedServiceInUse() const { return embedded_; }

private:
    struct Pending {
        std::string op;
        double sentAt = 0;
        ReplyHandler onReply;
        FailHandler onFail;
    };
    enum class Phase { None, Opening, Hello, Auth, Register, Ready };

    Client() = default;

    void setState(State s);
    void beginAttempt(State attemptState);
    void attemptFailed(const std::string& reason);
    void connectionLost(const std::string& reason);
    void scheduleSlowReconnect();
    void established();
    void beginCheckIn(const std::string& name, std::uint8_t networkType, const std::string& networkId, bool automatic);
    void afterConnected();
    void onLine(const std::string& line);
    void onPush(const JsonValue& push);
    bool handleCriticalReply(const JsonValue& reply);
    void enterCritical(CriticalError error, std::function<void()> notify);
    void syncTime(const JsonValue& reply);
    void timeLost();
    void closeTransport();
    void failAllPending(const std::string& why);
    void sendInternal(const std::string& op, JsonValue args, ReplyHandler onReply, FailHandler onFail);
    void sendLine(const std::string& op, std::uint32_t seq, const JsonValue& message);
    void drainCallbacks();
    void timers();
    std::unique_ptr<Transport> makeTransport();
    std::shared_ptr<server::Service> embeddedService(std::string& error);
    bool validate(const SettingsRecord& settings, std::string& why) const;
    float backoff(int attempt);
    bool established_() const { return phase_ == Phase::Register || phase_ == Phase::Ready; }

    // Settings and delegates.
    SettingsRecord settings_;
    bool setupDone_ = false;
    SCConnectionStateCallback onState_ = nullptr;
    SCSocialEventCallback onEvent_ = nullptr;
    SCVersionTooOldCallback onVersionTooOld_ = nullptr;
    SCMaintenanceCallback onMaintenance_ = nullptr;
    SCCheckInFromAnotherDeviceCallback onOtherDevice_ = nullptr;
    SCPlayerBannedCallback onBanned_ = nullptr;
    SCMessageListenerCallback onMessage_ = nullptr;
    std::string messageLabel_;
    SCFriendPresenceCallback onFriendOnline_ = nullptr;
    SCFriendPresenceCallback onFriendOffline_ = nullptr;
    SCFriendStateCallback onFriendState_ = nullptr;
    std::string friendLabel_;
    std::map<std::uint8_t, std::string> networkTokens_; // never logged

    // Connection.
    State state_ = State::Disconnected;
    Phase phase_ = Phase::None;
    std::unique_ptr<Transport> transport_;
    TransportFactory transportFactory_;
    std::shared_ptr<server::Service> embedded_;
    std::string embeddedPath_;
    double now_ = 0;
    double attemptStartedAt_ = 0;
    double nextAttemptAt_ = -1; // < 0: no attempt scheduled
    double timeLockUntil_ = -1;
    int slowAttempts_ = 0;
    std::int32_t quickLeft_ = 0;
    bool checkInWanted_ = false;   // check in after every (re)connection
    bool checkedOut_ = false;
    bool registered_ = false;
    std::string clientNonce_;
    bool inBackground_ = false;
    CriticalError critical_ = CriticalError::None;

    // Check-in.
    bool checkInRunning_ = false;
    bool wasCheckedInBeforeCheckIn_ = false;
    struct CheckInRequest {
        std::string name;
        std::uint8_t networkType = 0;
        std::string networkId;
    };
    std::optional<CheckInRequest> pendingCheckIn_;
    std::uint8_t autoNetworkType_ = 0;
    std::string autoNetworkId_;

    // Heartbeats and time.
    double nextPingAt_ = -1;
    int unansweredPings_ = 0;
    bool pingInFlight_ = false;
    bool timeActual_ = false;
    bool timeEverSynced_ = false;
    std::int64_t serverOffset_ = 0; // server seconds minus local seconds

    // Account data.
    std::int64_t deviceId_ = 0;
    std::int64_t accountId_ = 0;
    std::string userName_;
    std::string countryCode_;
    std::string languageCode_;
    std::string customData_;
    std::vector<NetworkRecord> networks_;
    std::set<std::int64_t> fetchedMessages_;

    // Requests.
    std::uint32_t nextSeq_ = 1;
    std::map<std::uint32_t, Pending> pending_;
    std::deque<std::function<void()>> callbacks_;
    bool draining_ = false;
    std::minstd_rand jitter_{std::random_device{}()};
};

} // namespace hm::platform::backend
