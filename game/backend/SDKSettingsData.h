#pragma once

#include <cstdint>
#include <string>

#include "game/backend/BaseData.h"

namespace hm::game {

// The settings record the client hands to the back-end library at set-up. The record lives in
// the library; every property reads or writes it there at once (nothing is cached here).
//
// Besides the library's own fields it carries what this build adds: StoragePath (where the
// embedded service keeps its data), RequestTimeout (seconds before an unanswered request fails),
// DefaultSchedulePath (the live-event schedule the embedded service installs when its storage is
// new) and the install's device secret, which can only be written.
class SDKSettingsData : public BaseData {
public:
    SDKSettingsData() = default;
    explicit SDKSettingsData(SCHandle handle) : BaseData(handle) {}

    // A new record with ServerCAPath "ca.pem", the application's version, the device's unique
    // identifier, this install's device secret, the embedded service's storage file and the
    // schedule the game ships (content/backend/schedule.json).
    static SDKSettingsData Construct();

    std::string GameVersion() const;
    void setGameVersion(const std::string& v);
    std::string UDID() const;
    void setUDID(const std::string& v);
    int ProvidedDeviceId() const;
    void setProvidedDeviceId(int v);
    int AppId() const;
    void setAppId(int v);
    std::string ServerAddress() const;
    void setServerAddress(const std::string& v);
    int ServerPort() const;
    void setServerPort(int v);
    std::string ServerCAPath() const;
    void setServerCAPath(const std::string& v);
    bool ServerHeartBeatEnabled() const;
    void setServerHeartBeatEnabled(bool v);
    float ServerHeartBeatPeriod() const;
    void setServerHeartBeatPeriod(float v);
    int ServerMaxMissedHeartBeats() const;
    void setServerMaxMissedHeartBeats(int v);
    int ServerMaxUnsentHeartBeats() const;
    void setServerMaxUnsentHeartBeats(int v);
    float ConnectionTimeout() const;
    void setConnectionTimeout(float v);
    bool SilentReconnectEnabled() const;
    void setSilentReconnectEnabled(bool v);
    float QuickReconnectionsPeriod() const;
    void setQuickReconnectionsPeriod(float v);
    int QuickReconnectionsAmount() const;
    void setQuickReconnectionsAmount(int v);
    std::string ProvidedUserName() const;
    void setProvidedUserName(const std::string& v);
    std::uint8_t NetworkTypeUsedForAutoCheckin() const;
    void setNetworkTypeUsedForAutoCheckin(std::uint8_t v);
    std::string NetworkIdUsedForAutoCheckin() const;
    void setNetworkIdUsedForAutoCheckin(const std::string& v);
    bool UseGlobalTimeLockOnFail() const;
    void setUseGlobalTimeLockOnFail(bool v);
    float DefaultGlobalTimeLock() const;
    void setDefaultGlobalTimeLock(float v);
    std::string BlowFishKey() const;
    void setBlowFishKey(const std::string& v);
    std::string BlowFishPassword() const;
    void setBlowFishPassword(const std::string& v);
    bool DebugMode() const;
    void setDebugMode(bool v);
    std::string StoragePath() const;
    void setStoragePath(const std::string& v);
    float RequestTimeout() const;
    void setRequestTimeout(float v);
    std::string DefaultSchedulePath() const;
    void setDefaultSchedulePath(const std::string& v);

    void setDeviceSecret(const std::string& secret);
};

} // namespace hm::game
