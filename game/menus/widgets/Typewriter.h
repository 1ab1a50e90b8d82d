#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace hm::game {

// Reveals the text of one label character by character. A text starts either through setText or
// by being written straight into the label: at the end of the frame the component adopts a label
// text that does not continue the one it reveals and types it from the start. With a confirm
// button the reveal holds at each sentence end ('.' or '!') until confirmed, for at most 10 s of
// real time after setText.
class Typewriter : public Behaviour {
    HM_COMPONENT(Typewriter)

public:
    Ref<Text> targetText;
    int charsPerSecond = 50;
    Ref<Button> confirmButton;
    // The typing sound is asked for on each advancing frame.
    bool SoundEnabled = false;
    Callback<> onCompletionEnded;
    // Types on unscaled time (keeps going while the game's time scale is 0).
    bool unscaledTimeUpdate = false;

    virtual void setText(const std::string& text);
    bool isReady() const { return _isReady; }
    // The full text being revealed, not the part shown.
    const std::string& getText() const { return _oldText; }
    // Forgets the full text: a label that is not empty is then typed again from the start.
    void reset() { _oldText.clear(); }
    void confirmed();

protected:
    void awake() override;
    void lateUpdate() override;
    Text* label() const { return targetText.get(); }

private:
    std::string labelText() const;
    void setLabel(const std::string& text);
    void showConfirm(bool visible);

    std::string _oldText;
    float _sanityCheck = 0;
    bool _waiting = true;
    bool _isReady = false;
    float _charsPerFrame = 0;
    float _charsNow = 0;
};

} // namespace hm::game
