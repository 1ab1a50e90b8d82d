/*
 * Strings the segments along the line from mouth to tip after the frame's updates, and switches
 * them off while the two ends are within 0.3 units.
 */
#include "content/templates/TongueSegments.h"

#include "engine/core/GameObject.h"

namespace hm::content {

void TongueSegments::lateUpdate() {
    const Transform* m = mouth.get();
    const Transform* t = tip.get();
    if (!m || !t) return;
    const Vector3 from = m->position();
    const Vector3 to = t->position();
    const bool out = Vector3::distance(from, to) > 0.3f;
    const float n = static_cast<float>(segments.size());
    for (std::size_t i = 0; i < segments.size(); ++i) {
        Transform* s = segments[i].get();
        if (!s) continue;
        if (s->gameObject()->activeSelf() != out) s->gameObject()->setActive(out);
        // The half step centres the pieces: four sit at 1/8, 3/8, 5/8 and 7/8.
        if (out) s->setPosition(Vector3::lerp(from, to, (static_cast<float>(i) + 0.5f) / n));
    }
}

} // namespace hm::content
