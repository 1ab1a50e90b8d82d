// Body-part blasts, animation-event dispatch, outlines and rings, and the motion components.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/time/Time.h"
#include "game/core/WeaponConfig.h"
#include "game/presentation/AddExplosionForce.h"
#include "game/presentation/AnimationEventCallMethodHandler.h"
#include "game/presentation/AnimationEventEnableObject.h"
#include "game/presentation/ProceduralOutline.h"
#include "game/presentation/ProceduralRing.h"
#include "game/presentation/RollingScaler.h"
#include "game/presentation/RotateObjectPingPong.h"
#include "game/presentation/ScalePulse.h"
#include "game/presentation/SineMovement.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

// Checks small visual components, partly through their static calculations and partly by stepping
// frames on live objects. The blast tests go from the computed push to the velocity of a real
// rigidbody, then to shrinking and reuse. The animation-event tests send a message to a model and
// look at what its listeners or objects did. The outline, ring and motion tests compare drawn
// points and transforms with values worked out by hand. Several tests set fields before the first
// frame or before activation, and that order is part of the setup.
class EffectComponents : public test::EngineFixture {};

// ---- body-part blast ----

TEST_F(EffectComponents, TheKillingHitDecidesThePush) {
    struct Case {
        Vector3 hit;
        std::string source;
        WeaponIds weapon;
        Vector3 impulse;
    };
    // A grenade adds lift: in the first row 67.2 is 0.4 of the sideways 168, and in the second the
    // source text alone gives 48 upwards without any hit vector. The rifle rows have no lift, so a
    // zero hit gives a zero push. The launcher is recognised by its weapon id with an empty
    // source, the grenade by its source with no id.
    const Case cases[] = {
        {{3000, 0, 0}, "", WeaponIds::GRENADE_LAUNCHER, {168, 67.2f, 0}},
        {{0, 0, 0}, "GRENADE", WeaponIds::NOT_SET, {0, 48, 0}},
        {{1000, 0, 0}, "ASSAULT_RIFLE", WeaponIds::NOT_SET, {16, 0, 0}},
        {{0, 0, 0}, "ASSAULT_RIFLE", WeaponIds::NOT_SET, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const auto push = AddExplosionForce::PushFor(c.hit, c.source, c.weapon);
        EXPECT_NEAR(push.impulse().x, c.impulse.x, 1e-3f) << c.source;
        EXPECT_NEAR(push.impulse().y, c.impulse.y, 1e-3f) << c.source;
        EXPECT_NEAR(push.impulse().z, c.impulse.z, 1e-3f) << c.source;
    }
}

TEST_F(EffectComponents, AWeaponsFatalForceScalesItsPush) {
    GameObject* tableObject = GameObject::create("Weapons");
    // The row is added while the table is inactive, so the weapon data is already there when the
    // table becomes the instance that PushFor looks up.
    tableObject->setActive(false);
    auto* table = tableObject->addComponent<WeaponConfig>();
    WeaponSpecs row;
    row.id = WeaponIds::SHOTGUN;
    row.FatalExplosionForce = 5.0f;
    table->specs.push_back(row);
    tableObject->setActive(true);
    ASSERT_TRUE(WeaponConfig::hasInstance());
    const auto push = AddExplosionForce::PushFor({500, 0, 0}, "SHOTGUN", WeaponIds::SHOTGUN);
    EXPECT_FLOAT_EQ(push.multiplier, 10.0f);
    // At the rifle's rate above, 16 for a hit of 1000, a hit of 500 would give 8. The row's force
    // of 5 gives five times that, 40.
    EXPECT_FLOAT_EQ(push.impulse().x, 40.0f);
}

// Raw pointers to the objects makeBody creates, kept together for use within one test.
struct Body {
    GameObject* root;
    AddExplosionForce* blast;
    Rigidbody* part;
};

// Returns the blast with its root still inactive, so the caller chooses when it starts; by then
// both part lists are filled. The head gets an unusual place and scale, 1.6 up and half size, so
// that a later restore can be told apart from a plain default.
Body makeBody() {
    Body b;
    b.root = GameObject::create("Blast");
    b.root->setActive(false);
    b.blast = b.root->addComponent<AddExplosionForce>();
    GameObject* part = GameObject::create("Head", b.root->transform());
    part->transform()->setLocalPosition(Vector3(0, 1.6f, 0));
    part->transform()->setLocalScale(Vector3(0.5f, 0.5f, 0.5f));
    part->addComponent<BoxCollider>();
    b.part = part->addComponent<Rigidbody>();
    b.part->setMass(2.0f);
    // Without gravity the velocity comes from the push alone: impulse divided by the mass of 2.
    b.part->setUseGravity(false);
    b.blast->BodyParts.emplace_back(part->transform());
    b.blast->bodyPartElements.emplace_back(b.part);
    // An empty slot in the list: the blast has to pass over it and still push the real part.
    b.blast->bodyPartElements.emplace_back(nullptr);
    return b;
}

TEST_F(EffectComponents, AGrenadeKillPushesEveryPartAtTheEndOfTheFrame) {
    Body b = makeBody();
    b.root->setActive(true);
    // The hit is set after activation and before the frame is stepped. The push waits for the end
    // of that frame, so it still uses this hit.
    b.blast->SetFatalHitPower({3000, 0, 0}, "", WeaponIds::GRENADE_LAUNCHER);
    stepFrames(1);
    EXPECT_FLOAT_EQ(b.blast->fatalHitMultiplier, 14.0f);
    EXPECT_NEAR(b.part->velocity().x, 168.0f / 2.0f, 1e-3f);
    EXPECT_NEAR(b.part->velocity().y, 67.2f / 2.0f, 1e-3f);
}

class TenFps : public EffectComponents {
protected:
    // Frames of 0.1 s make the shrinking easy to count: ten frames are one second.
    float frameTime() const override { return 0.1f; }
};

TEST_F(TenFps, PartsShrinkAfterTheDelayThenTheBlastSwitchesOffAndAReuseStartsClean) {
    Body b = makeBody();
    Transform* head = b.blast->BodyParts[0].get();
    b.root->setActive(true);
    b.blast->SetFatalHitPower({1000, 0, 0}, "", WeaponIds::NOT_SET);
    stepFrames(1);
    // With the frame above this makes 2.8 s, and the head must still have its full 0.5 scale.
    stepSeconds(2.7f);
    EXPECT_FLOAT_EQ(head->localScale().x, 0.5f);
    int shrinkingFrames = 0;
    // The limit of 40 frames, four seconds, ends the loop even if the blast does not switch off;
    // the check after the loop then fails instead of the test hanging.
    for (int i = 0; i < 40 && b.root->activeSelf(); ++i) {
        stepFrames(1);
        // The root is checked again after the step because that very frame may have switched it
        // off, and such a frame should not count as shrinking.
        if (b.root->activeSelf() && head->localScale().x < 0.5f) ++shrinkingFrames;
    }
    EXPECT_FALSE(b.root->activeSelf());
    // About ten frames of 0.1 s, so the parts take about one second to shrink; one frame of slack
    // covers where the start and end fall.
    EXPECT_NEAR(shrinkingFrames, 10, 1);
    EXPECT_GE(head->localScale().x, 0.0f);

    // Back from the pool: placement and scale restored, the old hit forgotten.
    b.blast->reset();
    EXPECT_EQ(head->localScale(), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(head->localPosition(), Vector3(0, 1.6f, 0));
    EXPECT_EQ(b.blast->fatalHitWeaponId, WeaponIds::NOT_SET);
    EXPECT_EQ(b.blast->fatalHitVector, Vector3::zero());
    b.root->setActive(true);
    stepFrames(1);
    // Reactivated without a new hit, the part must stand still: neither the old push nor its old
    // velocity may survive the reset.
    EXPECT_EQ(b.part->velocity(), Vector3::zero());
}

// ---- animation events ----

class Counter : public Behaviour {
    HM_COMPONENT(Counter)

public:
    int calls = 0;
    // The method is registered under a name because the listener below refers to it by the text
    // "Count" and not by a function pointer.
    void awake() override { registerInvokable("Count", [this] { ++calls; }); }
};

TEST_F(EffectComponents, AnEventTextRunsEveryPairOfThatExactName) {
    GameObject* go = GameObject::create("Model");
    auto* counter = go->addComponent<Counter>();
    auto* handler = go->addComponent<AnimationEventCallMethodHandler>();
    // The name "Shot" occurs twice, "shot" differs only in case, and one pair has an empty name.
    for (const char* name : {"Shot", "shot", "Shot", ""}) {
        AnimationEventCallMethodHandler::AnimationEventMethodCallPair pair;
        pair.AnimationEventName = name;
        pair.MethodToCallOnAnimationEvent.addPersistentListener(counter, "Count");
        handler->AnimationEventToMethodCalls.push_back(pair);
    }
    struct Case {
        const char* event;
        int calls;
    };
    // "Shot" runs both of its pairs and "shot" just the one, so case matters. The empty event runs
    // nothing although a pair with an empty name exists.
    for (const Case& c : {Case{"Shot", 2}, Case{"Nothing", 0}, Case{"", 0}, Case{"shot", 1}}) {
        counter->calls = 0;
        // The message counts as received even when no pair matches, so the result says that a
        // handler was there and not that a method ran.
        EXPECT_TRUE(go->sendMessage("AnimationEvent", c.event));
        EXPECT_EQ(counter->calls, c.calls) << c.event;
    }
}

TEST_F(EffectComponents, AnEventSwitchesItsObjectsOnOrOff) {
    GameObject* go = GameObject::create("Model");
    GameObject* flash = GameObject::create("Flash");
    GameObject* smoke = GameObject::create("Smoke");
    flash->setActive(false);
    auto* handler = go->addComponent<AnimationEventEnableObject>();
    handler->AnimationEventToObjectEnableCalls.push_back({flash, "Fire", true});
    handler->AnimationEventToObjectEnableCalls.push_back({smoke, "Fire", false});
    // A pair without an object shares the event name with the two real ones, and must not stop
    // them from being switched.
    handler->AnimationEventToObjectEnableCalls.push_back({nullptr, "Fire", true});
    go->sendMessage("AnimationEvent", "Fire");
    EXPECT_TRUE(flash->activeSelf());
    EXPECT_FALSE(smoke->activeSelf());
}

// ---- outline and ring ----

TEST_F(EffectComponents, AnOutlineGrowsClockwiseAndShrinksCounterClockwisePolygons) {
    struct Case {
        std::vector<Vector2> points;
        std::vector<Vector2> corners;
    };
    // 0.5 divided by the square root of 2. A corner of the square moves 0.5 along its diagonal,
    // which is 0.3536 on each axis, so the offset measures how far corners travel and not how far
    // edges do.
    const float a = 0.35355339f;
    const Case cases[] = {
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{a, a}, {1 - a, a}, {1 - a, 1 - a}, {a, 1 - a}}},
        {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {{-a, -a}, {-a, 1 + a}, {1 + a, 1 + a}, {1 + a, -a}}},
    };
    for (const Case& c : cases) {
        const auto out = ProceduralOutline::OffsetOutline(c.points, 0.5f);
        // Four corners give six points, because the first two are repeated at the end: the line
        // closes and then runs along its first edge once more.
        ASSERT_EQ(out.size(), 6u);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(out[i].x, c.corners[i].x, 1e-4f) << i;
            EXPECT_NEAR(out[i].y, c.corners[i].y, 1e-4f) << i;
        }
        EXPECT_EQ(out[4], out[0]);
        EXPECT_EQ(out[5], out[1]);
    }
    // Two points enclose no area, so the result is empty rather than a degenerate line.
    EXPECT_TRUE(ProceduralOutline::OffsetOutline({{0, 0}, {1, 0}}, 0.5f).empty());
}

