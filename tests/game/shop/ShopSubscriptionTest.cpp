// The subscription tile and popup (buying, the daily claim, the remote switch) and the shop's badge.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/core/Utils.h"
#include "game/menus/topbar/NotificationHandler.h"
#include "game/menus/widgets/DelayedButton.h"
#include "game/menus/widgets/DisableableButton.h"
#include "game/shop/ShopNotificationHandler.h"
#include "game/shop/ShopPurchaser.h"
#include "game/shop/SubscriptionPopupHandler.h"
#include "game/shop/SubscriptionTileHandler.h"
#include "tests/game/shop/ShopTestSupport.h"

namespace hm::game::test {
namespace {

// The server second the fixture starts at. Claim times are written as offsets from it, so T +
// 86400 is one day later.
constexpr std::int64_t T = 1'750'000'000;

// Runs the subscription tile on a server clock the test owns: game time advances with stepped
// frames, while server time stays at now until a test assigns it.
class Subscription : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        Utils::resetGameClockForTests();
        // The clock function reads now on each call, so assigning now moves server time without
        // registering again. It captures this, which is why TearDown must drop it while the
        // fixture still exists.
        Utils::setServerClockForTests({[this](bool) { return static_cast<std::uint64_t>(now); }, [] { return true; }});
    }
    void TearDown() override {
        Utils::resetGameClockForTests();
        ShopFixture::TearDown();
    }

    // A button with its canvas group and its disableable part, as the tile's buttons are built.
    static GameObject* buttonObject(const std::string& name, Transform* parent, bool delayed) {
        RectTransform* rect = RectTransform::create(name, parent);
        GameObject* go = rect->gameObject();
        go->addComponent<Image>();
        // The claim button has to be a DelayedButton, because makeTile fetches it by that type;
        // the buy button is a plain one.
        if (delayed) go->addComponent<DelayedButton>();
        else go->addComponent<Button>();
        go->addComponent<CanvasGroup>();
        go->addComponent<DisableableButton>();
        return go;
    }

    // Builds a content strip with the tile and one neighbour, wires the tile's fields by hand,
    // then activates it. The sizes matter to the remote switch test: a 420 wide tile, a 3000 wide
    // strip and a neighbour at x 900.
    SubscriptionTileHandler* makeTile() {
        RectTransform* contentRect = RectTransform::create("Content");
        contentRect->setSizeDelta(Vector2(3000, 300));
        content = contentRect;
        RectTransform* tileRect = RectTransform::create("SubscriptionTile", contentRect);
        tileRect->setSizeDelta(Vector2(420, 320));
        GameObject* go = tileRect->gameObject();
        // Kept inactive until the fields are wired, so the tile first becomes active with its
        // references set.
        go->setActive(false);
        auto* tile = go->addComponent<SubscriptionTileHandler>();
        GameObject* buy = buttonObject("BuyButton", tileRect, false);
        purchaser = buy->addComponent<ShopPurchaser>();
        tile->activePurchaser = purchaser;
        // The callback holds a Ref and tests it, so a purchase that completes after the tile is
        // destroyed does not call into it.
        Ref<SubscriptionTileHandler> ref(tile);
        purchaser->OnPurchaseComplete.add([ref](const ShopPurchaser::Product&) {
            if (ref) ref->SpecialOfferPurchaseCompleted();
        });
        tile->BuyNowForText = RectTransform::create("Price", tileRect)->gameObject()->addComponent<Text>();
        GameObject* claimObject = buttonObject("ClaimButton", tileRect, true);
        tile->claimButton = claimObject->getComponent<DelayedButton>();
        tile->claimText = RectTransform::create("Claim", claimObject->transform())->gameObject()->addComponent<Text>();
        tile->AvailableInText = RectTransform::create("AvailableIn", claimObject->transform())->gameObject()->addComponent<Text>();
        tile->HeaderText = RectTransform::create("Header", tileRect)->gameObject()->addComponent<Text>();
        RectTransform* terms = RectTransform::create("Terms", tileRect);
        terms->setSizeDelta(Vector2(380, 40));
        RectTransform* termsText = RectTransform::create("Text", terms);
        termsText->setSizeDelta(Vector2(380, 30));
        tile->subscriptionInformation = termsText->gameObject()->addComponent<Text>();
        neighbour = RectTransform::create("Neighbour", contentRect);
        neighbour->setLocalPosition({900, 0, 0});
        tile->ElementsToMove = {neighbour};
        tile->ScrollContent = contentRect;
        // A parent outside the strip, where a switched-off tile is expected to end up.
        away = GameObject::create("Away")->transform();
        tile->ParentForInactiveState = away;
        go->setActive(true);
        // Gives the tile two frames to fill in its offer and button states before a test reads
        // them.
        stepFrames(2);
        return tile;
    }

