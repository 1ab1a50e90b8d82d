#pragma once

namespace hm::game {

// A component of a pooled object that must be put back to its starting state each time the
// object is taken from its pool (pooled objects are reused, never made anew during play).
class IResetable {
public:
    virtual ~IResetable() = default;
    virtual void reset() = 0;
};

} // namespace hm::game
