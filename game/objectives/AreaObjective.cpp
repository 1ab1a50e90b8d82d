/*
 * Runs a ring on the ground that knows who stands in it and shows that through its width and
 * colour. Each update tests the hero and the ghosts against the current squared radius, and a
 * change of occupancy lights or darkens the ring through a tween. Drawing and the inside test
 * share the radius set by updateCircleRadius, so a shrinking ring also shrinks the area that
 * counts. The lighting and shrinking tweens both have the transform as their target, which lets
 * either one cancel the other. Finishing is split in two: the shrink starts first, and the base
 * completion runs when it ends.
 */
#include "game/objectives/AreaObjective.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/combat/HealthHandler.h"
#include "game/core/ColorConfig.h"
#include "game/core/Localizer.h"
#include "game/core/SpringFunction.h"
#include "game/enemies/GhostController.h"
#include "game/mission/PlayerController.h"

namespace hm::game {

namespace {

// Someone without a HealthHandler counts as alive; a switched-off or dead one never counts,
// wherever it stands.
bool aliveAndInside(GameObject* who, const AreaObjective& area) {
    if (!who || !who->activeInHierarchy()) return false;
    if (auto* health = who->getComponent<HealthHandler>(); health && health->isDead()) return false;
    return area.isPositionInCircle(who->transform()->position());
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Set-up

void AreaObjective::objectiveAwake() {
    _isCircleActive = false;
    initializeLineRenderer();
    initializeUIComponents();
    // The guidance point lies 3 units inside the edge: a radius of 6 gives 3. A radius of 2 would
    // give -1 and is clamped to 0, which is the centre itself.
    _indicatorCircleRadius = Mathf::clamp(areaSpecificData.AreaRadius - 3.0f, 0.0f, areaSpecificData.AreaRadius);
}

void AreaObjective::initializeLineRenderer() {
    _currentLineRendererParamsValue = 0.0f;
    // Larger rings get more corners: a radius of 6 gives 6 * 10 + 10 = 70 segments. The constant
    // 10 keeps the count above zero for a radius below 1, since updateCircleRadius divides by it.
    // One extra point is stored because the last one, at 360 degrees, closes the ring on the
    // first.
    _numberOfCorners = static_cast<int>(std::floor(areaSpecificData.AreaRadius)) * 10 + 10;
    _lineCorners.assign(static_cast<std::size_t>(_numberOfCorners + 1), Vector3::zero());
    if (LineRenderer* line = lineRenderer.get()) line->setPositionCount(_numberOfCorners + 1);
    // Needs the corner count and the resized list from above, as it writes every point by index.
    updateCircleRadius(areaSpecificData.AreaRadius);
    updateLineRendererParams(0.0f);
    if (LineRenderer* line = lineRenderer.get()) line->setEnabled(false);
}

void AreaObjective::initializeUIComponents() {
    if (GameObject* bar = objectiveProgressParent.get()) bar->setActive(false);
    ObjectiveActivatedEvent.add(this, &AreaObjective::onActivatedShowArea);
}

void AreaObjective::onActivatedShowArea() {
    if (GameObject* bar = objectiveProgressParent.get()) bar->setActive(true);
    if (LineRenderer* line = lineRenderer.get()) line->setEnabled(true);
    if (IngameTextHandler* text = ingameTextHandler.get()) text->showText(LocalizedObjectiveName(), 0.0f);
}

void AreaObjective::objectiveStart() {
    _isEvacuateObjective = false;
    // An evacuation is recognised by the configured completion callbacks: one method name
    // containing "Evacuate" is enough. Renaming such a method changes what finishObjective does
    // with the hero.
    for (int i = 0; i < objectiveCompletedCallback.getPersistentEventCount(); ++i)
        if (objectiveCompletedCallback.getPersistentMethodName(i).find("Evacuate") != std::string::npos)
            _isEvacuateObjective = true;
}

// ---------------------------------------------------------------------------------------------
// Each frame

void AreaObjective::objectiveUpdate() {
    // The bar is filled before the completed check, so it still follows the progress after the
    // objective is done, while the ring logic below stops.
    if (Image* fill = objectiveProgressFill.get()) fill->setFillAmount(ObjectiveProgress());
    if (IsObjectiveCompleted()) return;
    anyPlayerInCircle = isAnyPlayerInCircle();
    updateIndicatorStatus();
    if (_isCircleActive) {
        // Only Multiple lets the ring go dark again; in Single mode a lit ring ignores that
        // everyone has left.
        if (!anyPlayerInCircle && areaSpecificData.ActivationMode == ActivationMode::Multiple) deactivateCircle();
    } else if (anyPlayerInCircle) {
        activateCircle();
        if (!HasObjectiveStarted()) HasObjectiveStarted(true);
    }
}

void AreaObjective::updateIndicatorStatus() { ShouldShowIndicator = !_isCircleActive; }

GhostController* AreaObjective::ghosts() {
    // The lookup walks the scene: a scene without ghosts is asked again only once a second.
    if (!_ghosts && Time::time() >= _nextGhostLookup) {
        _ghosts = GhostController::Instance();
        _nextGhostLookup = Time::time() + 1.0f;
    }
    return _ghosts.get();
}

bool AreaObjective::isAnyPlayerInCircle() {
    GameObject* hero = playerObject.get();
    if (!hero) return false;
    if (aliveAndInside(hero, *this)) return true;
    if (GhostController* controller = ghosts())
        for (GameObject* ghost : controller->getSpawnedGhosts())
            if (aliveAndInside(ghost, *this)) return true;
    return false;
}

// The distance is measured in all three axes, so height counts too, and a position exactly on the
// edge is inside.
bool AreaObjective::isPositionInCircle(Vector3 position) const {
    return (position - transform()->position()).sqrMagnitude() <= _currentSqrRadius;
}

int AreaObjective::getTrackerState() {
    GameObject* hero = playerObject.get();
    if (!hero) return AreaObjectiveState::FarFromTheCircle;
    const float d2 = (hero->transform()->position() - transform()->position()).sqrMagnitude();
    // The margin is added to the squared radius, not to the radius. With a radius of 6 the limit
    // is 36 + 256 = 292, so "near" reaches to about 17 units from the centre.
    if (d2 > _currentSqrRadius + kNearMargin) return AreaObjectiveState::FarFromTheCircle;
    if (d2 > _currentSqrRadius) return AreaObjectiveState::NearToTheCircle;
    return AreaObjectiveState::InsideTheCircle;
}

// The order must match the values of AreaObjectiveState, since getTrackerState returns an index
// into these texts.
void AreaObjective::updateTrackerStates(std::vector<std::string>& states) {
    states.push_back(Localizer::text("TUTORIAL_FOLLOW_ARROW"));
    states.push_back(Localizer::text("OBJECTIVE_ENTER_CIRCLE"));
    states.push_back(Localizer::text("TUTORIAL_STAY_IN"));
}

// ---------------------------------------------------------------------------------------------
// The ring

void AreaObjective::activateCircle() {
    _isCircleActive = true;
    ShouldShowIndicator = false;
    animateLit(1.0f);
}

void AreaObjective::deactivateCircle() {
    _isCircleActive = false;
    ShouldShowIndicator = true;
    animateLit(0.0f);
}

void AreaObjective::animateLit(float to) {
    // Removes a running animation first, or two tweens would write the same value. The new one
    // starts from the current value, so someone who leaves halfway through the lighting sees the
    // ring fade from there without a jump.
    tween::Tweens::kill(transform());
    tween::Tweens::to<float>([this] { return _currentLineRendererParamsValue; },
                             [this](const float& v) { updateLineRendererParams(v); }, to, kLightSeconds)
        ->SetEase(tween::Ease::OutExpo)
        ->SetTarget(transform());
}

void AreaObjective::updateCircleRadius(float radius) {
    _currentCircleRadius = radius;
    _currentSqrRadius = radius * radius;
    LineRenderer* line = lineRenderer.get();
    const Transform* t = transform();
    const Vector3 lift(0, 0.25f, 0);
    // Runs up to and including _numberOfCorners to write the closing point as well.
    for (int i = 0; i <= _numberOfCorners; ++i) {
        const float angle = static_cast<float>(i) / static_cast<float>(_numberOfCorners) * 360.0f;
        // A world-space line needs the transform's own direction and position worked into the
        // points. A local-space line gets both from its transform, so adding them here would apply
        // them twice.
        const Vector3 forward = line && line->useWorldSpace ? t->forward() : Vector3::forward();
        Vector3 p = Quaternion::angleAxis(angle, Vector3::up()) * forward * radius + lift;
        if (line && line->useWorldSpace) p = p + t->position();
        _lineCorners[static_cast<std::size_t>(i)] = p;
    }
    if (line) line->setPositions(_lineCorners);
}

// Takes 0 for dark and 1 for lit and blends width and colour together: 0.5 gives a width of 0.15.
// The value is stored even without a line, because animateLit reads it back as its starting point.
void AreaObjective::updateLineRendererParams(float value) {
    _currentLineRendererParamsValue = value;
    LineRenderer* line = lineRenderer.get();
    if (!line) return;
    const float width = Mathf::lerp(0.1f, 0.2f, value);
    line->startWidth = width;
    line->endWidth = width;
    const Color c = Color::lerp(_inactiveColor, _activeColor, value);
    line->startColor = c;
    line->endColor = c;
}

void AreaObjective::SetColor(Color color) {
    Objective::SetColor(color);
    _activeColor = color;
    // The dark ring keeps the hue and only drops to an alpha of 0.4.
    _inactiveColor = Color(color.r, color.g, color.b, 0.4f);
    if (LineRenderer* line = lineRenderer.get()) {
        line->startColor = _inactiveColor;
        line->endColor = _inactiveColor;
    }
}

void AreaObjective::SetAllowObjectiveCircleToBeVisible(bool allow) {
    allowObjectiveCircleToBeVisible = allow;
    if (LineRenderer* line = lineRenderer.get()) line->gameObject()->setActive(allow);
}

Vector3 AreaObjective::GetIndicatorDestinationPosition() {
    const Vector3 center = transform()->position();
    GameObject* hero = playerObject.get();
    if (!hero) return center;
    Vector3 toHero = hero->transform()->position() - center;
    // A hero standing on the centre gives no direction to normalize, so the centre is the answer.
    if (toHero.sqrMagnitude() <= 1e-8f) return center;
    return center + toHero.normalized() * _indicatorCircleRadius;
}

// ---------------------------------------------------------------------------------------------
// The finish

void AreaObjective::finishObjective() {
    // The base finishObjective is not called here; the shrink calls it when its tween completes,
    // kShrinkSeconds later. Killing that tween early would keep the configured completion from
    // running.
    shrinkCircle();
    if (_isEvacuateObjective)
        if (PlayerController* controller = playerController()) controller->disablePlayer(false);
    checkIfShouldSetGodMode();
}

void AreaObjective::shrinkCircle() {
    tween::Tweens::kill(transform());
    tween::Tweens::to<float>([this] { return _currentCircleRadius; }, [this](const float& r) { updateCircleRadius(r); },
                             0.0f, kShrinkSeconds)
        ->SetEase(tween::Ease::OutSine)
        ->SetTarget(transform())
        ->OnComplete([this] { callCompletedEventCallback(); });
    if (Image* fill = objectiveProgressFill.get())
        if (const ColorSpecs* row = ColorConfig::getSpecs(ColorIds::COLOR_COMPLETED)) fill->setColor(row->color);
    if (IngameTextHandler* text = ingameTextHandler.get()) text->showText(Localizer::text("OBJECTIVE_COMPLETE_1"), 0.0f);
    // The bar and the message box fold away a while later.
    Ref<GameObject> bar = objectiveProgressParent;
    // The delayed call holds Refs and looks them up again when it fires, since the bar or the box
    // may be gone by then.
    Ref<IngameTextHandler> box = ingameTextHandler;
    tween::Tweens::delayedCall(3.0f, [bar, box] {
        if (GameObject* b = bar.get()) tween::DOScaleY(b->transform(), 0.0f, 0.5f)->SetEase(&SpringFunction);
        if (IngameTextHandler* m = box.get())
            if (Text* label = m->targetText.get()) tween::DOScaleY(label->transform(), 0.0f, 0.5f)->SetEase(&SpringFunction);
    }, false)->SetTarget(transform());
}

// The qualified call matters: an unqualified one would reach the override and start the shrink
// again.
void AreaObjective::callCompletedEventCallback() { Objective::finishObjective(); }

} // namespace hm::game