TEST_F(EffectComponents, AnOutlineComponentDrawsInLocalSpaceOnlyWithAPolygon) {
    GameObject* go = GameObject::create("Outline");
    auto* outline = go->addComponent<ProceduralOutline>();
    outline->Points = {{0, 0}, {2, 0}, {2, 2}};
    outline->Thickness = 0.3f;
    // Lays the flat polygon on the ground: its y becomes z, and the height is fixed at 0.1.
    outline->DistortionFunction = [](Vector3 p) { return Vector3(p.x, 0.1f, p.y); };
    GameObject* tooFew = GameObject::create("TooFew");
    tooFew->addComponent<ProceduralOutline>()->Points = {{0, 0}, {1, 1}};
    stepFrames(1);
    auto* line = go->getComponent<LineRenderer>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->positionCount(), 5);
    EXPECT_FALSE(line->useWorldSpace);
    EXPECT_FLOAT_EQ(line->startWidth, 0.3f);
    EXPECT_FLOAT_EQ(line->getPosition(1).y, 0.1f);
    // Point 1 is (2, 0), so its z stays 0. The component draws the polygon where it is given;
    // Thickness sets the line's width and does not offset the corners.
    EXPECT_FLOAT_EQ(line->getPosition(1).z, 0.0f);
    EXPECT_EQ(tooFew->getComponent<LineRenderer>(), nullptr);
}

