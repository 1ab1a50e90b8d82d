// Badges that say something waits, and the shop strip's counters of badges out of view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/Utils.h"
#include "game/menus/scroll/ScrollToObjectHandler.h"
#include "game/menus/topbar/FreeChestHintHandler.h"
#include "game/menus/topbar/FreeChestNotificationHandler.h"
#include "game/menus/topbar/FreeCoinsNotificationHandler.h"
#include "game/menus/topbar/FreeGemsNotificationHandler.h"
#include "game/menus/topbar/NotificationCounter.h"
#include "game/menus/topbar/SpecialOfferNotificationHandler.h"
#include "game/shop/ShopTileOffer.h"
#include "tests/game/core/LedgerTestSupport.h"

namespace hm::game {
namespace {

// Creates badges by hand on a small test scene, moves a fake server clock or the scroll position,
// steps frames and reads whether each badge's image is switched on. A stub badge with a plain
// switch takes the place of the real rules where only the counting matters. Objects are built
// inactive, given their references and then activated, so that no component wakes up half set. The
// fixtures build on each other: the clock and the badge factory come first, then an offer tile on
// a strip or a whole shop strip with its counter.
class SwitchBadge : public NotificationHandler {
    HM_COMPONENT(SwitchBadge)

public:
    bool on = true;
    bool IsNotificationActive() override { return on; }
};

constexpr std::int64_t T = 1'750'000'000;

class Badges : public test::LedgerFixture {
protected:
    void SetUp() override {
        LedgerFixture::SetUp();
        // The clock in Utils is shared by the whole program, so it is reset both before use and in
        // TearDown. The functions given to it capture this fixture and must not remain once it is
        // gone.
        Utils::resetGameClockForTests();
        Utils::setServerClockForTests({[this](bool) { return static_cast<std::uint64_t>(now); }, [] { return true; }});
        // Runs after the clock is set, so that whatever reads the time during the start already
        // gets the test's time.
        start();
    }
    void TearDown() override {
        Utils::resetGameClockForTests();
        LedgerFixture::TearDown();
    }
    // Returns the badge on an inactive object with its image as a separate child. The caller sets
    // the remaining fields and then activates the object. Without a parent the badge has no tile
    // around it.
    template <class B>
    B* badge(const std::string& name, Transform* parent = nullptr) {
        GameObject* go = GameObject::create(name, parent);
        RectTransform::require(go);
        go->setActive(false);
        auto* b = go->addComponent<B>();
        GameObject* image = GameObject::create("Image", go->transform());
        RectTransform::require(image);
        b->NotificationImage = image;
        return b;
    }
    // Reads the image's own switch and not whether it is visible in the hierarchy, so an inactive
    // parent does not affect the answer.
    static bool shown(const NotificationHandler* b) { return b->NotificationImage->activeSelf(); }

