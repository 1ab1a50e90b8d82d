/*
 * Provides the shared ground, hero, enemy and scripted action that the enemy tests build their
 * scenes from. SetUp creates the level registry and coordinator first, and the factories then add
 * objects to that scene. Both actor factories assemble their object while inactive and switch it
 * on last, so its components start with their final values. Raw pointers handed out here are
 * borrowed from the scene, not owned by the test.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "game/combat/AttackTarget.h"
#include "game/combat/HealthHandler.h"
#include "game/core/GameLayers.h"
#include "game/enemies/AIAction.h"
#include "game/enemies/AIAttackHandler.h"
#include "game/enemies/AIController.h"
#include "game/mission/LevelController.h"
#include "game/mission/LevelInfo.h"
#include "tests/support/EngineFixture.h"

namespace hm::game::test {

// An action whose score a test sets, counting its steps and stops.
class ScriptedAction : public AIAction {
    HM_COMPONENT(ScriptedAction)

public:
    float score = 0.0f;
    int evaluations = 0;
    int executions = 0;
    int stops = 0;
    // Holds the engine time of each execution, so a test can check the spacing between steps as
    // well as their number.
    std::vector<float> executionTimes;
    // Borrowed, and may be null for no log. Several actions can share one list, where their tags
    // show the order in which one stopped and another ran; the list has to outlive them.
    std::vector<std::string>* order = nullptr;
    std::string tag;

    // Counting here lets a test tell an action that was scored and lost from one that was not
    // asked at all.
    float EvaluateAction() override {
        ++evaluations;
        return score;
    }
    void ExecuteAction() override {
        ++executions;
        executionTimes.push_back(Time::time());
        if (order) order->push_back("run " + tag);
    }
    void StopAction() override {
        ++stops;
        if (order) order->push_back("stop " + tag);
    }
};

// A registry, a coordinator (inactive, so that its own mission start stays out) and the layers.
class EnemyFixture : public hm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Comes first because the factories look layers up by name.
        GameLayers::registerNames();
        registry = GameObject::create("LevelInfo")->addComponent<LevelInfo>();
        GameObject* lcObject = GameObject::create("LevelController");
        lcObject->setActive(false);
        lc = lcObject->addComponent<LevelController>();
        // Set by hand, since the inactive coordinator does not go through its own start of the
        // mission.
        lc->gameRunning = true;
        stepFrames(1);
    }

    // A flat square of walkable ground, its top at y = 0, baked for navigation; optional boxes on it.
    void bakeGround(float size, const std::vector<std::pair<Vector3, Vector3>>& boxes = {}) {
        // Each entry of `boxes` is a centre and a full size, not a pair of corners. A ground of
        // size 60 reaches 30 units each way from the origin.
        GameObject* container = GameObject::create("NavMeshContainer");
        auto addBox = [&](const std::string& name, Vector3 at, Vector3 extent) {
            GameObject* go = GameObject::create(name, container->transform());
            go->transform()->setPosition(at);
            go->addComponent<BoxCollider>()->setSize(extent);
        };
        // The name matters: other fixtures find this object as "Ground" to change its layer.
        // Centred at -0.5 with a height of 1, its top lies at 0.
        addBox("Ground", {0, -0.5f, 0}, {size, 1, size});
        for (std::size_t i = 0; i < boxes.size(); ++i) addBox("Box" + std::to_string(i), boxes[i].first, boxes[i].second);
        auto* surface = container->addComponent<NavMeshSurface>();
        // Leaves the "Player" layer out of the bake, so a hero already standing there does not cut
        // a hole in the walkable ground.
        surface->layerMask = ~LayerMask::getMask({"Player"});
        // A failed assertion leaves just this function; the caller carries on with its next line,
        // though the test is marked as failed.
        ASSERT_TRUE(surface->buildNavMesh());
    }

    // The hero: a capsule on the "Player" layer with a friendly health (of kind H), a marker and a body.
    template <class H = HealthHandler>
    GameObject* makeHero(Vector3 at, float health = 100000.0f) {
        // H must offer `type` and `healthBase`, as HealthHandler does. The large default health
        // keeps the hero alive through tests that are not about his death.
        GameObject* go = GameObject::create("Hero");
        go->setActive(false);
        go->setTag("Player");
        go->setLayer(LayerMask::nameToLayer("Player"));
        go->transform()->setPosition(at);
        auto* capsule = go->addComponent<CapsuleCollider>();
        capsule->setRadius(0.4f);
        capsule->setHeight(1.8f);
        // Half the height of 1.8, which puts the feet at the object's position.
        capsule->setCenter({0, 0.9f, 0});
        auto* body = go->addComponent<Rigidbody>();
        body->setIsKinematic(true);
        body->setUseGravity(false);
        auto* h = go->addComponent<H>();
        h->type = HealthType::TYPE_FRIENDLY;
        h->healthBase = health;
        go->addComponent<AttackTarget>()->defaultPriority = 8;
        go->setActive(true);
        // The coordinator knows one hero, so a second call makes the new one the current player.
        lc->player = go;
        return go;
    }

    // A bare enemy: collider, health, agent, brain and attack component; `add` puts the actions on
    // (in the order they should be scored).
    GameObject* makeEnemy(Vector3 at, const std::function<void(GameObject*)>& add = {}, bool withAgent = true) {
        GameObject* go = GameObject::create("Enemy");
        go->setActive(false);
        go->setLayer(LayerMask::nameToLayer("Enemy"));
        go->transform()->setPosition(at);
        auto* box = go->addComponent<BoxCollider>();
        // The centre below is half of the 1.9 height, so the enemy stands on its position as the
        // hero does.
        box->setSize({0.8f, 1.9f, 0.8f});
        box->setCenter({0, 0.95f, 0});
        // Without an agent the enemy has nothing to walk with and serves as a standing target.
        if (withAgent) {
            auto* agent = go->addComponent<NavMeshAgent>();
            agent->setSpeed(3.0f);
            agent->setRadius(0.4f);
            agent->setStoppingDistance(0.4f);
        }
        auto* h = go->addComponent<HealthHandler>();
        h->type = HealthType::TYPE_HOSTILE;
        h->healthBase = 50.0f;
        go->addComponent<AIController>();
        go->addComponent<AIAttackHandler>();
        // Runs after the standard components exist and before the object wakes, so a callback can
        // still change them, for example raise healthBase. Calling an empty std::function would
        // throw, hence the test.
        if (add) add(go);
        go->setActive(true);
        return go;
    }

    LevelInfo* registry = nullptr;
    LevelController* lc = nullptr;
};

} // namespace hm::game::test
