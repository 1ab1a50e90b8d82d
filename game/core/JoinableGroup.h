#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/time/Coroutine.h"

namespace hm::game {

// A set of routines that can be waited on together: start them with With (or Add each), then
// co_await group.Join() to resume once every one of them has finished. Copies share the count.
class JoinableGroup {
public:
    JoinableGroup() : _numActive(std::make_shared<int>(0)) {}

    // Starts every routine on target inside a new group; counting starts at once, so Join may be
    // awaited right away.
    static JoinableGroup With(Behaviour* target, std::vector<Coroutine> routines);

    // A routine that counts `routine` into the group while it runs on target. Start it (or await
    // it) to take part.
    Coroutine Add(Behaviour* target, Coroutine routine) const;
    // Ends as soon as no routine of the group runs any more.
    Coroutine Join() const;

    int numActive() const { return *_numActive; }

private:
    std::shared_ptr<int> _numActive;
};

} // namespace hm::game
