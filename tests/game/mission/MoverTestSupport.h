/*
 * Builds the small world the mover tests share: ground, a camera looking down, and on request a
 * hero, enemies and the profile hub. SetUp makes the ground and camera; a test then calls
 * makeHero, which fills the component pointers that the tests and heroPosition use. TearDown takes
 * things apart in a fixed order because the profile hub refers to a mixer the fixture owns.
 */
#pragma once

#include <memory>

#include "content/templates/Templates.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/combat/AttackHandler.h"
#include "game/combat/HealthHandler.h"
#include "game/core/GameData.h"
#include "game/core/WeaponSpecs.h"
#include "game/mission/TapToMove.h"
#include "game/mission/ThirdPersonCharacter.h"
#include "tests/support/EngineFixture.h"

namespace hm::game::test {

// A flat terrain plane seen straight from above, and a hero standing on it at the origin. Screen
// points for world points come from the camera, so taps land where a test means them to.
class MoverWorld : public hm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Has to come before the lookup of "TerrainPlane" below and of "Player" in makeHero, since
        // it is what sets up the layers.
        content::registerHeroTemplates();  // the game's physics layers
        ScriptedInput::setTouchSupported(true);

        GameObject* ground = GameObject::create("Ground");
        ground->setLayer(LayerMask::nameToLayer("TerrainPlane"));
        auto* box = ground->addComponent<BoxCollider>();
        box->setSize({200, 1, 200});
        // The box is 1 high, so a centre at -0.5 puts its top at y = 0, where the hero and enemies
        // stand.
        box->setCenter({0, -0.5f, 0});

        GameObject* camObject = GameObject::create("MainCamera");
        camObject->setTag("MainCamera");
        camObject->transform()->setPosition({0, 30, 0});
        // A pitch of 90 degrees turns the view straight down from 30 units up.
        camObject->transform()->setRotation(Quaternion::euler(90, 0, 0));
        camera = camObject->addComponent<Camera>();
    }

    void TearDown() override {
        // GameData holds a plain pointer to the mixer, so it is destroyed first and the mixer is
        // released after the engine. A test that made no GameData skips this step.
        if (GameData* g = GameData::Instance()) destroyImmediate(g->gameObject());
        engine.reset();
        mixer.reset();
        EngineFixture::TearDown();
    }

    // The profile hub, for tests that need a controls type other than tap.
    GameData* makeGameData() {
        mixer = AudioMixer::createDefault("MoverTestMixer");
        GameObject* go = GameObject::create("GameData");
        // Kept inactive until the mixer is assigned, so that GameData becomes active with its
        // mixer in place.
        go->setActive(false);
        GameData* gd = go->addComponent<GameData>();
        gd->AudioMixerRef = mixer.get();
        go->setActive(true);
        return gd;
    }

    // The hero's movement parts: body, character mover, tap mover, attack (range `range`), health.
    GameObject* makeHero(Vector3 at = {}, float range = 10.0f) {
        GameObject* hero = GameObject::create("Player");
        hero->setLayer(LayerMask::nameToLayer("Player"));
        hero->transform()->setPosition(at);
        auto* capsule = hero->addComponent<CapsuleCollider>();
        capsule->setRadius(0.4f);
        capsule->setHeight(1.8f);
        // At height 1.8 this centre makes the capsule span y from 0.1 to 1.9, just clear of the
        // ground.
        capsule->setCenter({0, 1.0f, 0});
        body = hero->addComponent<Rigidbody>();
        body->setUseGravity(false);
        health = hero->addComponent<HealthHandler>();
        health->type = HealthType::TYPE_FRIENDLY;
        attack = hero->addComponent<AttackHandler>();
        WeaponSpecs gun;
        gun.id = WeaponIds::ASSAULT_RIFLE;
        gun.range = range;
        gun.firerate = 0.2f;
        attack->equipWeapon(gun);
        character = hero->addComponent<ThirdPersonCharacter>();
        mover = hero->addComponent<TapToMove>();
        mover->defaultMovementSpeed = 5.0f;
        return hero;
    }

    // Leaves the shared pointers alone, so a test can make several enemies. The box is 2 high
    // around y = 1 and so stands on the ground.
    GameObject* makeEnemy(Vector3 at, HealthType type = HealthType::TYPE_HOSTILE) {
        GameObject* enemy = GameObject::create("Enemy");
        enemy->transform()->setPosition(at);
        auto* box = enemy->addComponent<BoxCollider>();
        box->setSize({1, 2, 1});
        box->setCenter({0, 1, 0});
        auto* h = enemy->addComponent<HealthHandler>();
        h->type = type;
        return enemy;
    }

    // Drops the depth and keeps the screen x and y.
    Vector2 screenPoint(Vector3 world) const {
        Vector3 s = camera->worldToScreenPoint(world);
        return {s.x, s.y};
    }

    // Needs makeHero first; until then mover is null.
    Vector3 heroPosition() const { return mover->transform()->position(); }

    static float groundDistance(Vector3 a, Vector3 b) {
        const float dx = a.x - b.x, dz = a.z - b.z;
        return std::sqrt(dx * dx + dz * dz);
    }

    // The fixture owns the mixer. The pointers below refer to components on scene objects and stay
    // null until those are made.
    std::unique_ptr<AudioMixer> mixer;
    Camera* camera = nullptr;
    Rigidbody* body = nullptr;
    HealthHandler* health = nullptr;
    AttackHandler* attack = nullptr;
    ThirdPersonCharacter* character = nullptr;
    TapToMove* mover = nullptr;
};

} // namespace hm::game::test
