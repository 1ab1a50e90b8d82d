/*
 * Checks a marker that is copied from a prefab, placed at the foot of a target and sized from its
 * collider. It remembers its last target, so repeated calls of show follow that target quietly and
 * only a new or forgotten one starts the shrinking again. Sizes are read right after show and once
 * more after 0.6 s, when the shrinking is over.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/combat/TargetingMarker.h"
#include "tests/support/EngineFixture.h"

namespace hm::game::test {
namespace {

class TargetingMarkers : public hm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        prefab = GameObject::create("TargetMarker");
        marker.create(prefab);
    }

    // A target whose box is `size` and stands on the ground at `at`.
    GameObject* makeTarget(const char* name, Vector3 at, Vector3 size, Collider** collider) {
        GameObject* go = GameObject::create(name);
        go->transform()->setPosition(at);
        auto* box = go->addComponent<BoxCollider>();
        box->setSize(size);
        // Raises the box by half its height, so that its bottom lies at the object's origin.
        box->setCenter({0, size.y * 0.5f, 0});
        *collider = box;
        return go;
    }

    float scale() const { return marker.marker()->transform()->localScale().x; }

    GameObject* prefab = nullptr;
    TargetingMarker marker;
};

TEST_F(TargetingMarkers, ShowsAtTheFootOfTheTargetBoxAndShrinksFromTwiceItsSize) {
    ASSERT_NE(marker.marker(), nullptr);
    ASSERT_NE(marker.marker(), prefab);
    EXPECT_FALSE(marker.marker()->activeSelf());
    Collider* box = nullptr;
    GameObject* target = makeTarget("Zombie", {4, 0, 2}, {1.5f, 3, 1.5f}, &box);

    marker.show(target, box);
    EXPECT_TRUE(marker.marker()->activeSelf());
    const Vector3 at = marker.marker()->transform()->position();
    EXPECT_NEAR(at.x, 4.0f, 1e-4f);
    EXPECT_NEAR(at.y, 0.0f, 1e-4f);
    EXPECT_NEAR(at.z, 2.0f, 1e-4f);
    // The smaller of width and height over 7.5, popped in from twice that.
    EXPECT_NEAR(scale(), 0.4f, 1e-4f);
    // The box is 1.5 wide and 3 high, so the settled size is 1.5 / 7.5 = 0.2, half of the 0.4 it
    // started with.
    stepSeconds(0.6f);
    EXPECT_NEAR(scale(), 0.2f, 1e-3f);

    marker.hide();
    EXPECT_FALSE(marker.marker()->activeSelf());
}

TEST_F(TargetingMarkers, PopsAgainOnlyForANewTargetOrOneThatCameBack) {
    Collider* boxA = nullptr;
    Collider* boxB = nullptr;
    GameObject* a = makeTarget("A", {0, 0, 0}, {0.75f, 2, 0.75f}, &boxA);
    GameObject* b = makeTarget("B", {3, 0, 0}, {1.5f, 2, 1.5f}, &boxB);
    marker.show(a, boxA);
    stepSeconds(0.6f);
    const float settledA = scale();
    EXPECT_NEAR(settledA, 0.1f, 1e-3f);

    // Following the same target every frame leaves the settled size alone.
    marker.show(a, boxA);
    EXPECT_NEAR(scale(), settledA, 1e-4f);

    marker.show(b, boxB);
    EXPECT_NEAR(scale(), 2.0f * 0.2f, 1e-4f);
    stepSeconds(0.6f);

    // B drops out while still the last target: forgotten only once it is inactive.
    marker.forgetInactiveTarget();
    marker.show(b, boxB);
    EXPECT_NEAR(scale(), 0.2f, 1e-3f);
    b->setActive(false);
    marker.forgetInactiveTarget();
    b->setActive(true);
    marker.show(b, boxB);
    EXPECT_NEAR(scale(), 0.4f, 1e-4f);
}

TEST_F(TargetingMarkers, WithoutAColliderTheMarkerSitsAtTheTargetsOriginAtTheDefaultSize) {
    GameObject* target = GameObject::create("Crate");
    target->transform()->setPosition({1, 2, 3});
    marker.show(target, nullptr);
    const Vector3 at = marker.marker()->transform()->position();
    EXPECT_NEAR(at.x, 1.0f, 1e-4f);
    EXPECT_NEAR(at.y, 2.0f, 1e-4f);
    EXPECT_NEAR(at.z, 3.0f, 1e-4f);
    // Twice a default size of 0.2, read before any shrinking.
    EXPECT_NEAR(scale(), 0.4f, 1e-4f);
}

// A marker created without a prefab converts to false, and the calls below must still be possible
// on it. With a working marker, a null target leaves it hidden.
TEST_F(TargetingMarkers, NoPrefabOrNoTargetShowsNothing) {
    TargetingMarker none;
    none.create(nullptr);
    EXPECT_FALSE(static_cast<bool>(none));
    GameObject* target = GameObject::create("Target");
    none.show(target, nullptr);
    none.hide();
    none.forgetInactiveTarget();
    none.destroyMarker();

    marker.show(nullptr, nullptr);
    EXPECT_FALSE(marker.marker()->activeSelf());
}

} // namespace
} // namespace hm::game::test
