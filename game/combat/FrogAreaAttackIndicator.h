#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace hm::game {

// The warning marker of a frog's leap: a ring fills over ExplosionTime seconds, then the marker
// fades out and is gone. It hurts nobody itself.
class FrogAreaAttackIndicator : public Behaviour {
    HM_COMPONENT(FrogAreaAttackIndicator)

public:
    static constexpr float kFadeTime = 0.2f;

    Ref<Image> TimerImage;
    float ExplosionTime = 4.0f;

    void updateTimer(float value);
    // The marker sprite's alpha; its colour stays.
    void fadeAlpha(float value);

protected:
    void start() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Ref<SpriteRenderer> _sprite;
};

} // namespace hm::game
