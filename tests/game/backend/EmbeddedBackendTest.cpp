/*
 * Runs the client against the embedded service and checks the connection states, stored player
 * data, packages, shipped tournaments and the handling of the device secret. Tests that send
 * requests connect first, because a request needs a checked-in client; they then create it, start
 * it and let finish() step the engine until the answer is in. The closing two tests need no
 * connection and work directly on the stored secret and on the library's entry points.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/app/PlayerPrefs.h"
#include "game/backend/DeviceCredentials.h"
#include "game/backend/EchoAsk.h"
#include "game/backend/GetPackagesAsk.h"
#include "game/backend/ListTournamentsAsk.h"
#include "game/backend/ProfanityCheckAsk.h"
#include "game/backend/SendPackageStringAsk.h"
#include "game/backend/SetCustomDataAsStringAsk.h"
#include "game/backend/SetNameAsk.h"
#include "game/backend/internal/NativeLibrary.h"
#include "tests/game/backend/BackendTestSupport.h"

namespace hm::test::backend {
namespace {

using game::EConnectionState;
using game::ESocialEvent;

class EmbeddedBackend : public BackendFixture {
protected:
    // A client connected to the embedded service and checked in.
    void connect() {
        makeClient();
        connection->Connect(13, "embedded", 1);
        // A fatal assertion returns from this helper only; the calling test carries on with its
        // next line.
        ASSERT_TRUE(stepUntil([&] { return sdk->IsCheckedIn(); }, 5.0f)) << "never checked in";
    }

    // Steps for at most five seconds and hands the same request back with its concrete type. A
    // timeout is recorded as a failure but does not stop the test, so callers still check the
    // result themselves.
    template <class T>
    std::shared_ptr<T> finish(std::shared_ptr<T> ask) {
        EXPECT_TRUE(stepUntil([&] { return ask->IsFinished(); }, 5.0f)) << ask->askName() << " never finished";
        return ask;
    }
};

TEST_F(EmbeddedBackend, FirstStartRegistersThenChecksInThroughTheConnectionStates) {
    connect();
    // Connected is expected twice, before registering and again between registering and checking
    // in. The whole list is compared, so an extra, missing or reordered state fails.
    std::vector<EConnectionState> expected = {
        EConnectionState::Connecting,         EConnectionState::Connected,    EConnectionState::WaitingForRegister,
        EConnectionState::Registering,        EConnectionState::Connected,    EConnectionState::WaitingForCheckingIn,
        EConnectionState::CheckingIn,         EConnectionState::CheckedIn};
    EXPECT_EQ(states, expected);
    EXPECT_TRUE(sawEvent(ESocialEvent::RegisterComplete));
    EXPECT_TRUE(sawEvent(ESocialEvent::CheckInComplete));
    EXPECT_GT(sdk->AccountID(), 0);
    EXPECT_GT(sdk->DeviceID(), 0);
    EXPECT_TRUE(game::SocialSDK::IsTimeActual());
    // An empty code passes as well; only the upper limit of three characters is checked.
    EXPECT_EQ(sdk->CountryCode().size() <= 3, true);
}

TEST_F(EmbeddedBackend, NameAndCustomDataAreStoredAndReadBack) {
    connect();
    // RunAsk creates and starts the request in one call, so the name has to be set inside the
    // callable and no StartExecution follows.
    auto name = game::SocialSDK::RunAsk<game::SetNameAsk>([](game::SetNameAsk& a) { a.NewName = "Ann"; }, {});
    finish(name);
    EXPECT_TRUE(name->Result_Succeded());
    // The client's own copy of the name is read here, which shows that the completion updated it
    // without a second request.
    EXPECT_EQ(sdk->UserName(), "Ann");

    auto data = sdk->CreateAsk<game::SetCustomDataAsStringAsk>();
    data->setCustomData("{\"level\":3}");
    data->StartExecution();
    finish(data);
    EXPECT_TRUE(data->Result_Succeded());
    // The data goes through as plain text and must come back character for character, not merely
    // as equivalent JSON.
    EXPECT_EQ(sdk->GetCustomDataString(), "{\"level\":3}");
}

TEST_F(EmbeddedBackend, ARestartKeepsTheAccountOfThisInstall) {
    connect();
    int account = sdk->AccountID();
    auto name = game::SocialSDK::RunAsk<game::SetNameAsk>([](game::SetNameAsk& a) { a.NewName = "Bo"; }, {});
    finish(name);
    // Only the client goes away; the stored device secret stays, and with it the second client
    // finds the same account.
    destroyClient();
    connect();
    EXPECT_EQ(sdk->AccountID(), account);
    EXPECT_EQ(sdk->UserName(), "Bo");
    // The first connection did pass through Registering, so this relies on the recorded states
    // starting afresh with the second client.
    EXPECT_FALSE(sawState(EConnectionState::Registering)) << "a known device registers only once";
}

TEST_F(EmbeddedBackend, PackageTravelsUnchanged) {
    connect();
    // The package is 300003 characters long, so a length limit on the way would show. Its last
    // three are the characters that Base64 uses besides letters and digits, the ones an extra
    // encoding step would most likely alter.
    std::string profile(300000, 'A');
    profile += "+/=";
    auto send = sdk->CreateAsk<game::SendPackageStringAsk>();
    send->setPackageContents(profile);
    send->StartExecution();
    finish(send);
    ASSERT_TRUE(send->Result_Succeded());

    auto get = sdk->CreateAsk<game::GetPackagesAsk>();
    get->AccountIDs().push_back(sdk->AccountID());
    get->StartExecution();
    finish(get);
    ASSERT_TRUE(get->Result_Succeded());
    ASSERT_TRUE(get->Result_Packages());
    // One account id was asked for, so one element is due. The fatal check also guards the access
    // to index 0 below.
    ASSERT_EQ(get->Result_Packages()->Length(), 1);
    auto element = get->Result_Packages()->GetArrayElementCopy(0);
    // The client keeps the account id signed while the record holds it unsigned, hence the cast.
    EXPECT_EQ(element.AccountId(), static_cast<std::uint32_t>(sdk->AccountID()));
    EXPECT_EQ(element.Package(), profile);
}

TEST_F(EmbeddedBackend, EchoAndProfanityCheckAnswer) {
    connect();
    auto echo = sdk->CreateAsk<game::EchoAsk>();
    echo->Label = "L";
    echo->Message = "ping?";
    echo->StartExecution();
    finish(echo);
    EXPECT_TRUE(echo->Result_Status());
    EXPECT_EQ(echo->Result_Message(), "ping?");
    EXPECT_EQ(echo->Result_Label(), "L");

    auto check = sdk->CreateAsk<game::ProfanityCheckAsk>();
    check->StringToCheck = "what the shit";
    check->LanguageCode = "en";
    check->StartExecution();
    finish(check);
    EXPECT_TRUE(check->Result_Succeded());
    // A censored text is still a successful request: the verdict has a result of its own. The
    // masked word keeps its length, four letters becoming four asterisks.
    EXPECT_EQ(check->Result_ProfanityCheckResult(), game::EProfanityCheckResult::Censored);
    EXPECT_EQ(check->Result_CensoredString(), "what the ****");
}

TEST_F(EmbeddedBackend, TheDeviceSecretAndTheCipherAreNeverLoggedEvenWithEveryLogCategory) {
    // connect() is not used here because the client has to be made with every log category
    // switched on.
    makeClient(game::ESCLogLevel::All);
    connection->Connect(13, "embedded", 1);
    ASSERT_TRUE(stepUntil([&] { return sdk->IsCheckedIn(); }, 5.0f));
    // Read after the check-in, since a fresh install has no secret until connecting makes one.
    std::string secret = PlayerPrefs::getString(game::DeviceCredentials::kPrefsKey);
    EXPECT_TRUE(game::DeviceCredentials::isWellFormed(secret));
    EXPECT_EQ(game::DeviceCredentials::deviceSecret(), secret) << "made once, then kept";
    ASSERT_FALSE(libraryLog.empty());
    bool sawSentJson = false;
    for (const auto& line : libraryLog) {
        // Both marks must be in the same line. Without this flag the searches below would also
        // pass if the handshake had not been logged at all.
        sawSentJson |= line.find("[AsksSentJsons]") != std::string::npos && line.find("\"auth\"") != std::string::npos;
        EXPECT_EQ(line.find(secret), std::string::npos) << line;
        EXPECT_EQ(line.find(kCipherKey), std::string::npos) << line;
        EXPECT_EQ(line.find(kCipherPassword), std::string::npos) << line;
    }
    EXPECT_TRUE(sawSentJson) << "the handshake itself was logged, with its secrets masked";
    // The engine's log is a separate collection from the library's lines, so it is searched too.
    for (const auto& l : log->lines()) EXPECT_EQ(l.text.find(secret), std::string::npos) << l.text;
}

TEST_F(EmbeddedBackend, AFreshInstallHasTheLiveEventsTheGameShips) {
    connect();
    auto list = sdk->CreateAsk<game::ListTournamentsAsk>();
    list->StartExecution();
    finish(list);
    ASSERT_TRUE(list->Result_Succeded());
    std::map<int, std::string> modes;
    for (int i = 0; i < list->Result_Tournaments()->Length(); ++i) {
        game::SCTournamentData t = list->Result_Tournaments()->GetArrayElementCopy(i);
        // 86400 seconds is one day, so tournaments of other lengths are passed over. A missing
        // game mode becomes an empty text, which fails the comparison below instead of being
        // skipped.
        if (t.RoomTimeSpan() == 86400) modes[t.Id()] = t.GetConfigValue("gamemode").value_or("");
    }
    std::map<int, std::string> expected = {{1, "horde"}, {2, "killing_feast"}, {3, "challenge_rush"}};
    EXPECT_EQ(modes, expected) << "one daily tournament per live-event mode";
}

TEST_F(EmbeddedBackend, ADamagedStoredSecretIsReplacedWithAWarning) {
    // Stored before the first request for the secret, so the damaged value is what deviceSecret()
    // finds.
    PlayerPrefs::setString(game::DeviceCredentials::kPrefsKey, "not a secret");
    std::string made = game::DeviceCredentials::deviceSecret();
    EXPECT_TRUE(game::DeviceCredentials::isWellFormed(made));
    EXPECT_TRUE(log->contains("device secret is damaged", LogType::Warning));
}

TEST_F(EmbeddedBackend, AMissingEntryPointFailsThatCallWithAnError) {
    EXPECT_THROW(game::internal::NativeLibrary::resolve("NoSuchEntryPoint"), game::internal::NativeLibraryError);
    EXPECT_TRUE(log->containsError("has no entry point NoSuchEntryPoint"));
    // One failed lookup must not spoil the library for the entry points that do exist.
    EXPECT_NO_THROW(game::internal::NativeLibrary::resolve("Tick"));
    auto candidates = game::internal::NativeLibrary::candidates();
    ASSERT_FALSE(candidates.empty());
    // A bare file name without a directory leaves the search to the system's loader, so paths the
    // game knows have to be tried before it.
    EXPECT_EQ(candidates.back(), "libSocialSDKWrapper.so") << "the system's search comes last";
}

} // namespace
} // namespace hm::test::backend
