/*
 * Turns time spent in a lit ring into a progress fraction, and plays out the endings of two kinds
 * of captured area. The base class keeps one timer: each frame adds to it or drains it, and the
 * fraction is worked out from it on demand. One subclass maps that fraction to the number of items
 * on show, the other leaves capturing as it is. Both endings are entered through a message
 * registered by name in awake. The evacuation then runs as a coroutine that reports completion
 * itself, while the supply drop starts a set of delayed tweens and returns.
 */
#include "game/objectives/CaptureArea.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/combat/HealthHandler.h"
#include "game/mission/LevelController.h"
#include "game/mission/LevelInfo.h"
#include "game/mission/PlayerController.h"
#include "game/objectives/HelicopterEvacuationAnimationHandler.h"
#include "game/objectives/MissionController.h"

namespace hm::game {

// ---------------------------------------------------------------------------------------------
// CaptureArea

void CaptureArea::objectiveStart() {
    AreaObjective::objectiveStart();
    _captureTimer = 0.0f;
}

// Once the objective is completed the timer is left alone, so leaving the ring can no longer drain
// it. Without the drain option a dark ring merely pauses the count.
void CaptureArea::objectiveUpdate() {
    AreaObjective::objectiveUpdate();
    if (IsObjectiveCompleted()) return;
    if (isCircleActive()) _captureTimer += Time::deltaTime();
    else if (captureAreaSpecificData.DecreaseCaptureTimeWhenCircleIsInactive)
        _captureTimer = std::max(0.0f, _captureTimer - Time::deltaTime());
}

// With a CaptureTime of 10, a timer at 4 gives 0.4. The timer has no upper limit of its own, so
// the clamp is what keeps the result at 1 when a frame overshoots.
float CaptureArea::updateObjectiveProgress() {
    const float time = captureAreaSpecificData.CaptureTime;
    // A capture time of none is captured at once.
    if (time <= 0.0f) return 1.0f;
    return std::clamp(_captureTimer / time, 0.0f, 1.0f);
}

// ---------------------------------------------------------------------------------------------
// CaptureAreaEvacuate

void CaptureAreaEvacuate::awake() {
    registerMessage("EvacuateEndCallback", [this](const std::string&) { EvacuateEndCallback(); });
    CaptureArea::awake();
}

// The objective is already inactive when the mission controller is told, and completion is held
// back until the ride's last step.
void CaptureAreaEvacuate::EvacuateEndCallback() {
    IsObjectiveActive(false);
    if (MissionController* missions = MissionController::Instance()) {
        missions->NoticeStatusChanges();
        missions->NoticeEvacuationStarted();
    }
    EvacuationSettings settings;
    settings.airstrike = Airstike;
    settings.helicopterAudioSource = helicopterAudioSource;
    settings.godModeId = "Objective.CaptureAreaEvacuate";
    settings.airstrikeOnlyWithEnemiesNear = true;
    startCoroutine(EvacuationRoutine(this, std::move(settings)));
}

// The parameters are taken by value because the coroutine outlives its caller's locals. Objects
// may be destroyed during a wait, so each Ref is looked up again after it. The waits add up to
// kEvacuationSeconds: 0.75 + 1.25 + 3.75 + 1.5 + 2.0 = 9.25; change them together.
Coroutine CaptureAreaEvacuate::EvacuationRoutine(Ref<Objective> objective, EvacuationSettings settings) {
    LevelController* level = LevelController::Instance();
    Ref<GameObject> hero = level ? level->player.get() : nullptr;
    const Vector3 heroPosition = hero ? hero->transform()->position() : Vector3::zero();

    if (Airstrike* strike = settings.airstrike.get()) {
        // When enemies are required but there is no LevelInfo to count them, no strike is made.
        bool strikeNow = !settings.airstrikeOnlyWithEnemiesNear;
        if (!strikeNow)
            if (LevelInfo* info = LevelInfo::Instance())
                strikeNow = info->GetEnemiesCountInRange(heroPosition, kAirstrikeEnemyRange) > 0;
        if (strikeNow) {
            // Damage, radius and position are all set before the strike's object is activated.
            strike->SuppressHealthPointsInHealthHandler();
            strike->SuppressAirplaneAnimation();
            strike->SetSingleExplosionRadius(100.0f);
            strike->SetSingleExplosionDamage(1000.0f);
            strike->ActivateScaleIn();
            // The bombs fall around the hero, wherever the objective itself stands.
            strike->transform()->setPosition(heroPosition);
            strike->gameObject()->setActive(true);
        }
    }

    if (GameObject* h = hero.get()) {
        if (auto* controller = h->getComponent<PlayerController>()) controller->disablePlayer(false);
        if (auto* health = h->getComponent<HealthHandler>())
            health->SetGodMode(true, settings.godModeId, HealthHandler::kGodModeUnlimited);
    }

    Ref<AudioSource> sound = settings.helicopterAudioSource;
    if (AudioSource* source = sound.get()) {
        source->play();
        if (Objective* o = objective.get()) o->startCoroutine(HelicopterAudioFade(true, 2.75f, sound));
    }

    co_await waitForSeconds(0.75f);
    if (GameObject* h = hero.get()) h->addComponent<HelicopterEvacuationAnimationHandler>();

    co_await waitForSeconds(1.25f);
    // The pitch dips from 2.0 s to 4.0 s into the ride and climbs back from 5.75 s to 7.75 s.
    if (sound)
        if (Objective* o = objective.get()) o->startCoroutine(HelicopterPitchFade(1.0f, 0.85f, 2.0f, sound));

    co_await waitForSeconds(3.75f);
    if (sound)
        if (Objective* o = objective.get()) o->startCoroutine(HelicopterPitchFade(0.85f, 1.0f, 2.0f, sound));

    co_await waitForSeconds(1.5f);
    if (sound)
        if (Objective* o = objective.get()) o->startCoroutine(HelicopterAudioFade(false, 4.5f, sound));

    co_await waitForSeconds(2.0f);
    if (Objective* o = objective.get()) o->StandardEndObjectiveCallback();
}

Coroutine CaptureAreaEvacuate::HelicopterPitchFade(float startPitch, float endPitch, float fadeTime,
                                                   Ref<AudioSource> audioSource) {
    float t = 0.0f;
    while (t < fadeTime) {
        co_await waitForEndOfFrame();
        AudioSource* source = audioSource.get();
        if (!source) co_return;
        // The frame's time is added after the wait, so the last pass has t at or beyond fadeTime
        // and the fade reaches its end value.
        t += Time::deltaTime();
        source->setPitch(Mathf::lerp(startPitch, endPitch, fadeTime > 0.0f ? t / fadeTime : 1.0f));
    }
}

Coroutine CaptureAreaEvacuate::HelicopterAudioFade(bool fadeIn, float fadeTime, Ref<AudioSource> audioSource) {
    const float from = fadeIn ? 0.0f : 1.0f;
    const float to = fadeIn ? 1.0f : 0.0f;
    float t = 0.0f;
    while (t < fadeTime) {
        co_await waitForEndOfFrame();
        AudioSource* source = audioSource.get();
        if (!source) co_return;
        t += Time::deltaTime();
        source->setVolume(Mathf::lerp(from, to, fadeTime > 0.0f ? t / fadeTime : 1.0f));
    }
}

// ---------------------------------------------------------------------------------------------
// CaptureAreaPackStuff

void CaptureAreaPackStuff::awake() {
    registerMessage("PackStuffEndCallback", [this](const std::string&) { PackStuffEndCallback(); });
    CaptureArea::awake();
}

void CaptureAreaPackStuff::objectiveStart() {
    CaptureArea::objectiveStart();
    // -1 stands for nothing shown, which is also the index at zero progress, so no item appears
    // before capturing begins.
    _lastIndex = -1;
    for (const Ref<GameObject>& container : StageContainers)
        if (GameObject* c = container.get()) _childsCount += c->transform()->childCount();
}

void CaptureAreaPackStuff::objectiveUpdate() {
    // The base update runs first so that the progress read below includes this frame's time.
    CaptureArea::objectiveUpdate();
    const float blend = Mathf::lerp(-1.0f, static_cast<float>(_childsCount - 1), updateObjectiveProgress());
    // Truncation goes toward zero, so any progress above none already gives index 0. With 10 items
    // the blend is -1 + 10 * progress: 0.05 gives -0.5 and index 0, 0.2 gives index 1, and only
    // full progress gives index 9.
    const int index = static_cast<int>(std::trunc(blend));
    if (index == _lastIndex) return;
    _lastIndex = index;
    showItemsUpTo(index);
}

// k counts on across containers: with 3 and 4 children, index 4 is the second container's second
// child. Empty references are skipped here as in the count, which keeps both numberings equal.
// Items already active are passed over, so a pop-in isn't restarted, and a jump of several indices
// shows all those between.
void CaptureAreaPackStuff::showItemsUpTo(int index) {
    int k = 0;
    for (const Ref<GameObject>& container : StageContainers) {
        GameObject* c = container.get();
        if (!c) continue;
        Transform* parent = c->transform();
        for (int i = 0; i < parent->childCount(); ++i, ++k) {
            if (k > index) return;
            Transform* item = parent->getChild(i);
            if (item->gameObject()->activeSelf()) continue;
            // The authored scale has to be read before it is zeroed, as it is the tween's target.
            const Vector3 ownScale = item->localScale();
            item->gameObject()->setActive(true);
            item->setLocalScale(Vector3::zero());
            tween::DOScale(item, ownScale, kPopInSeconds)->SetEase(tween::Ease::OutExpo);
        }
    }
}

// All tweens start together and their delays make the sequence: the lid closes from 0 to 1.5 s,
// the harness grows from 1.75 to 2.0 s, the parachute from 2.0 to 3.5 s, and the box rises from
// 3.25 to 8.25 s. Each part is optional.
void CaptureAreaPackStuff::PackStuffEndCallback() {
    if (GameObject* parachute = Parachute.get())
        tween::DOScale(parachute->transform(), 0.5f, 1.5f)->SetDelay(2.0f)->SetEase(tween::Ease::InOutCirc);
    if (GameObject* harness = Harness.get())
        tween::DOScale(harness->transform(), 1.0f, 0.25f)->SetDelay(1.75f)->SetEase(tween::Ease::OutBack);
    if (GameObject* lid = Lid.get()) {
        Transform* t = lid->transform();
        // Multiplying on the left turns the lid 110 degrees about the world's right axis, not its
        // own.
        const Quaternion closed = Quaternion::angleAxis(110.0f, Vector3::right()) * t->rotation();
        tween::DORotateQuaternion(t, closed, 1.5f)->SetEase(tween::Ease::OutBounce);
    }
    if (GameObject* box = Box.get()) {
        Transform* t = box->transform();
        // The callback runs long after this method has returned, so it holds a Ref and checks it,
        // in case the box is gone by then.
        Ref<GameObject> lifted = box;
        tween::DOMoveY(t, t->position().y + 15.0f, 5.0f)->SetDelay(3.25f)->SetEase(tween::Ease::InSine)->OnComplete([lifted] {
            if (GameObject* b = lifted.get()) b->setActive(false);
        });
    }
}

} // namespace hm::game
