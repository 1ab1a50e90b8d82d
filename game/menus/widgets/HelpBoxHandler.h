#pragma once

#include "engine/core/Behaviour.h"

namespace hm::game {

// A small explanatory bubble next to a control (why a section is locked, what a condition means):
// it pops in, stays three seconds and shrinks away; a touch anywhere closes it early.
class HelpBoxHandler : public Behaviour {
    HM_COMPONENT(HelpBoxHandler)

public:
    static constexpr float kPopSeconds = 0.25f;
    static constexpr float kShownSeconds = 3.0f;

    // The caller activates the bubble's object first. A bubble already up starts over.
    void Show();

protected:
    void update() override;

private:
    void shrink(float delay);

    // The tap that opened the bubble is still on the screen in the frame it did so; it must not
    // close it again.
    int _shownFrame = -1;
};

} // namespace hm::game
