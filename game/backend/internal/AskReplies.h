#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "engine/app/Debug.h"
#include "game/backend/SocialSDK.h"

namespace hm::game::internal {

// The request named by a completion, taken out of the pending table of the current client.
// None, with the not-found error logged under the callback's name, when it is not pending (never
// issued, answered already, of another kind) or there is no client.
template <class T>
std::shared_ptr<T> takeAsk(const char* callbackName, std::uint32_t askId) {
    SocialSDK* sdk = SocialSDK::Instance();
    std::shared_ptr<T> ask = sdk && sdk->Asks ? sdk->Asks->FindAndRemoveAskWithID<T>(askId) : nullptr;
    if (!ask) Debug::logError(std::string(callbackName) + ": Ask not found with id: " + std::to_string(askId));
    return ask;
}

// Runs a completion's body; nothing it throws may unwind into the library that called it.
template <class F>
void guardCompletion(const char* callbackName, F&& body) noexcept {
    try {
        body();
    } catch (const std::exception& e) {
        Debug::logError(std::string(callbackName) + " failed");
        Debug::logException(e);
    } catch (...) {
        Debug::logError(std::string(callbackName) + " failed with an unknown exception");
    }
}

} // namespace hm::game::internal
