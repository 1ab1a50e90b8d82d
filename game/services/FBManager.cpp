#include "game/services/FBManager.h"

#include <exception>

#include "engine/app/Debug.h"

namespace hm::game {

bool FBManager::IsLoggedIn() { return false; }

bool FBManager::IsInitialized() { return initialized_; }

void FBManager::InitFaceBookManager() { initialized_ = true; }

void FBManager::CheckAutoLogin() { RaiseInitializationEvent(); }

void FBManager::RaiseInitializationEvent() {
    if (fbSDKInitializedEventRaised) return;
    fbSDKInitializedEventRaised = true;
    // A failing subscriber must not keep the others (the back-end start-up) from running.
    try {
        OnFBSDKInitialized.invoke();
    } catch (const std::exception& e) {
        Debug::logError(std::string("FBManager: a start-up subscriber failed: ") + e.what());
    }
}

void FBManager::resetProcessState() {
    OnFBSDKInitialized.clear();
    fbSDKInitializedEventRaised = false;
    initialized_ = false;
}

} // namespace hm::game
