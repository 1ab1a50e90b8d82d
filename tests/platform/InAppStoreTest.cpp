#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Files.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/text/Json.h"
#include "platform/store/InAppStore.h"
#include "tests/support/EngineFixture.h"

namespace hm::platform {
namespace {

using Store = InAppStore;

// There is one sellable id per product type: init registers these three as consumable,
// non-consumable and subscription, and that type decides what a restore replays.
constexpr const char* kGems = "com.hollowmarch.game.medium_hc";
constexpr const char* kWelcome = "com.hollowmarch.game.welcome_offer";
constexpr const char* kVip = "com.hollowmarch.game.subscription.vip";

// Answers as the game would: complete, or pending while `holdBack` is set.
struct Recorder : Store::Listener {
    // One string per callback in order of arrival, so a single vector comparison checks which
    // callbacks came, their order and that nothing else was heard.
    std::vector<std::string> seen;
    // Products are stored by value, so their receipt and transaction id can still be read after
    // the callback has returned.
    std::vector<Store::Product> reported;
    bool holdBack = false;
    void OnInitializeFailed(Store::InitializationFailure) override { seen.push_back("initFailed"); }
    Store::ProcessingResult ProcessPurchase(const Store::Product& p) override {
        seen.push_back("purchase " + p.id);
        reported.push_back(p);
        // Pending leaves the purchase among the unconfirmed ones, to be reported again at the next
        // start; Complete settles it.
        return holdBack ? Store::ProcessingResult::Pending : Store::ProcessingResult::Complete;
    }
    void OnPurchaseFailed(const Store::Product& p, Store::FailureReason r) override {
        seen.push_back(std::string("failed ") + p.id + " " + Store::reasonName(r));
    }
    void OnInitialized() override { seen.push_back("initialized"); }
};

class StoreStandIn : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Store::resetForTests();
    }
    void TearDown() override {
        Store::resetForTests();
        EngineFixture::TearDown();
    }
    void init() {
        // The last id is in the catalogue but is not sold by the console, which gives the tests a
        // product that is known and yet cannot be bought.
        Store::initialize({{kGems, Store::ProductType::Consumable},
                           {kWelcome, Store::ProductType::NonConsumable},
                           {kVip, Store::ProductType::Subscription},
                           {"com.hollowmarch.game.not_in_console", Store::ProductType::Consumable}},
                          &listener);
        // The tests read the listener right after init, so the frame that start-up and the replay
        // of unconfirmed purchases may need is stepped here.
        stepFrames(1);
    }
    // As a process that stops and starts again: a new store object reads store.json.
    void restart() {
        // The object has to be gone at once, not at the end of a frame, because init runs further
        // down in this same call and must not meet the old store.
        if (GameObject* go = GameObject::find(Store::kObjectName)) destroyImmediate(go);
        Store::resetForTests();
        // Assigning a fresh Recorder empties the record but keeps the address handed to the store.
        // It also sets holdBack to false, so a purchase replayed during init is answered Complete.
        listener = Recorder();
        init();
    }
    Recorder listener;
};

TEST_F(StoreStandIn, ProductsCarryTheConsolePriceInTheLocalCurrency) {
    Store::settings().currencyCode = "EUR";
    Store::settings().currencySymbol = "€";
    Store::settings().dollarRate = 0.9;
    init();
    ASSERT_EQ(listener.seen, std::vector<std::string>{"initialized"});
    const Store::Product* gems = Store::product(kGems);
    ASSERT_NE(gems, nullptr);
    // This comparison tolerates only a few units in the last place, so the price itself must be
    // held to two decimals, not merely be printed that way.
    EXPECT_DOUBLE_EQ(gems->localizedPrice, 4.49);
    EXPECT_EQ(gems->localizedPriceString, "€4.49");
    EXPECT_EQ(gems->isoCurrencyCode, "EUR");
    EXPECT_TRUE(gems->availableToPurchase);
    // A catalogue product the console does not sell is still returned, flagged as not available;
    // an id that was never registered, as in the last check, gives null.
    const Store::Product* missing = Store::product("com.hollowmarch.game.not_in_console");
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(missing->availableToPurchase) << "a product the console does not sell cannot be bought";
    EXPECT_EQ(Store::product("com.hollowmarch.game.nothing"), nullptr);
}

