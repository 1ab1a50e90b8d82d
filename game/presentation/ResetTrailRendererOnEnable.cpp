/*
 * Clears the object's trail, if it has one, each time the component is enabled.
 */
#include "game/presentation/ResetTrailRendererOnEnable.h"

#include "engine/core/GameObject.h"
#include "engine/render/TrailRenderer.h"

namespace hm::game {

void ResetTrailRendererOnEnable::onEnable() {
    if (auto* trail = getComponent<TrailRenderer>()) trail->clear();
}

} // namespace hm::game
