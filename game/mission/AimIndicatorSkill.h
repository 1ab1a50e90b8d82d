#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/mission/AimIndicator.h"

namespace hm::game {

// The landing point of a thrown skill: a marker at the hero's position plus direction x range,
// and a dotted arc from the hero to it (every dot but the last; the arc's height does not depend
// on the distance).
class AimIndicatorSkill : public AimIndicator {
    HM_COMPONENT(AimIndicatorSkill)

public:
    Ref<SpriteRenderer> IndicatorSpriteRenderer;
    Ref<Transform> Wrapper;
    std::vector<Ref<GameObject>> TrajectoryDots;

    void SetAlpha(float alpha) override;
    float GetAlpha() override;
    void HideIndicator() override;
    void DrawIndicator() override;

    // The point on the arc from `from` to `to` at fraction t: straight in x and z, height
    // 1 + 1.5 sin(pi t).
    static Vector3 arcPoint(Vector3 from, Vector3 to, float t);
};

} // namespace hm::game
