/*
 * Configures and starts the back-end client, then translates its notifications into flags, texts
 * and hooks for the rest of the game. Initialize comes first: it stores the client and subscribes
 * the handlers, and both Connect overloads throw without a client. Each Connect fills a settings
 * record, passes it to Setup and then calls QuorStart. From there the handlers react to what the
 * client reports, sharing ServerErrorMessage, ErrorIsMaitananceMessage and SuspendErrorMessage.
 */
#include "game/backend/DefaultConnectionService.h"

#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/core/Resources.h"
#include "engine/text/Strings.h"
#include "game/backend/ConfigurableSDKSettings.h"
#include "game/backend/SCMessage.h"
#include "game/backend/SDKSettingsData.h"
#include "game/backend/SocialSDK.h"
#include "game/backend/SocialSDKLinks.h"
#include "game/core/Utils.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/services/CrashlyticsHelper.h"

namespace hm::game {
namespace {

struct Cipher {
    std::string key;
    std::string password;
};

Cipher cipherConfiguration() {
    auto* asset = Resources::load<ConfigurableSDKSettings>(ConfigurableSDKSettings::ResourcePath);
    if (!asset) {
        Debug::logError(std::string("The back-end cipher configuration (") + ConfigurableSDKSettings::ResourcePath +
                        ") is missing; connecting without it.");
        return {};
    }
    // Copies both texts out, so the result does not depend on the asset staying loaded.
    return {asset->BlowFishKey, asset->BlowFishPassword};
}

} // namespace

void DefaultConnectionService::Initialize(SocialSDK* sdk) {
    SDKInstance = sdk;
    // A null client is accepted: the subscriptions are skipped, the console commands are still
    // registered, and a later Connect throws.
    if (sdk) {
        sdk->OnCheckInFromAnotherDeviceError.add(this, &DefaultConnectionService::OnCheckInFromAnotherDevice);
        sdk->OnVersionTooOldError.add(this, &DefaultConnectionService::OnVersionTooOld);
        sdk->OnConnectionStateChanged.add(this, &DefaultConnectionService::OnConnectionStateChanged);
        sdk->OnMessageReceived.add(this, &DefaultConnectionService::OnMessageReceived);
        sdk->OnMaintananceModeError.add(this, &DefaultConnectionService::OnMaintanance);
        sdk->OnPlayerBannedError.add(this, &DefaultConnectionService::OnPlayerBanned);
    }
    // The registry outlives this service: the commands hold it weakly.
    std::weak_ptr<DefaultConnectionService> self = weak_from_this();
    // The weak pointer is empty unless a shared pointer owns this service, in which case the
    // command runs and does nothing.
    ConsoleCommandManager::RegisterConsoleCommand(
        "maquor",
        ConsoleCommandManager::NoArgHandler([self] {
            if (auto s = self.lock()) s->FakeQuorMaitanance();
        }),
        "Raises fake quor maitanance");
    ConsoleCommandManager::RegisterConsoleCommand(
        "erquor",
        ConsoleCommandManager::NoArgHandler([self] {
            if (auto s = self.lock()) s->FakeQuorError();
        }),
        "Raises fake quor maitanance");
}

SocialSDK* DefaultConnectionService::GetSDKInstance() const { return SDKInstance.get(); }

void DefaultConnectionService::Connect(int appId, const std::string& serverAddress, int serverPort) {
    SocialSDK* sdk = SDKInstance.get();
    if (!sdk) throw std::runtime_error("The back-end connection service has no client to connect");
    // Released when this scope ends, also when a step throws; the library keeps its own copy.
    SDKSettingsData settings = SDKSettingsData::Construct();
    settings.setUDID("");
    settings.setServerAddress(serverAddress);
    settings.setAppId(appId);
    settings.setGameVersion(Application::version());
    settings.setServerPort(serverPort);
    Cipher cipher = cipherConfiguration();
    settings.setBlowFishKey(cipher.key);
    settings.setBlowFishPassword(cipher.password);
    settings.setServerCAPath("ca.pem");
    // The network type is passed on only together with an id; a type alone is ignored.
    if (!DefaultNetworkIdToCheckin.empty()) {
        settings.setNetworkIdUsedForAutoCheckin(DefaultNetworkIdToCheckin);
        settings.setNetworkTypeUsedForAutoCheckin(static_cast<std::uint8_t>(DefaultNetworkTypeToCheckin));
    }
    sdk->Setup(settings);
    // Gives the record back before the client starts. The destructor then finds no handle and does
    // not release it a second time.
    settings.Dispose();
    sdk->QuorStart(true);
}

// Takes its values from the asset, including the game version, which the other overload reads from
// Application. DefaultNetworkIdToCheckin is not consulted here.
void DefaultConnectionService::Connect(const ConfigurableSDKSettings& asset) {
    SocialSDK* sdk = SDKInstance.get();
    if (!sdk) throw std::runtime_error("The back-end connection service has no client to connect");
    SDKSettingsData settings = SDKSettingsData::Construct();
    asset.FillSDKSettingsData(settings);
    sdk->Setup(settings);
    settings.Dispose();
    sdk->QuorStart(true);
}

Coroutine DefaultConnectionService::ReconnectWhenReady() {
    // At least one frame passes even when the device is already reachable.
    co_await nextFrame();
    while (!SocialSDKLinks::isReachable()) co_await nextFrame();
    // Looked up after the wait, because the client present at the start may have been replaced or
    // be gone by now. Being static, the routine does not need the service to stay alive either.
    if (SocialSDK* sdk = SocialSDK::Instance()) sdk->ManuallyReconnect();
}

void DefaultConnectionService::OnConnectionStateChanged(EConnectionState state) {
    // Once a takeover has set SuspendErrorMessage, this state no longer writes a server error. The
    // crash report key and log below are updated regardless.
    if (state == EConnectionState::WaitingForManualReconnect && !SuspendErrorMessage) {
        ServerErrorMessage = SocialSDKLinks::text("MAINTENANCE_SERVER");
        ErrorIsMaitananceMessage = false;
    }
    CrashlyticsHelper::SetKeyValue("QUOR_Connection_State", state);
    CrashlyticsHelper::Log("QUOR changed connection state to", state);
}

void DefaultConnectionService::OnMaintanance(const std::string& message, std::int64_t endTime, std::int64_t) {
    std::string text = message;
    // A non-zero end time means a planned maintenance: a message such as "Back at {0}" keeps its
    // words and gets the formatted time, and a blank one falls back to the planned text. With 0
    // the server's message is dropped for the general server text. Both branches switch
    // maintenance mode on.
    if (endTime != 0) {
        std::string end = SocialSDKLinks::formatDateTime(endTime);
        if (Strings::isNullOrWhiteSpace(text)) text = SocialSDKLinks::text("MAINTENANCE_PLANNED");
        // Only the one placeholder is filled: a server text with other braces is shown as it is
        // instead of failing to format.
        text = Strings::replace(text, "{0}", end);
        ErrorIsMaitananceMessage = true;
    } else {
        text = SocialSDKLinks::text("MAINTENANCE_SERVER");
        ErrorIsMaitananceMessage = false;
    }
    ServerErrorMessage = text;
    SocialSDKLinks::maintenanceMode(true);
}

void DefaultConnectionService::OnPlayerBanned(const std::string& reasonName, const std::string& reasonText,
                                              const std::string& reasonOther, int accountId) {
    // The flag and report are stored before the hook runs, so its receiver can read them. For
    // account 7 with reasons A, B and C the report reads "Player 7 Banned! (Reason: A B C) ".
    QuorPlayerIsBanned = true;
    QuorPlayerBannedReport = "Player " + std::to_string(accountId) + " Banned! (Reason: " + reasonName + " " +
                             reasonText + " " + reasonOther + ") ";
    PlayerBanned(reasonName, reasonText, reasonOther, accountId);
}

void DefaultConnectionService::OnVersionTooOld(const std::string&) { IncorrectGameVersion(); }

void DefaultConnectionService::OnCheckInFromAnotherDevice(int) {
    // Set before the hook, so a later wait for manual reconnect does not put a server error over
    // the takeover notice.
    SuspendErrorMessage = true;
    LoginFromAnotherDevice();
}

void DefaultConnectionService::OnMessageReceived(const std::shared_ptr<SCMessage>& message) {
    // Null, durable and unrelated messages end here; the body must match exactly, including case.
    if (!message || message->IsDurable() || message->Body() != "LoginFromAnotherDevice") return;
    // Only the service itself (sender 0) may check this device out; any player can send a message.
    if (message->AccountId() != 0) {
        Debug::logWarning("A takeover notice from player " + std::to_string(message->AccountId()) +
                          " was ignored: only the service may check this device out");
        return;
    }
    // Checks out the current client before the hook is raised. Without a client the takeover is
    // still announced.
    if (SocialSDK* sdk = SocialSDK::Instance()) sdk->CheckOut();
    SuspendErrorMessage = true;
    LoginFromAnotherDevice();
}

// The non-zero end time selects the planned branch; 100000 seconds is 27 hours and 46 minutes
// ahead.
void DefaultConnectionService::FakeQuorMaitanance() { OnMaintanance("", Utils::getSystemTimestamp() + 100000, 0); }

// An end time of 0 selects the open-ended branch, which leaves ErrorIsMaitananceMessage false.
void DefaultConnectionService::FakeQuorError() { OnMaintanance("", 0, 0); }

} // namespace hm::game
