/*
 * Checks how GameData books currency gains and spends against the player profile, and what it
 * notifies and reports while doing so. Tests call start() first, seed balances directly through
 * profile(), act through gd, then compare the profile and session counters, the values caught by
 * event subscribers and the analytics events recorded so far. Coins, gems and the three key kinds
 * follow the same rules, so they run through one table of member pointers. Crystals, event
 * trophies and revives differ in reporting, notification or limits and have tests of their own.
 * The last tests set the server clock to check when gem prices replace rewarded videos.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/core/GameData.h"
#include "game/core/Utils.h"
#include "tests/game/core/LedgerTestSupport.h"

namespace hm::game::test {
namespace {

// Adds to the shared ledger fixture the table of like-behaving currencies and a settable server
// clock.
class LedgerTest : public LedgerFixture {
protected:
    // The clock is set through static Utils calls and not on the fixture object, so it is reset
    // here, before the base teardown, to keep a fixed time from reaching later tests.
    void TearDown() override {
        Utils::resetGameClockForTests();
        LedgerFixture::TearDown();
    }

    // One currency with a change notification, as the table of the ledger names it.
    struct Kind {
        // Names the currency in SCOPED_TRACE, so a failure inside the shared loop shows which row
        // it came from.
        const char* label;
        // The exact text expected in the "currency" field of the analytics payload.
        const char* currencyId;
        // The bool decides whether the gain is also sent to analytics; the booking is the same
        // either way.
        std::function<void(GameData&, int, bool)> add;
        std::function<void(GameData&, int)> spend;
        // Members are held as pointers so that one test body can seed and read the right profile
        // field for any row.
        std::int32_t PlayerData::*balance;
        std::int32_t PlayerData::*total;
        Event<int> GameData::*changed;
        int SessionData::*runCounter;  // null: no run counter
    };

    // Crystals, event trophies and revives are left out because they don't fit the shared rules:
    // crystals take no report flag, for instance, and revives are capped.
    static std::vector<Kind> kinds() {
        return {
            {"coins", "SC", [](GameData& g, int a, bool s) { g.addCoins(a, "Gameplay", s); },
             [](GameData& g, int a) { g.spendCoins(a); }, &PlayerData::coins, &PlayerData::totalCoins,
             &GameData::CoinsAmountChanged, &SessionData::collectedCoinCount},
            {"gems", "HC", [](GameData& g, int a, bool s) { g.addGems(a, "Gameplay", s); },
             [](GameData& g, int a) { g.spendGems(a); }, &PlayerData::gems, &PlayerData::totalGems,
             &GameData::GemsAmountChanged, &SessionData::collectedGemCount},
            {"keys A", "KEYSA", [](GameData& g, int a, bool s) { g.addKeys(GameCurrency::KEYS_A, a, "Gameplay", s); },
             [](GameData& g, int a) { g.spendKeys(GameCurrency::KEYS_A, a); }, &PlayerData::keysA,
             &PlayerData::totalkeysA, &GameData::KeysAAmountChanged, nullptr},
            {"keys B", "KEYSB", [](GameData& g, int a, bool s) { g.addKeys(GameCurrency::KEYS_B, a, "Gameplay", s); },
             [](GameData& g, int a) { g.spendKeys(GameCurrency::KEYS_B, a); }, &PlayerData::keysB,
             &PlayerData::totalkeysB, &GameData::KeysBAmountChanged, nullptr},
            {"keys C", "KEYSC", [](GameData& g, int a, bool s) { g.addKeys(GameCurrency::KEYS_C, a, "Gameplay", s); },
             [](GameData& g, int a) { g.spendKeys(GameCurrency::KEYS_C, a); }, &PlayerData::keysC,
             &PlayerData::totalkeysC, &GameData::KeysCAmountChanged, nullptr},
        };
    }

    // Makes the server clock report a fixed time in seconds. The lambda captures the value by copy
    // because it is called after this function has returned.
    void setClock(std::int64_t now) {
        Utils::resetGameClockForTests();
        Utils::setServerClockForTests({[now](bool) { return static_cast<std::uint64_t>(now); }, [] { return true; }});
    }
};

TEST_F(LedgerTest, AGainGrowsBalanceTotalAndRunCounterRaisesTheDeltaAndReportsTheTopMission) {
    start();
    profile().highestCompletedLevelIndex = 3;
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.label);
        // The subscriber refers to this local by reference, so the event is cleared at the end of
        // the pass, before the recorder goes out of scope.
        IntRecorder changed;
        (gd->*k.changed).add([&](int v) { changed(v); });
        // Events pile up over the loop, since start() ran only once; comparisons are therefore
        // made against the count at this point.
        const auto eventsBefore = events("economy.currencyGiven").size();
        // Balance and total start at different values, so a gain booked to the wrong field would
        // show: 40 + 25 = 65 and 100 + 25 = 125.
        profile().*k.balance = 40;
        profile().*k.total = 100;
        k.add(*gd, 25, true);
        EXPECT_EQ(profile().*k.balance, 65);
        EXPECT_EQ(profile().*k.total, 125);
        if (k.runCounter) {
            EXPECT_EQ(gd->getSessionData().*k.runCounter, 25);
        }
        // Subscribers run after the change, so they read the new balance.
        EXPECT_EQ(changed.values, std::vector<int>({25}));
        auto given = events("economy.currencyGiven");
        ASSERT_EQ(given.size(), eventsBefore + 1);
        EXPECT_EQ(given.back().keys, std::vector<std::string>({"currency", "amount", "source", "topMission"}));
        EXPECT_EQ(given.back().payload["currency"], k.currencyId);
        EXPECT_EQ(given.back().payload["amount"], "25");
        EXPECT_EQ(given.back().payload["source"], "Gameplay");
        // The reported mission counts from one while the profile holds a zero-based index: 3 is
        // sent as 4.
        EXPECT_EQ(given.back().payload["topMission"], "4");

        // Without the flag: the same booking, nothing sent.
        k.add(*gd, 5, false);
        EXPECT_EQ(profile().*k.balance, 70);
        EXPECT_EQ(profile().*k.total, 130);
        EXPECT_EQ(events("economy.currencyGiven").size(), eventsBefore + 1);

        // Spends are never refused and leave the total alone: "spent" is total minus balance.
        changed.values.clear();
        // The balance is 70 here, so spending 100 takes it to -30 and the notification carries the
        // full -100.
        k.spend(*gd, 100);
        EXPECT_EQ(profile().*k.balance, -30);
        EXPECT_EQ(profile().*k.total, 130);
        EXPECT_EQ(changed.values, std::vector<int>({-100}));
        (gd->*k.changed).clear();
    }
    // Total minus balance: 130 - (-30) = 160.
    EXPECT_EQ(gd->getSpendCoins(), 160);
    EXPECT_EQ(gd->getSpendGems(), 160);
    // With a negative balance, more has been spent than was ever gained, so the figure must not be
    // clamped to the total.
    EXPECT_GT(gd->getSpendGems(), profile().totalGems);
    EXPECT_EQ(gd->getSpendKeys(GameCurrency::KEYS_B), 160);
    EXPECT_EQ(gd->getKeys(GameCurrency::KEYS_C), -30);
    EXPECT_EQ(gd->getTotalCollectedCoins(), 130);
    EXPECT_FALSE(gd->isSavePending()) << "the ledger never asks for a save";
}

// A negative gain acts as a correction: it lowers the balance and the run counter, but the
// lifetime total never shrinks, which would distort the spent figure derived from it.
TEST_F(LedgerTest, ZeroAndNegativeGainsChangeOnlyTheBalanceAndStillNotify) {
    start();
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.label);
        IntRecorder changed;
        (gd->*k.changed).add([&](int v) { changed(v); });
        const auto eventsBefore = events().size();
        profile().*k.balance = 100;
        profile().*k.total = 100;
        k.add(*gd, 0, true);
        k.add(*gd, -50, true);
        EXPECT_EQ(profile().*k.balance, 50);
        EXPECT_EQ(profile().*k.total, 100);
        if (k.runCounter) {
            EXPECT_EQ(gd->getSessionData().*k.runCounter, -50);
        }
        // Even a zero gain raises the event, so subscribers have to cope with a delta of 0.
        EXPECT_EQ(changed.values, std::vector<int>({0, -50}));
        EXPECT_EQ(events().size(), eventsBefore) << "only gains are reported";
        (gd->*k.changed).clear();
    }
}

TEST_F(LedgerTest, AGainThatWouldOverflowIsIgnoredEntirely) {
    start();
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.label);
        IntRecorder changed;
        (gd->*k.changed).add([&](int v) { changed(v); });
        // INT_MAX is 2147483647, which leaves room for 647. Adding 1000 must be refused as a
        // whole, with no partial or capped booking, while adding exactly 647 is accepted.
        profile().*k.balance = 2147483000;
        profile().*k.total = 2147483000;
        const auto eventsBefore = events().size();
        k.add(*gd, 1000, true);
        EXPECT_EQ(profile().*k.balance, 2147483000);
        EXPECT_EQ(profile().*k.total, 2147483000);
        if (k.runCounter) {
            EXPECT_EQ(gd->getSessionData().*k.runCounter, 0);
        }
        EXPECT_TRUE(changed.values.empty());
        EXPECT_EQ(events().size(), eventsBefore);
        // Up to the top of the range is still a gain.
        k.add(*gd, 647, false);
        EXPECT_EQ(profile().*k.balance, INT_MAX);
        (gd->*k.changed).clear();
    }

    // The same refusal holds for trophies and crystals, outside the table. Revives are the
    // exception: they are capped and still notify.
    IntRecorder trophies, revives;
    gd->EventTrophiesAmountChanged.add([&](int v) { trophies(v); });
    gd->RevivesAmountChanged.add([&](int v) { revives(v); });
    profile().eventTrophies = INT_MAX - 1;
    gd->addEventTrophies(2);
    EXPECT_EQ(gd->GetEventTrophies(), INT_MAX - 1);
    profile().crystals = INT_MAX;
    const auto eventsBefore = events().size();
    gd->addCrystals(1, "Gameplay");
    EXPECT_EQ(gd->getCrystals(), INT_MAX);
    gd->AddUsableRevives(INT_MAX);  // 0 + INT_MAX does not wrap: capped
    EXPECT_EQ(gd->getUsableRevives(), 5);
    EXPECT_TRUE(trophies.values.empty());
    // Subscribers get the amount asked for, not the 5 that were really added.
    EXPECT_EQ(revives.values, std::vector<int>({INT_MAX}));
    EXPECT_EQ(events().size(), eventsBefore + 1);  // the revive grant only
}

// The key calls accept the whole GameCurrency enum, so other kinds must be turned away: adding and
// spending do nothing, and the getters return 0 and log an error.
TEST_F(LedgerTest, OnlyKeyKindsAreKeys) {
    start();
    IntRecorder a;
    gd->KeysAAmountChanged.add([&](int v) { a(v); });
    gd->addKeys(GameCurrency::COINS, 10, "Debug", true);
    gd->spendKeys(GameCurrency::GEMS, 10);
    EXPECT_EQ(gd->getCoins(), 0);
    EXPECT_EQ(gd->getGems(), 0);
    EXPECT_TRUE(a.values.empty());
    EXPECT_TRUE(events("economy.currencyGiven").empty());

    EXPECT_EQ(gd->getKeys(GameCurrency::CRYSTALS), 0);
    EXPECT_TRUE(log->containsError("keysType"));
    EXPECT_TRUE(log->containsError("Only Key Types Allowed"));
    EXPECT_EQ(gd->getSpendKeys(GameCurrency::COINS), 0);
    EXPECT_TRUE(log->containsError("keyType = COINS"));
}

TEST_F(LedgerTest, CrystalsAreAlwaysReportedDirectlyAndRaiseNothing) {
    start();
    profile().highestCompletedLevelIndex = -1;
    gd->addCrystals(0, "Gameplay");
    gd->addCrystals(7, "LiveEventGameplay");
    gd->addCrystals(-2, "Debug");
    // 0 + 7 - 2 = 5. The total counts only the gain of 7, while the run counter follows the
    // balance.
    EXPECT_EQ(gd->getCrystals(), 5);
    EXPECT_EQ(profile().totalCrystals, 7);
    EXPECT_EQ(gd->getSessionData().collectedCrystalCount, 5);
    auto given = events("economy.currencyGiven");
    // Unlike the table currencies, zero and negative amounts are reported too. An index of -1, no
    // level completed, gives topMission 0.
    ASSERT_EQ(given.size(), 3u);
    EXPECT_EQ(given[0].payload, (std::map<std::string, std::string>{
                                    {"currency", "Crystals"}, {"amount", "0"}, {"source", "Gameplay"}, {"topMission", "0"}}));
    EXPECT_EQ(given[2].payload["amount"], "-2");
    // The SDK's own currency call is for the facade's currency-given path only.
    auto text = Files::readText(platform::AnalyticsSDK::eventsFilePath());
    EXPECT_EQ(text->find("\"kind\":\"currencyGiven\""), std::string::npos);

    gd->spendCrystals(3);
    EXPECT_EQ(gd->getCrystals(), 2);
    // Total 7 minus the remaining balance 2.
    EXPECT_EQ(gd->getSpendCrystals(), 5);
    // A reset clears balance, total and run counter together, so the spent figure starts again
    // from zero as well.
    gd->resetCrystals();
    EXPECT_EQ(gd->getCrystals(), 0);
    EXPECT_EQ(profile().totalCrystals, 0);
    EXPECT_EQ(gd->getSessionData().collectedCrystalCount, 0);
}

TEST_F(LedgerTest, EventTrophiesTakeNegativeAmounts) {
    start();
    IntRecorder changed;
    gd->EventTrophiesAmountChanged.add([&](int v) { changed(v); });
    gd->addEventTrophies(30);
    gd->addEventTrophies(-10);
    EXPECT_EQ(gd->GetEventTrophies(), 20);
    EXPECT_EQ(changed.values, std::vector<int>({30, -10}));
    EXPECT_TRUE(events().empty());
}

// The balance goes 4 + 3 = 7, capped to 5, then 5 - 9, raised to 0, then stays at 0 on a spend.
TEST_F(LedgerTest, RevivesStayBetweenZeroAndTheCap) {
    start();
    IntRecorder changed;
    gd->RevivesAmountChanged.add([&](int v) { changed(v); });
    profile().revivesToUse = 4;
    gd->AddUsableRevives(3);
    EXPECT_EQ(gd->getUsableRevives(), 5);
    gd->AddUsableRevives(-9);
    EXPECT_EQ(gd->getUsableRevives(), 0);
    gd->SpendUsableRevive();
    EXPECT_EQ(gd->getUsableRevives(), 0);
    // Deltas are the requested amounts, so adding them up does not give the balance.
    EXPECT_EQ(changed.values, std::vector<int>({3, -9, -1}));

    auto given = events("revives.given");
    // Both grants are reported, the negative one included, and "current" holds the balance after
    // clamping.
    ASSERT_EQ(given.size(), 2u);
    EXPECT_EQ(given[0].keys, std::vector<std::string>({"amount", "current"}));
    EXPECT_EQ(given[0].payload["amount"], "3");
    EXPECT_EQ(given[0].payload["current"], "5");
    EXPECT_EQ(given[1].payload["current"], "0");
    auto used = events("revives.use");
    // Spending with none left still sends a use event.
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0].payload["current"], "0");
}

TEST_F(LedgerTest, TheReviveCapIsRemote) {
    // The remote value arrives as a string and replaces the cap of 5 seen without it.
    start(R"({"Subscription": {"MaxRevives": "2"}})");
    gd->AddUsableRevives(3);
    EXPECT_EQ(gd->getUsableRevives(), 2);
    gd->SpendUsableRevive();
    EXPECT_EQ(gd->getUsableRevives(), 1);
}

// These calls only pass their arguments on to subscribers; the caller works out what is missing.
TEST_F(LedgerTest, ShortfallsAreAnnouncedWithTheMissingAmounts) {
    start();
    IntRecorder coins, gems;
    std::vector<int> keys;
    gd->NotEnoughCoins.add([&](int v) { coins(v); });
    gd->NotEnoughGems.add([&](int v) { gems(v); });
    gd->NotEnoughKeys.add([&](int a, int b, int c) { keys = {a, b, c}; });
    gd->notEnoughCoinsForPurchase(120);
    gd->notEnoughGemsForPurchase(7);
    gd->NotEnoughKeysForUse(1, 0, 3);
    EXPECT_EQ(coins.values, std::vector<int>({120}));
    EXPECT_EQ(gems.values, std::vector<int>({7}));
    EXPECT_EQ(keys, std::vector<int>({1, 0, 3}));
}

TEST_F(LedgerTest, WithoutConsentBalancesChangeButNothingIsSent) {
    // The second argument is the consent flag. Withholding it silences analytics, even for
    // crystals and revives, which are otherwise reported without a flag.
    start({}, false);
    gd->addCoins(10, "Gameplay", true);
    gd->addCrystals(3, "Gameplay");
    gd->AddUsableRevives(1);
    EXPECT_EQ(gd->getCoins(), 10);
    EXPECT_EQ(gd->getCrystals(), 3);
    EXPECT_EQ(gd->getUsableRevives(), 1);
    EXPECT_TRUE(events().empty());
}

TEST_F(LedgerTest, PayingUsersHaveAPurchaseId) {
    start();
    EXPECT_FALSE(gd->IsPayingUser());
    gd->AddVerifiedPurchase("gems_small", 1.99f);
    EXPECT_TRUE(gd->IsPayingUser());
}

TEST_F(LedgerTest, RewardedVideosGiveWayToGemPricesAfterTheConfiguredDays) {
    start();
    const std::int64_t firstOpen = 1700000000;
    profile().firstGameOpenTimestamp = firstOpen;
    struct Case {
        std::int64_t now;
        int price;
        bool expected;
    };
    // 8640000 seconds is 100 days of 86400, and the switch happens exactly on that second, not one
    // later. A price of -1 is judged by the days alone, 0 never gives way, and 25 needs a paying
    // user.
    for (const Case& c : std::vector<Case>{{firstOpen + 8640000, -1, true},
                                           {firstOpen + 8640000 - 1, -1, false},
                                           {firstOpen + 8640000, 0, false},
                                           {firstOpen, 25, false}}) {
        SCOPED_TRACE(c.now - firstOpen);
        setClock(c.now);
        EXPECT_EQ(gd->IsRewardedVideoDisabledForGems(c.price), c.expected);
    }
    // A payer always sees gem prices where a price is set.
    setClock(firstOpen);
    // Being a payer overrides the waiting time, but only for a price above zero: at day 0, 25
    // gives true and 0 still gives false.
    profile().totalNumberOfPurchasedIAPS = 1;
    EXPECT_TRUE(gd->IsRewardedVideoDisabledForGems(25));
    EXPECT_FALSE(gd->IsRewardedVideoDisabledForGems(0));
}

// With the switch on, gem prices come first and videos take over later: after 1 of the 2
// configured days videos are still disabled, and at exactly 2 days they are allowed.
TEST_F(LedgerTest, TheRemoteSwitchTurnsTheRuleAround) {
    start(R"({"AdsRewardedVideos_Android": {"gemsBeforeRewardedVideo": "true", "daysToChange": "2"}})");
    const std::int64_t firstOpen = 1700000000;
    profile().firstGameOpenTimestamp = firstOpen;
    setClock(firstOpen + 86400);
    EXPECT_TRUE(gd->IsRewardedVideoDisabledForGems(-1));
    setClock(firstOpen + 2 * 86400);
    EXPECT_FALSE(gd->IsRewardedVideoDisabledForGems(-1));
}

} // namespace
} // namespace hm::game::test
