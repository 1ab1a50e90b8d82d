#pragma once

#include <cstdint>
#include <string>

namespace hm::game {

// Talks to the game-services platform for SocialManager: sign-in and out (remembered in the
// profile's do-not-sign-in-automatically flag), achievements and the player-level leaderboard.
class PlayGamesServicesManager {
public:
    void InitPlayGamesPlatform();
    // An interactive sign-in when nobody is signed in; the profile remembers a refusal.
    void LogIn();
    void FullLoginToPlayGamesPlatform();
    void LogoutFromPlayGamesPlatform();
    void SetLeaderboardsScore(std::int64_t score, const std::string& leaderboardsId);
    void ShowLeaderboard(const std::string& leaderboardsId);
    void UnlockAchievementOnPlayGamesPlatform(const std::string& achID);
    void ShowGoogleGamesPlatformAchievements();
    bool IsSignedIn() const;
};

} // namespace hm::game
