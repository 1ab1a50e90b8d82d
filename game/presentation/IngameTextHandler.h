#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/Text.h"

namespace hm::game {

// A line of text over its actor ("PLAYER_MAG_EMPTY", "PLAYER_ALL_COMPLETE"...), shown for a time
// of game time. The same text and time again while it shows is ignored; another text replaces it.
class IngameTextHandler : public Behaviour {
    HM_COMPONENT(IngameTextHandler)

public:
    // The label that shows the line (a HUD or world-space text); optional.
    Ref<Text> label;

    // The text as given (already localised by the caller).
    void showText(const std::string& text, float seconds);
    void hideText();

    bool isShowing() const { return _showing; }
    const std::string& currentText() const { return _text; }
    // How many lines were actually shown (repeats that were ignored do not count).
    int shownCount() const { return _shownCount; }

protected:
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Coroutine hideAfter(float seconds);

    std::string _text;
    float _seconds = 0;
    bool _showing = false;
    int _shownCount = 0;
    CoroutineHandle _hide;
};

} // namespace hm::game
