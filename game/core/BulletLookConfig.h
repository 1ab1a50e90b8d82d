#pragma once

#include <vector>

#include "engine/core/Resources.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"

namespace hm::game {

// One bullet look: the colours of a projectile's root and children and of its hit effect.
struct LookConfig {
    Gradient RootGradient;
    Gradient ChildGradient;
    Color HitFxColor;
};

// Bullet looks kept for the art team; created empty and read by nothing in play.
class BulletLookConfig : public DataAsset {
public:
    std::vector<LookConfig> lookConfigs;

    bool loadFromJson(const std::string& /*json*/) override { return true; }
};

} // namespace hm::game