    // Goes through a whole purchase. The buy click comes before the purchase itself, and the
    // store's answer is recorded before BuyProduct so that it is there when the store is asked.
    // settle then waits until the save is written and no purchase awaits confirmation.
    void subscribe(SubscriptionTileHandler* tile) {
        tile->ButtonBuyClicked();
        Store::recordAnswer(Store::Answer::Buy);
        purchaser->BuyProduct();
        stepFrames(3);
        settle();
    }

    // Reads the next claim time from the profile rather than the tile, so the checks cover what is
    // stored.
    std::int64_t nextClaim() const { return gd->GetClaimSubscriptionData().claimTimestamp; }
    // Visibility is judged by alpha, because a hidden button's object can still be active.
    static bool shown(DisableableButton* b) { return !b->IsAlphaZero(); }

    std::int64_t now = T;
    RectTransform* content = nullptr;
    RectTransform* neighbour = nullptr;
    Transform* away = nullptr;
    ShopPurchaser* purchaser = nullptr;
};

// Follows one profile from unsubscribed, through the purchase and first claim, to the second claim
// a day later.
TEST_F(Subscription, ANewSubscriberClaimsAtOnceAndTheNextClaimWaitsADay) {
    startShop();
    SubscriptionTileHandler* tile = makeTile();
    ASSERT_TRUE(tile->gameObject()->activeSelf());
    ASSERT_TRUE(tile->displayedOffer.has_value());
    ASSERT_NE(tile->claim.get(), nullptr);
    ASSERT_NE(tile->purchase.get(), nullptr);
    EXPECT_TRUE(shown(tile->purchase.get()));
    EXPECT_FALSE(shown(tile->claim.get())) << "not subscribed: only the buy button";
    EXPECT_EQ(purchaser->ProductID(), id("subscription.vip"));
    EXPECT_EQ(purchaser->TypeOfProduct(), ShopPurchaser::ProductType::Subscription);
    EXPECT_NE(tile->subscriptionInformation->text().find(Localizer::text("SUBSCRIPTION_TITLE")), std::string::npos)
        << tile->subscriptionInformation->text();

    const int gems = gd->getGems();
    subscribe(tile);
    EXPECT_TRUE(SubscriptionTileHandler::IsSubscriptionActive());
    EXPECT_EQ(gd->getGems(), gems) << "the purchase itself grants nothing: the items come with the claims";
    EXPECT_EQ(gd->GetVerifiedPurchasesIds(), std::vector<std::string>{"subscription.vip"});
    // Lets the tile refresh after the purchase. Only frame time passes here; the server clock is
    // still at T.
    stepSeconds(1.1f);
    EXPECT_FALSE(shown(tile->purchase.get()));
    EXPECT_TRUE(shown(tile->claim.get()));
    EXPECT_TRUE(tile->canBeClaimed) << "a new profile claims at once";
    EXPECT_TRUE(tile->claim->GetState());

    int offerGems = 0;
    for (const ShopOffer::Item& item : tile->displayedOffer->ShopItems) offerGems += item->GemsAmount;
    // With no gems in the offer, the sums below would hold even if a claim granted nothing.
    ASSERT_GT(offerGems, 0);
    tile->ClaimSubscriptionReward();
    EXPECT_EQ(nextClaim(), T + 86400);
    EXPECT_EQ(gd->getGems(), gems + offerGems);
    EXPECT_FALSE(tile->canBeClaimed);
    EXPECT_FALSE(tile->claim->GetState()) << "the button waits for the next claim";
    EXPECT_TRUE(tile->AvailableInText->gameObject()->activeSelf());
    EXPECT_FALSE(tile->claimText->gameObject()->activeSelf());

    // The first second after the claim and the last second of the wait: at 86399 a claim is still
    // refused, at 86400 it is granted, so the due second itself counts as due.
    for (std::int64_t clock : {T + 1, T + 86399}) {
        now = clock;
        stepSeconds(1.1f);
        // Called directly although the button is disabled, so the handler has to refuse the claim
        // by itself.
        tile->ClaimSubscriptionReward();
        EXPECT_EQ(gd->getGems(), gems + offerGems) << clock - T << ": no claim before the day is over";
        EXPECT_FALSE(tile->claim->GetState()) << clock - T;
    }
    now = T + 86400;
    stepSeconds(1.1f);
    EXPECT_TRUE(tile->claim->GetState());
    tile->ClaimSubscriptionReward();
    EXPECT_EQ(gd->getGems(), gems + 2 * offerGems);
    EXPECT_EQ(nextClaim(), T + 2 * 86400);
}

// With the switch set to null the tile moves to the inactive parent and gives back 440 units, its
// width of 420 plus 20. The neighbour goes from 900 to 460 and the strip shrinks from 3000 to
// 2560.
TEST_F(Subscription, WithoutTheRemoteSwitchTheTileLeavesTheStripAndItsNeighboursCloseUp) {
    startShop(R"({"Subscription": {"isEnabled": null}})");
    SubscriptionTileHandler* tile = makeTile();
    EXPECT_FALSE(tile->gameObject()->activeSelf());
    EXPECT_EQ(tile->transform()->parent(), away);
    EXPECT_FLOAT_EQ(neighbour->localPosition().x, 900 - (420 + 20));
    EXPECT_FLOAT_EQ(content->sizeDelta().x, 3000 - (420 + 20));
    EXPECT_FLOAT_EQ(tile->getTileWidth(), 440);
}

