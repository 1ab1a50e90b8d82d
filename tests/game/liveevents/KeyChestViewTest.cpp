// The live event's key chest and the tournament reward blocks: prices by chest level (extended
// past the table), the claim, an unusable remote table, and what a reward text shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ChestsConfig.h"
#include "game/core/GameCurrency.h"
#include "game/core/Utils.h"
#include "game/liveevents/KeysChestRewardUIHandler.h"
#include "game/liveevents/LeaderboardController.h"
#include "game/liveevents/LiveEventsController.h"
#include "game/liveevents/TournamentRewardHandler.h"
#include "game/progression/TokenCurrencyChest.h"
#include "game/services/SWRVE.h"
#include "tests/game/core/LedgerTestSupport.h"

namespace hm::game::test {
namespace {

constexpr std::int64_t S = 1'700'000'000;

TournamentData record(std::int32_t id, std::int32_t eventId, std::int64_t duration) {
    TournamentData t;
    t.tournamentId = id;
    t.eventId = eventId;
    t.duration = duration;
    t.startTime = S;
    t.active = true;
    t.gameMode = "HORDE";
    t.leagueIds = {1, 2};
    t.globalTournamentIds = {0};
    return t;
}

// Lists event 9's tournaments; no boards.
class NoBoards : public ILeaderboardData {
public:
    void GetTournaments(TournamentsResponse r) override { r(true, std::vector<TournamentData>{record(3, 9, 200), record(19, 9, 100)}); }
    void GetLeaderboardId(std::int32_t, BoardIdResponse r) override { r(true, -1); }
    void JoinTournament(std::int32_t, std::int32_t, BoardIdResponse r) override { r(true, -1); }
    void SetScore(std::int32_t, std::int32_t, GeneralResponse r) override { r(true); }
    void GetScores(std::int32_t, std::int32_t, std::int32_t, RecordsResponse r) override { r(true, std::vector<PlayerRecord>{}); }
    void GetPlayerScore(std::int32_t, RecordResponse r) override { r(true, std::nullopt); }
};

Text* label(const std::string& name, Transform* parent) {
    return RectTransform::create(name, parent)->gameObject()->addComponent<Text>();
}

class KeyChestView : public LedgerFixture {
protected:
    void SetUp() override {
        LedgerFixture::SetUp();
        Utils::resetGameClockForTests();
        Utils::setServerClockForTests({[](bool) { return static_cast<std::uint64_t>(S + 470); }, [] { return true; }});
    }
    void TearDown() override {
        Utils::resetGameClockForTests();
        LedgerFixture::TearDown();
    }

    // The services with event 9 current, and the view (not yet switched on).
    void services(const std::string& overlay) {
        start(overlay);
        GameObject::create("ChestsConfig")->addComponent<ChestsConfig>();
        GameObject::create("LeaderboardController")->addComponent<LeaderboardController>()->setData(std::make_shared<NoBoards>());
        schedule = GameObject::create("LiveEventsController")->addComponent<LiveEventsController>();
        schedule->leaguesNames = {"Bronze", "Silver", "Gold", "Platinum", "Diamond"};
        schedule->leaguesColors = {Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1), Color(1, 1, 0, 1), Color(0, 1, 1, 1)};
        schedule->keysRewardConfig = {{"KeyBronze", Color(0.9f, 0.6f, 0.4f, 1)}, {"KeySilver", Color(0.8f, 0.8f, 0.9f, 1)},
                                      {"KeyGold", Color(1, 0.8f, 0.3f, 1)}};
        LiveEventConfig horde;
        horde.gameModeString = "HORDE_1";
        horde.gameMode = TournamentGameMode::HORDE;
        schedule->eventConfigs = {horde};
        schedule->BuildSchedule({record(3, 9, 200), record(19, 9, 100)});
        // The schedule's first frames store the event's end (a new event starts at chest level 0).
        stepFrames(2);
        ASSERT_TRUE(schedule->GetCurrentEvent());
        ASSERT_EQ(schedule->GetCurrentEvent()->eventId, 9);

