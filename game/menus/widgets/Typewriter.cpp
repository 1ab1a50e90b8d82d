/*
 * Types a text into a label and uses the label itself as the record of progress: each late update
 * compares what it shows with the full text and lengthens it. _charsNow counts the characters due,
 * with fractions. _waiting holds the reveal at a sentence end; confirmed or the time limit clears
 * it.
 */
#include "game/menus/widgets/Typewriter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/text/Utf8.h"
#include "engine/time/Time.h"
#include "game/presentation/AudioManager.h"

namespace hm::game {

namespace {

// Characters are counted in code points, so a reveal never cuts a letter in half.
std::string prefixOf(const std::string& text, int characters) {
    std::size_t pos = 0;
    for (int i = 0; i < characters && pos < text.size(); ++i) Utf8::decodeNext(text, pos);
    return text.substr(0, pos);
}

} // namespace

void Typewriter::awake() {
    _waiting = true;
    _isReady = false;
    if (Button* confirm = confirmButton.get()) {
        confirm->onClick.addListener(this, &Typewriter::confirmed);
        confirm->gameObject()->setActive(false);
    }
}

std::string Typewriter::labelText() const {
    const Text* label = targetText.get();
    return label ? label->text() : std::string();
}

void Typewriter::setLabel(const std::string& text) {
    if (Text* label = targetText.get()) label->setText(text);
}

void Typewriter::showConfirm(bool visible) {
    if (Button* confirm = confirmButton.get()) confirm->gameObject()->setActive(visible);
}

void Typewriter::setText(const std::string& text) {
    _oldText = text;
    setLabel("");
    _sanityCheck = Time::realtimeSinceStartup();
    _isReady = false;
    _charsNow = 0;
}

void Typewriter::lateUpdate() {
    // At 50 characters per second and 60 frames per second this is about 0.83, so some frames add
    // no letter.
    _charsPerFrame = (unscaledTimeUpdate ? Time::unscaledDeltaTime() : Time::deltaTime()) * static_cast<float>(charsPerSecond);

    std::string label = labelText();
    // With "Hello." as the full text, a label of "Hel" is progress, while "Bye" or "Hello. You" is
    // taken as a new text.
    if (!label.empty() && (_oldText.size() < label.size() || _oldText.compare(0, label.size(), label) != 0)) {
        setText(label);
        // The stale copy would match the new text's length below and end the reveal before it
        // began.
        label.clear();
    }

    if (!_isReady) {
        if (Utf8::length(_oldText) == Utf8::length(label)) {
            _isReady = true;
            if (onCompletionEnded) onCompletionEnded();
            showConfirm(false);
        } else {
            showConfirm(true);
            const bool atSentenceEnd = !label.empty() && (label.back() == '.' || label.back() == '!');
            if (!(confirmButton && atSentenceEnd && _waiting)) {
                _charsNow += _charsPerFrame;
                const int n = Mathf::roundToInt(_charsNow);
                if (n > static_cast<int>(Utf8::length(_oldText))) setLabel(_oldText);
                else {
                    setLabel(prefixOf(_oldText, std::max(0, n)));
                    // Asked for on every advancing frame, also when no new letter appeared.
                    if (SoundEnabled)
                        if (AudioManager* audio = AudioManager::Instance()) audio->playSound(SoundIds::SOUND_TYPEWRITER);
                }
                // Armed again after each advance, so that the next sentence end holds too.
                _waiting = true;
            }
        }
    }

    // Past the limit this clears the hold on every frame, so later sentence ends no longer stop
    // the reveal.
    if (Time::realtimeSinceStartup() - _sanityCheck > 10.0f) _waiting = false;
}

void Typewriter::confirmed() {
    _waiting = false;
    const std::string label = labelText();
    // At a sentence end clearing _waiting is enough; the next late update moves on. Elsewhere the
    // press jumps to the end of the current sentence.
    if (!label.empty() && (label.back() == '.' || label.back() == '!')) return;
    const std::size_t dot = _oldText.find('.', label.size());
    const std::size_t bang = _oldText.find('!', label.size());
    // npos is the largest value, so min picks whichever mark exists, or the nearer of the two.
    const std::size_t end = std::min(dot, bang);
    if (end == std::string::npos) return;
    const std::string shown = _oldText.substr(0, end + 1);
    setLabel(shown);
    // The count has to follow the jump, or the next late update would cut the label back to the
    // shorter prefix.
    _charsNow = static_cast<float>(Utf8::length(shown));
}

} // namespace hm::game
