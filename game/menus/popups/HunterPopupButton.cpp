/*
 * Draws goal progress on a button and pulses an image once the goal's points are reached.
 * UpdateView redraws from scratch, both on enabling and when GameData reports a goal change. It
 * ends the running pulse first, so two sequences never drive the image's colour together.
 */
#include "game/menus/popups/HunterPopupButton.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/UiTweens.h"
#include "game/core/GameData.h"

namespace hm::game {

void HunterPopupButton::awake() { subscribe(); }

// Called from both awake and onEnable; _subscribed keeps the handler from being added twice.
void HunterPopupButton::subscribe() {
    if (GameData* data = GameData::Instance(); data && !_subscribed) {
        data->onHunterPointsGoalChanged.add(this, &HunterPopupButton::goalChanged);
        _subscribed = true;
    }
}

void HunterPopupButton::onDestroy() {
    stopPulse();
    if (GameData* data = GameData::Instance(); data && _subscribed)
        data->onHunterPointsGoalChanged.remove(this, &HunterPopupButton::goalChanged);
    _subscribed = false;
}

void HunterPopupButton::onEnable() {
    // A button built in code gets its fields after it woke: the first showing does what waking would.
    subscribe();
    UpdateView();
}

void HunterPopupButton::onDisable() { stopPulse(); }

// The index is ignored because UpdateView reads it from GameData. A hidden button skips the
// redraw, and onEnable catches up.
void HunterPopupButton::goalChanged(int) {
    if (gameObject() && gameObject()->activeInHierarchy()) UpdateView();
}

void HunterPopupButton::stopPulse() {
    if (_pulse) _pulse->Kill();
    _pulse = nullptr;
}

void HunterPopupButton::UpdateView() {
    stopPulse();
    Image* claim = claimAnimation.get();
    // Read once: a killed pulse can leave the image between two colours, and a second reading
    // would take that as the base.
    if (claim && !_colorCached) {
        _claimColor = claim->color();
        _colorCached = true;
    }
    if (claim) claim->gameObject()->setActive(false);
    const HunterPointsSettings* settings = hunterPointsSettings.get();
    const GameData* data = GameData::Instance();
    if (!settings || !data || settings->rewards.empty()) return;
    const int index = data->GetCurrentHunterGoalIndex();
    const HunterPointsEntry& goal = settings->GetGoalData(index);
    const int cumulative = settings->GetPointsForIndex(index);
    const int points = data->GetHunterPoints();
    // With 25 points, pointsNeeded 20 and a cumulative 30, the bar shows (25 + 20 - 30) / 20 =
    // 0.75.
    if (Slider* bar = progressBar.get())
        bar->setValue(goal.pointsNeeded > 0
                          ? static_cast<float>(points + goal.pointsNeeded - cumulative) / static_cast<float>(goal.pointsNeeded)
                          : 1.0f);
    if (Text* label = progressText.get()) label->setText(std::to_string(points) + "/" + std::to_string(cumulative));
    if (points < cumulative || !claim) return;
    claim->gameObject()->setActive(true);
    claim->setColor(_claimColor);
    _pulse = tween::Sequence::create();
    _pulse->Append(tween::DOColor(claim, Color(1, 1, 1, 1), animationTime))
        ->Append(tween::DOColor(claim, _claimColor, animationTime))
        ->SetLoops(-1)
        ->SetTarget(claim);
}

} // namespace hm::game
