#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace hm::game {

// A button of the menu's navigation bar. Its coloured icon fades in while it is the active button
// (with a little jump), and out when another one takes over.
class NavigationButton : public Behaviour {
    HM_COMPONENT(NavigationButton)

public:
    Ref<Image> ColoredIconImage;

    static constexpr float kFadeInSeconds = 0.2f;
    static constexpr float kFadeOutSeconds = 0.35f;

    void Colorize(bool state);

protected:
    bool usesFrameUpdates() const override { return false; }

private:
    void jump();
};

} // namespace hm::game
