/*
 * Forwards the game's sign-in, achievement and leaderboard calls to one owned games-services
 * manager and to the static Facebook manager. The component that wakes first holds the shared
 * instance across scenes. Init runs the start-up order: platform set-up, then sign-in, then
 * Facebook set-up and its auto-login check.
 */
#include "game/services/SocialManager.h"

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "game/core/GameData.h"
#include "game/services/FBManager.h"

namespace hm::game {

namespace {
bool g_created = false;
Ref<SocialManager> g_instance;
} // namespace

SocialManager* SocialManager::Instance() {
    if (!g_instance) g_instance = findObjectOfType<SocialManager>(true);
    return g_instance.get();
}

void SocialManager::awake() {
    // A later copy leaves with _isFirst still false, so its onDestroy does not reset g_created and
    // the first copy stays the only one.
    if (g_created) {
        destroy(this);
        return;
    }
    g_created = true;
    _isFirst = true;
    g_instance = this;
    dontDestroyOnLoad(gameObject());
}

void SocialManager::onDestroy() {
    // The next process (or test) starts without a first copy.
    if (_isFirst) g_created = false;
    if (g_instance.get() == this) g_instance = nullptr;
}

void SocialManager::Init() {
    InitGooglePlayGames();
    GameData* gd = GameData::Instance();
    // With no GameData there is no refusal to read, so sign-in goes ahead.
    if (!gd || !gd->GetDoNotAutomaticallyAuthGooglePlay()) LogInGooglePlayGames();
    InitFB();
    CheckFaceBookAutologin();
}

void SocialManager::InitGooglePlayGames() { currentPlayGamesManager.InitPlayGamesPlatform(); }

void SocialManager::LogInGooglePlayGames() { currentPlayGamesManager.LogIn(); }

void SocialManager::LogoutPlayGameServices() { currentPlayGamesManager.LogoutFromPlayGamesPlatform(); }

void SocialManager::UnlockAchievement(const std::string& achID) {
    currentPlayGamesManager.UnlockAchievementOnPlayGamesPlatform(achID);
}

void SocialManager::ShowAchievements() { currentPlayGamesManager.ShowGoogleGamesPlatformAchievements(); }

void SocialManager::SetLeaderboardsScore(const std::string& leaderboardId, std::int64_t score) {
    currentPlayGamesManager.SetLeaderboardsScore(score, leaderboardId);
}

void SocialManager::ShowLeaderboard(const std::string& leaderboardId) { currentPlayGamesManager.ShowLeaderboard(leaderboardId); }

void SocialManager::PlayerLevelUp(int level) {
    // The range check keeps the index within the five ids: level 15 gives 15 / 5 - 1 = 2, while
    // level 0 would give -1 and level 30 would give 5.
    if (level >= 5 && level <= 25 && level % 5 == 0) UnlockAchievement(kLevelAchievementIds[level / 5 - 1]);
    SetLeaderboardsScore(kPlayerLevelLeaderboardId, level);
}

void SocialManager::InitFB() { FBManager::InitFaceBookManager(); }

void SocialManager::CheckFaceBookAutologin() { FBManager::CheckAutoLogin(); }

} // namespace hm::game
