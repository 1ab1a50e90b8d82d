/*
 * On creation, replaces the object's height with a random value between 0 and 0.01; x and z stay
 * as they were.
 */
#include "game/citymap/RandomYAssigner.h"

#include "engine/core/Transform.h"
#include "engine/math/Random.h"

namespace hm::game {

void RandomYAssigner::awake() {
    Vector3 p = transform()->position();
    p.y = Random::range(0.0f, 0.01f);
    transform()->setPosition(p);
}

} // namespace hm::game
