#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "game/backend/Ask.h"

namespace hm::game {

// The pending-request table of a client facade: every request from its creation until its
// answer, by id.
class AskManager {
public:
    std::map<std::uint32_t, std::shared_ptr<Ask>> PendingAsks;

    template <class T>
    std::shared_ptr<T> AddAsk(std::shared_ptr<T> ask) {
        if (ask) PendingAsks[ask->AskID()] = ask;
        return ask;
    }

    // A new request, registered under its id, not started.
    template <class T>
    std::shared_ptr<T> CreateAsk() {
        return AddAsk(std::make_shared<T>());
    }

    // The request of that id when it is pending and a T; the entry leaves the table either way.
    template <class T>
    std::shared_ptr<T> FindAndRemoveAskWithID(std::uint32_t askId) {
        auto it = PendingAsks.find(askId);
        if (it == PendingAsks.end()) return nullptr;
        std::shared_ptr<Ask> ask = std::move(it->second);
        PendingAsks.erase(it);
        return std::dynamic_pointer_cast<T>(ask);
    }
};

} // namespace hm::game