    // The clock function reads this member on each call, so assigning to it moves the game's time
    // at once.
    std::int64_t now = T;
};

TEST_F(Badges, FreeCurrencyBadgesLightOnlyAfterAFullDay) {
    profile().shopFreeCoinsClaimTimestamp = T;
    profile().shopFreeGemsClaimTimestamp = T;
    auto* coins = badge<FreeCoinsNotificationHandler>("FreeCoins");
    auto* gems = badge<FreeGemsNotificationHandler>("FreeGems");
    coins->gameObject()->setActive(true);
    gems->gameObject()->setActive(true);
    struct Case {
        std::int64_t clock;
        bool on;
    };
    // A day is 86400 seconds and the limit itself does not count: at T + 86400 the badges are
    // still off, and one second later they are on.
    for (const Case& c : std::vector<Case>{{T, false}, {T + 86399, false}, {T + 86400, false}, {T + 86401, true}}) {
        now = c.clock;
        stepFrames(1);
        EXPECT_EQ(shown(coins), c.on) << c.clock - T;
        EXPECT_EQ(shown(gems), c.on) << c.clock - T;
    }
}

TEST_F(Badges, AFreeChestBadgeShowsItsReadyChestAndStaysOffBeyondTheList) {
    profile().freeChests = {FreeChestData(T - 10), FreeChestData(T + 600)};
    auto* ready = badge<FreeChestNotificationHandler>("Chest0");
    auto* waiting = badge<FreeChestNotificationHandler>("Chest1");
    waiting->FreeChestDataIndex = 1;
    auto* beyond = badge<FreeChestNotificationHandler>("Chest2");
    // The list holds two chests, so index 2 points past its end. That must give an unlit badge and
    // not a read out of range.
    beyond->FreeChestDataIndex = 2;
    auto* disabled = badge<FreeChestNotificationHandler>("Chest0Off");
    // It keeps the default index and so looks at the same ready chest as the first badge. Only
    // this flag can keep it off.
    disabled->disabledNotification = true;
    for (NotificationHandler* b : std::vector<NotificationHandler*>{ready, waiting, beyond, disabled})
        b->gameObject()->setActive(true);
    stepFrames(1);
    EXPECT_TRUE(shown(ready));
    EXPECT_FALSE(shown(waiting));
    EXPECT_FALSE(shown(beyond));
    EXPECT_FALSE(shown(disabled));
    // Here the limit does count, unlike for the free currency badges: the chest is ready in the
    // very second it opens.
    now = T + 600;
    stepFrames(1);
    EXPECT_TRUE(shown(waiting)) << "ready at its open time";
}

TEST_F(Badges, TheFreeChestHintFollowsTheFirstSlotOrTheSecondWhenItOpensByVideo) {
    profile().freeChests = {FreeChestData(T + 600), FreeChestData(T - 1)};
    auto* first = badge<FreeChestNotificationHandler>("Chest0");
    auto* second = badge<FreeChestNotificationHandler>("Chest1");
    second->FreeChestDataIndex = 1;
    GameObject* go = GameObject::create("FreeChestHint");
    auto* hint = go->addComponent<FreeChestHintHandler>();
    hint->FreeChestHandler1 = first;
    hint->FreeChestHandler2 = second;
    hint->NotificationHint = GameObject::create("Hint", go->transform());
    first->gameObject()->setActive(true);
    second->gameObject()->setActive(true);
    // Two frames, because the hint reads the two badges: whatever order the components update in,
    // it sees their new state by the second one.
    stepFrames(2);
    // The second slot counts only if rewarded videos are available, which depends on the settings.
    // The test asks for the same condition instead of fixing an answer.
    EXPECT_EQ(hint->NotificationHint->activeSelf(), !gd->IsRewardedVideoDisabledForGems(-1));
    // Now the second chest is closed and the first one ready, so a lit hint can come only from the
    // first.
    profile().freeChests[1] = FreeChestData(T + 600);
    profile().freeChests[0] = FreeChestData(T - 1);
    stepFrames(2);
    EXPECT_TRUE(hint->NotificationHint->activeSelf()) << "the first slot alone lights it";
}

class OfferBadge : public Badges {
protected:
    // The strip's x position decides whether the offer counts as in view: the tests use 0 and -19
    // for in view and -300 for scrolled away. The badge is activated last, after its tile and
    // strip are known.
    void make(float contentX) {
        GameObject* content = GameObject::create("ShopContent");
        strip = RectTransform::require(content);
        strip->setPosition(Vector3(contentX, 0, 0));
        GameObject* tileObject = GameObject::create("SpecialOfferTile");
        tile = tileObject->addComponent<ShopTileOffer>();
        offer = badge<SpecialOfferNotificationHandler>("OfferBadge", tileObject->transform());
        offer->offerTile = tile;
        offer->ScrollContent = strip;
        offer->gameObject()->setActive(true);
    }
    RectTransform* strip = nullptr;
    ShopTileOffer* tile = nullptr;
    SpecialOfferNotificationHandler* offer = nullptr;
};

TEST_F(OfferBadge, ANewOfferIsAcknowledgedAndSavedAfterThreeSecondsInView) {
    gd->SpecialOfferTimestamp(T);
    // An offer is new while this stamp differs from the offer's own. Here it lies one day behind.
    gd->SpecialOfferNotificationTimestamp(T - 86400);
    make(0);
    stepSeconds(0.1f);
    EXPECT_TRUE(shown(offer)) << "a new offer shows its badge";
    // That makes 2.8 s in view, just short of the three seconds. The 0.4 s further down bring it
    // to 3.2 s.
    stepSeconds(2.7f);
    EXPECT_NE(gd->SpecialOfferNotificationTimestamp(), T);
    // Taken just before the limit is passed, so that the changed text afterwards can be put down
    // to the acknowledgement.
    const std::string stored = PlayerPrefs::getString(GameData::profileKey);
    stepSeconds(0.4f);
    EXPECT_EQ(gd->SpecialOfferNotificationTimestamp(), T);
    EXPECT_NE(PlayerPrefs::getString(GameData::profileKey), stored) << "the acknowledgement is saved";
    stepFrames(1);
    EXPECT_FALSE(shown(offer)) << "seen, and not run out: the tile's rule says no badge";
    now = T + 86400;
    stepFrames(1);
    EXPECT_TRUE(shown(offer)) << "run out: shown again";
}

TEST_F(OfferBadge, TheCountdownWaitsWhileTheStripIsScrolledAway) {
    gd->SpecialOfferTimestamp(T);
    gd->SpecialOfferNotificationTimestamp(0);
    make(-300);
    // Longer than the three seconds needed, so a countdown that ran while out of view would
    // already have written the stamp.
    stepSeconds(5);
    EXPECT_EQ(gd->SpecialOfferNotificationTimestamp(), 0);
    strip->setPosition(Vector3(-19, 0, 0));
    stepSeconds(3.2f);
    EXPECT_EQ(gd->SpecialOfferNotificationTimestamp(), T);
}

TEST_F(OfferBadge, TheCustomOfferBadgeReadsTheCustomOffersTimestamps) {
    // Five seconds apart from the special offer's stamp, so that reading the wrong pair would give
    // T where T + 5 is expected.
    gd->CustomOfferTimestamp(T + 5);
    gd->CustomOfferNotificationTimestamp(0);
    gd->SpecialOfferTimestamp(T);
    gd->SpecialOfferNotificationTimestamp(T);
    make(0);
    // Set after make() has activated the badge but before the first frame is stepped. The badge
    // and its tile must agree on which offer they show.
    offer->customOffer = true;
    tile->customOffer = true;
    stepSeconds(3.2f);
    EXPECT_EQ(gd->CustomOfferNotificationTimestamp(), T + 5);
    EXPECT_EQ(gd->SpecialOfferNotificationTimestamp(), T) << "the special offer's record is left alone";
}

// A strip 2400 wide behind a view 400 wide, moved to -1000, so that x from 1000 to 1400 is
// visible. Each badge sits 40 right of its tile, at 140, 340, 540, 1140, 1640 and 2040. The fourth
// and the sixth are off, which leaves three to the left and one to the right.
class BadgeCounter : public Badges {
protected:
    void build() {
        GameObject* viewObject = GameObject::create("ShopScrollView");
        RectTransform* view = RectTransform::require(viewObject);
        view->setSizeDelta(Vector2(400, 200));
        content = RectTransform::create("Content", view);
        // Anchors and pivot at the left edge make the content's x the plain scroll distance, and
        // tile positions count from that same edge.
        content->setAnchors(Vector2(0, 0.5f), Vector2(0, 0.5f));
        content->setPivot(Vector2(0, 0.5f));
        content->setSizeDelta(Vector2(2400, 200));
        auto* scroll = viewObject->addComponent<ScrollRect>();
        scroll->setContent(content);
        scroll->vertical = false;
        // Without inertia the strip stays where it is put, so the counts and positions do not
        // drift while time is stepped.
        scroll->inertia = false;
        centre = viewObject->addComponent<ScrollToObjectHandler>();

        GameObject* go = GameObject::create("NotificationCounter");
        // Kept inactive until both lists and both bubbles are filled in, then activated further
        // down.
        go->setActive(false);
        counter = go->addComponent<NotificationCounter>();
        counter->Viewport = view;
        counter->ScrollContent = content;
        const float xs[] = {100, 300, 500, 1100, 1600, 2000};
        for (int i = 0; i < 6; ++i) {
            RectTransform* tile = RectTransform::create("Tile" + std::to_string(i), content);
            tile->setAnchors(Vector2(0, 0.5f), Vector2(0, 0.5f));
            tile->setSizeDelta(Vector2(150, 150));
            tile->setAnchoredPosition(Vector2(xs[i], 0));
            auto* b = badge<SwitchBadge>("Badge", tile);
            b->transform()->setLocalPosition(Vector3(40, 60, 0));
            b->gameObject()->setActive(true);
            badges.push_back(b);
            counter->Notifications.push_back(b);
            counter->ShopTiles.push_back(tile);
        }
        badges[3]->on = false;
        badges[5]->on = false;
        // Returns the bubble and writes its label through the reference, so one call fills two
        // fields of the counter.
        auto bubble = [&](const char* name, Ref<Text>& label) {
            GameObject* b = GameObject::create(name, go->transform());
            label = GameObject::create("Count", b->transform())->addComponent<Text>();
            return b;
        };
        counter->LeftCounter = bubble("LeftBubble", counter->LeftCounterText);
        counter->RightCounter = bubble("RightBubble", counter->RightCounterText);
        go->setActive(true);
        content->setAnchoredPosition(Vector2(-1000, 0));
        stepFrames(1);
    }
    float bubbleScale(bool left) const {
        return (left ? counter->LeftCounter : counter->RightCounter)->transform()->localScale().x;
    }

