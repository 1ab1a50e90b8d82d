#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/app/Debug.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/backend/AskManager.h"
#include "game/backend/DataArray.h"
#include "game/backend/QuorServices.h"
#include "game/backend/RedisCommandInvokeAsk.h"
#include "game/backend/SCMessage.h"
#include "game/backend/SCNetworkData.h"
#include "game/backend/SocialEnums.h"
#include "game/backend/internal/Utils.h"
#include "platform/backend/SocialSDKWrapper.h"

namespace hm::game {

class SDKSettingsData;

// The one component through which the game talks to the back end's client library
// "SocialSDKWrapper": it ticks the library once per frame, turns the library's callbacks into
// notifications, forwards the connection controls, answers state, identity and time queries,
// creates requests and keeps their pending table, and hosts the connection and login services.
//
// The library calls back only from inside Tick, so every notification and request completion
// reaches the game here, on the main thread, during this component's update. A subscriber that
// throws is logged (the subscribers after it in that notification are skipped) and the frame goes
// on. A missing library or entry point makes the call that needs it throw
// internal::NativeLibraryError to its caller.
class SocialSDK : public Behaviour {
    HM_COMPONENT(SocialSDK)

public:
    static constexpr const char* DLLNAME = "SocialSDKWrapper";

    SocialSDK() = default;
    // A copy (instantiate) is a new, uninitialised client.
    SocialSDK(const SocialSDK& other);
    ~SocialSDK() override;

    static SocialSDK* Instance();

    // ---- notifications
    Event<EConnectionState> OnConnectionStateChanged;
    Event<ESocialEvent> OnSocialEvent;
    Event<const std::string&, std::int64_t, std::int64_t> OnMaintananceModeError; // message, end, actual time
    Event<const std::string&> OnVersionTooOldError;                               // required version
    Event<int> OnCheckInFromAnotherDeviceError;                                   // device id
    Event<const std::string&, const std::string&, const std::string&, int> OnPlayerBannedError;
    Event<int> OnFriendBecameOnline;
    Event<int> OnFriendBecameOffline;
    Event<int, const std::string&> OnFriendStateModified;
    // The subscribers own the message (it is released when the last of them lets go), unless
    // AutomaticallyDisposeReceivedMessages releases it right after delivery.
    Event<const std::shared_ptr<SCMessage>&> OnMessageReceived;
    Event<const std::string&> OnLog;

    // ---- state
    std::shared_ptr<AskManager> Asks; // created by Initialize
    bool AutomaticallyDisposeReceivedMessages = false;
    bool NetWasReachable() const { return netWasReachable_; }
    bool IsInitialized() const { return isInitialized_; }
    int AppID() const { return appId_; }
    IQuorConnectionService* ConnectionService() const { return connectionService_.get(); }
    IQuorLoginService* LoginService() const { return loginService_.get(); }

    // ---- life cycle and control
    void Initialize(ESCLogLevel logLevel, bool dontDestroyOnLoad);
    void Setup(const SDKSettingsData& settings);
    bool ChangeSDKSettings(const SDKSettingsData& settings);
    void QuorStart(bool checkInAfterConnection);
    void QuorStop();
    void ManuallyReconnect();
    void ResetCriticalErrorState();
    void ClearPendingAsks();
    void ClearListeners();
    ESCLogLevel LogLevel() const { return currentLogLevel_; }
    void setLogLevel(ESCLogLevel level);

    // Creates a T, initialises it with this facade and fills the connection and/or login slot
    // it implements (replacing an earlier one, with an error logged). Services stay alive as long
    // as the facade.
    template <class T>
    std::shared_ptr<T> AttachService();

    // ---- queries, each a fresh read of the library
    EConnectionState ConnectionState() const;
    bool IsCheckedIn() const;
    bool IsSDKSetup() const;
    int DeviceID() const;
    int AccountID() const;
    std::string UserName() const;
    std::string CountryCode() const;
    std::string LanguageCode() const;
    std::string SDKVersion() const;
    float TimeToNextReconnect() const;
    float CurrentConnectingTime() const;
    float GlobalTimeLockLeft() const;
    int QuickReconnectionsLeft() const;
    bool HasCriticalError() const;
    EErrorType CurrentCriticalError() const;

    static bool IsAnyConnectingState(EConnectionState state);
    static bool IsTimeActual();
    // Whole seconds since 1970-01-01 UTC by the back end's clock.
    static std::uint64_t GetServerTime(bool ensureTimeIsActual);
    std::uint64_t GetLocalTime() const;

