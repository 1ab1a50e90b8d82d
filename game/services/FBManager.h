#pragma once

#include <string>

#include "engine/core/Event.h"

namespace hm::game {

// The game's side of the social network (the platform's social-network SDK stand-in underneath).
// Its one-time initialised notification is what starts the back-end manager, so every start-up
// path raises it, logged in or not.
class FBManager {
public:
    FBManager() = delete;

    // Raised once per process, when the social-network start-up has finished, logged in or not.
    static inline Event<> OnFBSDKInitialized;
    static inline bool fbSDKInitializedEventRaised = false;

    // The social-network SDK's own answers.
    static bool IsLoggedIn();
    static bool IsInitialized();

    static void InitFaceBookManager();
    // With a stored social login and the game online, refreshes the token (and the profile id)
    // before raising the notification; otherwise logs out and raises it at once.
    static void CheckAutoLogin();
    // The first call raises OnFBSDKInitialized; later calls do nothing.
    static void RaiseInitializationEvent();

    static void FBlogin();
    static void FBlogout();
    static void GetProfile();

    // A fresh process as far as the social network goes (tests).
    static void resetProcessState();

private:
    static bool gameOnline();
};

} // namespace hm::game
