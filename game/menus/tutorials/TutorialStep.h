#pragma once

#include <functional>

namespace hm {
class Button;
}

namespace hm::game {

// One step of a scripted tutorial: its body, and the button whose first click leads on.
class TutorialStep {
public:
    using Action = std::function<void()>;

    Action onExecuteAction;

    // Replaces any earlier body.
    void AddOnExecuteAction(Action action);
    void Execute();
    // The first click on `button` runs `onClickAction`; later clicks do not run it again (a
    // double tap must never skip a step). The listener that takes it off stays on the button.
    static void SetEndButton(Button* button, Action onClickAction);
};

} // namespace hm::game