TEST_F(StoreStandIn, ABoughtProductComesWithAUniqueTransactionAndASignedReceipt) {
    init();
    std::vector<std::string> transactions;
    // Buying the same consumable twice shows that it can be bought again and that each purchase
    // gets its own transaction id.
    for (int i = 0; i < 2; ++i) {
        // No answer is recorded here, so the panel opens and waits for the explicit answer below.
        Store::initiatePurchase(kGems);
        ASSERT_TRUE(Store::isPanelOpen());
        EXPECT_EQ(Store::panelProductId(), kGems);
        Store::answer(Store::Answer::Buy);
        EXPECT_FALSE(Store::isPanelOpen());
        // Answering closes the panel at once, but the listener's record is read only after a
        // frame.
        stepFrames(1);
        ASSERT_EQ(listener.reported.size(), static_cast<std::size_t>(i + 1));
        // This reference points into the listener's vector and holds only until the next purchase
        // is pushed, so the transaction id is copied out before the pass ends.
        const Store::Product& p = listener.reported.back();
        EXPECT_TRUE(Store::validateReceipt(p.receipt, p.id, p.transactionId));
        EXPECT_FALSE(Store::validateReceipt(p.receipt, kWelcome, p.transactionId)) << "a receipt names its product";
        EXPECT_FALSE(Store::validateReceipt(p.receipt, p.id, p.transactionId + "x"));
        transactions.push_back(p.transactionId);
    }
    EXPECT_NE(transactions[0], transactions[1]);
    EXPECT_TRUE(Store::unconfirmedPurchases().empty()) << "both were answered complete";

    // A receipt whose signature was tampered with does not check out.
    auto receipt = Json::parse(listener.reported[0].receipt);
    ASSERT_TRUE(receipt);
    (*receipt)["PurchaseTime"] = (*receipt)["PurchaseTime"].get<long long>() + 1;
    // Product and transaction still match and only PurchaseTime has moved, by 1, so the refusal
    // has to come from the signature and not from the name checks tried above.
    EXPECT_FALSE(Store::validateReceipt(Json::dump(*receipt), kGems, transactions[0]));
}

TEST_F(StoreStandIn, FailuresReachTheListenerWithTheirReason) {
    struct Case {
        const char* name;
        std::string product;
        Store::Answer answer;
        const char* expected;
    };
    // The unavailable case records Buy on purpose: an accepting answer does not help when the
    // console does not sell the product.
    const std::vector<Case> cases = {
        {"cancelled", kGems, Store::Answer::Cancel, "failed com.hollowmarch.game.medium_hc UserCancelled"},
        {"declined", kGems, Store::Answer::Decline, "failed com.hollowmarch.game.medium_hc PaymentDeclined"},
        {"unavailable", "com.hollowmarch.game.not_in_console", Store::Answer::Buy,
         "failed com.hollowmarch.game.not_in_console ProductUnavailable"},
    };
    init();
    for (const Case& c : cases) {
        listener.seen.clear();
        // The answer has to be recorded before the purchase starts, so that no panel is left
        // waiting for one.
        Store::recordAnswer(c.answer);
        Store::initiatePurchase(c.product);
        stepFrames(2);
        EXPECT_EQ(listener.seen, std::vector<std::string>{c.expected}) << c.name;
        EXPECT_FALSE(Store::isPanelOpen()) << c.name;
    }
    // Switched off purchasing fails every purchase; a failed start-up answers with its failure.
    Store::settings().testMode = Store::TestMode::Unavailable;
    // The mode is changed on a store that is already initialized and applies to the very next
    // purchase, with no new start-up.
    listener.seen.clear();
    Store::initiatePurchase(kGems);
    stepFrames(1);
    EXPECT_EQ(listener.seen, std::vector<std::string>{"failed com.hollowmarch.game.medium_hc PurchasingUnavailable"});
    Store::settings().testMode = Store::TestMode::InitFailure;
    listener.seen.clear();
    // This second initialize runs on a working store; its failure must also take back the
    // initialized state, as the last check shows.
    Store::initialize({{kGems, Store::ProductType::Consumable}}, &listener);
    stepFrames(1);
    EXPECT_EQ(listener.seen, std::vector<std::string>{"initFailed"});
    EXPECT_FALSE(Store::isInitialized());
}

