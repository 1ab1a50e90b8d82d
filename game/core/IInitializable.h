#pragma once

namespace hm::game {

// A component that a screen sets up on demand (Utils::Initialize) rather than when it wakes.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Init() = 0;
};

} // namespace hm::game
