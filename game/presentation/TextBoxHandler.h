#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace hm::game {

// A text box parked outside the left screen edge: it slides in with a localised text and slides
// out again when dismissed.
class TextBoxHandler : public Behaviour {
    HM_COMPONENT(TextBoxHandler)

public:
    static constexpr float kSlideTime = 0.3f;
    static constexpr float kShowDelay = 0.5f;

    Ref<GameObject> textBoxObj;
    Ref<Button> confirmButton;
    Ref<Text> textBoxText;

    // After 0.5 s of real time: the localised text of `textId`, the box on, sliding in.
    void showText(const std::string& textId);
    // Slides the box back out past the left edge.
    void dismissText();

protected:
    void start() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Coroutine showAfterDelay(std::string textId);
    float parkedX() const;

    Ref<RectTransform> rectTransform;
};

} // namespace hm::game
