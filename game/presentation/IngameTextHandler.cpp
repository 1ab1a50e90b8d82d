#include "game/presentation/IngameTextHandler.h"

#include "engine/core/GameObject.h"

namespace hm::game {

void IngameTextHandler::showText(const std::string& text, float seconds) {
    if (_showing && text == _text && seconds == _seconds) return;
    _text = text;
    _seconds = seconds;
    _showing = true;
    ++_shownCount;
    if (label) {
        label->setText(text);
        label->gameObject()->setActive(true);
    }
    if (_hide) stopCoroutine(_hide);
    _hide = {};
    // A time of 0 keeps the line until another replaces it.
    if (seconds > 0.0f && isActiveAndEnabled()) _hide = startCoroutine(hideAfter(seconds));
}

void IngameTextHandler::hideText() {
    _showing = false;
    _text.clear();
    if (label) label->gameObject()->setActive(false);
}

Coroutine IngameTextHandler::hideAfter(float seconds) {
    co_await waitForSeconds(seconds);
    hideText();
}

void IngameTextHandler::onDisable() {
    // Routines stop with the object; a line must not stay up forever.
    hideText();
}

} // namespace hm::game