TEST_F(EffectComponents, ARingRedrawsOnlyOnceItsRadiusMovedEnough) {
    GameObject* owner = GameObject::create("Turret");
    GameObject* go = GameObject::create("Ring", owner->transform());
    go->transform()->setLocalPosition(Vector3(3, 3, 3));
    auto* ring = go->addComponent<ProceduralRing>();
    ring->Radius = 2.0f;
    stepFrames(2);
    auto* line = go->getComponent<LineRenderer>();
    ASSERT_NE(line, nullptr);
    // 48 steps of 7.5 degrees plus one closing point. Point 0 lies on the z axis, and point 12,
    // after 90 degrees, on the x axis.
    EXPECT_EQ(line->positionCount(), 49);
    // The ring was placed at (3, 3, 3) but moves itself to its parent's origin, so it is centred
    // on the turret.
    EXPECT_EQ(go->transform()->localPosition(), Vector3::zero());
    EXPECT_NEAR(line->getPosition(0).z, 2.0f, 1e-5f);
    EXPECT_NEAR(line->getPosition(12).x, 2.0f, 1e-5f);
    EXPECT_EQ(line->getPosition(48), line->getPosition(0));
    for (int i = 1; i <= 2; ++i) {
        // Sets 2.005 and then 2.01; neither redraws. The later 2.015 does, although it is again
        // just 0.005 more than the last value, so the change is measured from the radius last
        // drawn and slow growth still adds up.
        ring->updateRadius(2.0f + 0.005f * static_cast<float>(i));
        stepFrames(1);
        EXPECT_NEAR(line->getPosition(0).z, 2.0f, 1e-5f);
    }
    ring->updateRadius(2.015f);
    stepFrames(1);
    EXPECT_NEAR(line->getPosition(0).z, 2.015f, 1e-5f);
    go->setActive(false);
    EXPECT_FALSE(line->enabled());
}

