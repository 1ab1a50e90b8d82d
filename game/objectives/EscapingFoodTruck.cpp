/*
 * Drives a truck from one random destination to the next while it drops food for the hero to
 * collect. objectiveAwake makes the food copies up front, and objectiveUpdate sets them out one by
 * one while the circle is active, with _spawnIndex marking the next. Collect callbacks raise
 * _collectCount, which feeds both the progress and the top counter. In a frame the truck first
 * makes sure it has a destination, then handles speed and food, and only then turns or drives.
 */
#include "game/objectives/EscapingFoodTruck.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/objectives/CollectHandler.h"
#include "game/objectives/MissionController.h"
#include "game/objectives/ObjectiveCounter.h"
#include "game/objectives/ObjectiveItems.h"

namespace hm::game {

void EscapingFoodTruck::objectiveAwake() {
    AreaObjective::objectiveAwake();
    _terrainMask = LayerMask::getMask({"Default", "TerrainPlane"});
    _collectCount = 0;
    _spawnIndex = 0;
    _nextPickupTimer = 0.0f;
    _currentSpeed = 0.0f;
    _rigidbody = gameObject()->getComponent<Rigidbody>();
    _food.clear();
    MissionController* missions = MissionController::Instance();
    // The food is not parented to the truck itself, so a dropped piece does not ride along when
    // the truck drives on.
    Transform* parent = missions ? missions->transform() : transform()->parent();
    for (int i = 0; i < escapeFoodSpecificData.FoodToCollectCount; ++i) {
        int chosen = -1;
        GameObject* food = objective_items::makeCopy(escapeFoodSpecificData.FoodTemplates, parent, chosen);
        if (!food) break;
        food->transform()->setPosition(Vector3::zero());
        if (auto* collect = food->getComponent<CollectHandler>())
            collect->AddOnCollectCallback(CollectHandler::SimpleCallback::boundTo(this, [this] { onFoodCollected(); }));
        else
            Debug::logError("Food truck " + ObjectiveName() + ": the food " + food->name() + " has no CollectHandler");
        _food.emplace_back(food);
    }
    ObjectiveActivatedEvent.add(this, &EscapingFoodTruck::onActivated);
    ObjectiveCompletedEvent.add(this, &EscapingFoodTruck::onCompleted);
}

void EscapingFoodTruck::onActivated() {
    ShouldShowIndicator = true;
    // Its own position: a new destination is looked for at once. The draws come from the run's
    // generator as it stands; reseeding it here would make every later draw of the run repeat.
    _currentDestination = transform()->position();
    scaleTopDescriptionOnObjectiveActive();
}

void EscapingFoodTruck::onCompleted() { scaleTopDescriptionOnObjectiveCompletedOrFail(); }

void EscapingFoodTruck::onFoodCollected() {
    // Raised before the label is written, because counterText reads it.
    ++_collectCount;
    Text* counter = ObjectiveCounter::topCounter();
    ObjectiveCounter::punch(counter);
    if (counter) counter->setText(counterText());
}

std::string EscapingFoodTruck::counterText() const {
    return std::to_string(_collectCount) + "/" + std::to_string(escapeFoodSpecificData.FoodToCollectCount);
}

void EscapingFoodTruck::updateTopCounter() {
    if (Text* counter = ObjectiveCounter::topCounter()) counter->setText(counterText());
}

void EscapingFoodTruck::onPlayerDisabled() { scaleTopDescriptionOnObjectiveCompletedOrFail(); }

void EscapingFoodTruck::onPlayerEnabled() {
    // The text is refreshed before the description scales up again, so it appears with the current
    // count.
    updateTopCounter();
    scaleTopDescriptionOnObjectiveActive();
}

float EscapingFoodTruck::updateObjectiveProgress() {
    const int total = escapeFoodSpecificData.FoodToCollectCount;
    // Nothing to collect counts as done, which also keeps the division below from a zero total.
    if (total <= 0) return 1.0f;
    return std::min(1.0f, static_cast<float>(_collectCount) / static_cast<float>(total));
}

// Keeps the present destination until the truck is near it, then draws new ones until one is far
// enough away or the attempts run out. The check sits at the top of the loop, so the last draw is
// not tested here; objectiveUpdate tests the distance again.
void EscapingFoodTruck::findDestination() {
    const Vector3 position = transform()->position();
    for (int attempt = 0; attempt < kMaxDestinationAttempts; ++attempt) {
        if ((_currentDestination - position).sqrMagnitude() >= kArrivedSqrDistance) return;
        const Vector2 disc = Random::insideUnitCircle();
        const Vector3 direction(disc.x, 0.0f, disc.y);
        if (direction.sqrMagnitude() < 1e-8f) continue;
        // The drawn point sets distance as well as direction: (0.3, 0.4) has length 0.5 and gives
        // a destination half the search distance away.
        Vector3 destination = position + direction * kSearchDistance;
        // The truck's own body is no obstacle.
        for (const RaycastHit& hit : Physics::sphereCastAll(position + Vector3(0, 1, 0), kSearchRadius,
                                                            direction.normalized(), kSearchDistance, _terrainMask)) {
            const GameObject* hitObject = hit.gameObject();
            if (hitObject && hitObject->transform()->isChildOf(transform())) continue;
            // An obstacle in that direction becomes the destination itself, taken at ground height
            // 0.
            destination = Vector3(hit.point.x, 0.0f, hit.point.z);
            break;
        }
        _currentDestination = destination;
    }
}

void EscapingFoodTruck::objectiveUpdate() {
    AreaObjective::objectiveUpdate();
    // Once the last copy is set out, or if there were none, the truck is no longer steered and its
    // timer stops.
    if (_spawnIndex >= static_cast<int>(_food.size())) return;
    findDestination();
    const float dt = Time::deltaTime();
    const Vector3 position = transform()->position();
    Vector3 toDestination = _currentDestination - position;
    // Height is ignored, so the truck neither tilts nor climbs towards its destination.
    toDestination.y = 0.0f;
    // Boxed in: no destination far enough was found this frame; the truck waits.
    const bool haveDestination = toDestination.sqrMagnitude() >= kArrivedSqrDistance;

    // std::clamp needs its upper bound to be no less than its lower one, so a negative authored
    // speed becomes 0.
    const float maxSpeed = std::max(escapeFoodSpecificData.MaxTruckSpeed, 0.0f);
    if (isCircleActive()) {
        // The timer runs only while the circle is active and keeps its value in between: with a 5
        // s interval, 3 s inside, a break and 2 s more bring the next piece.
        _nextPickupTimer += dt;
        _currentSpeed = std::clamp(_currentSpeed + dt * escapeFoodSpecificData.TruckAcceleration, 0.0f, maxSpeed);
        if (_nextPickupTimer >= escapeFoodSpecificData.FoodSpawnInterval) {
            _nextPickupTimer = 0.0f;
            const Transform* drop = escapeFoodSpecificData.FoodSpawnTransform.get();
            if (GameObject* food = _food[static_cast<std::size_t>(_spawnIndex)].get()) {
                // Placed before it is activated, so the piece begins its hop at the drop point.
                food->transform()->setPosition(drop ? drop->position() : position);
                food->setActive(true);
            }
            // Moves on even when the copy has gone, so a lost piece costs one interval and does
            // not hold up the rest.
            ++_spawnIndex;
        }
    } else {
        // Outside the circle the truck slows at the rate it gained speed; at 6 units/s and an
        // acceleration of 2 it rolls on for 3 s.
        _currentSpeed = std::clamp(_currentSpeed - dt * escapeFoodSpecificData.TruckAcceleration, 0.0f, maxSpeed);
    }
    // Left until after the food and speed steps, so a waiting truck still drops food.
    if (!haveDestination) return;

    const Quaternion wanted = Quaternion::lookRotation(toDestination, Vector3::up());
    const Quaternion current = transform()->rotation();
    // A truck facing too far from its destination turns on the spot this frame; within the limit
    // it drives straight there without turning further. Each slerp covers a share of the remaining
    // angle, so the turn eases off as it nears the limit.
    if (Quaternion::angle(current, wanted) > kMaxTurnDegrees) {
        const Quaternion turned = Quaternion::slerp(current, wanted, dt * kTurnRate);
        if (Rigidbody* body = _rigidbody.get()) body->moveRotation(turned);
        else transform()->setRotation(turned);
        return;
    }
    // Normalising makes the step depend on speed alone: 5 units/s over 0.02 s is 0.1 units.
    const Vector3 next = position + toDestination.normalized() * (dt * _currentSpeed);
    if (Rigidbody* body = _rigidbody.get()) body->movePosition(next);
    else transform()->setPosition(next);
}

// Looks only at copies already set out and returns the earliest one still active. Collected pieces
// drop out because CollectHandler deactivates them.
GameObject* EscapingFoodTruck::firstActiveFood() const {
    for (int i = 0; i < _spawnIndex && i < static_cast<int>(_food.size()); ++i)
        if (GameObject* food = _food[static_cast<std::size_t>(i)].get(); food && food->activeSelf()) return food;
    return nullptr;
}

Vector3 EscapingFoodTruck::GetIndicatorDestinationPosition() {
    if (GameObject* food = firstActiveFood()) return food->transform()->position();
    return AreaObjective::GetIndicatorDestinationPosition();
}

void EscapingFoodTruck::updateIndicatorStatus() {
    // Uses the same search as GetIndicatorDestinationPosition, so the indicator is forced on
    // exactly when there is food for it to aim at.
    if (firstActiveFood()) ShouldShowIndicator = true;
    else AreaObjective::updateIndicatorStatus();
}

} // namespace hm::game
