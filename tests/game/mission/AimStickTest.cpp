/*
 * Presses, releases and drags the aim stick, then reads the outcome from the stick and from the
 * hero's attack component. The fixture builds a hero with collider, health and rifle, a mission
 * controller, and a canvas holding the stick, then runs one frame. Most tests place an actor with
 * enemy(), press through DebugPointerDown or the event system, step frames and compare the click
 * count, target and force-fire flag. The frame step between press and check is essential, because
 * a press fires nothing until a frame has run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/templates/Templates.h"
#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/AttackHandler.h"
#include "game/core/WeaponSpecs.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/mission/MissionControlsUi.h"
#include "game/mission/TargetAimJoystickHandler.h"
#include "game/objectives/MissionController.h"
#include "tests/game/combat/HealthTestSupport.h"

namespace hm::game::test {
namespace {

// The hero's attack component with a firing flag the test holds (the real attack loop comes with
// the weapons): while held, a burst that ran out does not restart.
class HeldFireAttack : public AttackHandler {
    HM_COMPONENT(HeldFireAttack)

public:
    bool holdFiring = false;

protected:
    void update() override {
        AttackHandler::update();
        // Written after the base update, so the test's value is the one that stands at the end of
        // each update, whatever the base class did to the flag.
        _isFiring = holdFiring;
    }
};

// Burst length in seconds given to the rifle. Tests that need a burst to be over wait a little
// longer than this, such as 0.3 + 0.1 = 0.4 s.
constexpr float kBurst = 0.3f;

class AimStickTest : public MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        content::registerHeroTemplates();  // the game's physics layers
        // Screen keeps its state statically, so it is reset before the size is set; otherwise
        // values from an earlier test could carry over.
        Screen::resetForTests();
        Screen::setSize(1280, 720);
        info = makeRegistry();

        auto* capsule = hero->addComponent<CapsuleCollider>();
        capsule->setRadius(0.4f);
        capsule->setHeight(1.8f);
        capsule->setCenter({0, 1.0f, 0});
        heroHealth = hero->addComponent<HealthHandler>();
        heroHealth->type = HealthType::TYPE_FRIENDLY;
        heroHealth->healthBase = 100;
        attack = hero->addComponent<HeldFireAttack>();
        WeaponSpecs gun;
        gun.id = WeaponIds::ASSAULT_RIFLE;
        // Larger than the distances used below, where actors stand 3, 6 or 8 units from the
        // origin.
        gun.range = 10.0f;
        gun.firerate = 0.2f;
        gun.fireBurstTime = kBurst;
        attack->equipWeapon(gun);

        GameObject* missionObject = GameObject::create("MissionController");
        // Switched off before the controller is added, so the controller is never attached to an
        // active object. The tests call its Notice methods directly.
        missionObject->setActive(false);
        missions = missionObject->addComponent<MissionController>();

        GameObject* canvasObject = GameObject::create("Canvas");
        canvasObject->addComponent<Canvas>();
        canvasObject->addComponent<GraphicRaycaster>();
        events = GameObject::create("EventSystem")->addComponent<EventSystem>();
        // The stick is built once the hero's attack, the mission controller and the event system
        // exist. The frame that follows lets the new components run before a test presses
        // anything.
        stick = mission_controls::buildAimStick(canvasObject->transform());
        stepFrames(1);
    }
    void TearDown() override {
        // Scripted input is static too and would outlive the test if it were not cleared.
        ScriptedInput::clear();
        MissionFixture::TearDown();
    }

    // Makes neutral actors as well as hostile ones, depending on the type passed. It returns the
    // health component, so tests compare targets through its gameObject().
    HealthHandler* enemy(const std::string& name, Vector3 at, HealthType type = HealthType::TYPE_HOSTILE) {
        return makeActor(name, 100, type, at, true,
                         [](GameObject* go) { go->addComponent<BoxCollider>()->setSize({1, 2, 1}); });
    }
    // Drops z and uses the stick's x and y as screen coordinates, which the drag test hands to the
    // event system as the point to press.
    Vector2 stickScreenCentre() const {
        Vector3 p = stick->transform()->position();
        return {p.x, p.y};
    }
    // Zero means the knob rests at its anchor. The inner element must sit on a RectTransform for
    // the cast to succeed.
    Vector2 knobOffset() const {
        return dynamic_cast<RectTransform*>(stick->InnerElement->transform())->anchoredPosition();
    }

    // These pointers are set anew for each test in SetUp; the fixture does not delete through
    // them.
    LevelInfo* info = nullptr;
    HealthHandler* heroHealth = nullptr;
    HeldFireAttack* attack = nullptr;
    MissionController* missions = nullptr;
    EventSystem* events = nullptr;
    TargetAimJoystickHandler* stick = nullptr;
};

TEST_F(AimStickTest, IsTheMissionsStickAndStartsReadyToHold) {
    EXPECT_EQ(TargetAimJoystickHandler::Instance(), stick);
    // A trigger time of zero fits the tests below, where a single frame after the press is enough
    // to fire.
    EXPECT_FLOAT_EQ(stick->AutoAimTriggerTime, 0.0f);
    EXPECT_NEAR(stick->GetBoundariesAlpha(), stick->MinimumAimAreaAlpha, 1e-4f);
    EXPECT_EQ(stick->attackHandler(), attack);
    EXPECT_EQ(stick->GetParentWrapperObject()->name(), "TargetAimJoystickWrapper");
}

TEST_F(AimStickTest, ATapThatAFrameStepSawFiresOneBurstAtTheClosestHostile) {
    enemy("Crate", {0, 0, 3}, HealthType::TYPE_NEUTRAL);  // nearer, but hostiles come first
    HealthHandler* hostile = enemy("Drone", {6, 0, 0});
    stick->DebugPointerDown();
    stepFrames(1);
    EXPECT_TRUE(attack->isForceFire());
    EXPECT_EQ(attack->getTarget(), hostile->gameObject());
    EXPECT_TRUE(attack->GetIsAutoAim());
    // The release ends the auto aim at once but not the burst, which runs out its 0.3 s and is
    // therefore checked as ended only after 0.4 s.
    stick->DebugPointerUp();
    EXPECT_EQ(stick->GetClickCount(), 1);
    EXPECT_FALSE(attack->GetIsAutoAim());  // cancelled with the release
    EXPECT_TRUE(attack->GetFireBurstInProgress());

    stepSeconds(kBurst + 0.1f);
    EXPECT_FALSE(attack->isForceFire());
    EXPECT_TRUE(attack->HasFireBurstEnded());
    // One second would hold three more bursts, so a restart after the release would show in the
    // click count.
    stepSeconds(1.0f);
    EXPECT_EQ(stick->GetClickCount(), 1);  // one burst only
    EXPECT_EQ(attack->getTarget(), nullptr);  // let go once fire stopped
}

TEST_F(AimStickTest, WithNoHostileTheNeutralIsPicked) {
    HealthHandler* neutral = enemy("Crate", {3, 0, 0}, HealthType::TYPE_NEUTRAL);
    stick->DebugPointerDown();
    stepFrames(1);
    EXPECT_EQ(attack->getTarget(), neutral->gameObject());
}

// Both calls fall between two frames, so the stick never gets to act on the press. Waiting 0.5 s
// shows that the tap is dropped and not merely delayed.
TEST_F(AimStickTest, APressAndReleaseBeforeAnyFrameStepFireNothing) {
    enemy("Drone", {6, 0, 0});
    stick->DebugPointerDown();
    stick->DebugPointerUp();
    stepSeconds(0.5f);
    EXPECT_EQ(stick->GetClickCount(), 0);
    EXPECT_FALSE(attack->isForceFire());
    EXPECT_FALSE(stick->isFiring());
}

TEST_F(AimStickTest, HoldingFiresBurstAfterBurstOnlyWhileThePressLasts) {
    enemy("Drone", {6, 0, 0});
    stick->DebugPointerDown();
    stepSeconds(1.0f);
    // A burst every 0.3 s: at 0, 0.3, 0.6 and 0.9 s.
    EXPECT_GE(stick->GetClickCount(), 3);
    // A new burst can start only on a frame, so the starts may slip behind exact multiples of 0.3
    // s and the fourth may miss the one-second mark. Three and four are both accepted.
    EXPECT_LE(stick->GetClickCount(), 4);
    EXPECT_TRUE(attack->isForceFire());
    stick->DebugPointerUp();
    int fired = stick->GetClickCount();
    stepSeconds(1.0f);
    EXPECT_EQ(stick->GetClickCount(), fired);
    EXPECT_FALSE(attack->isForceFire());
}

TEST_F(AimStickTest, ABurstThatRanOutWaitsWhileTheWeaponStillFires) {
    enemy("Drone", {6, 0, 0});
    stick->DebugPointerDown();
    stepFrames(1);
    ASSERT_EQ(stick->GetClickCount(), 1);
    // Set only after the first burst has begun, so the weapon reports that it is still firing when
    // the 0.3 s run out during the 0.5 s wait.
    attack->holdFiring = true;
    stepSeconds(kBurst + 0.2f);
    EXPECT_EQ(stick->GetClickCount(), 1);  // the burst ended, the gun is still busy
    EXPECT_FALSE(attack->isForceFire());
    attack->holdFiring = false;
    // Two frames suffice whichever component updates first: the attack copies the cleared flag in
    // one, and the stick sees it in the next at the latest.
    stepFrames(2);
    EXPECT_EQ(stick->GetClickCount(), 2);
    EXPECT_TRUE(attack->isForceFire());
}

TEST_F(AimStickTest, DraggingNeverMovesTheKnobNorChangesTheTarget) {
    HealthHandler* near = enemy("Near", {3, 0, 0});
    enemy("Far", {0, 0, 8});
    const Vector2 centre = stickScreenCentre();
    events->processPointer(0, centre, true);
    stepFrames(1);
    ASSERT_TRUE(stick->isPointerDown());
    ASSERT_EQ(attack->getTarget(), near->gameObject());
    // A long drag toward the far one, through the event system.
    for (int i = 1; i <= 10; ++i) {
        // Moves the held pointer up in steps of 15, from 15 to 150 above the centre, with a frame
        // after each so that the stick could react to every step.
        events->processPointer(0, centre + Vector2(0, 15.0f * static_cast<float>(i)), true);
        stepFrames(1);
        EXPECT_EQ(knobOffset(), Vector2::zero());
        EXPECT_EQ(attack->getTarget(), near->gameObject());
        EXPECT_FALSE(stick->GetIsAimed());
    }
    EXPECT_FLOAT_EQ(stick->GetLastAimingAngle(), 0.0f);
    EXPECT_FLOAT_EQ(stick->GetLastAimingDistance(), 0.0f);
    // The same pointer id with false is the release, made at the last drag position and not over
    // the centre.
    events->processPointer(0, centre + Vector2(0, 150), false);
    EXPECT_FALSE(stick->isPointerDown());
}

TEST_F(AimStickTest, ANonInteractableStickIgnoresPressesAndDimsItsKnob) {
    enemy("Drone", {6, 0, 0});
    // Kept to compare the red channel later: switching the stick off lowers the alpha to 0.25 and
    // leaves red as it was.
    Color before = stick->InnerElement->color();
    stick->SetInteractable(false);
    EXPECT_FALSE(stick->GetInteractable());
    EXPECT_FLOAT_EQ(stick->InnerElement->color().a, 0.25f);
    EXPECT_FLOAT_EQ(stick->InnerElement->color().r, before.r);
    stick->DebugPointerDown();
    stepFrames(3);
    EXPECT_EQ(stick->GetClickCount(), 0);
    stick->SetInteractable(true);
    EXPECT_FLOAT_EQ(stick->InnerElement->color().a, 1.0f);
}

TEST_F(AimStickTest, ADeadHeroCannotFire) {
    enemy("Drone", {6, 0, 0});
    heroHealth->setHealth(0.0f);
    stick->DebugPointerDown();
    stepFrames(3);
    EXPECT_EQ(stick->GetClickCount(), 0);
    // The press is not remembered either, so the stick does not count as held while the hero is
    // dead.
    EXPECT_FALSE(stick->isPointerDown());
}

TEST_F(AimStickTest, TheEvacuationCancelsForGood) {
    enemy("Drone", {6, 0, 0});
    stick->DebugPointerDown();
    stepFrames(1);
    missions->NoticeEvacuationStarted();
    EXPECT_TRUE(stick->isEvacuationStarted());
    EXPECT_FALSE(stick->isPointerDown());
    stepSeconds(kBurst + 0.1f);
    // Counted once the first burst has run out, so an increase could come only from the second
    // press, which is held for a full second.
    int fired = stick->GetClickCount();
    stick->DebugPointerDown();
    stepSeconds(1.0f);
    EXPECT_EQ(stick->GetClickCount(), fired);
}

TEST_F(AimStickTest, AWeaponSwitchForgetsTheFirstShotAndADisabledStickStopsListening) {
    enemy("Drone", {6, 0, 0});
    stick->DebugPointerDown();
    stepFrames(1);
    stick->DebugPointerUp();
    EXPECT_TRUE(stick->firstShotTriggered());
    missions->NoticeWeaponSwitch();
    EXPECT_FALSE(stick->firstShotTriggered());

    stepSeconds(kBurst + 0.1f);  // a press during the running burst would not fire anew
    stick->DebugPointerDown();
    stepFrames(1);
    stick->DebugPointerUp();
    EXPECT_TRUE(stick->firstShotTriggered());
    // The second press has raised the flag again, so its staying up after the next notice shows
    // that the disabled stick did not receive it.
    stick->setEnabled(false);
    missions->NoticeWeaponSwitch();
    EXPECT_TRUE(stick->firstShotTriggered());
}

TEST_F(AimStickTest, ResetFiringStateAndCancelFiring) {
    enemy("Drone", {6, 0, 0});
    stick->DebugPointerDown();
    stepFrames(1);
    ASSERT_TRUE(stick->isFiring());
    EXPECT_FALSE(stick->ShouldFireBeStopped());
    stick->CancelFiring();
    EXPECT_FALSE(stick->isFiring());
    EXPECT_FALSE(attack->isForceFire());
    // Cancelling resets the start time to -1, besides clearing the force-fire flag on the attack
    // component.
    EXPECT_FLOAT_EQ(stick->fireStartTime(), -1.0f);
}

TEST_F(AimStickTest, AutoFireCommandTogglesOrSets) {
    ASSERT_TRUE(stick->automaticFireTriggerFeatureIsOn());
    ConsoleCommandManager::CallConsoleCommand("AutoFire");
    EXPECT_FALSE(stick->automaticFireTriggerFeatureIsOn());
    ConsoleCommandManager::CallConsoleCommand("AutoFire 1");
    EXPECT_TRUE(stick->automaticFireTriggerFeatureIsOn());
    ConsoleCommandManager::CallConsoleCommand("AutoFire 0");
    EXPECT_FALSE(stick->automaticFireTriggerFeatureIsOn());
    // The feature is off at this point, so a value other than 0 or 1 is shown not to act like the
    // bare command, which would have toggled it on.
    ConsoleCommandManager::CallConsoleCommand("AutoFire yes");
    EXPECT_FALSE(stick->automaticFireTriggerFeatureIsOn());
}

TEST_F(AimStickTest, TheRingFadesInAndOut) {
    stick->ShowBoundaries();
    // Each fade has 1.1 s to finish, and hiding returns the ring to its minimum alpha, not to
    // zero.
    stepSeconds(1.1f);
    EXPECT_NEAR(stick->GetBoundariesAlpha(), 1.0f, 1e-3f);
    stick->HideBoundaries();
    stepSeconds(1.1f);
    EXPECT_NEAR(stick->GetBoundariesAlpha(), stick->MinimumAimAreaAlpha, 1e-3f);
}

// Angle 0 points along +z and 90 degrees along +x, while the height is kept. The last argument
// scales a reach of 3.5: 2 x 3.5 = 7 gives x = 1 + 7 = 8, and 1 x 3.5 gives z = 3.5.
TEST(AimStickMaths, LookAtAimPositionTurnsAboutTheVertical) {
    Vector3 p = TargetAimJoystickHandler::GetLookAtAimPosition({1, 2, 3}, 90.0f, 2.0f);
    EXPECT_NEAR(p.x, 1 + 7.0f, 1e-4f);
    EXPECT_NEAR(p.y, 2.0f, 1e-4f);
    EXPECT_NEAR(p.z, 3.0f, 1e-4f);
    Vector3 q = TargetAimJoystickHandler::GetLookAtAimPosition({0, 0, 0}, 0.0f, 1.0f);
    EXPECT_NEAR(q.z, 3.5f, 1e-4f);
}

} // namespace
} // namespace hm::game::test
