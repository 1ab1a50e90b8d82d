#pragma once

namespace hm {
class Text;
}

namespace hm::game {

// The mission controller's top counter as the counting objectives use it.
class ObjectiveCounter {
public:
    ObjectiveCounter() = delete;

    // The counter's text (null without a controller or counter).
    static Text* topCounter();
    // A count text shows a change: whatever tween runs on it ends at once, then its scale punches.
    static void punch(Text* counter, float duration = 0.25f);
};

} // namespace hm::game
