/*
 * Places the landing marker and its dots from the hero's position, the aim direction and the
 * weapon range. DrawIndicator recomputes all of this on each call but keeps the marker's current
 * alpha, so opacity has to be set separately through SetAlpha. After HideIndicator a new draw
 * switches the dots back on, while the marker stays transparent until SetAlpha raises it.
 */
#include "game/mission/AimIndicatorSkill.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "game/mission/LevelController.h"

namespace hm::game {

namespace {
constexpr float kMarkerHeight = 0.1f;
constexpr float kArcStartHeight = 1.0f;
constexpr float kArcEndHeight = 0.5f;
constexpr float kArcRise = 1.5f;
constexpr float kDotSpacing = 0.1f;
} // namespace

Vector3 AimIndicatorSkill::arcPoint(Vector3 from, Vector3 to, float t) {
    // Height depends on t alone: 1.0 at t = 0 and 2.5 at t = 0.5.
    return {from.x + t * (to.x - from.x), kArcStartHeight + kArcRise * std::sin(Mathf::PI * t),
            from.z + t * (to.z - from.z)};
}

void AimIndicatorSkill::SetAlpha(float alpha) {
    if (!IndicatorSpriteRenderer) return;
    Color c = IndicatorSpriteRenderer->color();
    c.a = alpha;
    IndicatorSpriteRenderer->setColor(c);
}

float AimIndicatorSkill::GetAlpha() { return IndicatorSpriteRenderer ? IndicatorSpriteRenderer->color().a : 0.0f; }

void AimIndicatorSkill::HideIndicator() {
    if (IndicatorSpriteRenderer) IndicatorSpriteRenderer->setColor(Color(1, 1, 1, 0));
    for (auto& dot : TrajectoryDots)
        if (dot) dot->setActive(false);
}

void AimIndicatorSkill::DrawIndicator() {
    LevelController* level = LevelController::Instance();
    GameObject* hero = level ? level->player.get() : nullptr;
    if (!hero) return;
    const Vector3 h = hero->transform()->position();
    const float r = _weaponRange;
    const float dx = _direction.x;
    const float dy = _direction.y;
    if (Wrapper) Wrapper->setPosition(h + Vector3(dx * r, kMarkerHeight, dy * r));
    if (IndicatorSpriteRenderer) {
        Color base = _canShoot ? Color(1, 1, 1, 1) : Color(1, 0, 0, 1);
        // Only the tint changes here; writing the base alpha of 1 would undo a fade in progress.
        IndicatorSpriteRenderer->setColor(Color(base.r, base.g, base.b, IndicatorSpriteRenderer->color().a));
    }
    const Vector3 a(h.x, kArcStartHeight, h.z);
    const Vector3 b = h + Vector3(dx * r, kArcEndHeight, dy * r);
    // The last dot stays as it is: it would sit on the marker itself.
    for (size_t i = 0; i + 1 < TrajectoryDots.size(); ++i) {
        GameObject* dot = TrajectoryDots[i].get();
        if (!dot) continue;
        dot->setActive(true);
        // Spacing is fixed, not divided by the dot count: with ten dots, indices 0 to 8 land at t
        // = 0.1 to 0.9.
        dot->transform()->setPosition(arcPoint(a, b, kDotSpacing * static_cast<float>(i) + kDotSpacing));
    }
}

} // namespace hm::game
