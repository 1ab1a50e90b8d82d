/*
 * Builds the settings record in the library and maps each property to a native getter and setter.
 * Construct makes the record and fills in the values that the application and device provide; the
 * caller sets the rest through the same setters. Three macros cover texts, numbers and flags, and
 * the setters write through at once, so a later call simply replaces an earlier value.
 */
#include "game/backend/SDKSettingsData.h"

#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/Resources.h"
#include "game/backend/DeviceCredentials.h"
#include "game/backend/internal/NativeLibrary.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {
namespace {

using internal::Utils;

// Gives the text macro a plain std::string, so these settings, unlike the optional texts of a
// tournament, have no separate "none" reading.
std::string readText(const char* s) { return Utils::CopyText(s); }

} // namespace

// The native record has to exist before any setter runs, since each one writes through its handle.
// Properties not set here, such as ServerAddress and AppId, keep whatever the library gave the new
// record.
SDKSettingsData SDKSettingsData::Construct() {
    SDKSettingsData settings(QUOR_NATIVE(Native_CreateSDKSettingsData)());
    settings.setServerCAPath("ca.pem");
    settings.setGameVersion(Application::version());
    settings.setUDID(SystemInfo::deviceUniqueIdentifier());
    settings.setDeviceSecret(DeviceCredentials::deviceSecret());
    // The storage file goes under the persistent data path, which is writable, whereas the
    // schedule below is read from the content that ships with the game.
    settings.setStoragePath(Files::join(Application::persistentDataPath(), "backend.sqlite"));
    settings.setDefaultSchedulePath(Files::join(Resources::contentRoot(), "backend/schedule.json"));
    return settings;
}

// Written by hand because the text macro would also make a getter, and the secret is write-only.
void SDKSettingsData::setDeviceSecret(const std::string& secret) {
    QUOR_NATIVE(Native_SDKSettingsData_SetDeviceSecret)(DangerousGetHandle(), secret.c_str());
}

// The property name is pasted into the native names: HM_SETTINGS_TEXT(UDID) yields UDID() and
// setUDID(), which call Native_SDKSettingsData_GetUDID and Native_SDKSettingsData_SetUDID. A new
// property needs both native functions and a matching declaration in the class.
#define HM_SETTINGS_TEXT(name)                                                                       \
    std::string SDKSettingsData::name() const {                                                      \
        return readText(QUOR_NATIVE(Native_SDKSettingsData_Get##name)(DangerousGetHandle()));        \
    }                                                                                                \
    void SDKSettingsData::set##name(const std::string& v) {                                          \
        QUOR_NATIVE(Native_SDKSettingsData_Set##name)(DangerousGetHandle(), v.c_str());              \
    }
// The getter casts the native result to the declared type, which matters for narrow ones such as
// the std::uint8_t network type.
#define HM_SETTINGS_VALUE(name, type)                                                                \
    type SDKSettingsData::name() const {                                                             \
        return static_cast<type>(QUOR_NATIVE(Native_SDKSettingsData_Get##name)(DangerousGetHandle())); \
    }                                                                                                \
    void SDKSettingsData::set##name(type v) { QUOR_NATIVE(Native_SDKSettingsData_Set##name)(DangerousGetHandle(), v); }
// Flags cross the native boundary as integers: any value other than 0 reads as true, and true is
// written as 1.
#define HM_SETTINGS_BOOL(name)                                                                       \
    bool SDKSettingsData::name() const {                                                             \
        return QUOR_NATIVE(Native_SDKSettingsData_Get##name)(DangerousGetHandle()) != 0;             \
    }                                                                                                \
    void SDKSettingsData::set##name(bool v) {                                                        \
        QUOR_NATIVE(Native_SDKSettingsData_Set##name)(DangerousGetHandle(), v ? 1 : 0);              \
    }

HM_SETTINGS_TEXT(GameVersion)
HM_SETTINGS_TEXT(UDID)
HM_SETTINGS_VALUE(ProvidedDeviceId, int)
HM_SETTINGS_VALUE(AppId, int)
HM_SETTINGS_TEXT(ServerAddress)
HM_SETTINGS_VALUE(ServerPort, int)
HM_SETTINGS_TEXT(ServerCAPath)
HM_SETTINGS_BOOL(ServerHeartBeatEnabled)
HM_SETTINGS_VALUE(ServerHeartBeatPeriod, float)
HM_SETTINGS_VALUE(ServerMaxMissedHeartBeats, int)
HM_SETTINGS_VALUE(ServerMaxUnsentHeartBeats, int)
HM_SETTINGS_VALUE(ConnectionTimeout, float)
HM_SETTINGS_BOOL(SilentReconnectEnabled)
HM_SETTINGS_VALUE(QuickReconnectionsPeriod, float)
HM_SETTINGS_VALUE(QuickReconnectionsAmount, int)
HM_SETTINGS_TEXT(ProvidedUserName)
HM_SETTINGS_VALUE(NetworkTypeUsedForAutoCheckin, std::uint8_t)
HM_SETTINGS_TEXT(NetworkIdUsedForAutoCheckin)
HM_SETTINGS_BOOL(UseGlobalTimeLockOnFail)
HM_SETTINGS_VALUE(DefaultGlobalTimeLock, float)
HM_SETTINGS_TEXT(BlowFishKey)
HM_SETTINGS_TEXT(BlowFishPassword)
HM_SETTINGS_BOOL(DebugMode)
HM_SETTINGS_TEXT(StoragePath)
HM_SETTINGS_TEXT(DefaultSchedulePath)
HM_SETTINGS_VALUE(RequestTimeout, float)

} // namespace hm::game
