/*
 * Pushes one real-time vector to the listed materials each update, skipping empty entries.
 */
#include "game/core/UnscaledTimeShaderHelper.h"

#include "engine/render/Shader.h"
#include "engine/time/Time.h"

namespace hm::game {

int UnscaledTimeShaderHelper::UnscaledTimeId() {
    static const int id = Shader::propertyToID("_UnscaledTime");
    return id;
}

void UnscaledTimeShaderHelper::update() {
    const float t = Time::unscaledTime();
    // One clock at four speeds: t = 20 gives (1, 20, 40, 60).
    const Vector4 value(t * 0.05f, t, 2.0f * t, 3.0f * t);
    for (const auto& material : materials)
        if (material) material->setVector(UnscaledTimeId(), value);
}

} // namespace hm::game
