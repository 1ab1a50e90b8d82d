/*
 * Transfers the authored settings into a library settings record, one setter per field.
 */
#include "game/backend/ConfigurableSDKSettings.h"

#include "game/backend/SDKSettingsData.h"

namespace hm::game {

// Values are written unconditionally and unchecked, so an unset field passes on its default, such
// as port 0 or a 10 second connection timeout. A field added to the asset needs its own setter
// here, or its value never reaches the client.
void ConfigurableSDKSettings::FillSDKSettingsData(SDKSettingsData& data) const {
    data.setGameVersion(GameVersion);
    data.setAppId(AppId);
    data.setServerAddress(ServerAddress);
    data.setServerPort(ServerPort);
    data.setServerHeartBeatEnabled(ServerHeartBeatEnabled);
    data.setServerHeartBeatPeriod(ServerHeartBeatPeriod);
    data.setServerMaxMissedHeartBeats(ServerMaxMissedHeartBeats);
    data.setServerMaxUnsentHeartBeats(ServerMaxUnsentHeartBeats);
    data.setConnectionTimeout(ConnectionTimeout);
    data.setSilentReconnectEnabled(SilentReconnectEnabled);
    data.setQuickReconnectionsPeriod(QuickReconnectionsPeriod);
    data.setQuickReconnectionsAmount(QuickReconnectionsAmount);
    data.setUseGlobalTimeLockOnFail(UseGlobalTimeLockOnFail);
    data.setDefaultGlobalTimeLock(DefaultGlobalTimeLock);
    data.setBlowFishKey(BlowFishKey);
    data.setBlowFishPassword(BlowFishPassword);
    data.setDebugMode(DebugMode);
}

} // namespace hm::game
