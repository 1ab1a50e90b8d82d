/*
 * Spawns the hero from his template and checks his components, layers, model parts and animator,
 * then has him run and walk to a tap. Tests share the spawn helper and look up model parts by path
 * from the root. Where a test depends on work done at start-up, it steps at least one frame before
 * looking. The last two tests drive behaviour over time, one through the animator's parameters and
 * one through scripted touch input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/templates/Templates.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/AttackHandler.h"
#include "game/combat/AttackTarget.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/StatusEffectHandler.h"
#include "game/mission/PlayerController.h"
#include "game/mission/TapToMove.h"
#include "game/mission/ThirdPersonCharacter.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

constexpr const char* kHeroPath = "Characters/Hero";

class HeroTemplate : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        content::registerTemplates();
    }

    // Returns null when the template cannot be loaded, so callers assert on the result before
    // using it. With no argument the hero stands at the origin, which lets tests read world
    // positions as offsets from him.
    GameObject* spawnHero(Vector3 at = {}) {
        GameObject* prefab = Resources::load<GameObject>(kHeroPath);
        if (!prefab) return nullptr;
        GameObject* hero = instantiate(prefab);
        hero->transform()->setPosition(at);
        return hero;
    }

    // The path is relative to the root and separated by slashes, as in "Model/Gun/AimPoint"; the
    // root's own name is not part of it.
    static Transform* find(GameObject* root, const std::string& path) { return root->transform()->find(path); }
};

TEST_F(HeroTemplate, CarriesThePartsTheHeroControllerTiesTogether) {
    GameObject* hero = spawnHero();
    ASSERT_NE(hero, nullptr);
    EXPECT_NE(hero->getComponent<PlayerController>(), nullptr);
    EXPECT_NE(hero->getComponent<ThirdPersonCharacter>(), nullptr);
    EXPECT_NE(hero->getComponent<TapToMove>(), nullptr);
    EXPECT_NE(hero->getComponent<MovementHandler>(), nullptr) << "reachable through the mover base";
    EXPECT_NE(hero->getComponent<AttackHandler>(), nullptr);
    EXPECT_NE(hero->getComponent<StatusEffectHandler>(), nullptr);
    ASSERT_NE(hero->getComponent<HealthHandler>(), nullptr);
    EXPECT_EQ(hero->getComponent<HealthHandler>()->type, HealthType::TYPE_FRIENDLY);
    ASSERT_NE(hero->getComponent<AttackTarget>(), nullptr);
    EXPECT_EQ(hero->getComponent<AttackTarget>()->defaultPriority, 8);
    EXPECT_NE(hero->getComponent<CapsuleCollider>(), nullptr);
    ASSERT_NE(hero->getComponent<Rigidbody>(), nullptr);
    // Tests the constraint inside a mask, so further constraints may be set as well. Without
    // frozen rotation, collisions could tip the hero's capsule over.
    EXPECT_TRUE(hasConstraint(hero->getComponent<Rigidbody>()->constraints(), RigidbodyConstraints::FreezeRotation));

    auto* controller = hero->getComponent<PlayerController>();
    // Exactly one entry is expected, and asserting the size first makes the index below valid.
    ASSERT_EQ(controller->_ragdollBodyParts.size(), 1u);
    ASSERT_TRUE(controller->_ragdollBodyParts[0]);
    EXPECT_NE(controller->_ragdollBodyParts[0]->gameObject(), hero) << "the ragdoll is the model, not the root";
    ASSERT_TRUE(controller->PlayerBackTransform);
    EXPECT_TRUE(controller->PlayerBackTransform->isChildOf(hero->transform()));
    ASSERT_TRUE(controller->backWeapon);
    EXPECT_TRUE(controller->backWeapon->transform()->isChildOf(hero->transform()));
    EXPECT_FALSE(controller->PlayerBackWeaponTransforms.empty());
}

TEST_F(HeroTemplate, IsOnThePlayerLayerThroughout) {
    GameObject* hero = spawnHero();
    ASSERT_NE(hero, nullptr);
    const int player = LayerMask::nameToLayer("Player");
    // Asserted before the comparisons, so a missing layer is reported as such and not as a
    // mismatch on the hero.
    ASSERT_GE(player, 0);
    EXPECT_EQ(hero->layer(), player);
    // Walks the whole hierarchy because a layer belongs to each object separately: setting it on
    // the root alone would leave the model's parts on another layer.
    for (Transform* t : hero->getComponentsInChildren<Transform>(true)) EXPECT_EQ(t->gameObject()->layer(), player) << t->gameObject()->name();
    EXPECT_GE(LayerMask::nameToLayer("TerrainPlane"), 0);
}

TEST_F(HeroTemplate, HasAVisibleBodyHeadAndGunAtTheAimPoint) {
    // The gun in the hand is the weapon table's model of the hero's gun, loaded when he starts.
    content::createConfigTables();
    GameObject* hero = spawnHero();
    ASSERT_NE(hero, nullptr);
    // The gun model is loaded at start, so a frame has to pass before "Model/Gun" can be looked
    // up.
    stepFrames(1);
    for (const char* part : {"Model/Body", "Model/Head", "Model/Gun", "Model/LegL", "Model/ArmR"}) {
        Transform* t = find(hero, part);
        ASSERT_NE(t, nullptr) << part;
        EXPECT_FALSE(t->gameObject()->getComponentsInChildren<MeshRenderer>(true).empty()) << part << " is drawn";
    }
    Transform* aim = find(hero, "Model/Gun/AimPoint");
    ASSERT_NE(aim, nullptr);
    // These are world coordinates, but the hero stands unturned at the origin, so y is the height
    // above his feet and z the distance in front of him.
    EXPECT_GT(aim->position().y, 1.0f) << "held at chest height";
    EXPECT_GT(aim->position().z, 0.5f) << "in front of the hero";
}

TEST_F(HeroTemplate, TheAnimatorControllerHasTheNamedParametersLayersAndStates) {
    GameObject* hero = spawnHero();
    ASSERT_NE(hero, nullptr);
    stepFrames(1);
    auto* animator = hero->getComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_TRUE(animator->hasController());
    // Searches the log for errors mentioning the animator, which catches problems in loading the
    // controller that the name checks below would not point to.
    EXPECT_FALSE(log->containsError("Animator")) << "the asset loads cleanly";
    for (const char* p : {"IsShooting", "ShootContinous", "Fire", "Fire_shotgun", "Forward", "Turn", "IsReloading",
                          "HelicopterPickupPartTwo", "WeaponType", "WeaponTypeFloat", "isGrounded", "ChangeWeapon",
                          "MovementSpeed", "isFiring", "isReloading", "Equip", "Land", "GotHit", "MeleeAttackRoll",
                          "HelicopterPickup", "HelicopterFlyOff"})
        EXPECT_TRUE(animator->hasParameter(p)) << p;
    // Layers are looked up by name, and an index of zero or more means found.
    for (const char* layer : {"FullBodyAnims", "Hands", "Legs", "WeaponGripOverRide"})
        EXPECT_GE(animator->getLayerIndex(layer), 0) << layer;
    // States are looked up by hash, and on layer 0 only, so moving one of these states to another
    // layer would fail here.
    for (const char* state : {"spawn", "IDLE_DOUBLE_TAP"})
        EXPECT_TRUE(animator->hasState(0, Animator::stringToHash(state))) << state;
}

TEST_F(HeroTemplate, RunningSwingsTheLegsAndStandingStops) {
    GameObject* hero = spawnHero();
    ASSERT_NE(hero, nullptr);
    stepFrames(1);
    // The mover would stand the character every frame; drive the animator by hand.
    hero->getComponent<TapToMove>()->setEnabled(false);
    auto* animator = hero->getComponent<Animator>();
    Transform* leg = find(hero, "Model/LegL");
    ASSERT_NE(leg, nullptr);
    animator->setFloat("Forward", 1.0f);
    // The bounds start far outside the range of angles and the wrong way round, so the first
    // sample replaces both.
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 40; ++i) {
        stepFrames(1);
        const float x = leg->localEulerAngles().x;
        // Maps angles from 0..360 to -180..180 so a swing through zero is measured correctly. A
        // leg moving between 350 and 20 degrees becomes -10 to 20, a spread of 30; the raw values
        // would give 330.
        const float signedX = x > 180.0f ? x - 360.0f : x;
        lowest = std::min(lowest, signedX);
        highest = std::max(highest, signedX);
    }
    EXPECT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName("Locomotion"));
    EXPECT_GT(highest - lowest, 30.0f) << "the legs swing while running";
    animator->setFloat("Forward", 0.0f);
    // Allows half a second for the change back, since the state need not switch in the same frame
    // as the parameter.
    stepSeconds(0.5f);
    EXPECT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName("Idle"));
}

TEST_F(HeroTemplate, ATapWalksTheTemplateHeroToTheGround) {
    ScriptedInput::setTouchSupported(true);
    GameObject* ground = GameObject::create("Ground");
    ground->setLayer(LayerMask::nameToLayer("TerrainPlane"));
    auto* box = ground->addComponent<BoxCollider>();
    // The box is one unit thick and its centre is half a unit down, which puts the top face at
    // exactly y = 0, the height the hero is expected to keep.
    box->setSize({100, 1, 100});
    box->setCenter({0, -0.5f, 0});
    GameObject* cam = GameObject::create("MainCamera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 30, 0});
    // A pitch of 90 degrees turns the camera, 30 units up, to look straight down at the ground.
    cam->transform()->setRotation(Quaternion::euler(90, 0, 0));
    auto* camera = cam->addComponent<Camera>();

    GameObject* hero = spawnHero();
    ASSERT_NE(hero, nullptr);
    // Lets the hero and the camera start up before any input arrives.
    stepFrames(2);
    const Vector3 goal(4, 0, 3);
    // Projects the goal to the screen, so that the tap, cast back through the same camera, hits
    // the ground at that goal.
    const Vector3 s = camera->worldToScreenPoint(goal);
    ScriptedInput::tap({s.x, s.y});
    stepSeconds(2.5f);
    const Vector3 p = hero->transform()->position();
    // Only the horizontal distance counts here; height has its own check below. The goal is 5
    // units from the start (4 across, 3 forward), so arriving within 0.35 in 2.5 seconds takes an
    // average of about 1.9 units per second.
    EXPECT_LT(std::hypot(p.x - goal.x, p.z - goal.z), 0.35f);
    EXPECT_NEAR(p.y, 0.0f, 1e-3f) << "the hero stays on the ground";
}

} // namespace
} // namespace hm::game
