/*
 * Imitates a game service with sign-in, achievements and leaderboards, backed by a JSON file. Most
 * calls go through load(), which reads the file once into a shared state, and those that change
 * the recorded state write it back whole with save(). Callbacks run synchronously, before the call
 * returns and after any saving. The sign-in answer and the sign-out switch are set in advance by
 * the caller and live in memory only.
 */
#include "platform/gameservices/GameServicesSDK.h"

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/Files.h"
#include "engine/text/Json.h"

namespace hm::platform {

namespace {

struct State {
    bool loaded = false;
    bool initialised = false;
    bool signedIn = false;
    // Lets a silent sign-in succeed after an earlier accepted one; it isn't written to the file
    // but derived from signedIn on loading.
    bool everSignedIn = false;
    std::set<std::string> achievements;
    std::map<std::string, std::int64_t> scores;
    std::optional<std::string> lastScreen;
    std::optional<bool> nextSignInAnswer;
    bool signOutInNextScreen = false;
};

State& state() {
    static State s;
    return s;
}

std::string statePath() { return Application::persistentDataPath() + GameServicesSDK::kStateFile; }

void load() {
    State& s = state();
    if (s.loaded) return;
    // Set before reading, so a missing or unreadable file is tried only once and the defaults stay
    // in force.
    s.loaded = true;
    auto text = Files::readText(statePath());
    if (!text) return;
    auto json = Json::parse(*text);
    if (!json || !json->is_object()) {
        Debug::logError("GameServicesSDK: the recorded state is unreadable; starting signed out and empty");
        return;
    }
    s.signedIn = (*json).value("signedIn", false);
    s.everSignedIn = s.signedIn;
    // Entries of the wrong type are skipped one by one, so a single bad entry does not cost the
    // rest of the list.
    if ((*json)["achievements"].is_array())
        for (const auto& a : (*json)["achievements"])
            if (a.is_string()) s.achievements.insert(a.get<std::string>());
    if ((*json)["scores"].is_object())
        for (auto it = (*json)["scores"].begin(); it != (*json)["scores"].end(); ++it)
            if (it.value().is_number_integer()) s.scores[it.key()] = it.value().get<std::int64_t>();
}

void save() {
    State& s = state();
    JsonValue j = JsonValue::object();
    j["signedIn"] = s.signedIn;
    j["achievements"] = JsonValue::array();
    for (const auto& a : s.achievements) j["achievements"].push_back(a);
    j["scores"] = JsonValue::object();
    for (const auto& [board, score] : s.scores) j["scores"][board] = score;
    // Written for whoever inspects the file; load() does not read it back, so lastShownScreen()
    // covers this process only.
    if (s.lastScreen) j["lastScreen"] = *s.lastScreen;
    if (!Files::writeText(statePath(), Json::dump(j))) Debug::logError("GameServicesSDK: the state could not be recorded");
}

} // namespace

void GameServicesSDK::initialise() {
    load();
    state().initialised = true;
}

bool GameServicesSDK::isInitialised() { return state().initialised; }

void GameServicesSDK::authenticate(bool silent, std::function<void(bool)> callback) {
    load();
    State& s = state();
    bool ok;
    if (silent) {
        // A silent attempt asks nobody and leaves a prepared answer in place. It succeeds only
        // after an earlier sign-in that signOut() has not undone.
        ok = s.signedIn || s.everSignedIn;
    } else {
        // A prepared answer is used for one interactive sign-in and then dropped; with none
        // prepared the player is taken to accept.
        ok = s.nextSignInAnswer.value_or(true);
        s.nextSignInAnswer.reset();
    }
    s.signedIn = ok;
    if (ok) s.everSignedIn = true;
    save();
    if (callback) callback(ok);
}

bool GameServicesSDK::isSignedIn() {
    load();
    return state().signedIn;
}

void GameServicesSDK::signOut() {
    load();
    state().signedIn = false;
    // Cleared as well, or the next silent authenticate() would sign the player straight back in.
    state().everSignedIn = false;
    save();
}

void GameServicesSDK::unlockAchievement(const std::string& achievementId, std::function<void(bool)> callback) {
    // isSignedIn() loads the recorded state first, so the insertion below adds to the stored
    // achievements instead of replacing them when saved.
    const bool ok = isSignedIn() && !achievementId.empty();
    if (ok) {
        state().achievements.insert(achievementId);
        save();
    }
    if (callback) callback(ok);
}

void GameServicesSDK::reportScore(const std::string& leaderboardId, std::int64_t score, std::function<void(bool)> callback) {
    const bool ok = isSignedIn() && !leaderboardId.empty();
    if (ok) {
        auto& best = state().scores[leaderboardId];
        // Keeps the highest score, with a new board starting at 0: reporting 50 and then 30 leaves
        // 50. The callback gets true in both cases, since it tells that the report was accepted,
        // not that it was a record.
        if (score > best) best = score;
        save();
    }
    if (callback) callback(ok);
}

void GameServicesSDK::showAchievementsUI(std::function<void(bool)> closed) {
    load();
    State& s = state();
    s.lastScreen = "achievements";
    // The switch works for one screen only, imitating a player who signs out inside the service's
    // own screen; the callback then receives false.
    if (s.signOutInNextScreen) {
        s.signOutInNextScreen = false;
        s.signedIn = false;
    }
    save();
    if (closed) closed(s.signedIn);
}

void GameServicesSDK::showLeaderboardUI(const std::string& leaderboardId) {
    load();
    state().lastScreen = "leaderboard:" + leaderboardId;
    save();
}

std::set<std::string> GameServicesSDK::unlockedAchievements() {
    load();
    return state().achievements;
}

std::optional<std::int64_t> GameServicesSDK::bestScore(const std::string& leaderboardId) {
    load();
    auto it = state().scores.find(leaderboardId);
    if (it == state().scores.end()) return std::nullopt;
    // Returned as a copy, so a caller cannot alter the stored score; an unknown board gives no
    // value rather than 0.
    return it->second;
}

std::optional<std::string> GameServicesSDK::lastShownScreen() { return state().lastScreen; }

void GameServicesSDK::setNextSignInAnswer(bool accepted) { state().nextSignInAnswer = accepted; }

void GameServicesSDK::setSignOutInNextScreen(bool signOut) { state().signOutInNextScreen = signOut; }

// Clears the loaded flag too, so the next call that loads reads the file again, much like a
// restart of the process; the file itself is untouched.
void GameServicesSDK::resetForTests() { state() = State{}; }

} // namespace hm::platform
