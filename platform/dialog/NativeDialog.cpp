/*
 * Shows one dialog at a time and delivers its answer to the caller's handlers. show() records the
 * dialog and then gets the answer from SDL's message box or from the queue of recorded answers;
 * failing both, the dialog stays open for press() or dismiss(). Each of these routes ends in
 * answer(), which closes the dialog in the shared state before it calls a handler.
 */
#include "platform/dialog/NativeDialog.h"

#include <SDL.h>

#include <deque>
#include <exception>
#include <utility>

#include "engine/app/Debug.h"
#include "engine/window/Window.h"

namespace hm::platform {
namespace {

struct State {
    NativeDialog::Mode mode = NativeDialog::Mode::Automatic;
    bool open = false;
    // Belongs to the open dialog and bounds the indexes that press() and recorded answers may use;
    // 0 while none is open.
    std::size_t buttonCount = 0;
    NativeDialog::ButtonHandler onButton;
    NativeDialog::DismissHandler onDismiss;
    // Answers not yet used, oldest first; they outlive the dialog and serve later ones.
    std::deque<int> recorded;
    std::vector<NativeDialog::Shown> shown;
};

State& state() {
    static State s;
    return s;
}

bool useMessageBox(NativeDialog::Mode mode) {
    if (mode == NativeDialog::Mode::MessageBox) return true;
    if (mode == NativeDialog::Mode::Recorded) return false;
    // Asked anew for each dialog, so Automatic can change its choice when a window opens or closes
    // between two of them.
    return Window::isOpen();
}

// The box is modal: SDL returns the pressed button's index, or -1 when it was closed without one.
// Nothing is answered when the box cannot be shown (no display after all).
bool showMessageBox(const NativeDialog::Shown& d, int& answer) {
    std::vector<SDL_MessageBoxButtonData> buttons;
    buttons.reserve(d.buttons.size());
    for (std::size_t i = 0; i < d.buttons.size(); ++i) {
        SDL_MessageBoxButtonData b{};
        b.buttonid = static_cast<int>(i);
        // SDL gets a borrowed pointer, so the dialog's strings must stay alive and unchanged until
        // the box returns.
        b.text = d.buttons[i].c_str();
        if (i == 0) b.flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        // With two buttons Return picks index 0 and Escape picks index 1; a single button gets
        // both flags. Escape therefore gives the last button's index, not a dismissal.
        if (i + 1 == d.buttons.size()) b.flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        buttons.push_back(b);
    }
    SDL_MessageBoxData data{};
    data.flags = SDL_MESSAGEBOX_INFORMATION;
    data.window = static_cast<SDL_Window*>(Window::sdlWindow());
    data.title = d.title.c_str();
    data.message = d.message.c_str();
    data.numbuttons = static_cast<int>(buttons.size());
    data.buttons = buttons.data();
    int pressed = -1;
    if (SDL_ShowMessageBox(&data, &pressed) != 0) {
        Debug::logWarning(std::string("NativeDialog: the message box could not be shown (") + SDL_GetError() +
                          "); the dialog waits for a recorded answer");
        return false;
    }
    // SDL's negative id for a box closed without a button is mapped to the dismissal value; other
    // ids are the indexes assigned above.
    answer = pressed < 0 ? NativeDialog::kDismissed : pressed;
    return true;
}

} // namespace

bool NativeDialog::show(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                        ButtonHandler onButton, DismissHandler onDismiss) {
    State& s = state();
    if (s.open) {
        Debug::logWarning("NativeDialog: \"" + title + "\" was not shown: another dialog is open");
        return false;
    }
    // Checked before any state changes, so a refused dialog leaves no history entry and does not
    // block the next one.
    if (buttons.empty()) {
        Debug::logError("NativeDialog: \"" + title + "\" has no button; not shown");
        return false;
    }
    s.open = true;
    s.buttonCount = buttons.size();
    s.onButton = std::move(onButton);
    s.onDismiss = std::move(onDismiss);
    // Recorded before the box opens, because the box reads its texts from this entry.
    s.shown.push_back({title, message, buttons});

    if (useMessageBox(s.mode)) {
        int pressed = kDismissed;
        // If the box cannot be shown, control falls through to the recorded answers and the dialog
        // stays open meanwhile.
        if (showMessageBox(s.shown.back(), pressed)) {
            answer(pressed);
            return true;
        }
    }
    if (!s.recorded.empty()) {
        int recorded = s.recorded.front();
        // Removed before it is checked, so an unusable answer is used up too and cannot block the
        // answers behind it.
        s.recorded.pop_front();
        // With two buttons, 0, 1 and kDismissed pass while 2 is rejected. The negative test must
        // come before the cast, which would turn a negative number into a huge index.
        if (recorded != kDismissed && (recorded < 0 || static_cast<std::size_t>(recorded) >= s.buttonCount)) {
            Debug::logError("NativeDialog: the recorded answer " + std::to_string(recorded) + " names no button of \"" +
                            title + "\"; the dialog stays open");
            return true;
        }
        answer(recorded);
    }
    return true;
}

bool NativeDialog::isOpen() { return state().open; }

bool NativeDialog::press(int buttonIndex) {
    State& s = state();
    if (!s.open) {
        Debug::logWarning("NativeDialog: a button was pressed with no dialog open");
        return false;
    }
    if (buttonIndex < 0 || static_cast<std::size_t>(buttonIndex) >= s.buttonCount) {
        Debug::logError("NativeDialog: the open dialog has no button " + std::to_string(buttonIndex));
        return false;
    }
    answer(buttonIndex);
    return true;
}

bool NativeDialog::dismiss() {
    if (!state().open) {
        Debug::logWarning("NativeDialog: dismissed with no dialog open");
        return false;
    }
    answer(kDismissed);
    return true;
}

void NativeDialog::recordAnswer(int buttonIndexOrDismissed) { state().recorded.push_back(buttonIndexOrDismissed); }

void NativeDialog::setMode(Mode mode) { state().mode = mode; }
NativeDialog::Mode NativeDialog::mode() { return state().mode; }

// Refers to the live history: a later show() may move the entries, so don't keep references to
// single entries across it.
const std::vector<NativeDialog::Shown>& NativeDialog::shownDialogs() { return state().shown; }

void NativeDialog::resetForTests() { state() = State{}; }

void NativeDialog::answer(int buttonIndexOrDismissed) {
    State& s = state();
    // The dialog is closed before its handler runs, so the handler may show the next one.
    ButtonHandler onButton = std::move(s.onButton);
    // Held in locals because a handler that calls show() stores new handlers in the state while
    // this one is still running.
    DismissHandler onDismiss = std::move(s.onDismiss);
    s.open = false;
    // A moved-from std::function has an unspecified value, so both are emptied explicitly.
    s.onButton = nullptr;
    s.onDismiss = nullptr;
    s.buttonCount = 0;
    // Exceptions from a handler are logged and stop here, so show(), press() and dismiss() still
    // return normally to their callers.
    try {
        if (buttonIndexOrDismissed == kDismissed) {
            if (onDismiss) onDismiss();
        } else if (onButton) {
            onButton(buttonIndexOrDismissed);
        }
    } catch (const std::exception& e) {
        Debug::logException(e);
    } catch (...) {
        Debug::logError("NativeDialog: a dialog handler threw");
    }
}

} // namespace hm::platform
