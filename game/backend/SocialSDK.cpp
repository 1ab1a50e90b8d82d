/*
 * Forwards the game's calls to the native library and turns the library's callbacks into events on
 * one current component. awake claims the g_instance slot, Initialize registers the log, friend
 * and message callbacks, Setup hands over the settings with the remaining callbacks, and from then
 * on update drives everything by ticking the library. The callbacks are static and carry no
 * object, so each one looks up Instance() and raises nothing when there is none. Queries keep no
 * cache here: they ask the library at each call. onDestroy cleans up the library and frees the
 * slot for a successor.
 */
#include "game/backend/SocialSDK.h"

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/text/Strings.h"
#include "engine/time/Time.h"
#include "game/backend/SDKSettingsData.h"
#include "game/backend/SocialSDKLinks.h"
#include "game/backend/internal/NativeLibrary.h"

namespace hm::game {
namespace {

// The current client, set in awake and cleared in onDestroy. It is the only route from a static
// callback back to an object.
Ref<SocialSDK> g_instance;

using internal::Utils;

} // namespace

// Only the base and this one setting are copied. Events, Asks, the services and isInitialized_
// start from their defaults, so a copy has no subscribers and needs its own Initialize.
SocialSDK::SocialSDK(const SocialSDK& other)
    : Behaviour(other), AutomaticallyDisposeReceivedMessages(other.AutomaticallyDisposeReceivedMessages) {}

SocialSDK::~SocialSDK() = default;

SocialSDK* SocialSDK::Instance() { return g_instance.get(); }

void SocialSDK::awake() {
    // The first component to awake keeps the slot. A later one destroys its whole game object, not
    // just itself, and leaves g_instance alone.
    if (g_instance && g_instance.get() != this) {
        destroy(gameObject());
        return;
    }
    g_instance = this;
}

void SocialSDK::onDestroy() {
    // A rejected duplicate ends here. Going on would clean up the library under the client that is
    // still using it.
    if (g_instance.get() != this) {
        Debug::logWarning("Destroying SocialSDK which is no the current instance.");
        return;
    }
    // A library that was never loaded has nothing to clean up (and loading it now could fail).
    if (internal::NativeLibrary::isLoaded()) {
        // A failing CleanUp is logged and not passed on, so the slot below is cleared in any case.
        try {
            QUOR_NATIVE(CleanUp)();
        } catch (const std::exception& e) {
            Debug::logException(e);
        }
    }
    // From here on Instance() gives null, callbacks raise nothing, and a new component can claim
    // the slot in awake.
    g_instance = nullptr;
}

void SocialSDK::Initialize(ESCLogLevel logLevel, bool dontDestroyOnLoad) {
    // A repeated call changes nothing, not even the log level; setLogLevel is the way to change
    // that later.
    if (isInitialized_) {
        Debug::logError(
            "Trying to initialize SocialSDK twice. If you need to reinitialize destroy the old instance and create a new one.");
        return;
    }
    // The root object is kept across scenes, since this component may sit on a child, which would
    // go down with its parent.
    if (dontDestroyOnLoad && gameObject()) hm::dontDestroyOnLoad(gameObject()->transform()->root()->gameObject());
    // A fresh table replaces one that CreateAsk or RedisCommandInvoke made earlier, so requests
    // belong after this call.
    Asks = std::make_shared<AskManager>();
    QUOR_NATIVE(SetLogDelegate)(static_cast<std::int32_t>(logLevel), &SocialSDK::Callback_OnLog);
    currentLogLevel_ = logLevel;
    QUOR_NATIVE(RegisterFriendBecameOnline)("unused", &SocialSDK::Callback_OnFriendBecameOnline);
    QUOR_NATIVE(RegisterFriendBecameOffline)("unused", &SocialSDK::Callback_OnFriendBecameOffline);
    QUOR_NATIVE(RegisterFriendStateModified)("unused", &SocialSDK::Callback_OnFriendStateModified);
    QUOR_NATIVE(RegisterGetMessagesListener)("unused", &SocialSDK::Callback_OnReceivedMessage);
    // There is no Android activity on this platform; the library accepts none.
    QUOR_NATIVE(SetJavaActivity)(nullptr);
    // Set last: if an entry point above is missing, the exception leaves the client uninitialised,
    // update does not tick, and Initialize can be called again.
    isInitialized_ = true;
}

// Registers the connection, event and critical error callbacks. They bring nothing until
// Initialize has succeeded as well, because update does not tick the library before that.
void SocialSDK::Setup(const SDKSettingsData& settings) {
    appId_ = settings.AppId();
    QUOR_NATIVE(Setup)(settings.DangerousGetHandle(), &SocialSDK::Callback_OnConnectionStateChanged,
                       &SocialSDK::Callback_OnSocialEvent);
    QUOR_NATIVE(SetCriticalErrorsDelegates)(&SocialSDK::Callback_OnVersionTooOld, &SocialSDK::Callback_OnMaintanance,
                                            &SocialSDK::Callback_OnCheckInFromAnotherDevice,
                                            &SocialSDK::Callback_OnPlayerBanned);
}

bool SocialSDK::ChangeSDKSettings(const SDKSettingsData& settings) {
    appId_ = settings.AppId();
    return QUOR_NATIVE(ChangeSDKSettings)(settings.DangerousGetHandle()) != 0;
}

// The controls from here to ClearListeners only pass the call on. Their effects come back later
// through the callbacks or show in the queries.
void SocialSDK::QuorStart(bool checkInAfterConnection) { QUOR_NATIVE(Start)(checkInAfterConnection ? 1 : 0); }
void SocialSDK::QuorStop() { QUOR_NATIVE(Stop)(); }
void SocialSDK::ManuallyReconnect() { QUOR_NATIVE(ManuallyReconnect)(); }
void SocialSDK::ResetCriticalErrorState() { QUOR_NATIVE(ResetCriticalErrorState)(); }
void SocialSDK::ClearPendingAsks() { QUOR_NATIVE(ClearPendingAsks)(); }
void SocialSDK::ClearListeners() { QUOR_NATIVE(ClearListeners)(); }

void SocialSDK::setLogLevel(ESCLogLevel level) {
    // The library is told first, so LogLevel() keeps the old value if this call throws.
    QUOR_NATIVE(ChangeLogLevel)(static_cast<std::int32_t>(level));
    currentLogLevel_ = level;
}

void SocialSDK::update() {
    if (!isInitialized_) return;
    // Real frame time: a paused or slowed game still keeps its connection alive.
    QUOR_NATIVE(Tick)(Time::unscaledDeltaTime());
    QUOR_NATIVE(CheckLogs)();
    bool reachable = SocialSDKLinks::isReachable();
    // Reports only the change from reachable to unreachable. For the readings true, false, false
    // the library is told once, in the second frame. The flag starts as false, so a start without
    // a network reports no loss.
    if (!reachable && netWasReachable_) QUOR_NATIVE(OnInternetConnectionLost)();
    netWasReachable_ = reachable;
}

void SocialSDK::onApplicationPause(bool paused) {
    if (paused) QUOR_NATIVE(OnApplicationWillEnterBackground)();
    else QUOR_NATIVE(OnApplicationResume)();
}

// ---------------------------------------------------------------- queries

EConnectionState SocialSDK::ConnectionState() const {
    // The number is cast unchecked; one that the enumeration lacks passes through as it is.
    return static_cast<EConnectionState>(QUOR_NATIVE(GetCurrentConnectionState)());
}
// 14 is CheckingIn, so a check-in still under way does not count; CheckedIn, 15, does.
bool SocialSDK::IsCheckedIn() const { return QUOR_NATIVE(GetCurrentConnectionState)() > 14; }
bool SocialSDK::IsSDKSetup() const { return QUOR_NATIVE(IsSDKSetup)() != 0; }
int SocialSDK::DeviceID() const { return QUOR_NATIVE(GetDeviceId)(); }
int SocialSDK::AccountID() const { return QUOR_NATIVE(GetAccountId)(); }
// The text getters return a string of the caller's own, so no pointer into the library's memory
// leaves this class.
std::string SocialSDK::UserName() const { return Utils::CopyText(QUOR_NATIVE(GetUserName)()); }
std::string SocialSDK::CountryCode() const { return Utils::CopyText(QUOR_NATIVE(GetCountryCode)()); }
std::string SocialSDK::LanguageCode() const { return Utils::CopyText(QUOR_NATIVE(GetLanguageCode)()); }
std::string SocialSDK::SDKVersion() const { return Utils::CopyText(QUOR_NATIVE(GetSDKVersion)()); }
float SocialSDK::TimeToNextReconnect() const { return QUOR_NATIVE(GetTimeToNextReconnect)(); }
float SocialSDK::CurrentConnectingTime() const { return QUOR_NATIVE(GetCurrentConnectingTime)(); }
float SocialSDK::GlobalTimeLockLeft() const { return QUOR_NATIVE(GetGlobalTimeLockLeft)(); }
int SocialSDK::QuickReconnectionsLeft() const { return QUOR_NATIVE(GetQuickReconnectionsLeft)(); }
bool SocialSDK::HasCriticalError() const { return QUOR_NATIVE(GetHasCriticalError)() != 0; }
EErrorType SocialSDK::CurrentCriticalError() const {
    return static_cast<EErrorType>(QUOR_NATIVE(GetCurrentCriticalError)());
}

// True while a connection is being made or regained without the player's help.
// WaitingForManualReconnect (5) falls in the gap between the ranges. Reconnecting (8) gives true,
// while Disconnecting (9), Connected (10) and the registering and check-in states after it give
// false.
bool SocialSDK::IsAnyConnectingState(EConnectionState state) {
    auto v = static_cast<std::int32_t>(state);
    return (v >= 1 && v <= 4) || (v >= 6 && v <= 8);
}

// The static time queries need the library but no current client, so they do not look at
// Instance().
bool SocialSDK::IsTimeActual() { return QUOR_NATIVE(IsTimeActual)() != 0; }
std::uint64_t SocialSDK::GetServerTime(bool ensureTimeIsActual) { return QUOR_NATIVE(GetServerTime)(ensureTimeIsActual ? 1 : 0); }
std::uint64_t SocialSDK::GetLocalTime() const { return QUOR_NATIVE(GetLocalTime)(); }

std::shared_ptr<RedisCommandInvokeAsk> SocialSDK::RedisCommandInvoke(
    std::int32_t RedisID, const std::optional<std::string>& Command, const std::optional<std::string>& Key,
    std::shared_ptr<RedisCommandInvokeAsk::ArgumentList> Arguments) {
    // The client is checked before the arguments, so without a client even a missing argument list
    // gives null and not an exception.
    SocialSDK* sdk = Instance();
    if (!sdk) {
        Debug::logError("A back-end key-value command was asked for while there is no back-end client");
        return nullptr;
    }
    // The constructor may throw for a missing argument list. Nothing has been registered by then,
    // so no dead entry stays in the table.
    auto ask = std::make_shared<RedisCommandInvokeAsk>(RedisID, Command, Key, std::move(Arguments));
    if (!sdk->Asks) sdk->Asks = std::make_shared<AskManager>();
    // Registered before it starts: a completion is matched to its request through this table, and
    // one that is not in it cannot be answered.
    sdk->Asks->AddAsk(ask);
    ask->StartExecution();
    return ask;
}

// ---------------------------------------------------------------- check-in and custom data

void SocialSDK::CheckIn(const std::string& userName) { QUOR_NATIVE(CheckIn)(userName.c_str()); }
// The c_str() pointers belong to the caller's strings and hold for the length of this call. An
// empty name goes over as an empty text, not as null.
void SocialSDK::CheckInWithNetwork(std::uint8_t networkType, const std::string& networkId, const std::string& userName) {
    QUOR_NATIVE(CheckInWithNetwork)(networkType, networkId.c_str(), userName.c_str());
}
void SocialSDK::SetupAutoCheckIn(std::uint8_t networkType, const std::string& networkId) {
    QUOR_NATIVE(SetupAutoCheckIn)(networkType, networkId.c_str());
}
void SocialSDK::DisableAutoCheckIn() { QUOR_NATIVE(DisableAutoCheckIn)(); }
void SocialSDK::CheckOut() { QUOR_NATIVE(CheckOut)(); }
void SocialSDK::SetNetworkAccessToken(std::uint8_t networkType, const std::string& token) {
    QUOR_NATIVE(SetNetworkAccessToken)(networkType, token.c_str());
}
DataArray<SCNetworkData> SocialSDK::GetNetworks() { return DataArray<SCNetworkData>(QUOR_NATIVE(GetNetworks)()); }
// GetCustomDataObject parses this same text, so each of its calls reads the library and
// deserialises anew.
std::string SocialSDK::GetCustomDataString() { return Utils::CopyText(QUOR_NATIVE(GetCustomData)()); }

// ---------------------------------------------------------------- callbacks

void SocialSDK::raise(const char* notification, const std::function<void()>& invoke) {
    // Invokes at once, before returning, which is why the callbacks may pass lambdas that capture
    // their locals by reference. The second handler takes thrown types that do not derive from
    // std::exception; without it they would unwind into the native caller.
    try {
        invoke();
    } catch (const std::exception& e) {
        Debug::logError(std::string("A subscriber of SocialSDK.") + notification +
                        " threw; the subscribers after it were skipped.");
        Debug::logException(e);
    } catch (...) {
        Debug::logError(std::string("A subscriber of SocialSDK.") + notification +
                        " threw an unknown exception; the subscribers after it were skipped.");
    }
}

// The message and the code are dropped; subscribers receive only the state.
void SocialSDK::Callback_OnConnectionStateChanged(std::int32_t state, const char*, std::int32_t) {
    SocialSDK* sdk = Instance();
    if (!sdk) return;
    raise("OnConnectionStateChanged",
          [&] { sdk->OnConnectionStateChanged.invoke(static_cast<EConnectionState>(state)); });
}

void SocialSDK::Callback_OnSocialEvent(std::int32_t socialEvent) {
    SocialSDK* sdk = Instance();
    if (!sdk) return;
    raise("OnSocialEvent", [&] { sdk->OnSocialEvent.invoke(static_cast<ESocialEvent>(socialEvent)); });
}

void SocialSDK::Callback_OnVersionTooOld(const char* requiredVersion) {
    std::string version = Utils::CopyText(requiredVersion);
    SocialSDK* sdk = Instance();
    if (!sdk) return;
    // Logged before the subscribers run, so the required version is on record even if one of them
    // throws.
    Debug::logError("Version too old. Required version: " + version);
    raise("OnVersionTooOldError", [&] { sdk->OnVersionTooOldError.invoke(version); });
}

void SocialSDK::Callback_OnMaintanance(const char* message, std::int64_t endTime, std::int64_t actualTime) {
    std::string text = Utils::CopyText(message);
    SocialSDK* sdk = Instance();
    if (!sdk) return;
    Debug::logError("Maintannce mode!:  " + text);
    // Both times go on exactly as the library gave them.
    raise("OnMaintananceModeError", [&] { sdk->OnMaintananceModeError.invoke(text, endTime, actualTime); });
}

void SocialSDK::Callback_OnCheckInFromAnotherDevice(std::int32_t deviceId) {
    SocialSDK* sdk = Instance();
    if (!sdk) return;
    raise("OnCheckInFromAnotherDeviceError", [&] { sdk->OnCheckInFromAnotherDeviceError.invoke(deviceId); });
}

void SocialSDK::Callback_OnPlayerBanned(const char* reasonName, const char* reasonText, const char* reasonOther,
                                        std::int32_t accountId) {
    std::string name = Utils::CopyText(reasonName);
    std::string text = Utils::CopyText(reasonText);
    std::string other = Utils::CopyText(reasonOther);
    SocialSDK* sdk = Instance();
    if (!sdk) return;
    // The three reason parts are joined with bars, so reasons A, B and C for account 42 end in
    // "Reason: A | B | C". The event passes them separately.
    Debug::logError("BAN! Player with AccountId: " + std::to_string(accountId) + " is banned! Reason: " + name + " | " +
                    text + " | " + other);
    raise("OnPlayerBannedError", [&] { sdk->OnPlayerBannedError.invoke(name, text, other, accountId); });
}

void SocialSDK::Callback_OnFriendBecameOnline(const char*, std::int32_t accountId, SCBool succeeded) {
    SocialSDK* sdk = Instance();
    // The label is the "unused" text given at registration and is ignored. A call marked as failed
    // is dropped without a log line.
    if (!sdk || !succeeded) return;
    raise("OnFriendBecameOnline", [&] { sdk->OnFriendBecameOnline.invoke(accountId); });
}

void SocialSDK::Callback_OnFriendBecameOffline(const char*, std::int32_t accountId, SCBool succeeded) {
    SocialSDK* sdk = Instance();
    if (!sdk || !succeeded) return;
    raise("OnFriendBecameOffline", [&] { sdk->OnFriendBecameOffline.invoke(accountId); });
}

void SocialSDK::Callback_OnFriendStateModified(const char*, std::int32_t accountId, const char* newState,
                                               SCBool succeeded) {
    std::string state = Utils::CopyText(newState);
    SocialSDK* sdk = Instance();
    if (!sdk || !succeeded) return;
    raise("OnFriendStateModified", [&] { sdk->OnFriendStateModified.invoke(accountId, state); });
}

void SocialSDK::Callback_OnReceivedMessage(const char*, SCHandle message, SCBool succeeded) {
    // Owned from here on, whatever happens next.
    auto record = std::make_shared<SCMessage>(message);
    // The record exists before this check, so the early return still releases the message.
    SocialSDK* sdk = Instance();
    if (!sdk) return;
    bool delivered = false;
    if (succeeded && !sdk->OnMessageReceived.empty()) {
        // Set before the subscribers run: a message counts as delivered even if one of them
        // throws.
        delivered = true;
        raise("OnMessageReceived", [&] { sdk->OnMessageReceived.invoke(record); });
    }
    // Without a delivery nobody else holds the message, so it is disposed at once. With the
    // automatic setting it is disposed even if a subscriber kept the pointer, so such a subscriber
    // must read what it needs during the event.
    if (!delivered || sdk->AutomaticallyDisposeReceivedMessages) record->Dispose();
}

void SocialSDK::Callback_OnLog(const char* line) {
    // The test below looks for the category tag with its brackets and trailing space, so the bare
    // word Errors inside a message does not match.
    std::string text = Utils::CopyText(line);
    SocialSDK* sdk = Instance();
    if (!sdk) return;
    // The library's own faults (a malformed reply, a request that timed out) belong in the game's
    // log whatever else listens.
    if (Strings::contains(text, "][Errors] ")) Debug::logError(text);
    // Error lines come here too; a subscriber that writes to the game's log will show them twice.
    raise("OnLog", [&] { sdk->OnLog.invoke(text); });
}

} // namespace hm::game