    RectTransform* content = nullptr;
    ScrollToObjectHandler* centre = nullptr;
    NotificationCounter* counter = nullptr;
    std::vector<SwitchBadge*> badges;
};

TEST_F(BadgeCounter, BubblesCountTheBadgesOutOfViewAndTapsScrollToTheNearest) {
    build();
    EXPECT_FLOAT_EQ(counter->offsets()[0], 140) << "the badge's x plus its tile's";
    EXPECT_FLOAT_EQ(counter->offsets()[4], 1640);
    stepSeconds(0.5f);
    EXPECT_EQ(counter->leftCount(), 3);
    EXPECT_EQ(counter->rightCount(), 1);
    EXPECT_EQ(counter->LeftCounterText->text(), "3");
    EXPECT_EQ(counter->RightCounterText->text(), "1");
    EXPECT_NEAR(bubbleScale(true), 1, 1e-3);
    EXPECT_NEAR(bubbleScale(false), 1, 1e-3);
    EXPECT_EQ(counter->leftMostIndex(), 2) << "the left badge found last in array order";
    EXPECT_EQ(counter->rightMostIndex(), 4) << "the right badge with the smallest index";

    ScrollRect* scroll = centre->scrollRect.get();
    ASSERT_NE(scroll, nullptr);
    // True stands for the left bubble and false for the right one. The strip must end at the
    // target of tile 2 and then of tile 4, the nearest lit badges on each side.
    counter->CenteringOnNotification(true);
    stepSeconds(0.7f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), centre->TargetPosition(counter->ShopTiles[2].get()), 1e-3);
    counter->CenteringOnNotification(false);
    stepSeconds(0.7f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), centre->TargetPosition(counter->ShopTiles[4].get()), 1e-3);
}

