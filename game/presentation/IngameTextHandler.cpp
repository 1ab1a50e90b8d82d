/*
 * Shows one message at a time and takes it down when its time is up. The showText overloads all
 * end in the one with text and time, which stores the message and its start time, switches box and
 * label on and restarts the reveal. From then on lateUpdate fits the background to the label each
 * frame and calls hideText once the time has run out.
 */
#include "game/presentation/IngameTextHandler.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/presentation/AudioManager.h"

namespace hm::game {

void IngameTextHandler::awake() {
    Typewriter::awake();
    if (Text* l = label(); l && !l->text().empty()) showText(l->text(), displayTime);
}

void IngameTextHandler::showText(const std::string& text) { showText(text, displayTime); }

void IngameTextHandler::showText(const std::string& text, float time) {
    // Both text and time must match to count as a repeat; the same text with another time starts
    // over.
    if (text == _lastText && time == _displayTime) return;
    _lastText = text;
    _displayTime = time;
    _showTime = Time::time();
    _showing = true;
    if (RectTransform* base = textBase.get()) base->gameObject()->setActive(true);
    if (Text* l = label()) {
        l->gameObject()->setActive(true);
        l->setText(text);
    }
    // The reveal adopts the label's text at the end of the frame and types it from the start.
    reset();
}

void IngameTextHandler::showText(const std::string& text, float time, SoundIds soundToPlay) {
    if (AudioManager* audio = AudioManager::Instance()) audio->playSound(soundToPlay);
    showText(text, time);
}

void IngameTextHandler::showText(const std::string& text, SoundIds soundToPlay) {
    showText(text, displayTime, soundToPlay);
}

void IngameTextHandler::setText(const std::string& text, bool typewriter) {
    // Only typed text is checked for a repeat; text to be shown whole is written again each time.
    if (typewriter && text == _lastText) return;
    _lastText = text;
    Typewriter::setText(text);
    if (!typewriter)
        if (Text* l = label()) l->setText(text);
}

void IngameTextHandler::hideText() {
    _showing = false;
    // This also empties _lastText, so the same message can be shown again after it was hidden.
    setText("", true);
    if (RectTransform* base = textBase.get()) {
        base->setSizeDelta(Vector2(0, base->sizeDelta().y));
        base->gameObject()->setActive(false);
    }
}

bool IngameTextHandler::isShowing() const { return _showing; }

void IngameTextHandler::lateUpdate() {
    Typewriter::lateUpdate();
    if (RectTransform* base = textBase.get(); base && base->gameObject()->activeInHierarchy()) {
        const Text* l = label();
        const bool hasText = l && !l->text().empty();
        float width = 0;
        // A label 120 wide gets a background of 130; an empty label gets 0.
        if (hasText) width = l->preferredWidth() + 10.0f;
        base->setSizeDelta(Vector2(width, base->sizeDelta().y));
    }
    if (_displayTime > 0 && Time::time() > _showTime + _displayTime) {
        // Cleared first so that the timeout fires once. A message shown at 12 s for 7 s goes in
        // the first frame after 19 s.
        _displayTime = 0;
        hideText();
    }
}

} // namespace hm::game
