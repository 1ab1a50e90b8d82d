/*
 * Scores an attack and supplies its target. EvaluateAction refreshes _attackTarget from the attack
 * component on each pass, so a target it finds by searching lasts beyond that pass only if
 * ExecuteAction hands it over.
 */
#include "game/enemies/AttackAIAction.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/enemies/AIAttackHandler.h"
#include "game/mission/LevelInfo.h"

namespace hm::game {

void AttackAIAction::onEnable() {
    if (AIAttackHandler* attack = _attackHandler.get()) attack->SetTarget(nullptr);
    _nextTargetCheckTime = Time::time();
}

float AttackAIAction::EvaluateAction() {
    AIAttackHandler* attack = _attackHandler.get();
    if (!attack) return 0.0f;
    if (attack->IsAttacking()) return kAttackingScore;
    _attackTarget = attack->GetTarget();
    const float now = Time::time();
    // The registry search runs at most once per kTargetCheckPeriod, and only while the attack
    // component has no target; onEnable makes the first one due at once.
    if (!_attackTarget && now >= _nextTargetCheckTime) {
        _nextTargetCheckTime = now + kTargetCheckPeriod;
        if (LevelInfo* registry = LevelInfo::Instance())
            _attackTarget = registry->findClosestPriorityAdjusted(transform()->position(), HealthType::TYPE_FRIENDLY);
    }
    if (attack->CanMakeAttack() && attack->IsInAttackRange(_attackTarget.get())) return kCanAttackScore;
    return 0.0f;
}

void AttackAIAction::ExecuteAction() {
    if (AIAttackHandler* attack = _attackHandler.get())
        if (GameObject* target = _attackTarget.get()) attack->SetTarget(target);
}

} // namespace hm::game
