#pragma once

#include <cstdint>

#include "engine/core/JsonDataAsset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/progression/campaign/MathJson.h"

namespace hm::game {

enum class RainType : std::int32_t {
    None = 0,
    Normal = 1,  // the rain effect
    Heavy = 2,   // the heavy-rain effect
};

enum class LightType : std::int32_t {
    DirectionalLight = 0,  // the scene's directional light, turned to Rotation
    SpotLight = 1,         // the scene's spot light with Range and SpotAngle
};

// The lighting of a mission, applied when the mission scene is set up.
class DayTimeConfig : public JsonDataAsset<DayTimeConfig> {
public:
    // The ambient gradient: sky, horizon, ground.
    ::hm::Color SkyColor{0.55f, 0.65f, 0.8f, 1.0f};
    ::hm::Color EquatorColor{0.45f, 0.45f, 0.45f, 1.0f};
    ::hm::Color GroundColor{0.25f, 0.22f, 0.2f, 1.0f};
    ::hm::game::RainType RainType = ::hm::game::RainType::None;
    ::hm::game::LightType LightType = ::hm::game::LightType::DirectionalLight;
    // Of the light in use.
    ::hm::Color Color{1.0f, 0.96f, 0.88f, 1.0f};
    float Intensity = 1.0f;
    // Euler angles, degrees.
    Vector3 Rotation{50.0f, -30.0f, 0.0f};
    float Range = 10.0f;
    float SpotAngle = 30.0f;  // degrees
    // Spawn effects marked as day-only are switched off.
    bool IsNight = false;

    HM_FIELDS(SkyColor, EquatorColor, GroundColor, RainType, LightType, Color, Intensity, Rotation, Range, SpotAngle,
              IsNight)
};

} // namespace hm::game

HM_ENUM_NAMES(hm::game::RainType, None, Normal, Heavy)
HM_ENUM_NAMES(hm::game::LightType, DirectionalLight, SpotLight)