        RectTransform* root = RectTransform::create("KeyChest");
        root->gameObject()->setActive(false);
        view = root->gameObject()->addComponent<KeysChestRewardUIHandler>();
        view->ChestElementsWrapper = RectTransform::create("Elements", root)->gameObject();
        view->KeyAValueTextRef = label("A", root);
        view->KeyBValueTextRef = label("B", root);
        view->KeyCValueTextRef = label("C", root);
        view->ClaimNotification = RectTransform::create("Claim", root)->gameObject();
        view->InfoNotification = RectTransform::create("Info", root)->gameObject();
        info = RectTransform::create("InfoPopup")->gameObject();
        info->setActive(false);
        view->LiveEventChestPopupHandlerRef = nullptr;
    }
    void show() {
        view->gameObject()->setActive(true);
        stepFrames(2);
    }

    LiveEventsController* schedule = nullptr;
    KeysChestRewardUIHandler* view = nullptr;
    GameObject* info = nullptr;
};

const std::string kChests = "EventChestA,EventChestA,EventChestA,EventChestA,EventChestB,EventChestB,EventChestB,"
                            "EventChestC,EventChestC,EventChestC";

std::string table(const std::string& keysA, const std::string& keysB, const std::string& keysC) {
    return R"({"LiveEventKeyChest_9": {"TokenCurrencyChest": ")" + kChests + R"(", "KeysA": ")" + keysA +
           R"(", "KeysB": ")" + keysB + R"(", "KeysC": ")" + keysC + R"("}})";
}

TEST_F(KeyChestView, ARowOfTheTablePricesTheChestAndAKindNotNeededIsHidden) {
    ASSERT_NO_FATAL_FAILURE(services(table("1,2,3,4,5,6,7,8,9,10", "0,0,0,0,0,0,0,0,0,0", "5,5,5,5,5,5,5,5,5,5")));
    for (int i = 0; i < 4; ++i) gd->increaseLiveEventChestLevel();
    gd->addKeys(GameCurrency::KEYS_A, 5, "Test", false);
    gd->addKeys(GameCurrency::KEYS_C, 4, "Test", false);
    show();
    ASSERT_FALSE(view->configurationFailed());
    EXPECT_EQ(view->Chest.KeysARequiredAmount, 5);
    EXPECT_EQ(view->Chest.KeysCRequiredAmount, 5);
    EXPECT_FALSE(view->KeyBValueTextRef->gameObject()->activeSelf());
    EXPECT_EQ(view->KeyAValueTextRef->text(), "5/5");
    EXPECT_EQ(view->KeyCValueTextRef->text(), "4/5");
    EXPECT_FALSE(view->chestReadyToClaim());
    EXPECT_FALSE(view->ClaimNotification->activeSelf());
    EXPECT_TRUE(view->InfoNotification->activeSelf());
    gd->addKeys(GameCurrency::KEYS_C, 1, "Test", false);
    EXPECT_TRUE(view->chestReadyToClaim()) << "every key change prices again";
    EXPECT_TRUE(view->ClaimNotification->activeSelf());
}

TEST_F(KeyChestView, PastTheTablePricesGrowLinearlyAndOnlyTheOfferedChestPaysMore) {
    ASSERT_NO_FATAL_FAILURE(services(table("1,2,3,4,5,6,7,8,8,10", "0,0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0,0")));
    for (int i = 0; i < 12; ++i) gd->increaseLiveEventChestLevel();
    show();
    EXPECT_EQ(view->chestLevelRow(), 9);
    EXPECT_EQ(view->Chest.KeysARequiredAmount, 16) << "10 + 3 x (10 - 8)";
    ASSERT_TRUE(view->Chest.ChestConfig);
    EXPECT_FLOAT_EQ(view->Chest.ChestConfig->GetRewardsMultiplier(), 4.0f);
    const TokenCurrencyChest* shared = ChestsConfig::Instance()->GetChest("EventChestC");
    ASSERT_NE(shared, nullptr);
    EXPECT_NE(shared, view->Chest.ChestConfig.get());
    EXPECT_FLOAT_EQ(shared->GetRewardsMultiplier(), 1.0f) << "other givers of the chest pay as defined";
}

