/*
 * Checks how the hero's carried items are counted, refused and delivered, and how the carried-item
 * icon and the helicopter panel display their values. No mission is involved: the tests wire up
 * the text and image references, call the components directly and read back the labels, scales and
 * positions. Time is stepped only where a tween or a cooldown has to run. Items are held as
 * references that may outlive their objects, so the count and what can be delivered may differ.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/objectives/CarriedItemIndicator.h"
#include "game/objectives/CarriedItemsHandler.h"
#include "game/objectives/CollectHandler.h"
#include "game/objectives/HeliObjectivePanelHandler.h"
#include "tests/support/EngineFixture.h"

namespace hm::game::test {

namespace {

class CarriedItemsTest : public hm::test::EngineFixture {
protected:
    // Builds a carrier with its own label and icon, so that every test starts from an empty load
    // and a known capacity.
    CarriedItemsHandler* carrier(int capacity) {
        GameObject* hero = GameObject::create("Hero");
        auto* handler = hero->addComponent<CarriedItemsHandler>();
        handler->CarriedItemTextRef = GameObject::create("Count", hero->transform())->addComponent<Text>();
        handler->CarriedItemImageRef = GameObject::create("Icon", hero->transform())->addComponent<Image>();
        handler->SetTotalNumberOfItems(capacity);
        return handler;
    }
    Text* label(const char* name) { return GameObject::create(name)->addComponent<Text>(); }
    // The tests need a sprite to exist, not to show anything particular, so a blank 8 by 8 texture
    // is enough.
    static std::shared_ptr<Sprite> picture() { return Sprite::create(Texture2D::create(8, 8), Rect(0, 0, 8, 8)); }
};

TEST_F(CarriedItemsTest, TheCountReadsCarriedOverCapacityThenMaxAndAFullHeroTakesNoMore) {
    CarriedItemsHandler* h = carrier(3);
    struct Case {
        int items;
        const char* text;
    };
    // The cases share one carrier and must climb: the loop below only adds items until the count
    // reaches the case's number.
    for (const Case c : {Case{0, "0 / 3"}, Case{2, "2 / 3"}, Case{3, "MAX"}}) {
        SCOPED_TRACE(c.items);
        while (h->GetCurrentNumberOfItems() < c.items) h->AddItem(GameObject::create("Item"));
        h->UpdateText("");
        EXPECT_EQ(h->CarriedItemTextRef->text(), c.text);
        EXPECT_TRUE(tween::Tweens::isTweening(h->CarriedItemTextRef->transform())) << "every change punches";
    }
    // At capacity AddItem leaves the list as it is, without an error, so a caller has to ask
    // CanCarryMoreItems to know the outcome beforehand.
    h->AddItem(GameObject::create("Extra"));
    EXPECT_EQ(h->GetCurrentNumberOfItems(), 3);
    EXPECT_FALSE(h->CanCarryMoreItems());
    // A message given by the caller replaces the whole reading, even for a full hero whose label
    // would say MAX.
    h->UpdateText("Bring them to the helicopter");
    EXPECT_EQ(h->CarriedItemTextRef->text(), "Bring them to the helicopter");
}

TEST_F(CarriedItemsTest, TwoFullCapacityWarningsATenthApartFlashOnceAndTheTextTurnsBackToWhite) {
    CarriedItemsHandler* h = carrier(1);
    h->MarkFullCapacity();
    EXPECT_TRUE(h->CarriedItemTextRef->color() == Color(1, 0, 0, 1));
    stepSeconds(0.1f);
    // This second warning comes 0.1 s after the first and is swallowed. The one after a further
    // 0.6 s counts again, so the cooldown ends somewhere between the two.
    h->MarkFullCapacity();
    EXPECT_EQ(h->fullCapacityWarnings(), 1);
    stepSeconds(0.6f);
    EXPECT_TRUE(h->CarriedItemTextRef->color() == Color(1, 1, 1, 1));
    h->MarkFullCapacity();
    EXPECT_EQ(h->fullCapacityWarnings(), 2);
}

TEST_F(CarriedItemsTest, DeliveryTakesTheLastItemThatStillExistsAndFliesItToTheTarget) {
    CarriedItemsHandler* h = carrier(3);
    GameObject* first = GameObject::create("First");
    GameObject* second = GameObject::create("Second");
    GameObject* third = GameObject::create("Third");
    for (GameObject* g : {first, second, third}) h->AddItem(g);
    auto* collect = second->addComponent<CollectHandler>();
    // The item is inactive while carried, so the later check proves that the delivery switched it
    // back on.
    second->setActive(false);
    // Destroyed at once and not at the end of a frame, so that the carrier already holds a dead
    // last entry when the delivery looks for an item.
    destroyImmediate(third);
    EXPECT_EQ(h->GetCurrentNumberOfItems(), 3) << "a destroyed item still takes its place";
    h->transform()->setPosition({1, 0, 1});
    // A Ref turns empty when its object is destroyed, which a raw pointer would not show. That
    // makes it usable for the check after landing.
    Ref<GameObject> flying = second;
    // The search runs from the end: the dead third entry is skipped and the second item is taken,
    // so the count falls from 3 to 2.
    h->RemoveSingleItemAndFlyItToTarget({11, 0, 1}, 1.0f);
    EXPECT_EQ(h->GetCurrentNumberOfItems(), 2);
    EXPECT_TRUE(second->activeSelf());
    EXPECT_FALSE(collect->enabled()) << "not picked up again on its way";
    stepSeconds(0.5f);
    ASSERT_TRUE(flying);
    EXPECT_GT(flying->transform()->position().y, 1.0f) << "it arcs";
    stepSeconds(0.6f);
    EXPECT_FALSE(flying) << "destroyed where it lands";
    // The first item lies before the dead entry and is still found. After that there is nothing to
    // return, and the dead entry keeps the count at 1.
    EXPECT_EQ(h->RemoveSingleItemAndGetObject(), first);
    EXPECT_EQ(h->RemoveSingleItemAndGetObject(), nullptr) << "only the destroyed entry is left";
    EXPECT_EQ(h->GetCurrentNumberOfItems(), 1);
    // With no living item left, a delivery must simply do nothing.
    h->RemoveSingleItemAndFlyItToTarget({0, 0, 0}, 1.0f);
}

TEST_F(CarriedItemsTest, TheEnemyIconShowsOnlyWithAPictureAndAtItsOwnSizeForNoScale) {
    GameObject* go = GameObject::create("Indicator");
    auto* indicator = go->addComponent<CarriedItemIndicator>();
    indicator->CarriedItemImageRef = GameObject::create("Icon", go->transform())->addComponent<Image>();
    indicator->Show(2.0f);
    EXPECT_FALSE(indicator->GetIsShown()) << "no picture yet";
    indicator->SetCarriedItemImageSprite(picture());
    // A scale of zero or less falls back to 1, so that the icon cannot be shown invisibly small or
    // mirrored.
    for (const float scale : {0.0f, -1.0f, 1.5f}) {
        SCOPED_TRACE(scale);
        indicator->Show(scale);
        EXPECT_TRUE(indicator->GetIsShown());
        EXPECT_TRUE(indicator->CarriedItemImageRef->enabled());
        EXPECT_FLOAT_EQ(indicator->CarriedItemImageRef->transform()->localScale().x, scale > 0 ? scale : 1.0f);
    }
    indicator->Hide();
    EXPECT_FALSE(indicator->GetIsShown());
    EXPECT_FALSE(indicator->CarriedItemImageRef->enabled());
    // Clear also forgets the sprite, which puts the indicator back into the state where Show is
    // refused.
    indicator->Clear();
    indicator->Show(1.0f);
    EXPECT_FALSE(indicator->GetIsShown()) << "cleared: the picture is gone";
}

class HeliPanelTest : public CarriedItemsTest {
protected:
    void SetUp() override {
        CarriedItemsTest::SetUp();
        GameObject* root = GameObject::create("HeliPanel");
        panel = root->addComponent<HeliObjectivePanelHandler>();
        GameObject* wrapper = GameObject::create("Elements", root->transform());
        // The panel component sits on the root and only the wrapper is switched off, so the panel
        // can work while its elements are hidden.
        wrapper->setActive(false);
        panel->ElementsWrapperRef = wrapper;
        panel->ProgressImageRef = GameObject::create("Bar", wrapper->transform())->addComponent<Image>();
        panel->ProgressTextRef = GameObject::create("Count", wrapper->transform())->addComponent<Text>();
        panel->TimeLeftTextRef = GameObject::create("Time", wrapper->transform())->addComponent<Text>();
    }
    HeliObjectivePanelHandler* panel = nullptr;
};

TEST_F(HeliPanelTest, TheTimeLeftReadsMinutesWithinTheHourAndSeconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Seconds are cut, not rounded, so 59.9 reads 00:59. Whole hours are dropped: 3605 s is 60
    // minutes and 5 seconds and reads 00:05. Negative time is held at zero.
    for (const Case c : {Case{75.0f, "01:15"}, Case{59.9f, "00:59"}, Case{3605.0f, "00:05"}, Case{0.0f, "00:00"},
                         Case{-2.5f, "00:00"}}) {
        SCOPED_TRACE(c.seconds);
        panel->SetTimeLeft(c.seconds);
        EXPECT_EQ(panel->TimeLeftTextRef->text(), c.text);
    }
    EXPECT_FALSE(tween::Tweens::isTweening(panel->TimeLeftTextRef->transform()));
    // With both flags set the label is tweened, while the tick counter stays at 0 as no sound has
    // been assigned.
    panel->SetTimeLeft(9.0f, true, true);
    EXPECT_TRUE(tween::Tweens::isTweening(panel->TimeLeftTextRef->transform()));
    EXPECT_EQ(panel->ticksPlayed(), 0) << "no tick without a source and clip";
}

TEST_F(HeliPanelTest, ProgressFillsTheBarAndReadsMaxWhenDone) {
    struct Case {
        int counter;
        int total;
        const char* text;
        float fill;
        bool punch;
    };
    // A total of 0 counts as done and fills the bar, which avoids dividing by zero. In these cases
    // the label punches only for a counter above 0, so 0 of 0 reads MAX without a punch.
    for (const Case c : {Case{0, 10, "0/10", 0.0f, false}, Case{3, 10, "3/10", 0.3f, true},
                         Case{10, 10, "MAX", 1.0f, true}, Case{0, 0, "MAX", 1.0f, false}}) {
        SCOPED_TRACE(c.text);
        // Tweens from the previous case would otherwise still be running on the shared label and
        // hide a missing or unwanted punch.
        tween::Tweens::killAll();
        panel->SetProgress(c.counter, c.total);
        EXPECT_EQ(panel->ProgressTextRef->text(), c.text);
        EXPECT_FLOAT_EQ(panel->ProgressImageRef->fillAmount(), c.fill);
        EXPECT_EQ(tween::Tweens::isTweening(panel->ProgressTextRef->transform()), c.punch);
    }
}

TEST_F(HeliPanelTest, ThePanelSlidesInFromTheTopAndOutAgain) {
    Transform* wrapper = panel->ElementsWrapperRef->transform();
    panel->ShowPanel();
    stepSeconds(1.2f);
    EXPECT_TRUE(panel->ElementsWrapperRef->activeSelf());
    EXPECT_NEAR(wrapper->localPosition().y, -80.0f, 1e-3f);
    panel->HidePanel();
    // Hiding takes longer than this half second, and the wrapper may be switched off only once it
    // has reached 120, or the slide out would not be seen.
    stepSeconds(0.5f);
    EXPECT_TRUE(panel->ElementsWrapperRef->activeSelf()) << "still on its way up";
    stepSeconds(0.7f);
    EXPECT_NEAR(wrapper->localPosition().y, 120.0f, 1e-3f);
    EXPECT_FALSE(panel->ElementsWrapperRef->activeSelf());
}

} // namespace

} // namespace hm::game::test
