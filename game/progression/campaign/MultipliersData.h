#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/text/Fields.h"
#include "game/progression/campaign/MathJson.h"

namespace hm::game {

// The campaign's difficulty curves: each maps a difficulty index (a level index, a count of
// completed city-map missions or the run's difficulty, as each reader says) to a factor.
// A curve the data leaves out stays flat at 1, so a gap in the data never zeroes a factor.
struct MultipliersData {
    AnimationCurve EnemyExpMultiplier{Keyframe(0.0f, 1.0f)};
    AnimationCurve ObjectiveExpMultiplier{Keyframe(0.0f, 1.0f)};
    AnimationCurve EnemyDamageMultiplier{Keyframe(0.0f, 1.0f)};
    AnimationCurve EnemyHealthMultiplier{Keyframe(0.0f, 1.0f)};
    AnimationCurve EliteEnemyHealthMultiplier{Keyframe(0.0f, 1.0f)};
    AnimationCurve EliteEnemyDamageMultiplier{Keyframe(0.0f, 1.0f)};
    AnimationCurve HunterPointsMultiplier{Keyframe(0.0f, 1.0f)};

    HM_FIELDS(EnemyExpMultiplier, ObjectiveExpMultiplier, EnemyDamageMultiplier, EnemyHealthMultiplier,
              EliteEnemyHealthMultiplier, EliteEnemyDamageMultiplier, HunterPointsMultiplier)
};

} // namespace hm::game
