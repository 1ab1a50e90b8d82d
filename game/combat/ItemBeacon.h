#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Image.h"
#include "game/core/PoolIds.h"

namespace hm::game {

// Marks the spot where a gear item will drop from orbit: a ring fills over the drop delay while a
// light beam rises; in the last second the beam narrows, then a pooled effect marks the landing
// and the beacon hides (back to its pool).
class ItemBeacon : public Behaviour {
    HM_COMPONENT(ItemBeacon)

public:
    static constexpr float kBeamWidth = 0.1f;
    static constexpr float kBeamMaxHeight = 30.0f;
    static constexpr float kBeamRiseSpeed = 25.0f;

    Ref<Image> fill;
    PoolIds destroyEffect = PoolIds::POOLED_UNNASSIGNED;
    float DestroyEffectScale = 1.0f;

    // Starts the countdown of `time` seconds from now.
    void init(float time);

    float lineHeight() const { return _lineHeight; }
    LineRenderer* lineRenderer() const { return _lineRenderer.get(); }

protected:
    void start() override;
    void update() override;

private:
    float _time = 0.0f;
    float _startStamp = 0.0f;
    float _lineHeight = 0.0f;
    bool isPoolCreated = false;
    Ref<LineRenderer> _lineRenderer;
};

} // namespace hm::game
