// The click-to-walk character: ground clicks set its goal, actors do not, and it stops close by.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "game/presentation/ClickToMove.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

// Sets up a flat floor, a camera looking straight down and a walker at the origin, so a world
// point can be turned into a mouse position and a click lands where the test expects.
class ClickWalk : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ScriptedInput::clear();
        GameObject* ground = GameObject::create("Ground");
        auto* box = ground->addComponent<BoxCollider>();
        box->setSize({100, 1, 100});
        // A box one unit thick centred at -0.5 puts the walking surface exactly at y = 0.
        box->setCenter({0, -0.5f, 0});
        GameObject* camObject = GameObject::create("MainCamera");
        camObject->setTag("MainCamera");
        camObject->transform()->setPosition({0, 30, 0});
        camObject->transform()->setRotation(Quaternion::euler(90, 0, 0));
        camera = camObject->addComponent<Camera>();
        GameObject* go = GameObject::create("Walker");
        // Off until speed is set, so the component never runs with its default.
        go->setActive(false);
        go->addComponent<CharacterController>();
        walker = go->addComponent<ClickToMove>();
        walker->speed = 6.0f;
        go->setActive(true);
        stepFrames(30);
    }
    void TearDown() override {
        ScriptedInput::clear();
        // These flags are static and would carry over into the next test.
        ClickToMove::attack = ClickToMove::die = ClickToMove::busy = false;
        EngineFixture::TearDown();
    }
    // Projects a world point through the fixture's camera and drops the depth, giving the pixel a
    // click needs to hit that point.
    Vector2 screenPoint(Vector3 world) const {
        const Vector3 s = camera->worldToScreenPoint(world);
        return Vector2(s.x, s.y);
    }

    Camera* camera = nullptr;
    ClickToMove* walker = nullptr;
};

TEST_F(ClickWalk, AGroundClickWalksItThereAndItStopsWithinAUnit) {
    ScriptedInput::mouseDown(0, screenPoint({8, 0, 0}));
    // The button stays down for two frames so that the walker's update sees the press before the
    // release.
    stepFrames(2);
    ScriptedInput::mouseUp(0, screenPoint({8, 0, 0}));
    EXPECT_NEAR(walker->position.x, 8.0f, 0.05f);
    stepFrames(150);
    const Vector3 p = walker->transform()->position();
    // Height is left out, since the walker's own position need not lie on the floor. It stops
    // about one unit short, having walked some 7 of the 8 units.
    EXPECT_NEAR(Vector3::distance(Vector3(p.x, 0, p.z), Vector3(8, 0, 0)), 1.0f, 0.2f);
    EXPECT_NEAR(ClickToMove::cursorPosition.x, 8.0f, 0.05f);
}

TEST_F(ClickWalk, ClicksOnActorsAreNotWalkTargets) {
    for (const char* tag : {"Player", "Enemy"}) {
        GameObject* actor = GameObject::create(tag);
        actor->setTag(tag);
        // Centred at y = 1 with a size of 2, the box reaches from the floor to y = 2. The clicks
        // aim at that top face, so the ray from above meets the actor before the ground.
        actor->transform()->setPosition({-6, 1, 0});
        actor->addComponent<BoxCollider>()->setSize({2, 2, 2});
        const Vector3 before = walker->position;
        ScriptedInput::mouseDown(0, screenPoint({-6, 2, 0}));
        stepFrames(2);
        ScriptedInput::mouseUp(0, screenPoint({-6, 2, 0}));
        stepFrames(1);
        EXPECT_EQ(walker->position, before) << tag;
        // Both actors use the same spot; leaving the first one active would let it take the second
        // one's click.
        actor->setActive(false);
    }
}

} // namespace
} // namespace hm::game
