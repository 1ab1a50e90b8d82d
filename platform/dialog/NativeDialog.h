#pragma once

#include <functional>
#include <string>
#include <vector>

namespace hm::platform {

// Stand-in for the platform's native popup dialog: a title, a message, one or more buttons and a
// dismiss listener. With a window open it is SDL's message box (modal: the answer arrives before
// show() returns). Without one (headless runs, tests) the answer is recorded: an answer queued
// with recordAnswer() is given as soon as a dialog shows; with none queued the dialog stays open
// until press() or dismiss() answers it, the way a player who has not tapped yet keeps it up.
//
// One dialog is open at a time; the handlers run on the main thread, at most once per dialog.
class NativeDialog {
public:
    using ButtonHandler = std::function<void(int buttonIndex)>;
    using DismissHandler = std::function<void()>;

    // How a dialog is shown. Automatic: the message box while a window is open, else recorded.
    enum class Mode { Automatic, MessageBox, Recorded };

    // An answer: a button index from 0, or kDismissed (the back key, a tap outside, closing the box).
    static constexpr int kDismissed = -1;

    struct Shown {
        std::string title;
        std::string message;
        std::vector<std::string> buttons;
    };

    // False (logged, no handler will run) when a dialog is already open or no button is given.
    static bool show(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                     ButtonHandler onButton, DismissHandler onDismiss);
    static bool isOpen();
    // Answers the open dialog as the player would; false (logged) when none is open or the index
    // names no button.
    static bool press(int buttonIndex);
    static bool dismiss();
    // The answer for the next dialog that shows in recorded mode (answers queue up in order).
    static void recordAnswer(int buttonIndexOrDismissed);

    static void setMode(Mode mode);
    static Mode mode();
    // Every dialog shown since the last reset, in order.
    static const std::vector<Shown>& shownDialogs();
    // Closes any open dialog without running its handlers and forgets queued answers and history.
    static void resetForTests();

private:
    static void answer(int buttonIndexOrDismissed);
};

} // namespace hm::platform
