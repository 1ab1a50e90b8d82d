#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/text/Json.h"
#include "platform/dialog/NativeDialog.h"
#include "platform/social/SocialNetworkSDK.h"
#include "tests/support/EngineFixture.h"

namespace hm::platform {
namespace {

class SocialStandIn : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SocialNetworkSDK::resetForTests();
        NativeDialog::setMode(NativeDialog::Mode::Recorded);
        NativeDialog::resetForTests();
    }
    void TearDown() override {
        SocialNetworkSDK::resetForTests();
        NativeDialog::resetForTests();
        // The dialog mode is shared by the whole process, so the automatic mode other tests expect
        // is put back here.
        NativeDialog::setMode(NativeDialog::Mode::Automatic);
        EngineFixture::TearDown();
    }
    void initialise() {
        bool done = false;
        SocialNetworkSDK::init([&] { done = true; }, nullptr);
        // The extra tenth of a second carries the clock past the delay even when the frame steps
        // do not land on it exactly.
        stepSeconds(SocialNetworkSDK::kInitDelay + 0.1f);
        ASSERT_TRUE(done);
    }
    std::optional<SocialNetworkSDK::LoginResult> logIn(int recordedAnswer) {
        // Queued before the login because the consent dialog takes its answer as it is shown.
        // Index 0 accepts; 1 or a dismissal refuses.
        NativeDialog::recordAnswer(recordedAnswer);
        std::optional<SocialNetworkSDK::LoginResult> result;
        SocialNetworkSDK::logInWithReadPermissions({"public_profile", "email", "user_friends"},
                                                   [&](const SocialNetworkSDK::LoginResult& r) { result = r; });
        // Login is expected to answer before it returns; an empty optional means the callback
        // never ran, which callers assert on first.
        return result;
    }
};

TEST_F(SocialStandIn, InitialisesOnceAfterAShortDelay) {
    int done = 0;
    SocialNetworkSDK::init([&] { ++done; }, nullptr);
    // Called while the first start-up is still under way. The shared counter ends at 1 and not 2,
    // so only one of the two callbacks runs.
    SocialNetworkSDK::init([&] { ++done; }, nullptr);
    stepFrames(2);
    EXPECT_EQ(done, 0) << "not at once";
    EXPECT_FALSE(SocialNetworkSDK::isInitialized());
    stepSeconds(SocialNetworkSDK::kInitDelay + 0.1f);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(SocialNetworkSDK::isInitialized());
}

TEST_F(SocialStandIn, AcceptedConsentLogsInAsTheIssuedAccountAndTheGraphAnswersItsId) {
    SocialNetworkSDK::setAccount("fb-42", "hmid1.token");
    initialise();
    auto result = logIn(0);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->cancelled);
    EXPECT_EQ(result->error, "");
    ASSERT_TRUE(result->accessToken);
    EXPECT_EQ(result->accessToken->userId, "fb-42");
    EXPECT_EQ(result->accessToken->tokenString, "hmid1.token");
    ASSERT_EQ(NativeDialog::shownDialogs().size(), 1u);
    // The consent text must name the permissions that were asked for.
    EXPECT_NE(NativeDialog::shownDialogs()[0].message.find("user_friends"), std::string::npos);
    EXPECT_TRUE(SocialNetworkSDK::isLoggedIn());

    std::optional<SocialNetworkSDK::GraphResult> graph;
    SocialNetworkSDK::graphGet("/me?fields=id", [&](const SocialNetworkSDK::GraphResult& r) { graph = r; });
    ASSERT_TRUE(graph);
    EXPECT_EQ(graph->error, "");
    auto json = Json::parse(graph->rawResult);
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["id"], "fb-42");

    SocialNetworkSDK::logOut();
    EXPECT_FALSE(SocialNetworkSDK::isLoggedIn());
    SocialNetworkSDK::graphGet("/me?fields=id", [&](const SocialNetworkSDK::GraphResult& r) { graph = r; });
    // The earlier request left an empty error in the same variable, so a non-empty one can only
    // come from the request made after logout.
    EXPECT_NE(graph->error, "");
}

TEST_F(SocialStandIn, ARefusedOrImpossibleLoginLeavesNobodyLoggedIn) {
    SocialNetworkSDK::setAccount("fb-42", "t");
    initialise();
    // Pressing the second button and closing the dialog count alike: both are reported as
    // cancelled.
    for (int answer : {1, NativeDialog::kDismissed}) {
        auto result = logIn(answer);
        ASSERT_TRUE(result);
        EXPECT_TRUE(result->cancelled);
        EXPECT_FALSE(SocialNetworkSDK::isLoggedIn());
    }
    SocialNetworkSDK::clearAccount();
    // Consent is accepted this time, so the failure stems from the missing account, and it arrives
    // as an error text.
    auto result = logIn(0);
    ASSERT_TRUE(result);
    EXPECT_NE(result->error, "") << "no account issued to this device";
    EXPECT_FALSE(SocialNetworkSDK::isLoggedIn());
}

TEST_F(SocialStandIn, ALoginBeforeInitialisationFails) {
    SocialNetworkSDK::setAccount("fb-42", "t");
    auto result = logIn(0);
    ASSERT_TRUE(result);
    EXPECT_NE(result->error, "");
    // Although an accepting answer is queued, no dialog appears: the initialization check comes
    // before consent is asked.
    EXPECT_TRUE(NativeDialog::shownDialogs().empty());
}

TEST_F(SocialStandIn, TheSessionSurvivesARestartAndARefreshFollowsTheIssuedAccount) {
    // The account is issued through its file so that the test can change it later under a live
    // session; the user id stays the same and only the token moves from first to second.
    Files::writeText(Application::persistentDataPath() + SocialNetworkSDK::kAccountFile,
                     R"({"userId":"fb-7","accessToken":"first"})");
    initialise();
    ASSERT_TRUE(logIn(0));
    // A reset without a logout drops the state in memory, so the login seen after the next
    // start-up must have been read back from storage.
    SocialNetworkSDK::resetForTests();
    initialise();
    ASSERT_TRUE(SocialNetworkSDK::isLoggedIn());
    EXPECT_EQ(SocialNetworkSDK::currentAccessToken()->tokenString, "first");

    Files::writeText(Application::persistentDataPath() + SocialNetworkSDK::kAccountFile,
                     R"({"userId":"fb-7","accessToken":"second"})");
    std::optional<bool> ok;
    SocialNetworkSDK::refreshCurrentAccessToken([&](bool b) { ok = b; });
    EXPECT_EQ(ok, std::optional<bool>(true));
    EXPECT_EQ(SocialNetworkSDK::currentAccessToken()->tokenString, "second");

    Files::writeText(Application::persistentDataPath() + SocialNetworkSDK::kAccountFile, "not json");
    SocialNetworkSDK::refreshCurrentAccessToken([&](bool b) { ok = b; });
    // The variable still held true from the previous refresh, so false proves that this callback
    // ran.
    EXPECT_EQ(ok, std::optional<bool>(false)) << "an unreadable account ends the session";
    EXPECT_TRUE(log->containsError("account file is unreadable"));
}

} // namespace
} // namespace hm::platform
