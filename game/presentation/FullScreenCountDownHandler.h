#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace hm::game {

// A large full-screen text (a countdown number) that shows big, settles to its normal size and
// then fades. Driven by animation and interface events.
class FullScreenCountDownHandler : public Behaviour {
    HM_COMPONENT(FullScreenCountDownHandler)

public:
    Ref<CanvasGroup> CanvasGroupForAlphaAndScaleChange;
    Ref<Text> TextElement;
    Ref<Text> TextElementOutline;
    float StartScale = 2;
    float StandardScale = 1;
    float EndScale = 1;
    float StartAlpha = 1;
    float StandardAlpha = 1;
    float EndAlpha = 0;
    float StartToStandardTime = 0.5f;
    float StandardToEndTime = 0.5f;

    void AnimateCounter(const std::string& TextToShow);

protected:
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
