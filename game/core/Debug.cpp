#include "game/core/Debug.h"

#include "engine/core/Object.h"
#include "engine/render/DebugDraw.h"

namespace hm::game {

void Debug::DrawLine(Vector3 start, Vector3 end) { DebugDraw::drawLine(start, end); }
void Debug::DrawLine(Vector3 start, Vector3 end, Color color, float duration, bool depthTest) {
    DebugDraw::drawLine(start, end, color, duration, depthTest);
}
void Debug::DrawRay(Vector3 start, Vector3 dir) { DebugDraw::drawRay(start, dir); }
void Debug::DrawRay(Vector3 start, Vector3 dir, Color color, float duration, bool depthTest) {
    DebugDraw::drawRay(start, dir, color, duration, depthTest);
}

void Debug::Break() {
    // No debugger hook exists in the engine; a line in the log marks where the break was asked.
    logWarning("Debug.Break");
}

std::string Debug::withContext(const std::string& message, const Object* context) {
    if (!context) return message;
    return message + " (" + context->name() + ")";
}

} // namespace hm::game
