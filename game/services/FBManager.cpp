/*
 * Ties the social-network SDK's login state to the player id stored in GameData and announces once
 * that start-up is settled. CheckAutoLogin either refreshes an existing session or logs out, and
 * both ways end in RaiseInitializationEvent. FBlogin and the refresh both use GetProfile to fetch
 * and store the id, while FBlogout empties it. Everything is static, so the event and its raised
 * flag are shared by the whole process.
 */
#include "game/services/FBManager.h"

#include <exception>

#include "engine/app/Debug.h"
#include "engine/text/Json.h"
#include "game/core/GameData.h"
#include "game/services/CrashlyticsHelper.h"
#include "game/services/InternetConnectionManager.h"
#include "platform/social/SocialNetworkSDK.h"

namespace hm::game {

using platform::SocialNetworkSDK;

bool FBManager::IsLoggedIn() { return SocialNetworkSDK::isLoggedIn(); }

bool FBManager::IsInitialized() { return SocialNetworkSDK::isInitialized(); }

bool FBManager::gameOnline() {
    InternetConnectionManager* monitor = InternetConnectionManager::Instance();
    return monitor && monitor->isConnected();
}

void FBManager::InitFaceBookManager() {
    // An SDK that is already initialised only needs activating; otherwise activation waits for the
    // init callback.
    if (SocialNetworkSDK::isInitialized()) {
        SocialNetworkSDK::activateApp();
        return;
    }
    SocialNetworkSDK::init([] { SocialNetworkSDK::activateApp(); }, [](bool) {});
}

void FBManager::CheckAutoLogin() {
    GameData* gd = GameData::Instance();
    const bool storedLogin = gd && !gd->GetPlayerFaceBookID().empty();
    if (storedLogin && gameOnline() && SocialNetworkSDK::isLoggedIn()) {
        // The refresh result is ignored and the login state is asked again instead. The
        // notification does not wait for the profile answer, so subscribers cannot count on a
        // freshly stored id.
        SocialNetworkSDK::refreshCurrentAccessToken([](bool) {
            if (SocialNetworkSDK::isLoggedIn()) GetProfile();
            RaiseInitializationEvent();
        });
        return;
    }
    FBlogout();
    RaiseInitializationEvent();
}

void FBManager::RaiseInitializationEvent() {
    if (fbSDKInitializedEventRaised) return;
    // Set before the invoke, so a subscriber that calls back into this method does not raise the
    // event a second time.
    fbSDKInitializedEventRaised = true;
    // A failing subscriber must not keep the others (the back-end start-up) from running.
    try {
        OnFBSDKInitialized.invoke();
    } catch (const std::exception& e) {
        Debug::logError(std::string("FBManager: a start-up subscriber failed: ") + e.what());
    }
}

void FBManager::FBlogin() {
    if (!gameOnline()) return;
    if (GameData* gd = GameData::Instance()) gd->FadeOutGlobalVolume();
    SocialNetworkSDK::logInWithReadPermissions(
        {"public_profile", "email", "user_friends"}, [](const SocialNetworkSDK::LoginResult& result) {
            // Runs first for every outcome, so a cancelled or failed login also brings back the
            // volume faded out above.
            if (GameData* gd = GameData::Instance()) gd->FadeInGlobalVolume();
            if (result.cancelled) {
                CrashlyticsHelper::Log("User cancelled login to Facebook");
                CrashlyticsHelper::SetKeyValue("Logged_To_Facebook", false);
            } else if (!result.error.empty()) {
                CrashlyticsHelper::Log("User logging to Facebook error");
                CrashlyticsHelper::SetKeyValue("Logged_To_Facebook", false);
            } else {
                GetProfile();
                CrashlyticsHelper::Log("User logged to Facebook");
                CrashlyticsHelper::SetKeyValue("Logged_To_Facebook", true);
            }
            CrashlyticsHelper::SetKeyValue("Facebook_Login_Now", false);
        });
    CrashlyticsHelper::SetKeyValue("Facebook_Login_Now", true);
}

void FBManager::GetProfile() {
    SocialNetworkSDK::graphGet("/me?fields=id", [](const SocialNetworkSDK::GraphResult& result) {
        // A failed request leaves the stored id as it was.
        if (!result.error.empty()) return;
        try {
            JsonValue answer = JsonValue::parse(result.rawResult);
            auto id = answer.find("id");
            // Thrown to share the handler below with parse errors; a missing or non-text id is
            // logged and nothing is stored.
            if (id == answer.end() || !id->is_string()) throw std::runtime_error("no id in the answer");
            if (GameData* gd = GameData::Instance()) gd->SetPlayerFaceBookID(id->get<std::string>());
        } catch (const std::exception& e) {
            Debug::logError(std::string("FaceBook: GetID error ") + e.what());
        }
    });
}

void FBManager::FBlogout() {
    try {
        if (!SocialNetworkSDK::isLoggedIn()) return;
        SocialNetworkSDK::logOut();
        // Cleared only after logOut has returned, so a logout that throws keeps the id.
        // CheckAutoLogin reads an empty id as no stored login.
        if (GameData* gd = GameData::Instance()) gd->SetPlayerFaceBookID("");
    } catch (const std::exception& e) {
        Debug::logError(std::string("FaceBook: Logout error: ") + e.what());
    }
}

// Drops the subscribers along with the flag, so they must subscribe again before the next raise.
void FBManager::resetProcessState() {
    OnFBSDKInitialized.clear();
    fbSDKInitializedEventRaised = false;
    SocialNetworkSDK::resetForTests();
}

} // namespace hm::game
