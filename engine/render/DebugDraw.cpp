/*
 * Passes debug lines to the current render system, and drops them in release builds or when there
 * is none.
 */
#include "engine/render/DebugDraw.h"

#include "engine/app/Debug.h"
#include "engine/render/RenderSystem.h"

namespace hm {

void DebugDraw::drawLine(Vector3 start, Vector3 end, Color color, float duration, bool depthTest) {
  if (!Debug::isDebugBuild()) return;
  if (auto* rs = RenderSystem::current()) rs->addDebugLine(start, end, color, duration, depthTest);
}

}  // namespace hm
