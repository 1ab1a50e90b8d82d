#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SoundIds.h"
#include "game/menus/widgets/Typewriter.h"

namespace hm::game {

// The hero's message box: types a message in, widens its background to the text and hides the
// message after its display time of game time (0 or less keeps it until replaced or hidden). The
// same text for the same time again is ignored, so a message asked for every frame stays calm.
class IngameTextHandler : public Typewriter {
    HM_COMPONENT(IngameTextHandler)

public:
    static constexpr float kDefaultDisplayTime = 7.0f;

    // The message background; its width follows the label's.
    Ref<RectTransform> textBase;
    float displayTime = kDefaultDisplayTime;

    void showText(const std::string& text);
    void showText(const std::string& text, float time);
    // The sound plays even when the message is ignored as a repeat.
    void showText(const std::string& text, float time, SoundIds soundToPlay);
    void showText(const std::string& text, SoundIds soundToPlay);
    using Typewriter::setText;
    // Replaces the text without touching the display time; typed in, or shown whole at once.
    void setText(const std::string& text, bool typewriter);
    void hideText();

    // A message is up: shown and neither hidden nor timed out since.
    bool isShowing() const;
    const std::string& currentText() const { return _lastText; }
    float currentDisplayTime() const { return _displayTime; }

protected:
    void awake() override;
    void lateUpdate() override;

private:
    float _displayTime = 0;
    float _showTime = 0;
    std::string _lastText;
    bool _showing = false;
};

} // namespace hm::game
