/*
 * Slides the panel wrapper between two local heights and writes mission progress and remaining
 * time into its labels. Showing and hiding both put their slide into a zero-delay call that looks
 * the wrapper up again when it runs. The time and progress labels share one punch routine, but
 * each has its own running tween, so a clock tick does not cut short the punch of the item count.
 */
#include "game/objectives/HeliObjectivePanelHandler.h"

#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/text/Format.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/Utils.h"

namespace hm::game {

void HeliObjectivePanelHandler::ShowPanel() {
    GameObject* wrapper = ElementsWrapperRef.get();
    if (!wrapper) return;
    tween::DOLocalMoveY(wrapper->transform(), HiddenPosition, 0.1f);
    // The callback captures this reference and the height by value, not the handler, so it does
    // not depend on the handler still existing when it runs.
    Ref<GameObject> panel = wrapper;
    const float shown = ShownPosition;
    // A zero delay runs on the next frame, after the quick move to the hidden place has begun.
    tween::Tweens::delayedCall(0.0f, [panel, shown] {
        GameObject* go = panel.get();
        if (!go) return;
        go->setActive(true);
        tween::DOLocalMoveY(go->transform(), shown, 1.0f)->SetEase(tween::Ease::InOutSine);
    }, false);
}

void HeliObjectivePanelHandler::HidePanel() {
    GameObject* wrapper = ElementsWrapperRef.get();
    if (!wrapper) return;
    Ref<GameObject> panel = wrapper;
    const float hidden = HiddenPosition;
    tween::Tweens::delayedCall(0.0f, [panel, hidden] {
        GameObject* go = panel.get();
        if (!go) return;
        tween::DOLocalMoveY(go->transform(), hidden, 1.0f)->SetEase(tween::Ease::InOutSine)->OnComplete([panel] {
            // Switched off once the slide has ended; doing it earlier would make the panel vanish
            // instead of sliding out.
            if (GameObject* g = panel.get()) g->setActive(false);
        });
    }, false);
}

tween::TweenPtr HeliObjectivePanelHandler::punch(Text* label, tween::TweenPtr& running) {
    // A punch takes the scale it finds as its rest size. Finishing the previous one first brings
    // the label back to rest, otherwise quick repeats would leave it at a wrong size.
    if (running && running->IsActive()) running->Complete();
    running = tween::DOPunchScale(label->transform(), Vector3(0.5f, 0.5f, 0.5f), kPunchSeconds, 1, 1.0f);
    running->SetEase(tween::Ease::OutExpo);
    return running;
}

void HeliObjectivePanelHandler::SetTimeLeft(float seconds, bool animate, bool withSound) {
    Text* label = TimeLeftTextRef.get();
    if (!label) return;
    // A clock that ran past its end would otherwise read "00:-1".
    const auto whole = seconds > 0.0f ? static_cast<std::int64_t>(seconds) : std::int64_t{0};
    label->setText(Utils::timeInSecondsToMS(whole));
    if (!animate) return;
    punch(label, timerSizeTween);
    if (withSound && TickSoundAudioSource && TickSound) {
        TickSoundAudioSource->playOneShot(TickSound.get());
        ++_ticksPlayed;
    }
}

void HeliObjectivePanelHandler::SetProgress(int counter, int total) {
    Text* label = ProgressTextRef.get();
    // A count of zero, as at the start of a mission, is shown without a punch.
    if (label && counter > 0) punch(label, itemCounterSizeTween);
    // A panel given no target reads as full rather than dividing by nothing.
    const float fill = total > 0 ? static_cast<float>(counter) / static_cast<float>(total) : 1.0f;
    if (Image* bar = ProgressImageRef.get()) bar->setFillAmount(fill);
    if (!label) return;
    if (counter >= total) label->setText("MAX");
    else label->setText(Format::format("{0}/{1}", counter, total));
}

} // namespace hm::game
