/*
 * Covers the hero's controller over its whole cycle: disabling and enabling, death with ragdoll
 * and mission end, revival, target facing, target search, evacuation and the control schemes. A
 * second fixture tests the character mover by itself, with its animation blend values, body
 * velocity, look lock and autopilot. A recording level controller notes requests to end the
 * mission, so a test can count them and go on stepping time afterwards. Timed rules are checked
 * shortly before and shortly after their moment, because time advances in whole frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/combat/AttackTarget.h"
#include "game/combat/StatusEffectHandler.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/mission/LevelController.h"
#include "game/mission/LevelInfo.h"
#include "game/mission/PlayerController.h"
#include "tests/game/mission/MoverTestSupport.h"

namespace hm::game {
namespace {

// Records the ends of mission it is asked for instead of running them.
class RecordingLevelController : public LevelController {
    HM_COMPONENT(RecordingLevelController)

public:
    // Stores the delay of each request, so the size of the list is also the number of requests.
    void endGame(float delay) override { endGameCalls.push_back(delay); }
    std::vector<float> endGameCalls;
};

class PlayerControllerTest : public test::MoverWorld {
protected:
    void SetUp() override {
        MoverWorld::SetUp();
        // Kept inactive: only the hero's calls into it matter here.
        GameObject* levelObject = GameObject::create("LevelController");
        levelObject->setActive(false);
        level = levelObject->addComponent<RecordingLevelController>();
        level->gameRunning = true;

        hero = makeHero();
        hero->addComponent<StatusEffectHandler>();
        marker = hero->addComponent<AttackTarget>();
        hero->addComponent<Animator>()->setController("Animators/Hero");
        // A child of the hero with its own body and collider stands in for the ragdoll. It sits at
        // local position zero, which the revive test relies on.
        GameObject* model = GameObject::create("Model", hero->transform());
        ragdollCollider = model->addComponent<CapsuleCollider>();
        ragdoll = model->addComponent<Rigidbody>();
        ragdoll->setMass(60.0f);
        controller = hero->addComponent<PlayerController>();
        // The body part and the level controller are handed over before the first frames run.
        controller->_ragdollBodyParts.push_back(ragdoll);
        controller->levelController = level;
        // Both handlers capture the fixture, so the counters rise for whichever controller holds
        // these subscriptions.
        controller->PlayerEnabled.add([this] { ++enabledEvents; });
        controller->PlayerDisabled.add([this] { ++disabledEvents; });
        stepFrames(2);
    }

    // Deals far more damage than the hero has health, with no attacker.
    void kill() { health->getHit(Vector3::zero(), 100000.0f, DamageType::TYPE_DEFAULT, nullptr); }

    RecordingLevelController* level = nullptr;
    GameObject* hero = nullptr;
    AttackTarget* marker = nullptr;
    CapsuleCollider* ragdollCollider = nullptr;
    Rigidbody* ragdoll = nullptr;
    PlayerController* controller = nullptr;
    int enabledEvents = 0;
    int disabledEvents = 0;
};

TEST_F(PlayerControllerTest, DisablingFreezesTheHeroAndEnablingGivesItBack) {
    // Gives the hero a target, so that the check below shows disabling clears it.
    mover->setTarget(Vector3(5, 0, 5));
    controller->disablePlayer(false);
    EXPECT_EQ(disabledEvents, 1);
    EXPECT_TRUE(controller->isDisabled());
    EXPECT_FALSE(mover->enabled());
    EXPECT_FALSE(mover->hasTarget());
    EXPECT_FALSE(hero->getComponent<StatusEffectHandler>()->enabled());
    EXPECT_TRUE(attack->preventAttacks);
    stepFrames(5);
    EXPECT_NEAR(body->velocity().magnitude(), 0.0f, 1e-4f);

    // Set to a wrong value on purpose: finding 8 afterwards shows that enabling writes the
    // priority back.
    marker->defaultPriority = -1;
    controller->enablePlayer();
    EXPECT_EQ(enabledEvents, 1);
    EXPECT_FALSE(controller->isDisabled());
    EXPECT_TRUE(mover->enabled());
    EXPECT_TRUE(hero->getComponent<StatusEffectHandler>()->enabled());
    EXPECT_FALSE(attack->preventAttacks);
    EXPECT_EQ(marker->defaultPriority, 8);
}

TEST_F(PlayerControllerTest, ACopiedHeroStartsWithoutTheOriginalsSubscribers) {
    // Had the copy taken over the subscriptions, its own disable and enable would raise this
    // fixture's counters. The last lines check that the original still has them.
    GameObject* copy = instantiate(hero);
    auto* copied = copy->getComponent<PlayerController>();
    stepFrames(1);
    copied->disablePlayer(false);
    copied->enablePlayer();
    EXPECT_EQ(disabledEvents, 0);
    EXPECT_EQ(enabledEvents, 0);
    controller->disablePlayer(false);
    EXPECT_EQ(disabledEvents, 1);
}

TEST_F(PlayerControllerTest, TwoDisablesAndOneEnableRestoreTheFirstSavedPreventFlag) {
    for (bool before : {false, true}) {
        attack->preventAttacks = before;
        controller->disablePlayer(false);
        // By now the first disable has set the flag to true. If this call saved it again, enabling
        // would leave attacks blocked in the case that began with false.
        controller->disablePlayer(false);
        controller->enablePlayer();
        EXPECT_EQ(attack->preventAttacks, before);
    }
}

TEST_F(PlayerControllerTest, DisablingResetsTheAnimatorUnlessForTheTutorial) {
    Animator* animator = hero->getComponent<Animator>();
    ASSERT_TRUE(animator->hasController());
    animator->setBool("IsShooting", true);
    animator->setBool("IsReloading", true);
    controller->disablePlayer(true);
    EXPECT_TRUE(animator->getBool("IsShooting")) << "the tutorial keeps the pose";
    // The hero is already disabled here, yet the call must still reset the animator, because the
    // tutorial call before it did not.
    controller->disablePlayer(false);
    EXPECT_FALSE(animator->getBool("IsShooting"));
    EXPECT_FALSE(animator->getBool("IsReloading"));
    EXPECT_FLOAT_EQ(animator->getFloat("Forward"), 0.0f);
}

TEST_F(PlayerControllerTest, DeathHandsTheMissionEndToTheCoordinatorAfterThreeAndAHalfSeconds) {
    kill();
    stepFrames(1);
    EXPECT_TRUE(controller->isDisabled());
    EXPECT_EQ(disabledEvents, 1);
    // The ragdoll took over: the model is a free body, the root collider is off.
    EXPECT_FALSE(hero->getComponent<CapsuleCollider>()->enabled());
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(ragdoll->isKinematic());
    EXPECT_TRUE(ragdollCollider->enabled());
    EXPECT_FALSE(hero->getComponent<Animator>()->enabled());
    // One more frame lets physics turn the push into a velocity that can be read.
    stepFrames(1);
    EXPECT_LT(Vector3::dot(ragdoll->velocity(), hero->transform()->forward()), -0.1f) << "pushed backwards";

    // Together with the two frames already stepped this comes to a little over 3.3 seconds, still
    // short of 3.5. The next 0.4 goes past it.
    stepSeconds(3.3f);
    EXPECT_TRUE(level->endGameCalls.empty());
    stepSeconds(0.4f);
    ASSERT_EQ(level->endGameCalls.size(), 1u);
    // The delay is zero because the controller has done the waiting itself.
    EXPECT_FLOAT_EQ(level->endGameCalls[0], 0.0f);
    stepSeconds(5.0f);
    EXPECT_EQ(level->endGameCalls.size(), 1u) << "one death, one end";
    EXPECT_EQ(disabledEvents, 1);
}

TEST_F(PlayerControllerTest, AGhostHeroDiesWithoutEndingTheMission) {
    // The one difference from an ordinary death: the hero still goes limp and is disabled, but no
    // mission end is asked for, even well after 3.5 seconds.
    controller->setShowingEndResults(false);
    kill();
    stepSeconds(5.0f);
    EXPECT_TRUE(controller->isDisabled());
    EXPECT_FALSE(ragdoll->isKinematic());
    EXPECT_TRUE(level->endGameCalls.empty());
}

TEST_F(PlayerControllerTest, ARevivePutsTheHeroBackOnItsFeetWhereAsked) {
    kill();
    // Long enough for the ragdoll to have moved and the 3.5 second wait to be over, so the revive
    // starts from a finished death.
    stepSeconds(4.0f);
    controller->respawnPlayer(Vector3(3, 0, -2));
    EXPECT_FALSE(health->isDead());
    EXPECT_FALSE(controller->isDisabled());
    EXPECT_EQ(enabledEvents, 1);
    EXPECT_TRUE(ragdoll->isKinematic());
    EXPECT_FALSE(ragdollCollider->enabled());
    EXPECT_TRUE(hero->getComponent<CapsuleCollider>()->enabled());
    EXPECT_FALSE(body->isKinematic());
    EXPECT_EQ(ragdoll->transform()->localPosition(), Vector3::zero()) << "the model is back in its place";
    // The position and the animator are checked after two frames, while the states above hold as
    // soon as the call returns.
    stepFrames(2);
    EXPECT_NEAR(heroPosition().x, 3.0f, 1e-3f);
    EXPECT_NEAR(heroPosition().z, -2.0f, 1e-3f);
    EXPECT_TRUE(hero->getComponent<Animator>()->enabled());
}

TEST_F(PlayerControllerTest, ALostTargetIsFacedForAFifthOfASecond) {
    GameObject* enemy = makeEnemy({0, 0, 8});
    stepFrames(1);
    attack->setTarget(enemy);
    stepFrames(1);
    ASSERT_TRUE(character->lookTarget().has_value());
    EXPECT_NEAR(character->lookTarget()->z, 8.0f, 1e-4f);

    attack->setTarget(nullptr);
    stepSeconds(0.1f);
    EXPECT_TRUE(character->lookTarget().has_value()) << "still facing it";
    // Taking the target again before 0.2 seconds have passed must restart the wait. The first loss
    // is 0.26 seconds old when the next check runs, so an old clock would have let go by then; the
    // new one is at 0.16 and lets go after another 0.1.
    attack->setTarget(enemy);
    stepFrames(1);
    attack->setTarget(nullptr);
    stepSeconds(0.16f);
    EXPECT_TRUE(character->lookTarget().has_value()) << "a new target restarted the clock";
    stepSeconds(0.1f);
    EXPECT_FALSE(character->lookTarget().has_value());
}

TEST_F(PlayerControllerTest, FindTargetTakesTheBestHostileWithinTheWeaponRange) {
    // Made before the enemies, so that it is there for them to register with.
    GameObject::create("LevelInfo")->addComponent<LevelInfo>();
    makeEnemy({0, 0, 2}, HealthType::TYPE_NEUTRAL);
    // The hero's weapon reaches 10, makeHero's default, so 18 is too far and 6 is within range.
    // The neutral one at 2 is nearest and would win if sides were ignored.
    makeEnemy({18, 0, 0});
    GameObject* inRange = makeEnemy({-6, 0, 0});
    stepFrames(2);
    EXPECT_EQ(controller->findTarget(), inRange);
    inRange->setActive(false);
    stepFrames(1);
    EXPECT_EQ(controller->findTarget(), nullptr) << "neutral objects and far enemies are not hero targets";
}

TEST_F(PlayerControllerTest, FourAndAHalfSecondsIntoAnEvacuationTheHeroIsNoLongerATarget) {
    // Set by hand so that the check at 4.4 seconds has a known value to find unchanged. The next
    // check comes at 4.6, just past the moment.
    marker->defaultPriority = 8;
    controller->OnEvacuationStartedAction();
    stepSeconds(4.4f);
    EXPECT_EQ(marker->defaultPriority, 8);
    stepSeconds(0.2f);
    EXPECT_EQ(marker->defaultPriority, -1);
}

TEST_F(PlayerControllerTest, SwitchControlsCyclesThroughTheThreeSchemes) {
    GameData* gd = makeGameData();
    stepFrames(1);
    gd->setControlsType(ControlsType::CONTROLS_TAP);
    // The list begins with the scheme that follows tap, and the third switch comes back to tap.
    const ControlsType order[] = {ControlsType::CONTROLS_STICK_ATTACK_BUTTON, ControlsType::CONTROLS_STICK_AUTO_ATTACK,
                                  ControlsType::CONTROLS_TAP};
    for (ControlsType expected : order) {
        controller->switchControls();
        EXPECT_EQ(gd->getControlsType(), expected);
    }
}

TEST_F(PlayerControllerTest, SwitchControlsToTypeTakesOnlyOneToThree) {
    GameData* gd = makeGameData();
    stepFrames(1);
    // The cases build on one another: a refused text must leave the scheme of the last accepted
    // one, so "0" still shows the result of "3". "2x" shows that the whole text has to be a
    // number, not just its start.
    struct Case {
        const char* text;
        bool accepted;
        ControlsType result;
    } cases[] = {
        {"3", true, ControlsType::CONTROLS_STICK_AUTO_ATTACK}, {"0", false, ControlsType::CONTROLS_STICK_AUTO_ATTACK},
        {"1", true, ControlsType::CONTROLS_TAP},                {"4", false, ControlsType::CONTROLS_TAP},
        {"2", true, ControlsType::CONTROLS_STICK_ATTACK_BUTTON}, {"2x", false, ControlsType::CONTROLS_STICK_ATTACK_BUTTON},
        {"", false, ControlsType::CONTROLS_STICK_ATTACK_BUTTON},  {"-1", false, ControlsType::CONTROLS_STICK_ATTACK_BUTTON},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(controller->switchControlsToType(c.text), c.accepted) << "'" << c.text << "'";
        EXPECT_EQ(gd->getControlsType(), c.result) << "'" << c.text << "'";
    }
    // The scheme is 2 after the last case, so reading tap here proves that the command took
    // effect.
    ConsoleCommandManager::CallConsoleCommand("debugswitchcontrolstotype 1");
    EXPECT_EQ(gd->getControlsType(), ControlsType::CONTROLS_TAP) << "the console command reaches the hero";
}

// ---- the character mover ----

class PlayerControllerCharacter : public test::MoverWorld {
protected:
    // Fills in the character pointer and the animator but makes no hero, so mover, body, attack
    // and health stay null in these tests.
    void SetUp() override {
        MoverWorld::SetUp();
        GameObject* go = GameObject::create("Character");
        go->addComponent<Rigidbody>()->setUseGravity(false);
        animator = go->addComponent<Animator>();
        animator->setController("Animators/Hero");
        character = go->addComponent<ThirdPersonCharacter>();
        stepFrames(1);
        character->setMovementSpeed(0.0f);  // stays put, so the geometry of a case holds
    }

    // Repeats the same move long enough for the damped blend values to settle.
    void settle(Vector3 move) {
        for (int i = 0; i < 60; ++i) {
            character->Move(move, 1.0f);
            stepFrames(1);
        }
    }

    Animator* animator = nullptr;
};

TEST_F(PlayerControllerCharacter, BlendValuesForWalkingWhileFacingALockedTarget) {
    // With a lock the character keeps facing +z, and the move is split along its own axes at half
    // strength: a step back gives Forward -0.5, a step to the right gives Turn 0.5. Without a lock
    // it turns into the move, so any direction ends as full forward.
    struct Case {
        Vector3 move;
        bool locked;
        float forward;
        float turn;
    } cases[] = {
        {{0, 0, -1}, true, -0.5f, 0.0f},  // straight back
        {{1, 0, 0}, true, 0.0f, 0.5f},    // sideways right
        {{-1, 0, 0}, true, 0.0f, -0.5f},  // sideways left
        {{0, 0, 1}, true, 0.5f, 0.0f},    // toward the target
        {{0, 0, -1}, false, 1.0f, 0.0f},  // nothing locked: always full forward
        {{1, 0, 0}, false, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        // A case without a lock leaves the character turned, so each case starts again facing +z.
        character->transform()->setRotation(Quaternion::identity());
        if (c.locked) character->setLookTarget(Vector3(0, 0, 1000));
        else character->setLookTarget(static_cast<GameObject*>(nullptr));
        settle(c.move);
        EXPECT_NEAR(animator->getFloat("Forward"), c.forward, 0.02f) << c.move.x << "," << c.move.z << " " << c.locked;
        EXPECT_NEAR(animator->getFloat("Turn"), c.turn, 0.02f) << c.move.x << "," << c.move.z << " " << c.locked;
        if (c.locked) EXPECT_GT(character->transform()->forward().z, 0.99f) << "keeps facing the target";
        else EXPECT_NEAR(Vector3::dot(character->transform()->forward(), c.move), 1.0f, 1e-3f) << "faces the way";
    }
}

TEST_F(PlayerControllerCharacter, TheBodyVelocityIsTheMoveTimesSpeedAndMultiplier) {
    character->setMovementSpeed(4.0f);
    // The length 2 is cut to 1, then 1 x 4 x 0.5 gives the velocity of 2 expected below. Without
    // that cut it would be 4.
    character->Move({0, 0, 2}, 0.5f);  // longer than 1: normalised
    stepFrames(2);
    Rigidbody* body = character->getComponent<Rigidbody>();
    EXPECT_NEAR(body->velocity().z, 2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(animator->getFloat("MovementSpeed"), 0.5f);
    // Movement and blend value are zero as soon as the call returns; the body's velocity is
    // checked one frame later.
    character->Stop();
    EXPECT_EQ(character->GetCurrentMovement(), Vector3::zero());
    EXPECT_FLOAT_EQ(animator->getFloat("Forward"), 0.0f);
    stepFrames(1);
    EXPECT_NEAR(body->velocity().magnitude(), 0.0f, 1e-4f);
}

TEST_F(PlayerControllerCharacter, AnObjectLockIsTakenAtTheHerosOwnHeight) {
    GameObject* target = GameObject::create("Target");
    // At height 7, well above the character. Taking the lock at the character's own height keeps
    // the look direction level, while x and z come from the target.
    target->transform()->setPosition({5, 7, 5});
    character->setLookTarget(target);
    ASSERT_TRUE(character->lookTarget().has_value());
    EXPECT_FLOAT_EQ(character->lookTarget()->y, character->transform()->position().y);
    EXPECT_FLOAT_EQ(character->lookTarget()->x, 5.0f);
}

TEST_F(PlayerControllerCharacter, TheAutopilotWithoutAnObjectiveStandsAndKeepsPolling) {
    // The same call switches the autopilot on and, when repeated at the end, off again.
    character->toggleAi(1);
    EXPECT_TRUE(character->IsAiOn());
    stepSeconds(0.5f);
    EXPECT_TRUE(character->IsAiOn());
    EXPECT_EQ(character->GetCurrentMovement(), Vector3::zero());
    character->toggleAi(1);
    EXPECT_FALSE(character->IsAiOn());
}

} // namespace
} // namespace hm::game