TEST_F(BadgeCounter, ABubbleShrinksAwayWithItsLastBadgeAndGrowsBackWithANewOne) {
    build();
    stepSeconds(0.5f);
    for (int i = 0; i < 3; ++i) badges[static_cast<std::size_t>(i)]->on = false;
    // Half a second gives the bubble time to finish shrinking. The test reads its scale, not
    // whether the object is active.
    stepSeconds(0.5f);
    EXPECT_EQ(counter->leftCount(), 0);
    EXPECT_NEAR(bubbleScale(true), 0, 1e-3);
    EXPECT_EQ(counter->LeftCounterText->text(), "3") << "the number stays while it shrinks";
    badges[1]->on = true;
    stepSeconds(0.5f);
    EXPECT_EQ(counter->LeftCounterText->text(), "1");
    EXPECT_NEAR(bubbleScale(true), 1, 1e-3);
    EXPECT_EQ(counter->leftMostIndex(), 1);
}

TEST_F(BadgeCounter, ABadgeOutsideTheStripIsSwitchedOff) {
    build();
    auto* stray = badge<SwitchBadge>("Stray");
    stray->gameObject()->setActive(true);
    stray->transform()->setLocalPosition(Vector3(70, 0, 0));
    counter->Notifications.push_back(stray);
    // The two lists are matched by index, so a badge without a tile needs an empty entry here to
    // keep them the same length.
    counter->ShopTiles.push_back(nullptr);
    counter->RefreshNotificationOffsets();
    EXPECT_FALSE(stray->gameObject()->activeSelf());
    // With no tile to add, the offset is the badge's own x of 70. It still gets an entry, so later
    // indices stay in step with the lists.
    EXPECT_FLOAT_EQ(counter->offsets().back(), 70);
}

} // namespace
} // namespace hm::game