// The cases share one profile and run in order. The unsubscribed case must stay first, since
// nothing ends the subscription once it is bought.
TEST_F(Subscription, ThePopupClaimsOnlyWhenTheClaimIsDueAndTheSubscriptionActive) {
    startShop();
    SubscriptionTileHandler* tile = makeTile();
    GameObject* popupObject = GameObject::create("SubscriptionClaimPopup");
    popupObject->setActive(false);
    auto* popup = popupObject->addComponent<SubscriptionPopupHandler>();
    // A grant needs both a subscription and a next claim no later than T: T + 60 is refused, while
    // T and T - 5 are granted. backKey picks how the popup is closed, which must not change the
    // result.
    struct Case {
        bool subscribed;
        std::int64_t next;  // the profile's next claim
        bool backKey;
        bool grants;
    };
    int gems = gd->getGems();
    bool subscribed = false;
    for (const Case c : {Case{false, 0, false, false}, Case{true, T + 60, false, false}, Case{true, T + 60, true, false},
                         Case{true, T, false, true}, Case{true, T - 5, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.subscribed << " " << c.next - T << " " << c.backKey);
        if (c.subscribed && !subscribed) {
            subscribe(tile);
            subscribed = true;
            // Read again after subscribing, so that the comparison below covers the popup's claim
            // alone.
            gems = gd->getGems();
        }
        // Set before the popup opens, so the popup meets this claim time from its first moment.
        gd->SetSubscriptionData(SubscriptionData(c.next));
        popupObject->setActive(true);
        ASSERT_TRUE(popup->offer.has_value());
        // The back key must do what the claim button does: claim if due, and close.
        if (c.backKey) EXPECT_TRUE(gd->executeAndroidBackButtonAction());
        else popup->ClaimItems();
        EXPECT_FALSE(popupObject->activeSelf()) << "closed either way";
        EXPECT_FALSE(gd->getAndroidBackButton()) << "the back key is given back";
        if (c.grants) {
            EXPECT_GT(gd->getGems(), gems);
            // The new wait counts from the moment of the claim, not from the old due time: the T -
            // 5 case also gives T + 86400, not T + 86395.
            EXPECT_EQ(nextClaim(), T + 86400);
            gems = gd->getGems();
        } else {
            EXPECT_EQ(gd->getGems(), gems);
            EXPECT_EQ(nextClaim(), c.next) << "the wait is left as it was";
        }
    }
}

// A badge the test switches on and off.
class SwitchBadge : public NotificationHandler {
    HM_COMPONENT(SwitchBadge)

public:
    bool on = false;
    bool IsNotificationActive() override { return on; }
};

// The badge looks at its handlers as frames pass, so a changed switch shows after one step.
TEST_F(Subscription, TheShopBadgeCountsTheActiveNotificationsAndHidesWithNone) {
    startShop();
    GameObject* go = GameObject::create("ShopNotificationHandler");
    auto* badge = go->addComponent<ShopNotificationHandler>();
    badge->NotificationsAmountText = RectTransform::create("Count", go->transform())->gameObject()->addComponent<Text>();
    GameObject* dot = GameObject::create("Dot", go->transform());
    dot->setActive(false);
    badge->NotificationObject = dot;
    std::vector<SwitchBadge*> switches;
    for (int i = 0; i < 3; ++i) {
        switches.push_back(GameObject::create("Badge" + std::to_string(i))->addComponent<SwitchBadge>());
        badge->NotificationHandlers.emplace_back(switches.back());
    }
    struct Step {
        std::vector<bool> on;
        bool shown;
        const char* text;
    };
    // The steps depend on their order. With no switch on, the dot hides but the text is left
    // alone, so the second step still expects the 2 written by the first.
    for (const Step& s : {Step{{true, true, false}, true, "2"}, Step{{false, false, false}, false, "2"},
                          Step{{true, false, true}, true, "2"}, Step{{true, true, true}, true, "3"}}) {
        for (int i = 0; i < 3; ++i) switches[static_cast<std::size_t>(i)]->on = s.on[static_cast<std::size_t>(i)];
        stepFrames(1);
        EXPECT_EQ(dot->activeSelf(), s.shown) << s.text;
        EXPECT_EQ(badge->NotificationsAmountText->text(), s.text);
    }
    // A badge whose tile is gone is not counted.
    destroyImmediate(switches[2]->gameObject());
    // All three switches were on, so the count falls from 3 to 2 although the destroyed badge's
    // entry was not taken out of the list.
    stepFrames(1);
    EXPECT_EQ(badge->NotificationsAmountText->text(), "2");
}

} // namespace
} // namespace hm::game::test