    // ---- requests
    template <class T>
    std::shared_ptr<T> CreateAsk() {
        if (!Asks) Asks = std::make_shared<AskManager>();
        return Asks->CreateAsk<T>();
    }
    // Creates a T through the current instance, lets `configure` fill it, calls `finished` when
    // it is finished, and starts it. Null (with an error logged) when there is no client.
    template <class T>
    static std::shared_ptr<T> RunAsk(std::function<void(T&)> configure, std::function<void(T&)> finished);
    // Constructs the key-value command with these values, registers it with the current
    // instance and starts it at once; a routine may wait on it. Null (with an error logged) when
    // there is no client; throws std::invalid_argument without an argument list.
    static std::shared_ptr<RedisCommandInvokeAsk> RedisCommandInvoke(
        std::int32_t RedisID, const std::optional<std::string>& Command, const std::optional<std::string>& Key,
        std::shared_ptr<RedisCommandInvokeAsk::ArgumentList> Arguments);

    // ---- check-in
    void CheckIn(const std::string& userName);
    void CheckInWithNetwork(std::uint8_t networkType, const std::string& networkId, const std::string& userName);
    void SetupAutoCheckIn(std::uint8_t networkType, const std::string& networkId);
    void DisableAutoCheckIn();
    void CheckOut();
    // The identity provider's access token for a network, sent with check-ins and links of that
    // network: the back end links an identity only on a token it can verify. Never logged.
    void SetNetworkAccessToken(std::uint8_t networkType, const std::string& token);
    // The current account's identity networks; the caller disposes the array.
    DataArray<SCNetworkData> GetNetworks();

    // ---- custom data
    std::string GetCustomDataString();
    template <class T>
    std::optional<T> GetCustomDataObject() {
        return internal::Utils::DeserializeData<T>(GetCustomDataString());
    }

    // ---- the library's callbacks (plain functions; they reach the current instance)
    static void Callback_OnConnectionStateChanged(std::int32_t state, const char* message, std::int32_t code);
    static void Callback_OnSocialEvent(std::int32_t socialEvent);
    static void Callback_OnVersionTooOld(const char* requiredVersion);
    static void Callback_OnMaintanance(const char* message, std::int64_t endTime, std::int64_t actualTime);
    static void Callback_OnCheckInFromAnotherDevice(std::int32_t deviceId);
    static void Callback_OnPlayerBanned(const char* reasonName, const char* reasonText, const char* reasonOther,
                                        std::int32_t accountId);
    static void Callback_OnFriendBecameOnline(const char* label, std::int32_t accountId, SCBool succeeded);
    static void Callback_OnFriendBecameOffline(const char* label, std::int32_t accountId, SCBool succeeded);
    static void Callback_OnFriendStateModified(const char* label, std::int32_t accountId, const char* newState,
                                               SCBool succeeded);
    static void Callback_OnReceivedMessage(const char* label, SCHandle message, SCBool succeeded);
    static void Callback_OnLog(const char* line);

protected:
    void awake() override;
    void update() override;
    void onApplicationPause(bool paused) override;
    void onDestroy() override;

private:
    // Runs a notification; a subscriber's exception is logged, not passed to the library.
    static void raise(const char* notification, const std::function<void()>& invoke);

    bool netWasReachable_ = false;
    bool isInitialized_ = false;
    int appId_ = 0;
    ESCLogLevel currentLogLevel_ = ESCLogLevel::None;
    std::shared_ptr<IQuorConnectionService> connectionService_;
    std::shared_ptr<IQuorLoginService> loginService_;
    std::vector<std::shared_ptr<IQuorService>> services_;
};

template <class T>
std::shared_ptr<T> SocialSDK::AttachService() {
    static_assert(std::is_base_of_v<IQuorService, T> && std::is_default_constructible_v<T>);
    auto service = std::make_shared<T>();
    services_.push_back(service);
    service->Initialize(this);
    if constexpr (std::is_base_of_v<IQuorConnectionService, T>) {
        if (connectionService_)
            Debug::logError("Adding connection service but there is already a connection service registered.");
        connectionService_ = service;
    }
    if constexpr (std::is_base_of_v<IQuorLoginService, T>) {
        if (loginService_) Debug::logError("Adding login service but there is already a login service registered.");
        loginService_ = service;
    }
    return service;
}

template <class T>
std::shared_ptr<T> SocialSDK::RunAsk(std::function<void(T&)> configure, std::function<void(T&)> finished) {
    SocialSDK* sdk = Instance();
    if (!sdk) {
        Debug::logError("A back-end request was asked for while there is no back-end client");
        return nullptr;
    }
    auto ask = sdk->CreateAsk<T>();
    if (configure) configure(*ask);
    ask->OnFinished.add([finished](Ask& finishedAsk) {
        if (finished) finished(static_cast<T&>(finishedAsk));
    });
    ask->StartExecution();
    return ask;
}

} // namespace hm::game