TEST_F(StoreStandIn, APendingPurchaseIsReportedAgainAfterARestartUntilConfirmed) {
    init();
    listener.holdBack = true;
    Store::recordAnswer(Store::Answer::Buy);
    Store::initiatePurchase(kGems);
    stepFrames(2);
    ASSERT_EQ(listener.reported.size(), 1u);
    // Copied now because restart empties the listener, and the id is needed to recognise the
    // replayed purchase.
    const std::string transaction = listener.reported[0].transactionId;
    ASSERT_EQ(Store::unconfirmedPurchases().size(), 1u);

    restart();
    ASSERT_EQ(listener.seen, (std::vector<std::string>{"initialized", std::string("purchase ") + kGems}));
    EXPECT_EQ(listener.reported[0].transactionId, transaction) << "the same purchase, not a new one";
    EXPECT_TRUE(Store::validateReceipt(listener.reported[0].receipt, kGems, transaction));
    Store::confirmPendingPurchase(listener.reported[0]);
    EXPECT_TRUE(Store::unconfirmedPurchases().empty());

    // With nothing left unconfirmed, this start reports initialization and no purchase.
    restart();
    EXPECT_EQ(listener.seen, std::vector<std::string>{"initialized"}) << "a confirmed purchase is not reported again";
}

TEST_F(StoreStandIn, RestoreReplaysOwnedNonConsumablesAndSubscriptionsOnly) {
    init();
    // All three types are bought and answered Complete, so what the restore leaves out depends on
    // the type alone: the consumable is dropped, the other two come back in the order they were
    // bought.
    for (const char* id : {kGems, kWelcome, kVip}) {
        Store::recordAnswer(Store::Answer::Buy);
        Store::initiatePurchase(id);
        stepFrames(2);
    }
    EXPECT_TRUE(Store::isSubscribed(kVip));
    // Owning a product is not enough to be subscribed; the non-consumable was bought as well.
    EXPECT_FALSE(Store::isSubscribed(kWelcome));
    restart();
    // Clears what start-up reported, so that the list compared below holds only the restore's own
    // replays.
    listener.seen.clear();
    bool done = false;
    Store::restoreTransactions([&](bool ok) { done = ok; });
    stepFrames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(listener.seen,
              (std::vector<std::string>{std::string("purchase ") + kWelcome, std::string("purchase ") + kVip}));
    EXPECT_TRUE(Store::isSubscribed(kVip)) << "ownership survives the restart";
}

TEST_F(StoreStandIn, ACorruptStateFileStartsEmptyAndIsRewritten) {
    // The broken text has to be on disk before init, because that is when the store reads its
    // state.
    Files::writeText(Store::statePath(), "{not json");
    init();
    EXPECT_EQ(listener.seen, std::vector<std::string>{"initialized"});
    Store::recordAnswer(Store::Answer::Buy);
    // Held back so that the purchase stays unconfirmed; a completed one would leave that list
    // empty and the file check below with nothing to count.
    listener.holdBack = true;
    Store::initiatePurchase(kGems);
    stepFrames(2);
    auto text = Files::readText(Store::statePath());
    ASSERT_TRUE(text);
    auto json = Json::parse(*text);
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["unconfirmed"].size(), 1u);
}

} // namespace
} // namespace hm::platform
