/*
 * Checks the records and completions of the request families by calling the static callbacks
 * directly with handles made by the library. A callback looks its request up by id in the facade's
 * AskManager, takes over the handles it was given and finishes the request; an id that is not
 * pending is logged and its handles are released. Comparing the library's count of allocated
 * records before and after shows whether a handle was left behind. Only the last test initializes
 * the facade and steps the engine.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "game/backend/AddFriendsAsk.h"
#include "game/backend/AddScoresAsk.h"
#include "game/backend/DeleteMessagesAsk.h"
#include "game/backend/GetConfigsAsk.h"
#include "game/backend/GetEventsAsk.h"
#include "game/backend/GetFriendsAsk.h"
#include "game/backend/GetMessagesAsk.h"
#include "game/backend/GetPlayerTournamentsAsk.h"
#include "game/backend/GetScoresAsk.h"
#include "game/backend/GetTournamentAsk.h"
#include "game/backend/JoinTournamentAsk.h"
#include "game/backend/ListFutureTournamentsAsk.h"
#include "game/backend/ListTournamentsAsk.h"
#include "game/backend/RedisCommandInvokeAsk.h"
#include "game/backend/RemoveFriendsAsk.h"
#include "game/backend/SCStringArray.h"
#include "game/backend/SendMessagesToMany.h"
#include "game/backend/SetScoresAsk.h"
#include "game/backend/SetSingleScoreAsk.h"
#include "game/backend/SocialSDK.h"
#include "game/backend/internal/NativeLibrary.h"
#include "tests/game/backend/BackendTestSupport.h"

namespace hm::test::backend {
namespace {

using namespace game;

// The records and completions of the request families, through the library but without a
// service: completions are called as the library would call them.
class FamilyRecords : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        facade = GameObject::create("SocialSDK")->addComponent<SocialSDK>();
        // The facade is not initialized here, so the manager in which the callbacks look up their
        // requests is put in by hand.
        facade->Asks = std::make_shared<AskManager>();
    }
    // Counts the records the library has allocated and not yet released. Tests compare it with an
    // earlier reading and not with zero, so records that are already alive do no harm.
    int alive() { return BaseData::GetAllocatedDataCount(); }
    // The same kind of array serves for every family, whatever its element type, because an answer
    // without a pending request is released and not read.
    static SCHandle newArray() { return QUOR_NATIVE(Native_CreateSCUMessageDataArray)(); }

    SocialSDK* facade = nullptr;
};

TEST_F(FamilyRecords, AnAnswerForARequestThatIsNotPendingIsLoggedUnderItsCallbackAndReleased) {
    // The logged name can differ from the method's: Callback_OnAddOrSetScoreComplete reports
    // itself as Callback_OnAddScoreComplete.
    struct Case {
        const char* logged;
        std::function<void(std::uint32_t)> answer; // hands over fresh library records, as the library does
    };
    // Fits the callbacks that take an id, a label, one handle and a status. The array is made anew
    // on each call, because the callback releases what it receives and a shared handle would be
    // released twice.
    auto handle = [](std::uint32_t id, auto callback) { callback(id, "", newArray(), 1); };
    std::vector<Case> cases = {
        {"Callback_OnGetMessagesComplete", [&](std::uint32_t id) { handle(id, &GetMessagesAsk::Callback_OnGetMessagesComplete); }},
        {"Callback_OnDeleteMessagesComplete", [](std::uint32_t id) { DeleteMessagesAsk::Callback_OnDeleteMessagesComplete(id, "", 1); }},
        {"Callback_OnSendMessageComplete", [](std::uint32_t id) { SendMessagesBaseAsk::Callback_OnSendMessageComplete(id, "", 1); }},
        {"Callback_OnAddFriendsComplete", [&](std::uint32_t id) { handle(id, &AddFriendsAsk::Callback_OnAddFriendsComplete); }},
        {"Callback_OnGetFriendsComplete", [&](std::uint32_t id) { handle(id, &GetFriendsAsk::Callback_OnGetFriendsComplete); }},
        {"Callback_OnRemoveFriendsComplete", [](std::uint32_t id) { RemoveFriendsAsk::Callback_OnRemoveFriendsComplete(id, "", 1); }},
        {"Callback_OnAddScoreComplete", [&](std::uint32_t id) { handle(id, &AddScoresAskBase::Callback_OnAddOrSetScoreComplete); }},
        {"Callback_OnGetScoresComplete",
         [](std::uint32_t id) {
             // This completion carries two handles, and both have to be released; freeing just one
             // would leave the count one too high.
             GetScoresAsk::Callback_OnGetScoresComplete(id, "", QUOR_NATIVE(Native_CreateTestStringArray)(), newArray(), 1);
         }},
        {"Callback_OnGetTournament", [&](std::uint32_t id) { handle(id, &GetTournamentAsk::Callback_OnGetTournament); }},
        {"Callback_OnJoinTournament", [&](std::uint32_t id) { handle(id, &JoinTournamentAsk::Callback_OnJoinTournament); }},
        {"Callback_OnListTournaments", [&](std::uint32_t id) { handle(id, &ListTournamentsAsk::Callback_OnListTournaments); }},
        {"Callback_OnGetPlayerTournaments",
         [&](std::uint32_t id) { handle(id, &GetPlayerTournamentsAsk::Callback_OnGetPlayerTournaments); }},
        {"Callback_OnListFutureTournaments",
         [&](std::uint32_t id) { handle(id, &ListFutureTournamentsAsk::Callback_OnListFutureTournaments); }},
        {"Callback_OnGetConfigsComplete", [&](std::uint32_t id) { handle(id, &GetConfigsAsk::Callback_OnGetConfigsComplete); }},
        {"Callback_OnGetEventsComplete", [&](std::uint32_t id) { handle(id, &GetEventsAsk::Callback_OnGetEventsComplete); }},
        {"Callback_OnRedisCommandInvokeComplete",
         [](std::uint32_t id) {
             RedisCommandInvokeAsk::Callback_OnRedisCommandInvokeComplete(id, "", QUOR_NATIVE(Native_CreateTestStringArray)(), 0, 1);
         }},
    };
    int before = alive();
    // No request has been created, so none of these ids is pending. Each row gets its own, from
    // 4001 for the first to 4016 for the last, so a line logged by one row cannot satisfy the
    // check of another.
    std::uint32_t id = 4000;
    for (const auto& c : cases) {
        c.answer(++id);
        EXPECT_TRUE(log->containsError(std::string(c.logged) + ": Ask not found with id: " + std::to_string(id))) << c.logged;
        // Checked after each row and not once at the end, so the first failure names the callback
        // that leaks.
        EXPECT_EQ(alive(), before) << c.logged << " left its records behind";
    }
}

TEST_F(FamilyRecords, ASecondAnswerDoesNotFinishTheRequestAgain) {
    // Creating the request already registers it as pending. It is deliberately not started, so the
    // answers below are the only ones it can get.
    auto ask = facade->CreateAsk<SetSingleScoreAsk>();
    int finished = 0;
    ask->OnFinished.add([&](Ask&) { ++finished; });
    AddScoresAskBase::Callback_OnAddOrSetScoreComplete(ask->AskID(), "L", QUOR_NATIVE(Native_CreateSCUAddScoreDataArray)(0), 1);
    EXPECT_TRUE(ask->IsFinished());
    EXPECT_TRUE(ask->Result_Succeded());
    EXPECT_EQ(ask->Result_Label(), "L");
    ASSERT_TRUE(ask->Result_Scores());
    // An array with no elements still has a record behind it and counts as valid; only a missing
    // handle is invalid.
    EXPECT_FALSE(ask->Result_Scores()->IsInvalid()) << "the shared completion serves every submission kind";
    // The first answer took the request off the pending list, so the same id is now unknown. The
    // handle is 0 this time, which leaves nothing to release.
    AddScoresAskBase::Callback_OnAddOrSetScoreComplete(ask->AskID(), "L", 0, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(log->containsError("Callback_OnAddScoreComplete: Ask not found with id: " + std::to_string(ask->AskID())));
}

TEST_F(FamilyRecords, TheKeyValueReplyIsCopiedAndItsArrayReleasedBeforeTheCompletionReturns) {
    int before = alive();
    // Built directly because its constructor takes the command, so unlike a request from CreateAsk
    // it has to be added to the manager before it can be answered.
    auto ask = std::make_shared<RedisCommandInvokeAsk>(1, "SMEMBERS", "LOCKIT_IDS", RedisCommandInvokeAsk::MakeArguments({}));
    facade->Asks->AddAsk(ask);
    RedisCommandInvokeAsk::Callback_OnRedisCommandInvokeComplete(ask->AskID(), "", QUOR_NATIVE(Native_CreateTestStringArray)(), 7, 1);
    // The array is gone already, so the texts read below must be the request's own copies.
    EXPECT_EQ(alive(), before);
    ASSERT_TRUE(ask->Result_Strings());
    EXPECT_EQ(*ask->Result_Strings(), (std::vector<std::string>{"alpha", "beta", "gamma"}));
    // The error code is handed through untouched and does not decide the status: here it is 7
    // while the request counts as successful.
    EXPECT_EQ(ask->Result_ErrorCode(), 7);
    EXPECT_TRUE(ask->Result_Status());

    auto failed = std::make_shared<RedisCommandInvokeAsk>(1, std::nullopt, std::nullopt, RedisCommandInvokeAsk::MakeArguments({}));
    EXPECT_EQ(failed->Command, "") << "none is the empty text";
    facade->Asks->AddAsk(failed);
    // A handle of 0 leaves the strings as none, which callers can tell apart from a reply with an
    // empty list.
    RedisCommandInvokeAsk::Callback_OnRedisCommandInvokeComplete(failed->AskID(), "", 0, -1, 0);
    EXPECT_TRUE(failed->IsFinished());
    EXPECT_EQ(failed->Result_Strings(), std::nullopt);
    EXPECT_EQ(failed->Result_ErrorCode(), -1);
}

TEST_F(FamilyRecords, RequestsWithoutTheirRequiredInputsAreRefusedBeforeAnyCall) {
    // Missing arguments are refused in the constructor, so such a request never gets as far as the
    // manager. A command without arguments passes an empty set from MakeArguments instead.
    EXPECT_THROW(RedisCommandInvokeAsk(1, "SADD", "k", nullptr), std::invalid_argument);
    auto scores = facade->CreateAsk<GetScoresAsk>();
    // The new request comes with a collection of its own, which is taken away here to reach the
    // check in StartExecution.
    scores->RequestCollection.reset();
    EXPECT_THROW(scores->StartExecution(), std::invalid_argument);
    // The refusal is an exception to the caller and not a completion, so nobody waiting for
    // OnFinished would hear of it.
    EXPECT_FALSE(scores->IsFinished());

    // A default-constructed record has no library record behind it. Reading or writing it throws
    // before a null handle can reach the library.
    SCTournamentData noTournament;
    EXPECT_THROW(noTournament.Name(), std::invalid_argument);
    EXPECT_THROW(noTournament.GetLeagueAtIndex(0), std::invalid_argument);
    SCAddScoreData noScore;
    EXPECT_THROW(noScore.setValue(3), std::invalid_argument);
    GetScoresAskDataCollection noCollection;
    EXPECT_THROW(noCollection.RequestPlayer(1, {1}), std::invalid_argument);
    SCBoardData noBoard;
    EXPECT_THROW(noBoard.GetPlayerDataCopy(), std::invalid_argument);
}

TEST_F(FamilyRecords, ScoreRecordsAndSubRequestsConvertAsTheLibraryHoldsThem) {
    // 4000000000 is above the largest signed 32-bit value, 2147483647; passing through a signed
    // type would turn it into -294967296.
    SCAddScoreData s = SCAddScoreData::Construct(7, 4000000000u);
    EXPECT_EQ(s.BoardKey(), 7u);
    EXPECT_EQ(s.Value(), 4000000000u) << "all of the unsigned range";
    // A new record starts with both positions at -1 and not at 0, so a position nobody has set yet
    // can be recognised.
    EXPECT_EQ(s.NewPosition(), -1);
    EXPECT_EQ(s.OldPosition(), -1);
    EXPECT_FALSE(s.IsOk());
    // This is 4294967297, one bit beyond 32; cut to 32 bits it would read back as 1.
    s.setTimeStamp(0x1'0000'0001ull);
    s.setUpdated(true);
    s.setNewPosition(-5);
    EXPECT_EQ(s.TimeStamp(), 0x1'0000'0001ull) << "times are 64-bit";
    EXPECT_TRUE(s.Updated());
    EXPECT_EQ(s.NewPosition(), -5);

    DataArray<SCAddScoreData> array = SCAddScoreData::ConstructArray(4);
    EXPECT_EQ(array.Length(), 0) << "the size only reserves room";
    ASSERT_TRUE(array.CopyElementToArray(s));
    // Changed after the copy was made, so the next line would see 1 if the array shared the
    // record.
    s.setValue(1);
    EXPECT_EQ(array.GetArrayElementCopy(0).Value(), 4000000000u) << "the array holds its own copy";

    GetScoresAskDataCollection c = GetScoresAskDataCollection::Construct();
    EXPECT_TRUE(c.RequestRange(1, "0", "20", {5}));
    EXPECT_TRUE(c.RequestPositions(2, {std::string("3"), std::string("9")}, {5, 6}));
    // An empty list is accepted here.
    EXPECT_TRUE(c.RequestFriends(3, {}));
    EXPECT_TRUE(c.RequestScoresRange(4, -10, 10, 5, {5}));
    EXPECT_FALSE(c.RequestRange(5, "ten", "20", {5})) << "a range is given in decimal numbers";
    // Limits given as text must not be negative, whereas RequestScoresRange above takes -10 as a
    // number. A refused sub-request returns false and does not throw.
    EXPECT_FALSE(c.RequestRange(5, "-1", "20", {5}));
    EXPECT_FALSE(c.RequestPositions(6, {std::nullopt}, {5})) << "a position of none is no position";
}

TEST_F(FamilyRecords, MessagesToSendAreAppendedAsGivenAndNoneTextsAreEmpty) {
    auto send = facade->CreateAsk<SendMessagesToMany>();
    ASSERT_TRUE(send->Messages());
    EXPECT_EQ(send->Messages()->Length(), 0) << "a new request has its own empty array";
    send->AddMesage("Internal", std::string("LoginFromAnotherDevice"), false);
    // None texts are stored as empty ones, so the message is still appended and the length becomes
    // 2.
    send->AddMesage(std::nullopt, std::nullopt, true);
    ASSERT_EQ(send->Messages()->Length(), 2);
    SCMessage first = send->Messages()->GetArrayElementCopy(0);
    EXPECT_EQ(first.Title(), "Internal");
    EXPECT_EQ(first.Body(), "LoginFromAnotherDevice");
    EXPECT_FALSE(first.IsDurable());
    SCMessage second = send->Messages()->GetArrayElementCopy(1);
    // Comparing with an optional that holds an empty text tells it apart from none, which is kept
    // for a message without a record.
    EXPECT_EQ(second.Title(), std::optional<std::string>(""));
    EXPECT_TRUE(second.IsDurable());
    second.setBody(std::nullopt);
    EXPECT_EQ(second.Body(), std::optional<std::string>(""));

    SCMessage none;
    // Unlike SCTournamentData, which throws without a record, a message answers a read with none.
    EXPECT_EQ(none.Body(), std::nullopt) << "no record, no text";
}

TEST_F(FamilyRecords, RequestsThatCannotReachTheServiceStillFinishAsFailed) {
    // Not set up: every request fails in the next tick, through its own completion.
    facade->Initialize(ESCLogLevel::None, false);
    // Three families with different completions are started together, so the wait below ends only
    // when each of them has been failed.
    auto add = facade->CreateAsk<AddScoresAsk>();
    add->StartExecution();
    // This static call creates and starts the request itself, so no StartExecution follows.
    auto kv = SocialSDK::RedisCommandInvoke(1, "SMEMBERS", "k", RedisCommandInvokeAsk::MakeArguments({}));
    auto list = facade->CreateAsk<ListTournamentsAsk>();
    list->StartExecution();
    ASSERT_TRUE(stepUntil([&] { return add->IsFinished() && kv->IsFinished() && list->IsFinished(); }, 1.0f));
    EXPECT_FALSE(add->Result_Succeded());
    ASSERT_TRUE(add->Scores) << "a request without scores sends no array and still completes";
    EXPECT_TRUE(add->Scores->IsInvalid());
    EXPECT_FALSE(kv->Result_Status());
    EXPECT_EQ(kv->Result_ErrorCode(), -1);
    EXPECT_FALSE(list->Result_Succeded());
    // The result object exists even after a failure, so callers have to ask IsInvalid() and cannot
    // go by the pointer alone.
    EXPECT_TRUE(list->Result_Tournaments()->IsInvalid());
}

} // namespace
} // namespace hm::test::backend
