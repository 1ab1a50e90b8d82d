#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace hm::game {

// Fades its canvas group in whenever it is shown and, after DisableAfter seconds, out again and
// off (toasts, hints). Real time throughout, so it also runs while the game is paused.
class FadeOnEnable : public Behaviour {
    HM_COMPONENT(FadeOnEnable)

public:
    float FadeTime = 1.0f;
    // 0 or less keeps the group visible until something else hides it.
    float DisableAfter = 4.0f;
    Ref<CanvasGroup> canvasGroup;

    void FadeEnable();
    void FadeDisable();

    void awake() override;
    void onEnable() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