TEST_F(KeyChestView, AKeysArrayOfNineHidesTheChestAndBlocksTheClaim) {
    ASSERT_NO_FATAL_FAILURE(services(table("1,2,3,4,5,6,7,8,9,10", "1,2,3,4,5,6,7,8,9", "1,2,3,4,5,6,7,8,9,10")));
    gd->addKeys(GameCurrency::KEYS_A, 50, "Test", false);
    show();
    EXPECT_TRUE(view->configurationFailed());
    EXPECT_EQ(view->configurationError(), " [Attribute 'KeysB' FAIL] ");
    EXPECT_FALSE(view->ChestElementsWrapper->activeSelf());
    view->ClaimClicked();
    EXPECT_EQ(gd->getKeys(GameCurrency::KEYS_A), 50) << "nothing is spent";
    EXPECT_EQ(gd->getLiveEventChestLevel(), 0);
}

// Event 0 is the offline boards' event (their generated tournaments belong to no event).
TEST_F(KeyChestView, TheShippedTablesOfEveryEventAreUsable) {
    ASSERT_NO_FATAL_FAILURE(services(""));
    for (int eventId : {0, 1, 2, 3}) {
        const std::string resource = "LiveEventKeyChest_" + std::to_string(eventId);
        EXPECT_EQ(SWRVE::GetResourceAttributeArray<std::string>(resource, "TokenCurrencyChest", {}).size(), 10u) << resource;
        for (const char* kind : {"KeysA", "KeysB", "KeysC"})
            EXPECT_EQ(SWRVE::GetResourceAttributeArray<int>(resource, kind, {}).size(), 10u) << resource << " " << kind;
        for (const std::string& chest : SWRVE::GetResourceAttributeArray<std::string>(resource, "TokenCurrencyChest", {}))
            EXPECT_NE(ChestsConfig::Instance()->GetChest(chest), nullptr) << chest;
    }
}

TEST_F(KeyChestView, ARewardTextShowsItsChestGemsAndKeysAndKeepsEveryPiece) {
    ASSERT_NO_FATAL_FAILURE(services(""));
    RectTransform* root = RectTransform::create("Block");
    auto* block = root->gameObject()->addComponent<TournamentRewardHandler>();
    auto element = [&](const std::string& name) { return RectTransform::create(name, root); };
    RectTransform* chestElement = element("ChestElement");
    block->chestIcon = RectTransform::create("Icon", chestElement)->gameObject()->addComponent<Image>();
    RectTransform* gems = element("Gems");
    block->gemsValue = label("Value", gems);
    RectTransform* coins = element("Coins");
    block->coinsValue = label("Value", coins);
    RectTransform* trophies = element("Trophies");
    block->trophiesValue = label("Value", trophies);
    RectTransform* keys = element("Keys");
    block->keysValue = label("Value", keys);
    block->keyIcon = RectTransform::create("Icon", keys)->gameObject()->addComponent<Image>();
    block->SetKeyIndex(1);
    block->SetRewards("RARE_CHEST,50 GEMS,3 KEYS,SKILL_MINE,");
    EXPECT_TRUE(chestElement->gameObject()->activeSelf());
    EXPECT_TRUE(gems->gameObject()->activeSelf());
    EXPECT_EQ(block->gemsValue->text(), "50");
    EXPECT_TRUE(keys->gameObject()->activeSelf());
    EXPECT_EQ(block->keysValue->text(), "3");
    EXPECT_EQ(block->keysValue->color(), schedule->keysRewardConfig[1].textColor);
    EXPECT_FALSE(coins->gameObject()->activeSelf());
    EXPECT_FALSE(trophies->gameObject()->activeSelf());
    ASSERT_EQ(block->GetRewards().size(), 5u);
    EXPECT_EQ(block->GetRewards()[4].rewardType, RewardType::REWARD_NONE) << "the empty last piece";
    struct Case {
        int index, expected;
    } cases[] = {{5, 2}, {-1, 0}, {0, 0}, {2, 2}};
    for (const Case& c : cases) {
        block->SetKeyIndex(c.index);
        EXPECT_EQ(block->keyIndex(), c.expected) << c.index;
    }
}

} // namespace
} // namespace hm::game::test
