/*
 * Answers a shell's contact with the ground with a ring of pooled projectiles and a ground
 * explosion. onTriggerEnter() decides what counts as ground and calls burst(), which readies the
 * pools, spaces the fragments evenly around the shell's forward direction and aims them outward.
 * Nothing here remembers a past burst, so each qualifying contact makes another.
 */
#include "game/combat/FragBulletHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "game/citymap/LevelPiece.h"
#include "game/combat/BulletHandler.h"
#include "game/core/GameData.h"
#include "game/core/PoolConfig.h"

namespace hm::game {

namespace {
void ensurePool(PoolIds id) {
    if (id == PoolIds::POOLED_UNNASSIGNED || !PoolConfig::hasInstance()) return;
    // Every burst comes through here, but only a missing pool is sized and filled.
    if (PoolSpecs* row = PoolConfig::getSpecs(id); row && !PoolConfig::PoolExists(*row)) {
        row->poolSize = row->initialPoolSize;
        PoolConfig::AddNewElementsToPool(*row);
    }
}
} // namespace

void FragBulletHandler::onTriggerEnter(Collider& other) {
    GameObject* go = other.gameObject();
    if (!go) return;
    const int terrain = LayerMask::nameToLayer("TerrainPlane");
    if ((terrain >= 0 && go->layer() == terrain) || go->getComponent<LevelPiece>()) burst();
}

void FragBulletHandler::burst() {
    ensurePool(FragId);
    const GameData* data = GameData::Instance();
    scaledFragDamage = FragDamage * (data ? data->getDamageDifficultyMultiplier() : 1.0f);
    const Vector3 at = transform()->position();
    const Vector3 forward = transform()->forward();
    for (int i = 0; i < NumberOfFrags; ++i) {
        GameObject* frag = PoolConfig::getFromPool(FragId);
        // A pool with nothing to give leaves a gap in the ring; the other fragments keep their
        // angles.
        if (!frag) continue;
        auto* bullet = frag->getComponent<BulletHandler>();
        // A fragment whose init() refuses is not placed. One without a BulletHandler is still
        // placed, but gets no target.
        if (bullet && !bullet->init(static_cast<float>(FragsSpeed), 0.0f, scaledFragDamage, DamageType::TYPE_DEFAULT,
                                    nullptr, 0, WeaponIds::NOT_SET, false))
            continue;
        // Four fragments get 0, 90, 180 and 270 degrees. The division is reached only when
        // NumberOfFrags is above zero.
        const float angle = static_cast<float>(i) * 360.0f / static_cast<float>(NumberOfFrags);
        Vector3 d = Quaternion::angleAxis(angle, Vector3::up()) * forward;
        Vector3 place = at + d.normalized() * SpawnDistance;
        place.y = 0.5f;
        frag->transform()->setPosition(place);
        if (bullet) {
            if (MovementHandler* mover = bullet->movementHandler()) {
                // Aimed a unit beyond where it appears, so it always flies outward (aimed at the
                // unit circle, a fragment placed on or beyond it would stand or fly back in).
                Vector3 aim = at + d.normalized() * (SpawnDistance + 1.0f);
                aim.y = 0.5f;
                mover->setTarget(aim);
            }
        }
    }
    ensurePool(PoolIds::POOLED_GROUND_EXPLOSION);
    if (GameObject* blast = PoolConfig::getFromPool(PoolIds::POOLED_GROUND_EXPLOSION)) blast->transform()->setPosition(at);
}

} // namespace hm::game
