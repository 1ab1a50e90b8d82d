/*
 * Each frame this picks a hostile target, decides whether it is worth pointing at, and then moves
 * and turns the arrow around the hero. The arrow is shown and hidden by its scale alone, which
 * starts at zero, and _isIndicating remembers which of the two tweens was started last. Position
 * and rotation are updated only while the arrow indicates.
 */
#include "game/liveevents/IndicateClosestEnemy.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/combat/HealthType.h"
#include "game/core/GameData.h"
#include "game/enemies/SpawnerUtils.h"
#include "game/mission/LevelController.h"
#include "game/mission/LevelInfo.h"
#include "game/objectives/Mission.h"

namespace hm::game {

void IndicateClosestEnemy::awake() {
    const GameData* gd = GameData::Instance();
    const Mission* mission = gd ? gd->GetCurrentMission() : nullptr;
    if (!mission || mission->MissionType != MissionType::LiveEvent) gameObject()->setActive(false);
    if (LevelController* level = LevelController::Instance()) player = level->player.get();
    transform()->setLocalScale(Vector3::zero());
}

void IndicateClosestEnemy::update() {
    GameObject* hero = player.get();
    if (!hero) {
        if (LevelController* level = LevelController::Instance()) player = level->player.get();
        hero = player.get();
        if (!hero) return;
    }
    const Vector3 heroPosition = hero->transform()->position();
    const int alive = SpawnerUtils::EnemiesSpawnedCount;
    GameObject* target = nullptr;
    // With no enemies or more than the maximum alive, target stays null, which hides the arrow
    // below. The search starts from the arrow's position, while the distance test uses the hero's.
    if (alive > 0 && alive <= maxEnemiesToIndicate)
        if (LevelInfo* info = LevelInfo::Instance())
            target = info->findClosestPriorityAdjusted(transform()->position(), HealthType::TYPE_HOSTILE);
    bool toIndicate = false;
    Vector3 targetPosition;
    if (target) {
        targetPosition = target->transform()->position();
        const Vector3 d = heroPosition - targetPosition;
        // Squared lengths are compared: 55 means the enemy must be more than about 7.4 units away.
        toIndicate = d.x * d.x + d.y * d.y + d.z * d.z > static_cast<float>(minIndicateDistance);
    }

    if (!_isIndicating && toIndicate) {
        _isIndicating = true;
        // Killing the old tween also drops a grow still waiting out its delay, which would
        // otherwise compete with the shrink.
        tween::Tweens::kill(transform());
        tween::DOScale(transform(), Vector3::one(), 0.5f)->SetDelay(0.75f);
    } else if (_isIndicating && !toIndicate) {
        _isIndicating = false;
        tween::Tweens::kill(transform());
        tween::DOScale(transform(), Vector3::zero(), 0.15f);
        return;
    } else if (!_isIndicating) {
        return;
    }

    Vector3 direction = (targetPosition - heroPosition).normalized();
    direction.y = 0.0f;
    // The sine's absolute value runs from 0 to 1, so the offset from the hero swings between 0.875
    // and 1.375.
    const float breathe = (std::fabs(std::sin(2.0f * Time::time())) + 1.75f) * 0.5f;
    Vector3 wanted = heroPosition + direction * breathe;
    wanted.y = 0.2f;
    const float factor = Time::deltaTime() * 0.75f + 0.5f;
    transform()->setPosition(Vector3::slerp(transform()->position(), wanted, factor));
    // A zero direction has no heading to look along, so the last rotation is kept.
    if (direction.x != 0.0f || direction.z != 0.0f)
        transform()->setRotation(Quaternion::slerp(transform()->rotation(), Quaternion::lookRotation(direction), factor));
}

} // namespace hm::game
