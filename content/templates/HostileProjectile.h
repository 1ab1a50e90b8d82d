#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Color.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/TrailRenderer.h"
#include "game/combat/BulletHandler.h"
#include "game/combat/LinearMovementHandler.h"
#include "game/combat/PhysicsLauncher.h"

namespace hm::content {

// A fading streak behind a moving object, `alpha` strong at its head.
inline TrailRenderer* addTrail(GameObject* root, float time, float startWidth, Color color, float alpha = 0.8f) {
    auto* trail = root->addComponent<TrailRenderer>();
    trail->time = time;
    trail->startWidth = startWidth;
    trail->endWidth = 0.0f;
    trail->startColor = Color(color.r, color.g, color.b, alpha);
    trail->endColor = Color(color.r, color.g, color.b, 0.0f);
    return trail;
}

// Makes `root` (its look already built) a projectile the enemies fire at the hero's side: a
// trigger ball of `radius` on a swept body, a `Handler` that hurts once and goes, and a `Mover`
// (straight by default; an arc under gravity for a thrown one). `first` adds components that must
// hear a contact before the projectile puts itself away on it. Out of the way of line-of-sight
// rays and taps.
template <class Handler = game::BulletHandler, class Mover = game::LinearMovementHandler>
Handler* makeHostileProjectile(GameObject* root, float radius, const std::function<void(GameObject*)>& first = {}) {
    constexpr bool thrown = std::is_same_v<Mover, game::PhysicsLauncher>;
    root->setTag("Bullet");
    auto* collider = root->addComponent<SphereCollider>();
    collider->setRadius(radius);
    collider->setIsTrigger(true);
    auto* rigid = root->addComponent<Rigidbody>();
    rigid->setIsKinematic(!thrown);
    rigid->setUseGravity(thrown);
    rigid->setCollisionDetectionMode(CollisionDetectionMode::Continuous);
    if (first) first(root);
    auto* bullet = root->addComponent<Handler>();
    bullet->type = game::HealthType::TYPE_HOSTILE;
    bullet->removeOnHit = true;
    bullet->maxLife = 3.0f;
    bullet->hitSound = game::SoundIds::SOUND_NONE;
    bullet->effectAfterBulletOnGround = game::PoolIds::POOLED_UNNASSIGNED;
    root->addComponent<Mover>();
    root->setLayerRecursively(LayerMask::nameToLayer("Ignore Raycast"));
    return bullet;
}

} // namespace hm::content
