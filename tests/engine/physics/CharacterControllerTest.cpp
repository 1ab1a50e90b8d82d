// Walking a capsule over the ground: gravity, walls and low ledges.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/time/Time.h"
#include "tests/support/EngineFixture.h"

namespace hm {
namespace {

// Each test gets a floor with its top at y = 0 and a walker in the air above it.
class CharacterWalk : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* ground = GameObject::create("Ground");
        auto* box = ground->addComponent<BoxCollider>();
        box->setSize({100, 1, 100});
        // The offset is half the box's height, which brings the top of the floor to y = 0.
        box->setCenter({0, -0.5f, 0});
        GameObject* go = GameObject::create("Walker");
        // Starts 3 above the floor, so a test has to let the walker fall before it measures
        // walking.
        go->transform()->setPosition({0, 3, 0});
        walker = go->addComponent<CharacterController>();
    }

    GameObject* block(Vector3 position, Vector3 size) {
        GameObject* go = GameObject::create("Block");
        go->transform()->setPosition(position);
        go->addComponent<BoxCollider>()->setSize(size);
        return go;
    }

    // Gives one move and then steps one frame, since the speed has to be asked for again in each
    // frame. The small margin keeps rounding in the summed time from adding an extra frame.
    void walk(Vector3 speed, float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += frameTime()) {
            walker->simpleMove(speed);
            stepFrames(1);
        }
    }

    CharacterController* walker = nullptr;
};

TEST_F(CharacterWalk, ItFallsOntoTheGroundAndWalksAtItsSpeed) {
    // A zero speed still lets gravity act, so this is how the walker is brought to the ground.
    walk({0, 0, 0}, 1.5f);
    EXPECT_TRUE(walker->isGrounded());
    EXPECT_NEAR(walker->transform()->position().y, 0.0f, 0.05f);
    walk({5, 0, 0}, 1.0f);
    EXPECT_NEAR(walker->transform()->position().x, 5.0f, 0.15f);
    EXPECT_NEAR(walker->transform()->position().y, 0.0f, 0.05f);
    EXPECT_TRUE(walker->isGrounded());
}

TEST_F(CharacterWalk, AWallStopsItAndItSlidesAlongIt) {
    block({3, 1, 0}, {1, 2, 10});
    walk({0, 0, 0}, 1.5f);
    // Unhindered it would reach x = 7.5 and z = 3. The wall takes away the x part, and most of the
    // z part must remain.
    walk({5, 0, 2}, 1.5f);
    const Vector3 p = walker->transform()->position();
    // Held off the wall's face (x = 2.5) by its radius, still moving along z.
    EXPECT_LE(p.x, 2.5f - 0.4f);
    EXPECT_GT(p.z, 2.0f);
}

TEST_F(CharacterWalk, LowLedgesAreSteppedOver) {
    // The ledge is 0.2 high and spans x = 2.5 to 3.5, so getting past 5 means having climbed it.
    block({3, 0.1f, 0}, {1, 0.2f, 10});
    walk({0, 0, 0}, 1.5f);
    walk({5, 0, 0}, 1.5f);
    EXPECT_GT(walker->transform()->position().x, 5.0f);
}

} // namespace
} // namespace hm
