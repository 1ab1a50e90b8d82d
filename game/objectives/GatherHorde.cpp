/*
 * Counts the enemies inside the ring each frame and turns that count into the top counter and the
 * objective's progress. The count is live, so it falls again when enemies leave before completion.
 * The explosion arrives separately as a named message, which launches the bomb, shows the blast,
 * kills the enemies around the ring and schedules the bomb's removal.
 */
#include "game/objectives/GatherHorde.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "game/core/Localizer.h"
#include "game/core/PoolConfig.h"
#include "game/mission/LevelInfo.h"
#include "game/objectives/ObjectiveCounter.h"

namespace hm::game {

std::string GatherHorde::LocalizedObjectiveName() const {
    return Format::format(Localizer::text(ObjectiveName()), gatherHordeSpecificData.EnemiesToGather);
}

void GatherHorde::awake() {
    registerMessage("ExplosionFinish", [this](const std::string&) { ExplosionFinish(); });
    // The name must match the one ExplosionFinish passes to invoke.
    registerInvokable("destroyBomb", [this] { destroyBomb(); });
    AreaObjective::awake();
}

void GatherHorde::objectiveAwake() {
    AreaObjective::objectiveAwake();
    _enemiesInRange = 0;
    ObjectiveActivatedEvent.add(this, &GatherHorde::onActivated);
    ObjectiveCompletedEvent.add(this, &GatherHorde::onCompleted);
}

void GatherHorde::objectiveUpdate() {
    AreaObjective::objectiveUpdate();
    // Freezes the count at completion, so enemies killed by the blast do not run the counter back
    // down.
    if (IsObjectiveCompleted()) return;
    LevelInfo* info = LevelInfo::Instance();
    const int inside = info ? info->GetEnemiesCountInRange(transform()->position(), GetAreaRadius()) : 0;
    // Capped at the goal: 12 enemies for a goal of 10 show as 10/10 and give a progress of 1. The
    // inner max keeps a negative goal from making the clamp's range invalid.
    const int clamped = std::clamp(inside, 0, std::max(gatherHordeSpecificData.EnemiesToGather, 0));
    // The counter is punched and rewritten only when the capped number changes, not every frame.
    if (clamped == _enemiesInRange) return;
    _enemiesInRange = clamped;
    Text* counter = ObjectiveCounter::topCounter();
    ObjectiveCounter::punch(counter);
    updateTopCounter();
}

void GatherHorde::updateTopCounter() {
    if (Text* counter = ObjectiveCounter::topCounter())
        counter->setText(std::to_string(_enemiesInRange) + "/" + std::to_string(gatherHordeSpecificData.EnemiesToGather));
}

float GatherHorde::updateObjectiveProgress() {
    const int needed = gatherHordeSpecificData.EnemiesToGather;
    // A goal of 0 or less completes straight away and avoids the division.
    if (needed <= 0) return 1.0f;
    return static_cast<float>(_enemiesInRange) / static_cast<float>(needed);
}

void GatherHorde::updateIndicatorStatus() {
    // Asks the base class by name, since this class's own override is true whenever the objective
    // is active and would say nothing about the hero's position.
    if (AreaObjective::isAnyPlayerInCircle()) AreaObjective::updateIndicatorStatus();
    else ShouldShowIndicator = true;
}

void GatherHorde::onPlayerDisabled() { scaleTopDescriptionOnObjectiveCompletedOrFail(); }

void GatherHorde::onPlayerEnabled() {
    updateTopCounter();
    scaleTopDescriptionOnObjectiveActive();
}

void GatherHorde::ExplosionFinish() {
    if (GameObject* bomb = gatherHordeSpecificData.Bomb.get()) {
        if (Rigidbody* body = bomb->getComponent<Rigidbody>()) {
            // Physics ignores forces on a kinematic body, so this has to precede the impulse.
            body->setIsKinematic(false);
            body->addForce(Vector3(10, 15, 10), ForceMode::Impulse);
        }
    }
    invoke("destroyBomb", kBombDestroyDelay);
    if (PoolConfig::hasInstance())
        if (GameObject* blast = PoolConfig::getFromPool(PoolIds::POOLED_SCALEABLE_EXPLOSION))
            blast->transform()->setPosition(transform()->position());
    // Reaches kBlastMargin beyond the ring: a radius of 5 kills within 7.
    if (LevelInfo* info = LevelInfo::Instance())
        info->KillAllEnemiesInRangeByObjectiveExplosion(transform()->position(), GetAreaRadius() + kBlastMargin);
}

void GatherHorde::destroyBomb() {
    if (GameObject* bomb = gatherHordeSpecificData.Bomb.get()) hm::destroy(bomb);
    // Cleared so that a later call or explosion finds no bomb.
    gatherHordeSpecificData.Bomb = nullptr;
}

} // namespace hm::game
