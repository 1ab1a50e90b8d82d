#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "game/services/PlayGamesServicesManager.h"

namespace hm::game {

// The facade of social and game-services sign-in that the rest of the game calls: game-services
// sign-in, achievements and the player-level leaderboard through its PlayGamesServicesManager,
// and the social-network start-up through FBManager.
//
// The first component survives scene loads; a later one removes itself (its object stays).
class SocialManager : public Behaviour {
    HM_COMPONENT(SocialManager)

public:
    // The cached component, or the first one found in the loaded scenes.
    static SocialManager* Instance();

    // Game-services sign-in (unless the profile refuses automatic sign-in), then the
    // social-network start-up.
    void Init();
    void InitGooglePlayGames();
    void LogInGooglePlayGames();
    void InitFB();
    void CheckFaceBookAutologin();
    void LogoutPlayGameServices();

    void UnlockAchievement(const std::string& achID);
    void ShowAchievements();
    void SetLeaderboardsScore(const std::string& leaderboardId, std::int64_t score);
    void ShowLeaderboard(const std::string& leaderboardId);
    // At levels 5, 10, 15, 20 and 25 unlocks the matching achievement; at every level reports the
    // level to the player-level leaderboard.
    void PlayerLevelUp(int level);

    // The identifiers the game-services platform issued for this game.
    static constexpr const char* kPlayerLevelLeaderboardId = "leaderboard_player_level";
    static constexpr std::array<const char*, 5> kLevelAchievementIds = {
        "achievement_player_level_5", "achievement_player_level_10", "achievement_player_level_15",
        "achievement_player_level_20", "achievement_player_level_25"};

    PlayGamesServicesManager& playGamesManager() { return currentPlayGamesManager; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    PlayGamesServicesManager currentPlayGamesManager;
    bool _isFirst = false;
};

} // namespace hm::game
