/*
 * Gives the integers exchanged with the back-end library their C++ types. SocialSDK casts raw
 * numbers from callbacks and queries straight to these enumerations, and log levels back to
 * integers, without a range check, so the numbers are a contract with the library and a value
 * outside the lists can reach the game. The name lists at the end repeat the enumerators of four
 * of the types for text output; ESCLogLevel and ENetworkType have none.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/text/Fields.h"

namespace hm::game {

// The back-end client's shared enumerations, numbered as the native library numbers them.

enum class EConnectionState : std::int32_t {
    // The order carries meaning: SocialSDK::IsCheckedIn tests for a number above 14, and
    // IsAnyConnectingState tests the ranges 1 to 4 and 6 to 8. Renumbering a state changes those
    // answers.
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

enum class ESocialEvent : std::int32_t {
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

// The library's critical error.
enum class EErrorType : std::int32_t {
    None = 0,
    VersionTooOld = 1,
    Maintenance = 2,
    CheckinFromAnotherDevice = 3,
    PlayerBanned = 4,
    Unexpected = 5,
};

// Log categories handed to the library, a bit set.
enum class ESCLogLevel : std::int32_t {
    None = 0,
    ConnectionState = 1,
    TimeStatus = 2,
    Events = 4,
    Connection = 8,
    Asks = 16,
    AsksReceivedJsons = 32,
    AsksSentJsons = 64,
    AsyncTasks = 128,
    Errors = 256,
    WebSockets = 512,
    Http = 1024,
    File = 2048,
    System = 4096,
    // The sum of the thirteen bits above, 2 * 4096 - 1 = 8191. A further category at 8192 would
    // need 16383 here.
    All = 8191,
};

// A scoped enumeration has no built-in |, so the bits are joined as integers: Events | Errors is 4
// | 256 = 260.
constexpr ESCLogLevel operator|(ESCLogLevel a, ESCLogLevel b) {
    return static_cast<ESCLogLevel>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

// The identity networks an account can carry; the library takes them as one unsigned byte.
struct ENetworkType {
    // Plain byte constants, so they pass to the std::uint8_t parameters of CheckInWithNetwork and
    // SetupAutoCheckIn without a cast.
    static constexpr std::uint8_t None = 0;
    static constexpr std::uint8_t Facebook = 1;
    static constexpr std::uint8_t GameCenter = 2;
    static constexpr std::uint8_t GooglePlay = 3;
    static constexpr std::uint8_t CarrierID = 4;
};

enum class LoginType : std::int32_t {
    Initial = 0,
    ContinueWithRemoteProfile = 1,
    ContinueWithLocalProfile = 2,
};

// Names as the crash reports and the developer overlay show them ("Unknown" outside the table).
std::string toString(EConnectionState state);
std::string toString(ESocialEvent event);
std::string toString(EErrorType error);

} // namespace hm::game

// The names follow the order of the values, which run from 0 without a gap: CheckedIn stands
// sixteenth and has the value 15. A new enumerator needs its name here too.
HM_ENUM_NAMES(hm::game::EConnectionState, Disconnected, Connecting, WaitingForQuickReconnect, QuickReconnecting,
              WaitingForReconnect, WaitingForManualReconnect, WaitingForRenewingCredentials, RenewingCredentials,
              Reconnecting, Disconnecting, Connected, WaitingForRegister, Registering, WaitingForCheckingIn, CheckingIn,
              CheckedIn)
HM_ENUM_NAMES(hm::game::ESocialEvent, RegisterComplete, RegisterFailed, CheckInComplete, CheckInFailed,
              AddNetworkComplete, AddNetworkFailed, RemoveNetworkComplete, RemoveNetworkFailed, SetCustomDataComplete,
              SetCustomDataFailed, SetNameComplete, SetNameFailed, ErrorOccured, CriticalErrorOccured, DeviceIdChanged,
              UserNameChanged, PerformingSilentReconnect, GlobalTimeLockSet, TimeStatusChanged, TimeUpdated,
              TimeBecameActual, ConnectionTimeout)
HM_ENUM_NAMES(hm::game::EErrorType, None, VersionTooOld, Maintenance, CheckinFromAnotherDevice, PlayerBanned, Unexpected)
HM_ENUM_NAMES(hm::game::LoginType, Initial, ContinueWithRemoteProfile, ContinueWithLocalProfile)
