/*
 * Adds up game time while the objective has started and not failed, and reports it as a share of
 * the defence time; finishing stretches the health bars of the defended things that still exist.
 */
#include "game/objectives/DefendArea.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/SpringFunction.h"

namespace hm::game {

void DefendArea::objectiveUpdate() {
    AreaObjective::objectiveUpdate();
    if (HasObjectiveStarted() && !IsObjectiveFailed()) _defendTimer += Time::deltaTime();
}

float DefendArea::updateObjectiveProgress() {
    const float time = defendAreaSpecificData.DefendTime;
    if (time <= 0.0f) return 1.0f;
    // 12 s of the default 30 give 0.4; running over stays at 1.
    return std::clamp(_defendTimer / time, 0.0f, 1.0f);
}

void DefendArea::finishObjective() {
    AreaObjective::finishObjective();
    for (const Ref<HealthHandler>& ref : healthHandlers) {
        HealthHandler* health = ref.get();
        GameObject* bar = health ? health->healthBarRoot.get() : nullptr;
        if (bar) tween::DOScaleY(bar->transform(), 2.0f, 0.5f)->SetEase(&SpringFunction)->SetDelay(kBarDelay);
    }
}

} // namespace hm::game
