/*
 * Checks who owns the native records behind the backend data wrappers, and which values those
 * records start with and give back. The ownership tests read the count of live records before an
 * action and compare it afterwards, so they measure differences and do not depend on what was
 * allocated earlier. Some keep a raw handle as a plain number and pass it to the native release
 * function later, where a result of 0 shows that the record has already gone. The settings tests
 * follow values from the application and a settings asset into a freshly constructed record.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/SystemInfo.h"
#include "game/backend/AddNetworkAsk.h"
#include "game/backend/BaseData.h"
#include "game/backend/ConfigurableSDKSettings.h"
#include "game/backend/DataArray.h"
#include "game/backend/SCNetworkData.h"
#include "game/backend/SCPackageData.h"
#include "game/backend/SCPlayerData.h"
#include "game/backend/SCStringArray.h"
#include "game/backend/SDKSettingsData.h"
#include "game/backend/SocialSDK.h"
#include "game/backend/internal/NativeLibrary.h"
#include "tests/game/backend/BackendTestSupport.h"

namespace hm::test::backend {
namespace {

using game::BaseData;
using game::SCNetworkData;
using game::SCPlayerData;

class RecordHandles : public BackendFixture {
protected:
    int alive() { return BaseData::GetAllocatedDataCount(); }
};

// Releasing nothing counts as success, and stays so on a second call, so code that cleans up need
// not test the wrapper first.
TEST_F(RecordHandles, AnEmptyWrapperReleasesAsSuccessWithoutAHandle) {
    SCPlayerData empty;
    EXPECT_TRUE(empty.IsInvalid());
    EXPECT_TRUE(empty.ReleaseHandle());
    EXPECT_TRUE(empty.ReleaseHandle());
}

TEST_F(RecordHandles, ARecordIsReleasedExactlyOnceWhateverEndsItsWrapper) {
    int before = alive();
    SCHandle handle = 0;
    {
        SCPlayerData player = SCPlayerData::Construct();
        // The raw number outlives the wrapper's ownership, which lets the last check of this block
        // ask the library about a record no wrapper holds any more.
        handle = player.DangerousGetHandle();
        EXPECT_EQ(alive(), before + 1);
        SCPlayerData moved = std::move(player); // ownership moves, the record does not
        // Reading the moved-from wrapper is deliberate: it must have given up its handle, or two
        // destructors would release one record.
        EXPECT_TRUE(player.IsInvalid());
        EXPECT_EQ(alive(), before + 1);
        EXPECT_TRUE(moved.ReleaseHandle());
        EXPECT_TRUE(moved.IsInvalid());
        EXPECT_EQ(alive(), before);
    } // the destructors find nothing left to release
    EXPECT_EQ(alive(), before);
    EXPECT_EQ(QUOR_NATIVE(Native_ReleaseHandle)(handle), 0) << "the library no longer knows the handle";

    {
        SCPlayerData dropped = SCPlayerData::Construct();
        EXPECT_EQ(alive(), before + 1);
    }
    EXPECT_EQ(alive(), before) << "a dropped wrapper releases at the end of its life";
}

TEST_F(RecordHandles, SetHandleReleasesTheRecordHeldFirst) {
    SCPlayerData player = SCPlayerData::Construct();
    SCHandle first = player.DangerousGetHandle();
    int withOne = alive();
    // The wrapper becomes the owner of the handle passed in. With one record alive before the
    // call, the native create makes two and SetHandle brings the count back to one.
    player.SetHandle(QUOR_NATIVE(Native_CreateSCUPlayerkData)());
    EXPECT_EQ(alive(), withOne) << "one record given back, one taken";
    EXPECT_NE(player.DangerousGetHandle(), first);
    EXPECT_EQ(QUOR_NATIVE(Native_ReleaseHandle)(first), 0) << "the first record is gone already";
}

TEST_F(RecordHandles, TwoCopiesOfAnElementAreTwoRecords) {
    // The 2 is room, not length: after a single CopyElementToArray the array reports a length of
    // 1.
    auto array = SCNetworkData::ConstructArray(2);
    SCNetworkData network = SCNetworkData::Construct();
    network.setNetworkType(game::ENetworkType::Facebook);
    network.setNetworkId("fb-7");
    ASSERT_TRUE(array.CopyElementToArray(network));
    // Editing the source after the copy shows that the array does not share its record; the reads
    // below still find "fb-7".
    network.setNetworkId("changed after the copy");
    ASSERT_EQ(array.Length(), 1);

    SCNetworkData a = array.GetArrayElementCopy(0);
    SCNetworkData b = array.GetArrayElementCopy(0);
    EXPECT_NE(a.DangerousGetHandle(), b.DangerousGetHandle());
    a.setNetworkId("only a");
    // Disposing of one copy before reading the other would expose a shared record, since b would
    // then read from a released handle.
    a.Dispose();
    EXPECT_EQ(b.NetworkId(), "fb-7");
    EXPECT_EQ(b.NetworkType(), game::ENetworkType::Facebook);
    EXPECT_EQ(array.GetArrayElementCopy(0).NetworkId(), "fb-7") << "the array keeps its own copy";
}

TEST_F(RecordHandles, TextFieldsSetToNothingReadBackEmpty) {
    SCPlayerData player = SCPlayerData::Construct();
    player.setPlayerName("Ann");
    // The name is filled first so that the empty text has something to replace; an ignored setter
    // would still read back "Ann".
    player.setPlayerName("");
    player.setState("");
    player.setCustomData("");
    EXPECT_EQ(player.PlayerName(), "");
    EXPECT_EQ(player.State(), "");
    EXPECT_EQ(player.CustomData(), "");
    EXPECT_EQ(QUOR_NATIVE(Native_SCPlayerData_GetPlayerName)(0), nullptr) << "no record, no text";
}

TEST_F(RecordHandles, StringArraysOfNothingAreNoneNotEmpty) {
    // A wrapper without a record yields an empty optional, which callers must tell apart from a
    // list of length zero.
    EXPECT_FALSE(game::SCStringArray().GetStrings().has_value());
    auto test = game::SCStringArray::GetTestStringArray().GetStrings();
    ASSERT_TRUE(test.has_value());
    EXPECT_EQ(test->size(), 3u);
}

TEST_F(RecordHandles, AConflictAnswerForNoPendingRequestStillReleasesItsRecord) {
    GameObject::create("SocialSDK")->addComponent<game::SocialSDK>();
    int before = alive();
    SCHandle player = QUOR_NATIVE(Native_CreateSCUPlayerkData)();
    EXPECT_EQ(alive(), before + 1);
    // No request was started under id 99, so the lookup fails and the error is logged. The
    // callback owns the player handle it is given even on this path, which is why the count
    // returns to its earlier value.
    game::AddNetworkAsk::Callback_OnAddNetworkFailedConflict(99, "", player, 0);
    EXPECT_TRUE(log->containsError("Callback_OnAddNetworkFailedConflict: Ask not found with id: 99"));
    EXPECT_EQ(alive(), before);
}

TEST_F(RecordHandles, FreshSettingsCarryWhatConstructSetsAndTheLibraryDefaults) {
    // The version has to be set before Construct, which copies the application's version into the
    // new record.
    Application::setVersion("2.3.4");
    game::SDKSettingsData s = game::SDKSettingsData::Construct();
    EXPECT_EQ(s.ServerCAPath(), "ca.pem");
    EXPECT_EQ(s.GameVersion(), "2.3.4");
    EXPECT_EQ(s.UDID(), SystemInfo::deviceUniqueIdentifier());
    EXPECT_EQ(s.ServerAddress(), "");
    EXPECT_EQ(s.ServerPort(), 0);
    EXPECT_EQ(s.AppId(), 0);
    EXPECT_TRUE(s.ServerHeartBeatEnabled());
    EXPECT_FLOAT_EQ(s.ServerHeartBeatPeriod(), 5.0f);
    EXPECT_EQ(s.ServerMaxMissedHeartBeats(), 3);
    EXPECT_FLOAT_EQ(s.ConnectionTimeout(), 10.0f);
    EXPECT_TRUE(s.SilentReconnectEnabled());
    EXPECT_EQ(s.QuickReconnectionsAmount(), 3);
    EXPECT_EQ(s.NetworkTypeUsedForAutoCheckin(), 0);
    EXPECT_EQ(s.NetworkIdUsedForAutoCheckin(), "");
    EXPECT_EQ(s.BlowFishKey(), "");
    EXPECT_FLOAT_EQ(s.RequestTimeout(), 15.0f);
    EXPECT_NE(s.StoragePath().find("backend.sqlite"), std::string::npos);

    s.setServerAddress("");
    EXPECT_EQ(s.ServerAddress(), "");
}

TEST_F(RecordHandles, TheSettingsAssetFillsEveryPropertyItHas) {
    game::ConfigurableSDKSettings asset;
    // The values differ from the defaults checked in the previous test, for example 7 missed
    // heartbeats instead of 3 and false where the default is true, so a property that is not
    // copied shows up.
    asset.GameVersion = "9.8.7";
    asset.AppId = 31;
    asset.ServerAddress = "127.0.0.1";
    asset.ServerPort = 4567;
    asset.ServerHeartBeatEnabled = false;
    asset.ServerHeartBeatPeriod = 2.5f;
    asset.ServerMaxMissedHeartBeats = 7;
    asset.ServerMaxUnsentHeartBeats = 8;
    asset.ConnectionTimeout = 3.5f;
    asset.SilentReconnectEnabled = false;
    asset.QuickReconnectionsPeriod = 0.75f;
    asset.QuickReconnectionsAmount = 9;
    asset.UseGlobalTimeLockOnFail = true;
    asset.DefaultGlobalTimeLock = 12.5f;
    asset.BlowFishKey = "KEYKEYKEYKEYKEY1";
    asset.BlowFishPassword = "PWDPWDPWDPWDPWD1";
    asset.DebugMode = true;
    game::SDKSettingsData s = game::SDKSettingsData::Construct();
    // Filling happens after Construct and wins over it: the version taken from the application is
    // replaced by the asset's "9.8.7".
    asset.FillSDKSettingsData(s);
    EXPECT_EQ(s.GameVersion(), "9.8.7");
    EXPECT_EQ(s.AppId(), 31);
    EXPECT_EQ(s.ServerAddress(), "127.0.0.1");
    EXPECT_EQ(s.ServerPort(), 4567);
    EXPECT_FALSE(s.ServerHeartBeatEnabled());
    EXPECT_FLOAT_EQ(s.ServerHeartBeatPeriod(), 2.5f);
    EXPECT_EQ(s.ServerMaxMissedHeartBeats(), 7);
    EXPECT_EQ(s.ServerMaxUnsentHeartBeats(), 8);
    EXPECT_FLOAT_EQ(s.ConnectionTimeout(), 3.5f);
    EXPECT_FALSE(s.SilentReconnectEnabled());
    EXPECT_FLOAT_EQ(s.QuickReconnectionsPeriod(), 0.75f);
    EXPECT_EQ(s.QuickReconnectionsAmount(), 9);
    EXPECT_TRUE(s.UseGlobalTimeLockOnFail());
    EXPECT_FLOAT_EQ(s.DefaultGlobalTimeLock(), 12.5f);
    EXPECT_EQ(s.BlowFishKey(), "KEYKEYKEYKEYKEY1");
    EXPECT_EQ(s.BlowFishPassword(), "PWDPWDPWDPWDPWD1");
    EXPECT_TRUE(s.DebugMode());
}

} // namespace
} // namespace hm::test::backend
