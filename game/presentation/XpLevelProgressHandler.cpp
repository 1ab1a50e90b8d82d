/*
 * Counts a mission's experience up on two separate tracks that start after the same delay: a tween
 * drives the reward label, while update moves a visual counter that drives the bar, the level
 * numbers and the total. SetLevelInformationBeforeAddXP has to run before the component is
 * enabled, because the first draw in onEnable already uses the recorded state. The reward must be
 * in the profile by the time the count starts, since the running total is worked back from the
 * profile's experience.
 */
#include "game/presentation/XpLevelProgressHandler.h"

#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameData.h"
#include "game/core/SoundConfig.h"
#include "game/core/SpringFunction.h"
#include "game/presentation/AudioManager.h"
#include "game/services/SWRVE.h"

namespace hm::game {

void XpLevelProgressHandler::awake() {
    // Tournament runs pay their experience by their own rules.
    const GameData* gd = GameData::Instance();
    // Returning here leaves both multipliers at their default of 1.
    if (gd && gd->isLiveEventSession()) return;
    _xpMultiplierForEnemies = SWRVE::GetResourceAttribute<float>("Gameplay", "XpMultiplierForEnemies", 1.0f);
    _xpMultiplierForObjectives = SWRVE::GetResourceAttribute<float>("Gameplay", "XpMultiplierForObjectives", 1.0f);
}

int XpLevelProgressHandler::GetTotalXp() const {
    const GameData* gd = GameData::Instance();
    if (!gd) return 0;
    const float objectives =
        static_cast<float>(gd->getSessionMandatoryObjectivesXp() + gd->getSessionOptionalObjectivesXp());
    const float enemies = static_cast<float>(gd->getSessionEnemyXp());
    const float total =
        (_xpMultiplierForObjectives * objectives + _xpMultiplierForEnemies * enemies) * (gd->playerXPBoost + 1.0f);
    // With both multipliers at 1, 200 objective and 50 enemy experience and a boost of 0.5, the
    // result is 250 x 1.5 = 375. The fraction is dropped only here, after all the factors.
    return static_cast<int>(total);
}

void XpLevelProgressHandler::SetLevelInformationBeforeAddXP(int level, int xpRest) {
    prevLevel = level;
    prevXpRest = xpRest;
    const GameData* gd = GameData::Instance();
    _currentExperienceOnStart = gd ? gd->GetExperience() : 0;
    _animated = false;
}

void XpLevelProgressHandler::onEnable() {
    _expLoopSound.take();
    _visualXpCounter = 0;
    _visualXpTarget = 0;
    _levelUpsShown = 0;
    Started = false;
    const GameData* gd = GameData::Instance();
    _visualLevel = gd ? gd->getPlayerLevel() : 0;

    // Read once, so that the label and the bar count to the same amount.
    const int amount = GetTotalXp();
    Ref<XpLevelProgressHandler> self(this);
    tween::Tweens::to<float>(
        [self](const float& v) {
            if (self) self->updateTotalXp(v);
        },
        0.0f, static_cast<float>(amount), ProgressAnimationTime)
        ->SetDelay(EnabledDelay)
        ->SetEase(tween::Ease::InOutSine)
        ->SetUpdate(true)
        ->SetTarget(gameObject());
    startCoroutine(increaseVisualXp(EnabledDelay, amount));
    if (amount > 0) startCoroutine(startCountingSound(EnabledDelay));

    _animated = false;
    // Draws the state before the reward. Started and _animated are both false at this point, so
    // the total shows the experience recorded beforehand.
    setLevelProgress(0);
}

void XpLevelProgressHandler::onDisable() {
    // The label tween carries the game object as its target, which is how it is found and stopped
    // here.
    tween::Tweens::kill(gameObject());
    _expLoopSound.release();
}

Coroutine XpLevelProgressHandler::increaseVisualXp(float delay, int amount) {
    co_await waitForSecondsRealtime(delay);
    _visualXpTarget += static_cast<float>(amount);
    Started = true;
    if (amount > 0) {
        startCoroutine(startCountingSound(0));
        startCoroutine(endCountingSound(1.5f, true));
    }
}

void XpLevelProgressHandler::update() {
    if (!Started) return;
    // The lerp closes only a share of the gap each frame and would creep towards the target
    // without end, so the last point is snapped. Started is cleared before the draw below, which
    // makes that last draw show the profile's own total.
    if (_visualXpTarget - _visualXpCounter < 1.0f) {
        _visualXpCounter = _visualXpTarget;
        Started = false;
    } else {
        // At 60 frames a second the share is 4.5 / 60 = 0.075, so a gap of 200 shrinks by 15 in
        // the first frame and by less in each one after.
        _visualXpCounter = Mathf::lerp(_visualXpCounter, _visualXpTarget, Time::unscaledDeltaTime() * kCounterSpeed);
    }
    setLevelProgress(Mathf::floorToInt(_visualXpCounter));
}

void XpLevelProgressHandler::setLevelProgress(int xp) {
    GameData* gd = GameData::Instance();
    if (!gd) return;
    const int level = gd->getPlayerLevelAfterAdd(xp, prevLevel, prevXpRest);

    // The profile's level moves at once when the reward is added; the display shows the step the
    // first time it draws after that.
    if (_visualLevel != gd->getPlayerLevel() && _visualLevel != 0) {
        _visualLevel = gd->getPlayerLevel();
        ++_levelUpsShown;
        setToScaleIn(0, nextLevelText.get(), Vector3::zero(), _scaleInA);
        setToScaleIn(0, currentLevelText.get(), Vector3::zero(), _scaleInB);
        if (AudioManager* audio = AudioManager::Instance()) audio->playSound(SoundIds::SOUND_LEVEL_UP);
    }

    if (Text* total = playerXpText.get()) {
        int shown;
        if (Started) {
            // The profile already holds the reward, so it is taken off and the counted part put
            // back: with 1275 in the profile, a target of 275 and a counter of 100.2, the label
            // shows 1275 - 275 + 101 = 1101.
            shown = gd->GetExperience() - static_cast<int>(_visualXpTarget) + Mathf::ceilToInt(_visualXpCounter);
            _animated = true;
        } else {
            // Before the count the recorded total is shown; after it, the profile's.
            shown = _animated ? gd->GetExperience() : _currentExperienceOnStart;
        }
        total->setText(std::to_string(shown));
    }
    if (Text* current = currentLevelText.get()) current->setText(std::to_string(level));
    if (Text* next = nextLevelText.get()) next->setText(std::to_string(level + 1));

    const float fill = gd->getPlayerLevelProgressAfterAdd(xp, prevLevel, prevXpRest);
    Image* bar = levelFillImage.get();
    if (!bar) return;
    bar->setFillAmount(fill);

    Image* marker = progressIndicator.get();
    auto* barRect = dynamic_cast<RectTransform*>(bar->transform());
    auto* markerRect = marker ? dynamic_cast<RectTransform*>(marker->transform()) : nullptr;
    if (!barRect || !markerRect) return;
    const float s = parentCanvas ? parentCanvas->scaleFactor() : 1.0f;
    const float w = barRect->rect().width;
    const float h = barRect->rect().height;
    const Vector3 p = barRect->position();
    const float markerHeight = markerRect->rect().height;
    // Half the scaled width is taken off because the bar's position is treated as its centre. With
    // a width of 200, a scale of 2, a fill of 0.25 and a centre at 500, x is 100 + 500 - 200 =
    // 400. The marker is placed above the bar's top edge.
    markerRect->setPosition(Vector3(w * s * fill + p.x - w * s * 0.5f, p.y + h * 0.5f * s + markerHeight * 0.75f * s, 0));
}

void XpLevelProgressHandler::updateTotalXp(float value) {
    Text* label = XpTextToUpdate.get();
    if (!label) return;
    const int n = static_cast<int>(value);
    label->setText(value > 0 ? "+" + std::to_string(n) : std::to_string(n));
}

void XpLevelProgressHandler::setToScaleIn(float delay, Text* label, Vector3 movementOffset, CoroutineHandle& handle) {
    // Two routines on one label would each read and overwrite its scale and alpha, so the earlier
    // one is stopped first. Each label needs a handle of its own.
    if (handle) stopCoroutine(handle);
    handle = startCoroutine(scaleInItem(delay, Ref<Text>(label), movementOffset));
}

Coroutine XpLevelProgressHandler::scaleInItem(float delay, Ref<Text> label, Vector3 movementOffset) {
    co_await waitForSecondsRealtime(delay);
    Text* text = label.get();
    if (!text) co_return;
    GameObject* go = text->gameObject();
    go->setActive(true);
    Transform* t = go->transform();
    // A scale-in cut short by the next one must not leave the label blown up or faded.
    tween::Tweens::kill(t, true);
    tween::Tweens::kill(text, true);
    // The resting scale and alpha are read after the kills and before the label is enlarged and
    // made transparent, because they are the values the tweens return to.
    const Vector3 scale = t->localScale();
    t->setLocalScale(Vector3(4, 4, 4));
    tween::DOScale(t, scale, 0.5f)->SetEase(tween::EaseFunction(SpringFunction))->SetUpdate(true);
    const float alpha = text->color().a;
    Color faded = text->color();
    faded.a = 0;
    text->setColor(faded);
    tween::DOFade(text, alpha, 0.2f)->SetUpdate(true);
    // A zero offset leaves the position alone, so the layout keeps control of it.
    if (movementOffset != Vector3::zero()) {
        const Vector3 position = t->position();
        t->setPosition(position + movementOffset);
        tween::DOMove(t, position, 0.2f)->SetUpdate(true);
    }
}

} // namespace hm::game
