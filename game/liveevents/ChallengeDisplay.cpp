/*
 * Drives one challenge slot: its progress fill, text, colour, and a timed look for success or
 * failure. CompleteChallenge and FailChallenge share endLook, which hides the fill and circle and
 * starts a coroutine. When the wait is over, prepareForNextUse restores the slot and raises
 * DisplayReadyForNextUse, which tells listeners that it can take another challenge.
 */
#include "game/liveevents/ChallengeDisplay.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace hm::game {

void ChallengeDisplay::awake() {
    // A new slot (the first or a copy) takes the colour of its place in the panel, so side by side
    // slots start apart.
    const int last = static_cast<int>(challengesColorsToUse.size()) - 1;
    // With five colours, the slot at sibling index 7 takes index 4; an empty palette leaves the
    // circle as it is.
    if (last >= 0) setColor(std::clamp(transform()->getSiblingIndex(), 0, last));
}

void ChallengeDisplay::setColor(int index) {
    if (index < 0 || index >= static_cast<int>(challengesColorsToUse.size())) return;
    _colorIndex = index;
    if (Image* circle = circleIcon.get()) circle->setColor(challengesColorsToUse[static_cast<std::size_t>(index)]);
}

void ChallengeDisplay::SetProgress(float progress) {
    if (Image* fill = challengeProgressImage.get()) fill->setFillAmount(std::clamp(progress, 0.0f, 1.0f));
}

void ChallengeDisplay::SetText(const std::string& text) {
    if (Text* label = challengeText.get()) label->setText(text);
}

void ChallengeDisplay::SetTextWithAnimation(const std::string& text, float delay) {
    Text* label = challengeText.get();
    if (!label) return;
    label->setText(text);
    Transform* t = label->transform();
    // Stops a pop still running from an earlier call, which would otherwise keep scaling the same
    // label. The new text stays at zero scale until the delay is over.
    tween::Tweens::kill(t);
    t->setLocalScale(Vector3::zero());
    tween::DOScale(t, Vector3::one(), kTextPopSeconds)->SetEase(tween::Ease::OutExpo)->SetDelay(delay);
}

void ChallengeDisplay::CompleteChallenge() { endLook(completeObjects); }

void ChallengeDisplay::FailChallenge() { endLook(failObjects); }

void ChallengeDisplay::endLook(const std::vector<Ref<GameObject>>& objects) {
    for (const Ref<GameObject>& o : objects)
        if (GameObject* go = o.get()) go->setActive(true);
    if (Image* fill = challengeProgressImage.get()) fill->gameObject()->setActive(false);
    if (Image* circle = circleIcon.get()) circle->gameObject()->setActive(false);
    _endLook = true;
    startCoroutine(resetAfterEndLook());
}

Coroutine ChallengeDisplay::resetAfterEndLook() {
    co_await waitForSeconds(kEndLookSeconds);
    prepareForNextUse();
}

void ChallengeDisplay::prepareForNextUse() {
    if (Image* fill = challengeProgressImage.get()) fill->gameObject()->setActive(true);
    if (Image* circle = circleIcon.get()) circle->gameObject()->setActive(true);
    // The draw leaves out the palette's last colour (a one-colour palette keeps its only one).
    const int count = static_cast<int>(challengesColorsToUse.size());
    // Four colours give an index from 0 to 2.
    if (count > 0) setColor(count > 1 ? Random::range(0, count - 1) : 0);
    // Both lists are switched off, since nothing records which look was shown.
    for (const Ref<GameObject>& o : completeObjects)
        if (GameObject* go = o.get()) go->setActive(false);
    for (const Ref<GameObject>& o : failObjects)
        if (GameObject* go = o.get()) go->setActive(false);
    SetProgress(0.0f);
    _endLook = false;
    // Raised last, so a listener that fills the slot at once is not overwritten by the reset of
    // colour and progress.
    if (!DisplayReadyForNextUse.empty()) DisplayReadyForNextUse.invoke();
}

} // namespace hm::game
