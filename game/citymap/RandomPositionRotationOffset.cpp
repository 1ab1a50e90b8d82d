/*
 * Makes all its draws before it changes the transform, in the order position, rotation, scale.
 */
#include "game/citymap/RandomPositionRotationOffset.h"

#include "engine/core/Transform.h"
#include "engine/math/Random.h"

namespace hm::game {

namespace {

Vector3 drawWithin(Vector3 limit) {
    // Separate statements fix the draw order as x, y, z.
    const float x = Random::range(-limit.x, limit.x);
    const float y = Random::range(-limit.y, limit.y);
    const float z = Random::range(-limit.z, limit.z);
    return {x, y, z};
}

} // namespace

void RandomPositionRotationOffset::awake() {
    Transform* t = transform();
    const Vector3 position = drawWithin(PositionMaxOffset);
    const Vector3 rotation = drawWithin(RotationMaxOffset);
    const Vector3 scale = drawWithin(ScaleMaxOffset);
    t->setLocalPosition(t->localPosition() + position);
    t->rotate(rotation, Space::Self);
    // The offset is added, not multiplied: a limit of 0.1 turns scale 2 into 1.9 to 2.1.
    t->setLocalScale(t->localScale() + scale);
}

} // namespace hm::game
