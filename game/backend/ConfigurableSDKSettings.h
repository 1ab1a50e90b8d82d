#pragma once

#include <string>

#include "engine/core/JsonDataAsset.h"

namespace hm::game {

class SDKSettingsData;

// The authored client settings: a data asset whose values are set in its JSON file. The
// deployment's cipher key and password live here (read by the connection service), never in code.
class ConfigurableSDKSettings : public JsonDataAsset<ConfigurableSDKSettings> {
public:
    // Where the game's own copy is kept (content/resources/Config/QUORSDKSettings.json).
    static constexpr const char* ResourcePath = "Config/QUORSDKSettings";

    std::string GameVersion;
    int AppId = 0;
    std::string ServerAddress;
    int ServerPort = 0;
    bool ServerHeartBeatEnabled = true;
    float ServerHeartBeatPeriod = 5.0f;
    int ServerMaxMissedHeartBeats = 3;
    int ServerMaxUnsentHeartBeats = 3;
    float ConnectionTimeout = 10.0f;
    bool SilentReconnectEnabled = true;
    float QuickReconnectionsPeriod = 1.0f;
    int QuickReconnectionsAmount = 3;
    bool UseGlobalTimeLockOnFail = false;
    float DefaultGlobalTimeLock = 30.0f;
    std::string BlowFishKey;
    std::string BlowFishPassword;
    bool DebugMode = false;

    HM_FIELDS(GameVersion, AppId, ServerAddress, ServerPort, ServerHeartBeatEnabled, ServerHeartBeatPeriod,
              ServerMaxMissedHeartBeats, ServerMaxUnsentHeartBeats, ConnectionTimeout, SilentReconnectEnabled,
              QuickReconnectionsPeriod, QuickReconnectionsAmount, UseGlobalTimeLockOnFail, DefaultGlobalTimeLock,
              BlowFishKey, BlowFishPassword, DebugMode)

    // Copies every field, in this order, into the settings property of the same name.
    void FillSDKSettingsData(SDKSettingsData& data) const;
};

} // namespace hm::game
