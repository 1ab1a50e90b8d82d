#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace hm::platform {

// Stand-in for the game-services platform SDK (sign-in, achievements, leaderboards and their
// screens). Everything is recorded locally in <data folder>/gameservices.json:
//   {"signedIn":true,"achievements":["ach_level_5"],"scores":{"board":1200},"screens":["achievements"]}
// An interactive sign-in succeeds unless a recorded answer says otherwise (setNextSignInAnswer);
// a silent one only when the player was signed in before. Scores keep each board's best.
// Everything runs on the main thread; callbacks are called before the call returns.
class GameServicesSDK {
public:
    GameServicesSDK() = delete;

    static constexpr const char* kStateFile = "/gameservices.json";

    static void initialise();
    static bool isInitialised();

    static void authenticate(bool silent, std::function<void(bool success)> callback);
    static bool isSignedIn();
    static void signOut();

    // Fails (false) when not signed in or the id is empty.
    static void unlockAchievement(const std::string& achievementId, std::function<void(bool success)> callback);
    static void reportScore(const std::string& leaderboardId, std::int64_t score, std::function<void(bool success)> callback);
    // The screen "closes" at once; closed reports whether the player is still signed in (a player
    // may sign out inside it: setSignOutInNextScreen).
    static void showAchievementsUI(std::function<void(bool stillSignedIn)> closed);
    static void showLeaderboardUI(const std::string& leaderboardId);

    static std::set<std::string> unlockedAchievements();
    static std::optional<std::int64_t> bestScore(const std::string& leaderboardId);
    static std::optional<std::string> lastShownScreen();

    // Recorded answers for the next interactive sign-in and the next achievements screen.
    static void setNextSignInAnswer(bool accepted);
    static void setSignOutInNextScreen(bool signOut);

    static void resetForTests();
};

} // namespace hm::platform
