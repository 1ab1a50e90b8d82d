/*
 * Passes game-services requests on to the SDK and keeps no data of its own: who is signed in is
 * asked of the SDK at the time. Signing in and signing out also record the outcome, in the
 * profile's flag and in the crash reports. The achievements window leads back into the sign-out
 * path when the player has signed out there.
 */
#include "game/services/PlayGamesServicesManager.h"

#include "engine/app/Debug.h"
#include "game/core/GameData.h"
#include "game/services/CrashlyticsHelper.h"
#include "platform/gameservices/GameServicesSDK.h"

namespace hm::game {

using platform::GameServicesSDK;

void PlayGamesServicesManager::InitPlayGamesPlatform() { GameServicesSDK::initialise(); }

bool PlayGamesServicesManager::IsSignedIn() const { return GameServicesSDK::isSignedIn(); }

void PlayGamesServicesManager::LogIn() {
    if (!GameServicesSDK::isSignedIn()) FullLoginToPlayGamesPlatform();
}

void PlayGamesServicesManager::FullLoginToPlayGamesPlatform() {
    GameServicesSDK::authenticate(false, [](bool success) {
        GameData* data = GameData::Instance();
        // A failed sign-in stores true and a successful one false. The flag has to be set before
        // the save below, or the saved profile would miss it.
        if (data) data->SetDoNotAutomaticallyAuthGooglePlay(!success);
        CrashlyticsHelper::SetKeyValue("GPGS_Logged_In", success);
        CrashlyticsHelper::Log(success ? "User logged to Google Play Games" : "User failed to login to Google Play Games");
        if (data) data->savePlayerData();
    });
}

void PlayGamesServicesManager::LogoutFromPlayGamesPlatform() {
    if (GameServicesSDK::isSignedIn()) GameServicesSDK::signOut();
    // This part runs even when nobody is signed in, because the achievements callback gets here
    // after the player has already signed out.
    if (GameData* data = GameData::Instance()) {
        data->SetDoNotAutomaticallyAuthGooglePlay(true);
        data->savePlayerData();
    }
    CrashlyticsHelper::SetKeyValue("GPGS_Logged_In", false);
    CrashlyticsHelper::Log("User logged out from Google PLay Games");
}

void PlayGamesServicesManager::SetLeaderboardsScore(std::int64_t score, const std::string& leaderboardsId) {
    GameServicesSDK::reportScore(leaderboardsId, score, nullptr);
}

void PlayGamesServicesManager::ShowLeaderboard(const std::string& leaderboardsId) {
    GameServicesSDK::showLeaderboardUI(leaderboardsId);
}

void PlayGamesServicesManager::UnlockAchievementOnPlayGamesPlatform(const std::string& achID) {
    GameServicesSDK::unlockAchievement(achID, [](bool success) {
        if (!success) Debug::logError("GooglePlayGames: Achievement Error: False");
    });
}

void PlayGamesServicesManager::ShowGoogleGamesPlatformAchievements() {
    // The callback captures this, so the manager must still exist when the SDK replies.
    GameServicesSDK::showAchievementsUI([this](bool stillSignedIn) {
        if (stillSignedIn) return;
        Debug::logWarning("GooglePlayGames: Player logout in Achievements window!!");
        LogoutFromPlayGamesPlatform();
    });
}

} // namespace hm::game
