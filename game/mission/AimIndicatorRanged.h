#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "game/mission/AimIndicator.h"

namespace hm::game {

// The reach of the hero's weapon: a strip in front of the hero whose wrapper is stretched along
// its local z to the indicator's length, in TargetAimColor while the shot is allowed, red when not.
class AimIndicatorRanged : public AimIndicator {
    HM_COMPONENT(AimIndicatorRanged)

public:
    Ref<SpriteRenderer> IndicatorSpriteRenderer;
    Ref<Transform> Wrapper;
    Color TargetAimColor = Color::white();

    void SetAlpha(float alpha) override;
    float GetAlpha() override;
    void HideIndicator() override;
    void DrawIndicator() override;
};

} // namespace hm::game
