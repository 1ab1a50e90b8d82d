#pragma once

#include "engine/core/Event.h"

namespace hm::game {

// The game's side of the social network. Only its start-up exists so far: no social-network SDK is
// part of the game yet, so nobody is ever logged in, and the start-up raises the one-time
// initialised notification at once, on which the back-end manager starts.
class FBManager {
public:
    FBManager() = delete;

    // Raised once per process, when the social-network start-up has finished, logged in or not.
    static inline Event<> OnFBSDKInitialized;
    static inline bool fbSDKInitializedEventRaised = false;

    static bool IsLoggedIn();
    static bool IsInitialized();

    static void InitFaceBookManager();
    // With no stored social login to refresh, the start-up ends here: the initialised
    // notification is raised.
    static void CheckAutoLogin();
    // The first call raises OnFBSDKInitialized; later calls do nothing.
    static void RaiseInitializationEvent();

    // A fresh process as far as the social network goes (tests).
    static void resetProcessState();

private:
    static inline bool initialized_ = false;
};

} // namespace hm::game