// ---- motion ----

TEST_F(EffectComponents, SineMovementPeaksAtAQuarterPeriodAndResumesWithoutAJump) {
    GameObject* go = GameObject::create("Bob");
    go->transform()->setLocalPosition(Vector3(5, 0, 0));
    auto* sine = go->addComponent<SineMovement>();
    sine->SinePeroid = 2.0f;
    sine->MaxPositionOffset = Vector3(0, 1, 0);
    while (Time::time() < 0.5f - 1e-4f) stepFrames(1);
    // With a period of 2 s, 0.5 s is a quarter of it and the sine is at its peak of 1; at 1.0 s it
    // is back at zero.
    EXPECT_NEAR(go->transform()->localPosition().y, 1.0f, 1e-3f);
    while (Time::time() < 1.0f - 1e-4f) stepFrames(1);
    EXPECT_NEAR(go->transform()->localPosition().y, 0.0f, 1e-3f);
    go->setActive(false);
    stepFrames(10);
    go->setActive(true);
    // The phase follows the game clock and not the time spent active, so the frames passed while
    // hidden count too. No frame is stepped after activation, so the place must be right at once.
    const float expected = std::sin(Time::time() * sine->actualPeroid);
    EXPECT_NEAR(go->transform()->localPosition().y, expected, 1e-3f);
}

TEST_F(EffectComponents, RollingScalerGrowsByAStepPerFrameAndResets) {
    GameObject* go = GameObject::create("Ball");
    auto* scaler = go->addComponent<RollingScaler>();
    stepFrames(60);
    // From 1 to 1.6 in 60 frames is a step of 0.01 a frame.
    EXPECT_NEAR(go->transform()->localScale().x, 1.6f, 1e-4f);
    scaler->reset();
    EXPECT_EQ(go->transform()->localScale(), Vector3(1, 1, 1));
}

TEST_F(EffectComponents, ScalePulseStaysWithinItsBand) {
    GameObject* go = GameObject::create("Label");
    go->transform()->setLocalScale(Vector3(2, 2, 2));
    go->addComponent<ScalePulse>()->amount = 1.0f;
    // Both start outside the possible range, so the first frame replaces them.
    float lo = 10, hi = 0;
    for (int i = 0; i < 200; ++i) {
        stepFrames(1);
        lo = std::min(lo, go->transform()->localScale().x);
        hi = std::max(hi, go->transform()->localScale().x);
    }
    // The pulse multiplies the label's own scale of 2, giving about 1.68 to 2.32. Since both ends
    // are compared closely, the 200 frames must reach them and not merely stay between them.
    EXPECT_NEAR(lo, 2.0f * 0.8408f, 0.01f);
    EXPECT_NEAR(hi, 2.0f * 1.1592f, 0.01f);
}

TEST_F(EffectComponents, APingPongTurntableBlendsBackToItsStartWhenShownTurnedAway) {
    GameObject* go = GameObject::create("Preview");
    auto* spin = go->addComponent<RotateObjectPingPong>();
    // A frequency of zero stops the swing itself, so any turning seen later comes from the return
    // to the start.
    spin->frequency = 0.0f;
    spin->ReturnToInitialRotationOnEnable = true;
    stepFrames(1);
    go->setActive(false);
    go->transform()->setRotation(Quaternion::euler(0, 90, 0));
    go->setActive(true);
    EXPECT_TRUE(spin->_rotationComeback);
    stepSeconds(0.5f);
    // Halfway through the 90 degrees after half a second, so the return takes about one second;
    // the 3 degrees of slack allow for frame steps.
    EXPECT_NEAR(go->transform()->eulerAngles().y, 45.0f, 3.0f);
    stepSeconds(0.6f);
    EXPECT_FALSE(spin->_rotationComeback);
    EXPECT_NEAR(Quaternion::angle(go->transform()->rotation(), Quaternion::identity()), 0.0f, 0.1f);
}

} // namespace
} // namespace hm::game
