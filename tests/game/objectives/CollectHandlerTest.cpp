/*
 * Steps a collectable item frame by frame near a hero and checks its life: spring, hover,
 * attraction, pick-up, delayed callbacks, then removal or return to a pool. A test places the
 * hero, makes an item through the fixture, steps time and reads the item's state back. The
 * callback on an item adds to a counter shared by the whole fixture, so a test that loops over
 * cases resets it. Tests about carrying put a counter on the hero before the item exists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/objectives/CarriedItemsHandler.h"
#include "game/objectives/CollectHandler.h"
#include "tests/game/objectives/ObjectivesTestSupport.h"

namespace hm::game::test {

namespace {

// Heights start at 1, the hover height, so with a vertical force of 0 an item stays level and x
// alone shows the attraction.
class CollectHandlerTest : public ObjectivesFixture {
protected:
    // The time scale is global. Restoring it here keeps a paused test from freezing the ones after
    // it, even when that test stops at a failed assertion.
    void TearDown() override {
        Time::setTimeScale(1.0f);
        ObjectivesFixture::TearDown();
    }

    // A pick-up as a template makes it: values set before it wakes.
    CollectHandler* item(Vector3 at, float verticalForce = 3.0f, float delay = 0.0f) {
        GameObject* go = GameObject::create("Item");
        // Switched off until the fields are filled in, since waking is the moment the item takes
        // up its force and delay.
        go->setActive(false);
        go->transform()->setPosition(at);
        auto* c = go->addComponent<CollectHandler>();
        c->verticalForce = verticalForce;
        c->PickupDelayTime = delay;
        c->AddOnCollectCallback([this] { ++collects; });
        go->setActive(true);
        return c;
    }
    // Gives the hero a counter with room for the given number of items. Tests that skip this call
    // run with a hero who has none.
    CarriedItemsHandler* carrier(int capacity) {
        auto* handler = hero->addComponent<CarriedItemsHandler>();
        GameObject* label = GameObject::create("Count");
        handler->CarriedItemTextRef = label->addComponent<Text>();
        handler->SetTotalNumberOfItems(capacity);
        return handler;
    }
    // The hero at the item's hover height, so the distances below are the horizontal ones.
    void heroAt(float x) { hero->transform()->setPosition({x, 1, 0}); }
    float horizontalX(const CollectHandler* c) const { return c->transform()->position().x; }

    int collects = 0;
};

TEST_F(CollectHandlerTest, ItSpringsToAboutOnePointSixFourThenHoversAtOne) {
    heroAt(50);
    CollectHandler* c = item({0, 1, 0});
    float top = 0.0f;
    // The loop ends at the first hovering frame, with 60 frames as a guard. The peak is sampled
    // once a frame, hence the tolerance of 0.05 around 1 + 9/14, about 1.643.
    for (int i = 0; i < 60 && !c->hasStartedFloating(); ++i) {
        stepFrames(1);
        top = std::max(top, c->transform()->position().y);
    }
    ASSERT_TRUE(c->hasStartedFloating());
    EXPECT_NEAR(top, 1.0f + 9.0f / 14.0f, 0.05f);
    EXPECT_FLOAT_EQ(c->transform()->position().y, 1.0f);
    stepSeconds(2.0f);
    // The bob adds sin(4t) x 0.3 a second: at most 0.15 from where it settled.
    EXPECT_NEAR(c->transform()->position().y, 1.0f, 0.151f);
    EXPECT_FLOAT_EQ(c->transform()->position().x, 0.0f) << "the hero is far: it stays";
}

TEST_F(CollectHandlerTest, TheHeroWithinFourUnitsAttractsItAndWithinTheSquaredOnePointThreeCollectsIt) {
    struct Case {
        float distance;
        bool attracted;
        bool collectedAtOnce;
    };
    // The pairs sit on both sides of a limit. 4.1 and 3.9 enclose the attraction range of 4. The
    // collecting limit applies to the squared distance: 1.15 squared is 1.3225, above 1.3, while
    // 1.14 squared is 1.2996, just below.
    for (const Case k : {Case{4.1f, false, false}, Case{3.9f, true, false}, Case{1.15f, true, false},
                         Case{1.14f, true, true}}) {
        SCOPED_TRACE(k.distance);
        heroAt(k.distance);
        CollectHandler* c = item({0, 1, 0}, 0.0f);
        // One step moves an attracted item 0.02 x 4.24 = 0.0848. From 1.15 that leaves 1.0652,
        // already within collecting range, yet the item is not collected, so the distance is
        // judged before the move.
        stepFrames(1);
        EXPECT_EQ(horizontalX(c) > 0.0f, k.attracted);
        EXPECT_EQ(c->isCollected(), k.collectedAtOnce);
        if (k.attracted && !k.collectedAtOnce) {
            // 4 units a second, 12 more each second, measured on the first step.
            EXPECT_NEAR(horizontalX(c), 0.02f * (4.0f + 12.0f * 0.02f), 1e-4f);
            // Nine more frames make ten, or 0.2 seconds, which brings the speed to 4 + 2.4 = 6.4.
            stepFrames(9);
            EXPECT_NEAR(c->currentAttractionSpeed(), 4.0f + 12.0f * 0.2f, 1e-3f);
        }
        destroyImmediate(c->gameObject());
    }
}

TEST_F(CollectHandlerTest, TheCallbacksRunOnceHalfASecondAfterThePickUpAndTheItemGoes) {
    for (const bool destroyAfter : {true, false}) {
        SCOPED_TRACE(destroyAfter);
        collects = 0;
        heroAt(0.5f);
        CollectHandler* c = item({0, 1, 0}, 0.0f);
        c->ShouldDestroyOnCollect = destroyAfter;
        // The reference turns false once the object is destroyed, so it can be tested afterwards
        // where a raw pointer would dangle.
        Ref<GameObject> go = c->gameObject();
        stepFrames(1);
        ASSERT_TRUE(c->isCollected());
        stepSeconds(0.2f);
        // A second call 0.2 seconds in must not restart the wait. The checks fall at about 0.46
        // and 0.52 seconds after the pick-up, and a restarted wait would still be running at the
        // second one.
        c->Pickup();
        stepSeconds(0.26f);
        EXPECT_EQ(collects, 0);
        EXPECT_TRUE(go->activeSelf());
        stepSeconds(0.06f);
        EXPECT_EQ(collects, 1) << "once, however often Pickup is called";
        stepFrames(2);
        EXPECT_EQ(static_cast<bool>(go), !destroyAfter);
        if (go) {
            EXPECT_FALSE(go->activeSelf());
            // Taken again from its pool, it is a fresh pick-up.
            go->setActive(true);
            EXPECT_FALSE(c->isCollected());
            EXPECT_FALSE(c->hasStartedFloating());
            stepSeconds(1.0f);
            EXPECT_EQ(collects, 2);
            destroyImmediate(go.get());
        }
    }
}

TEST_F(CollectHandlerTest, ThePickUpDelayAndEverythingElseHoldWhileTheGameIsPaused) {
    heroAt(0.5f);
    // The hero stands within collecting range from the start, so the one-second delay is all that
    // holds the item back.
    CollectHandler* c = item({0, 1, 0}, 3.0f, 1.0f);
    Time::setTimeScale(0.0f);
    stepSeconds(2.0f);
    EXPECT_FALSE(c->canBePickedUp());
    EXPECT_FLOAT_EQ(c->transform()->position().y, 1.0f);
    EXPECT_FLOAT_EQ(horizontalX(c), 0.0f);
    Time::setTimeScale(1.0f);
    stepSeconds(0.9f);
    EXPECT_FALSE(c->isCollected()) << "the delay counts game time only";
    stepSeconds(0.2f);
    EXPECT_TRUE(c->isCollected());
}

TEST_F(CollectHandlerTest, AFullHeroLeavesItHoveringAndTheCounterFlashesAtMostEveryQuarterSecond) {
    CarriedItemsHandler* carried = carrier(1);
    carried->AddItem(GameObject::create("Carried"));
    heroAt(3.0f);
    CollectHandler* c = item({0, 1, 0}, 0.0f);
    c->CheckCarriedItemsHandlerForCapacityBeforeCollecting = true;
    stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(horizontalX(c), 0.0f) << "no room: not attracted";
    EXPECT_EQ(carried->fullCapacityWarnings(), 0) << "too far for the warning";
    // 1.2 squared is 1.44, near enough for the warning but beyond the collecting limit of 1.3.
    // Warnings at 0, 0.25, 0.5 and 0.75 seconds make four in 0.9 seconds.
    heroAt(1.2f);
    stepSeconds(0.9f);
    EXPECT_FLOAT_EQ(horizontalX(c), 0.0f);
    EXPECT_FALSE(c->isCollected());
    EXPECT_EQ(carried->fullCapacityWarnings(), 4);
    // Room again: the item comes.
    carried->SetTotalNumberOfItems(2);
    stepSeconds(0.5f);
    EXPECT_TRUE(c->isCollected());
}

TEST_F(CollectHandlerTest, ACollectedItemJoinsTheCarriedItemsAndTheCountShows) {
    CarriedItemsHandler* carried = carrier(3);
    heroAt(0.5f);
    CollectHandler* c = item({0, 1, 0}, 0.0f);
    c->UpdateCarriedItemsHandlerOnCollecting = true;
    c->CheckCarriedItemsHandlerForCapacityBeforeCollecting = true;
    c->ShouldDestroyOnCollect = false;
    // The item is counted on the step that picks it up, without waiting for the half second before
    // the callbacks.
    stepFrames(1);
    ASSERT_EQ(carried->GetCurrentNumberOfItems(), 1);
    EXPECT_EQ(carried->items().front().get(), c->gameObject());
    EXPECT_EQ(carried->CarriedItemTextRef->text(), "1 / 3");
    stepSeconds(0.6f);
    EXPECT_FALSE(c->gameObject()->activeSelf()) << "kept as an object for the delivery";
    EXPECT_EQ(carried->GetCurrentNumberOfItems(), 1);
}

TEST_F(CollectHandlerTest, CarriedItemsFlagsWithoutAHeroCounterStillCollect) {
    heroAt(0.5f);
    CollectHandler* c = item({0, 1, 0}, 0.0f);
    c->UpdateCarriedItemsHandlerOnCollecting = true;
    c->CheckCarriedItemsHandlerForCapacityBeforeCollecting = true;
    stepSeconds(0.6f);
    EXPECT_EQ(collects, 1);
}

} // namespace

} // namespace hm::game::test
