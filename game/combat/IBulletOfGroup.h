#pragma once

namespace hm::game {

// A projectile mover that flies differently by its place in a volley (missiles that fan out).
class IBulletOfGroup {
public:
    virtual ~IBulletOfGroup() = default;
    virtual void SetNumber(int number) = 0;
};

} // namespace hm::game
