#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/AttackHandler.h"
#include "game/combat/BulletHandler.h"
#include "game/combat/ConstSystem.h"
#include "game/combat/LinearMovementHandler.h"
#include "game/combat/ShootingHandler.h"
#include "game/core/WeaponConfig.h"
#include "tests/game/combat/HealthTestSupport.h"
#include "tests/support/PoolTestSupport.h"

namespace hm::game::test {

// A health component that remembers the force and damage of every hit it is given.
class RecordingHealth : public HealthHandler {
    HM_COMPONENT(RecordingHealth)

public:
    struct Hit {
        Vector3 force;
        float damage;
        GameObject* attacker;
        WeaponIds weaponId;
    };
    std::vector<Hit> hits;

    void getHit(Vector3 force, float damage, DamageType damageType, GameObject* attacker, bool isDamageFromGear,
                const std::string& sourceId, WeaponIds weaponId) override {
        hits.push_back({force, damage, attacker, weaponId});
        HealthHandler::getHit(force, damage, damageType, attacker, isDamageFromGear, sourceId, weaponId);
    }
};

// A mission with a weapon table whose rows pool a plain test projectile: a small trigger ball on
// a kinematic, swept body with a projectile component of the hero's side and a straight mover.
class CombatFixture : public MissionFixture {
protected:
    static constexpr const char* kBulletPath = "Tests/Combat/Bullet";

    void SetUp() override {
        MissionFixture::SetUp();
        BulletHandler::resetSharedState();
        Resources::registerTemplate(kBulletPath, [] {
            GameObject* root = GameObject::create("TestBullet");
            root->setTag("Bullet");
            auto* c = root->addComponent<SphereCollider>();
            c->setRadius(0.1f);
            c->setIsTrigger(true);
            auto* body = root->addComponent<Rigidbody>();
            body->setIsKinematic(true);
            body->setUseGravity(false);
            body->setCollisionDetectionMode(CollisionDetectionMode::Continuous);
            auto* bullet = root->addComponent<BulletHandler>();
            bullet->type = HealthType::TYPE_FRIENDLY;
            bullet->removeOnHit = true;
            bullet->maxLife = 5.0f;
            bullet->hitSound = SoundIds::SOUND_NONE;
            bullet->effectAfterBulletOnGround = PoolIds::POOLED_UNNASSIGNED;
            root->addComponent<LinearMovementHandler>();
            root->setLayer(LayerMask::kIgnoreRaycast);
            return root;
        });
    }

    // A ranged row pooling the test projectile.
    static WeaponSpecs gun(WeaponIds id = WeaponIds::ASSAULT_RIFLE, float range = 12.0f, float speed = 40.0f) {
        WeaponSpecs w;
        w.id = id;
        w.SetName();
        w.resourcePath = kBulletPath;
        w.poolSize = 10;
        w.initialPoolSize = 10;
        w.damage = 10.0f;
        w.fireBurstTime = 1.0f;
        w.firerate = 0.25f;
        w.range = range;
        w.projectileSpeed = speed;
        w.clipSize = 30;
        w.reloadTime = 1.0f;
        w.bulletForce = 20.0f;
        w.nrOfBullets = 1;
        return w;
    }

    void makeWeaponTable(std::vector<WeaponSpecs> rows) {
        auto* table = GameObject::create("WeaponConfig")->addComponent<WeaponConfig>();
        table->specs = std::move(rows);
    }

    // A shooter at `at` facing +z with its muzzle 0.5 ahead at height 1 (not yet started).
    ShootingHandler* makeShooter(const std::string& name, Vector3 at, const WeaponSpecs& row) {
        GameObject* go = GameObject::create(name);
        go->setActive(false);
        go->transform()->setPosition(at);
        auto* shooter = go->addComponent<ShootingHandler>();
        shooter->weaponId = row.id;
        shooter->damageBase = 1.0f;
        shooter->attackSound = SoundIds::SOUND_NONE;
        GameObject* muzzle = GameObject::create("Muzzle", go->transform());
        muzzle->transform()->setLocalPosition({0, 1, 0.5f});
        shooter->bulletSpawn = muzzle->transform();
        go->setActive(true);
        return shooter;
    }

    // A target with a 0.8 wide box around its middle at height 1.
    template <class H = RecordingHealth>
    H* makeTarget(const std::string& name, Vector3 at, float health = 100.0f, HealthType type = HealthType::TYPE_HOSTILE,
                  float width = 0.8f) {
        return makeActor<H>(name, health, type, at, true, [width](GameObject* go) {
            auto* box = go->addComponent<BoxCollider>();
            box->setSize({width, 2, width});
            box->setCenter({0, 1, 0});
        });
    }

    // The active projectiles of the weapon table's pool of that row.
    std::vector<BulletHandler*> liveBullets(WeaponIds id) {
        std::vector<BulletHandler*> out;
        for (GameObject* go : hm::test::activePooled<WeaponConfig>(id)) out.push_back(go->getComponent<BulletHandler>());
        return out;
    }
};

} // namespace hm::game::test
