/*
 * Turns arrival at the target into death, and death into a burst. update only empties the health
 * once the mover reports the target reached; the damage and effects sit in kill, before the base
 * class finishes the death.
 */
#include "game/enemies/ExploderSpiderAI.h"

#include "engine/core/Engine.h"
#include "engine/math/Quaternion.h"
#include "game/mission/LevelInfo.h"

namespace hm::game {

void ExploderSpiderAI::update() {
    // The base update may destroy or switch off the spider, so this ref is tested before any
    // member is read.
    Ref<ExploderSpiderAI> self(this);
    AIHandler::update();
    if (!self || !gameObject()->activeInHierarchy()) return;
    MovementHandler* mover = _movementHandler.get();
    HealthHandler* health = _healthHandler.get();
    // Arrived: it dies, and its next frame bursts it.
    if (mover && health && mover->hasTarget() && mover->hasReachedTarget() && !health->isDead()) health->setHealth(0.0f);
}

void ExploderSpiderAI::kill() {
    if (!exploded) {
        // Set before any damage is dealt, so a kill() re-entered from one of the hits cannot burst
        // again.
        exploded = true;
        const Vector3 position = transform()->position();
        if (LevelInfo* info = LevelInfo::Instance()) {
            Ref<ExploderSpiderAI> self(this);
            for (const ObjectInfo& entry : info->getObjectsInArea(position, kBurstRadius)) {
                HealthHandler* h = entry.healthHandler.get();
                if (!h || (h->type != HealthType::TYPE_FRIENDLY && h->type != HealthType::TYPE_NEUTRAL)) continue;
                h->getHit(Vector3::zero(), static_cast<float>(explosionDmg), DamageType::TYPE_POISON, gameObject());
                // A hit may have destroyed this spider, and then its templates and base class must
                // not be touched.
                if (!self) return;
            }
        }
        if (GameObject* tpl = DoTAreaTemplate.get()) instantiate(tpl, position, Quaternion::identity());
        if (GameObject* tpl = ExplosionTemplate.get()) instantiate(tpl, position, Quaternion::lookRotation(Vector3::up()));
    }
    AIHandler::kill();
}

} // namespace hm::game
