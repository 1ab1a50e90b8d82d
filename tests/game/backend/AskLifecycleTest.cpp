/*
 * Follows a request from creation to its end without waiting for the service. CreateAsk gives it
 * an id and registers it in PendingAsks; the static completion functions receive only that id,
 * look the request up, take it out of the list, store the result and notify OnFinished. Since the
 * entry is gone after the first answer, a repeated, unknown or mistyped answer ends in a logged
 * error. The tests also cover coroutines that wait on a request and the order in which subscribers
 * must be added.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "game/backend/EchoAsk.h"
#include "game/backend/GetPackagesAsk.h"
#include "game/backend/SetNameAsk.h"
#include "game/backend/SetStateAsk.h"
#include "game/backend/SocialSDK.h"
#include "tests/game/backend/BackendTestSupport.h"

namespace hm::test::backend {
namespace {

using game::Ask;
using game::SetNameAsk;

// A routine that waits on a request, as the game's frame-stepped routines do.
class AskWaiter : public Behaviour {
    HM_COMPONENT(AskWaiter)
public:
    bool done = false;
    // The pointer is taken by value so that the coroutine's own frame keeps the request alive
    // while it is suspended.
    Coroutine waitFor(std::shared_ptr<Ask> ask) {
        co_await ask;
        done = true;
    }
};

// These need no library: requests are created and answered through their completions directly,
// as the library would answer them.
class AskLifecycle : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        // Each test has a facade of its own, and the checks for "id: 1" rely on its numbering
        // starting again at one.
        facade = GameObject::create("SocialSDK")->addComponent<game::SocialSDK>();
    }
    game::SocialSDK* facade = nullptr;
};

TEST_F(AskLifecycle, IdsCountFromOneWhateverTheKindAndWhetherStarted) {
    auto a = facade->CreateAsk<game::SetNameAsk>();
    auto b = facade->CreateAsk<game::EchoAsk>();
    auto c = facade->CreateAsk<game::GetPackagesAsk>();
    EXPECT_EQ(a->AskID(), 1u);
    EXPECT_EQ(b->AskID(), 2u);
    EXPECT_EQ(c->AskID(), 3u);
    EXPECT_EQ(facade->Asks->PendingAsks.size(), 3u) << "registered before they start";
}

TEST_F(AskLifecycle, ASecondCompletionLogsNotFoundAndNotifiesNobody) {
    auto ask = facade->CreateAsk<SetNameAsk>();
    int told = 0;
    ask->OnFinished.add([&](Ask&) { ++told; });
    // The last argument is the success flag: 1 here, 0 for the failed answer below.
    SetNameAsk::Callback_OnSetNameComplete(ask->AskID(), "first", 1);
    EXPECT_TRUE(ask->IsFinished());
    EXPECT_TRUE(ask->Result_Succeded());
    EXPECT_EQ(ask->Result_Label(), "first");
    EXPECT_FALSE(log->containsError("Ask not found"));

    // Label and flag both differ from the first answer, so applying this one would turn the
    // success into a failure.
    SetNameAsk::Callback_OnSetNameComplete(ask->AskID(), "second", 0);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(ask->Result_Succeded()) << "the late answer changes nothing";
    EXPECT_TRUE(log->containsError("Callback_OnSetNameComplete: Ask not found with id: 1"));
}

TEST_F(AskLifecycle, AnAnswerForAnIdNeverIssuedIsOneErrorLine) {
    SetNameAsk::Callback_OnSetNameComplete(4242, "", 1);
    EXPECT_EQ(log->count(LogType::Error), 1u);
    EXPECT_TRUE(log->containsError("Callback_OnSetNameComplete: Ask not found with id: 4242"));
}

TEST_F(AskLifecycle, AnAnswerOfTheWrongKindFindsNothingAndDropsTheEntry) {
    auto echo = facade->CreateAsk<game::EchoAsk>();
    // The entry is removed even though its type does not match, so a wrong lookup uses up the id
    // for the right one too. The request itself lives on through the local pointer.
    EXPECT_EQ(facade->Asks->FindAndRemoveAskWithID<SetNameAsk>(echo->AskID()), nullptr);
    EXPECT_TRUE(facade->Asks->PendingAsks.empty());
    // The echo's own completion now finds nothing either.
    game::EchoAsk::Callback_OnEchoComplete(echo->AskID(), "", "x", 1);
    EXPECT_FALSE(echo->IsFinished());
    EXPECT_TRUE(log->containsError("Callback_OnEchoComplete: Ask not found with id: 1"));
}

TEST_F(AskLifecycle, AThrowingSubscriberIsLoggedAndTheRequestStaysFinished) {
    auto ask = facade->CreateAsk<SetNameAsk>();
    int later = 0;
    // The throwing handler has to be added first: subscribers run in the order they were added,
    // and the second one shows where the run stops.
    ask->OnFinished.add([](Ask&) { throw std::runtime_error("handler broke"); });
    ask->OnFinished.add([&](Ask&) { ++later; });
    auto* waiter = GameObject::create("Waiter")->addComponent<AskWaiter>();
    // The request is answered without ever being started, so the wait has to end on the finish
    // alone.
    waiter->startCoroutine(waiter->waitFor(ask));

    SetNameAsk::Callback_OnSetNameComplete(ask->AskID(), "", 1);
    EXPECT_TRUE(ask->IsFinished());
    EXPECT_EQ(later, 0) << "the subscribers after the one that threw are skipped";
    EXPECT_TRUE(log->containsError(
        "Serious error encountered while processing QUOR ask. Preventing exception from crashing the game."));
    EXPECT_TRUE(log->contains("handler broke", LogType::Exception));
    stepFrames(1);
    EXPECT_TRUE(waiter->done) << "a waiting routine ends on the next poll";
}

TEST_F(AskLifecycle, ASubscriberAddedAfterTheFinishIsNeverCalled) {
    auto ask = facade->CreateAsk<SetNameAsk>();
    SetNameAsk::Callback_OnSetNameComplete(ask->AskID(), "", 1);
    int told = 0;
    ask->OnFinished.add([&](Ask&) { ++told; });
    // A second answer gives the late subscriber another chance to be called, and it is still
    // passed over.
    SetNameAsk::Callback_OnSetNameComplete(ask->AskID(), "", 1);
    EXPECT_EQ(told, 0);
}

TEST_F(AskLifecycle, WaitingOnARequestThatWasNeverStartedSaysSoOnEveryPoll) {
    auto ask = facade->CreateAsk<SetNameAsk>();
    auto* waiter = GameObject::create("Waiter")->addComponent<AskWaiter>();
    waiter->startCoroutine(waiter->waitFor(ask));
    stepFrames(3);
    EXPECT_FALSE(waiter->done);
    // Three frames give at least three errors; the bound is not exact because starting the
    // coroutine may poll as well.
    EXPECT_GE(log->count(LogType::Error), 3u);
    EXPECT_TRUE(log->containsError("Waiting for ask before Execution has been started! It will probably never finish..."));
}

TEST_F(AskLifecycle, PackagesForNoAccountFinishAtOnceAsFailedWithoutACall) {
    auto ask = facade->CreateAsk<game::GetPackagesAsk>();
    ask->Label = "none";
    bool told = false;
    // This must be added before StartExecution, which finishes the request before it returns; a
    // later subscriber would never hear of it.
    ask->OnFinished.add([&](Ask& a) {
        told = true;
        // OnFinished hands over the base type, so the handler casts back to the kind it was added
        // to.
        EXPECT_FALSE(static_cast<game::GetPackagesAsk&>(a).Result_Succeded());
    });
    ask->StartExecution(); // would throw if it reached for a library entry point it cannot find
    EXPECT_TRUE(told);
    EXPECT_TRUE(ask->IsFinished());
    EXPECT_EQ(ask->Result_Packages(), nullptr);
    EXPECT_EQ(ask->Result_Label(), "none");
    EXPECT_TRUE(facade->Asks->PendingAsks.empty());
}

TEST_F(AskLifecycle, RunAskConfiguresStartsAndHandsTheTypedRequestToItsFinishedAction) {
    // Starting the request needs this entry point, so a library that was not built fails here with
    // a clear message.
    ASSERT_NO_THROW(game::internal::NativeLibrary::resolve("SetState")) << "the library must be built";
    std::string seen;
    // The first function runs before the start, which is the time to fill in the request's inputs;
    // the second runs on completion with the concrete type, so no cast is needed.
    auto ask = game::SocialSDK::RunAsk<game::SetStateAsk>([](game::SetStateAsk& a) { a.Label = "mine"; },
                                                         [&](game::SetStateAsk& a) { seen = a.Result_Label(); });
    ASSERT_TRUE(ask);
    EXPECT_TRUE(ask->StartedExecution());
    game::SetStateAsk::Callback_OnSetStateComplete(ask->AskID(), "mine", 1);
    EXPECT_EQ(seen, "mine");
}

} // namespace
} // namespace hm::test::backend
