#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/combat/AttackHandler.h"
#include "game/combat/AttackTarget.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/StatusEffectHandler.h"
#include "game/enemies/AIHandler.h"
#include "game/mission/MovementHandler.h"
#include "tests/game/combat/HealthTestSupport.h"

namespace hm::game::test {

// A mover that only remembers what it was told; a test says whether it arrived.
class ScriptedMover : public MovementHandler {
    HM_COMPONENT(ScriptedMover)

public:
    Ref<GameObject> target;
    bool reached = false;
    int targetCalls = 0;

    bool hasReachedTarget() override { return reached; }
    bool hasTarget() override { return static_cast<bool>(target) || movementVector.has_value(); }
    void setTarget(GameObject* t) override {
        ++targetCalls;
        target = t;
    }
    void setTarget(Vector3 p) override { movementVector = p; }
    Vector3 getDirectionVector() override { return Vector3::zero(); }
    float getTimeToTarget() override { return -1.0f; }

protected:
    bool usesFrameUpdates() const override { return false; }
};

// An attack component whose attacking state a test sets.
class ScriptedAttack : public AttackHandler {
    HM_COMPONENT(ScriptedAttack)

public:
    bool attacking = false;
    bool isAttacking() override { return attacking && getTarget(); }
};

// A mission with a registry, and handler-AI actors made from parts.
class HandlerAIFixture : public MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        registry = makeRegistry();
    }

    // An enemy body: box collider (the pivot rests on the ground), health, attack component,
    // mover, status effects and the handler AI `T`, all linked after one frame.
    template <class T = AIHandler>
    T* makeEnemy(const std::string& name, Vector3 position = Vector3::zero(), float health = 100.0f,
                 HealthType type = HealthType::TYPE_HOSTILE,
                 const std::function<void(GameObject*)>& before = {}) {
        GameObject* go = GameObject::create(name);
        go->setActive(false);
        go->transform()->setPosition(position);
        auto* box = go->addComponent<BoxCollider>();
        box->setSize({1, 2, 1});
        box->setCenter({0, 1, 0});
        auto* h = go->addComponent<HealthHandler>();
        h->healthBase = health;
        h->type = type;
        go->addComponent<AttackTarget>();
        auto* attack = go->addComponent<ScriptedAttack>();
        attack->allowAttack = false;
        go->addComponent<ScriptedMover>();
        auto* ai = go->addComponent<T>();
        ai->spawnEffect = PoolIds::POOLED_UNNASSIGNED;
        ai->deathSound = SoundIds::SOUND_NONE;
        ai->enemyId = EnemyIds::ENEMY_NONE;
        if (before) before(go);
        go->setActive(true);
        stepFrames(1);
        return ai;
    }

    // The hero's side, registered and alive.
    GameObject* makeFriend(const std::string& name, Vector3 position, int priority = 0) {
        HealthHandler* h = makeActor(name, 100, HealthType::TYPE_FRIENDLY, position, true, [&](GameObject* go) {
            go->addComponent<BoxCollider>()->setSize({1, 2, 1});
            go->addComponent<AttackTarget>()->defaultPriority = priority;
        });
        return h->gameObject();
    }

    LevelInfo* registry = nullptr;
};

} // namespace hm::game::test
