/*
 * Runs the game's side of the back-end connection. Waking leads to a delayed start that waits for
 * remote configuration, then creates the client, subscribes to its events and connects. Reaching
 * the Connected state opens the gate that profile upload, download and renaming check. Requests
 * follow one pattern: create an ask, subscribe to OnFinished, start it, and read the results in
 * the handler. Inbox messages are read, deleted from the server and only then acted on, except
 * tournament results, which are stored at once.
 */
#include "game/backend/QUORManager.h"

#include <ctime>
#include <exception>

#include "engine/app/Debug.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/Engine.h"
#include "engine/text/Json.h"
#include "game/backend/DataArray.h"
#include "game/backend/DefaultConnectionService.h"
#include "game/backend/DefaultLoginService.h"
#include "game/backend/DeleteMessagesAsk.h"
#include "game/backend/GetMessagesAsk.h"
#include "game/backend/GetPackagesAsk.h"
#include "game/backend/QUORInboxCommands.h"
#include "game/backend/SCMessage.h"
#include "game/backend/SCNetworkData.h"
#include "game/backend/SCPackageData.h"
#include "game/backend/SendPackageStringAsk.h"
#include "game/backend/SetNameAsk.h"
#include "game/backend/SocialSDK.h"
#include "game/backend/SocialSDKLinks.h"
#include "game/core/GameData.h"
#include "engine/ui/Image.h" // TransitionManager keeps a Ref<Image>
#include "game/core/PersistentInstance.h"
#include "game/core/TransitionManager.h"
#include "game/core/Utils.h"
#include "game/liveevents/LiveEventsController.h"
#include "game/services/CrashlyticsHelper.h"
#include "game/services/FBManager.h"
#include "game/services/SWRVE.h"

namespace hm::game {

namespace {
// Filled by awake and emptied by onDestroy, so Instance() can return null and callers test it.
Ref<QUORManager> g_instance;
}

QUORManager* QUORManager::Instance() { return g_instance.get(); }

std::string QUORManager::GetRuntimeCountryCode() {
    SocialSDK* sdk = SocialSDK::Instance();
    return sdk ? sdk->CountryCode() : std::string();
}

// True from Connected onwards, including the later CheckedIn state; without a client it is false.
bool QUORManager::IsRuntimeCountryCodeAvailable() {
    SocialSDK* sdk = SocialSDK::Instance();
    if (!sdk) return false;
    EConnectionState state = sdk->ConnectionState();
    return state == EConnectionState::Connected || state == EConnectionState::CheckedIn;
}

// A hook set in isSocialLoggedIn replaces the question to FBManager.
bool QUORManager::socialLoggedIn() { return isSocialLoggedIn ? isSocialLoggedIn() : FBManager::IsLoggedIn(); }

void QUORManager::resetProcessStateForTests() {
    IsInitialized = false;
    // The minimum time point stands for "never sent"; SyncProfile tests for exactly this value.
    lastProfileSentDateTime = std::chrono::system_clock::time_point::min();
    deviceNow = [] { return std::chrono::system_clock::now(); };
    isSocialLoggedIn = nullptr;
    showInboxPopup = nullptr;
}

// An instance that fails to claim the slot stops here, so it registers no handlers of its own.
void QUORManager::awake() {
    if (!claimPersistentInstance(g_instance, this)) return;
    // The connection service reports maintenance through this link.
    SocialSDKLinks::setMaintenanceMode = [](bool on) {
        if (QUORManager* manager = Instance()) manager->IsQuorInMaintenanceMode = on;
    };
    // Subscribing comes before the check of the raised flag. If both routes fire, _startRequested
    // lets only the first one through.
    _initHandlerId = FBManager::OnFBSDKInitialized.add([this] { onSocialSDKInitialized(); });
    // The social network may have finished its start-up before this manager woke.
    if (FBManager::fbSDKInitializedEventRaised) onSocialSDKInitialized();
}

void QUORManager::onSocialSDKInitialized() {
    if (_startRequested) return;
    _startRequested = true;
    _start = startCoroutine(deferredStart());
}

// Goes through the conditions in order: resources downloaded, switch on, address and port present.
// Nothing is created until all of them hold.
Coroutine QUORManager::deferredStart() {
    while (!Utils::isSwrveInitializedAndDownloadedResources()) co_await waitForSecondsRealtime(kStartPollSeconds);
    // The default is false, so a missing attribute keeps the back end off.
    const bool enabled = SWRVE::GetResourceAttribute<bool>("QUOR", "ProfileSyncEnabled", false);
    if (!enabled) {
        IsProfileSyncFeaturesEnabled = false;
        HM_LOG("QUORManager: the back end is switched off by remote configuration");
        co_return;
    }
    const std::string address = SWRVE::GetResourceAttribute<std::string>("QUOR", "ServerAddress", std::string());
    const int port = SWRVE::GetResourceAttribute<int>("QUOR", "ServerPort", 0);
    // Leaving here does not set IsProfileSyncFeaturesEnabled. While that is unset, readers using
    // value_or(false) treat it as off.
    if (address.empty() || port <= 0) {
        Debug::logWarning("QUORManager: the back end is switched on but has no server address or port; "
                          "it stays off");
        co_return;
    }
    QUORSeverAddress = address;
    Port = port;
    // A failure is logged and leaves IsInitialized false, which is one of the things
    // reconnectRoutine checks before it starts over.
    try {
        InitializeSDK();
    } catch (const std::exception& e) {
        Debug::logError(std::string("QUORManager: the back-end client could not be started: ") + e.what());
    }
}

void QUORManager::InitializeSDK() {
    // Once a start has succeeded, a further call does nothing, so handlers are not added again.
    if (IsInitialized) return;
    SocialSDK* sdk = SocialSDK::Instance();
    if (!sdk) {
        GameObject* go = GameObject::create("SocialSDK", transform());
        sdk = go->addComponent<SocialSDK>();
    }
    // Handlers are attached before Initialize and Connect so that events and log lines raised
    // during those calls are received too.
    sdk->OnSocialEvent.add(this, &QUORManager::InstanceOnOnSocialEvent);
    sdk->OnConnectionStateChanged.add(this, &QUORManager::SocialSDKOnConnectionStateChanged);
    sdk->OnLog.add([](const std::string& line) { QUORLogger::Log(line); });
    if (!sdk->IsInitialized()) sdk->Initialize(ESCLogLevel::None, true);
    // A service that is already set is kept, so another implementation can be put in place before
    // the start.
    if (!ConnectionService) ConnectionService = sdk->AttachService<DefaultConnectionService>();
    if (!LoginService) LoginService = sdk->AttachService<DefaultLoginService>();
    // The identity for check-in is filled in before Connect, so that it is ready when the
    // connection begins.
    if (socialLoggedIn()) {
        ConnectionService->DefaultNetworkTypeToCheckin = ENetworkType::Facebook;
        GameData* data = GameData::Instance();
        ConnectionService->DefaultNetworkIdToCheckin = data ? data->GetPlayerFaceBookID() : std::string();
    }
    ConnectionService->Connect(CorvaleAppID, QUORSeverAddress, Port);
    // Set only after Connect has returned; an exception in any earlier step leaves it false.
    IsInitialized = true;
    CrashlyticsHelper::SetKeyValue("QUOR_Initialized", std::string("True"));
    CrashlyticsHelper::Log("QUOR Initialized");
}

// Reacts to Connected alone. This is where profile features become enabled after a start, and
// maintenance mode is cleared with them.
void QUORManager::SocialSDKOnConnectionStateChanged(EConnectionState state) {
    if (state != EConnectionState::Connected) return;
    IsQuorInMaintenanceMode = false;
    IsProfileSyncFeaturesEnabled = true;
    UpdateDebugInfo();
}

namespace {
std::deque<std::string>& pendingLogLines() {
    // A function-local static is built on first use, so a line can be logged at any point during
    // start-up.
    static std::deque<std::string> lines;
    return lines;
}
} // namespace

// Lines wait here even when no debug info is registered; beyond kMaxPending the oldest are
// dropped.
void QUORLogger::Log(const std::string& line) {
    auto& pending = pendingLogLines();
    pending.push_back(line);
    while (pending.size() > kMaxPending) pending.pop_front();
}

// Empties the waiting queue into info and then trims from the front. With a maximum of 3, two
// lines held and two waiting make four, so the oldest one goes.
void QUORLogger::MoveInto(QUORDebugInfo& info) {
    auto& pending = pendingLogLines();
    for (std::string& line : pending) info.QUORLog.push_back(std::move(line));
    pending.clear();
    // Zero or a negative maximum gives a cap of 0, which clears the log; the test also keeps a
    // negative number from turning into a huge unsigned one.
    const std::size_t cap = info.MaxLogMessageCount > 0 ? static_cast<std::size_t>(info.MaxLogMessageCount) : 0;
    while (info.QUORLog.size() > cap) info.QUORLog.pop_front();
}

void QUORLogger::clearForTests() { pendingLogLines().clear(); }

void QUORManager::RegisterDebugInfo(std::shared_ptr<QUORDebugInfo> info) {
    // The pointer is shared with whoever registered it; filling it at once means it shows values
    // before the next event.
    debugInfo = std::move(info);
    UpdateDebugInfo();
}

void QUORManager::UnregisterDebugInfo() { debugInfo.reset(); }

// Without a client the account is 0, the device id is empty and the state reads "None"; the
// configured address and port are still shown.
void QUORManager::UpdateDebugInfo() {
    if (!debugInfo) return;
    SocialSDK* sdk = SocialSDK::Instance();
    debugInfo->AccountID = sdk ? sdk->AccountID() : 0;
    debugInfo->DeviceID = sdk ? std::to_string(sdk->DeviceID()) : std::string();
    debugInfo->ServerTime = Utils::dateTimeText(GetCurrentServerTimestamp());
    debugInfo->EnvironmentType = QUOREnvironmentType;
    debugInfo->QUORConnectionState =
        sdk ? std::string(enumToName(sdk->ConnectionState()).value_or("Unknown")) : std::string("None");
    debugInfo->ServerAddress = QUORSeverAddress;
    debugInfo->ServerPort = std::to_string(Port);
    debugInfo->UDID = SystemInfo::deviceUniqueIdentifier();
    QUORLogger::MoveInto(*debugInfo);
}

// Debug info is updated for each event, but only a completed check-in goes on to the name and the
// tournaments.
void QUORManager::InstanceOnOnSocialEvent(ESocialEvent socialEvent) {
    if (debugInfo) {
        debugInfo->LastQUORSocialEvent = std::string(enumToName(socialEvent).value_or("Unknown"));
        UpdateDebugInfo();
    }
    if (socialEvent != ESocialEvent::CheckInComplete) return;
    SocialSDK* sdk = SocialSDK::Instance();
    GameData* data = GameData::Instance();
    if (sdk && data) {
        const std::string backEndName = sdk->UserName();
        const std::string profileName = data->getPlayerName();
        // With backEndName empty, the second test means that the profile has a name. A name
        // already held by the back end is not overwritten here.
        if (backEndName.empty() && profileName != backEndName) {
            SocialSDK::RunAsk<SetNameAsk>([&profileName](SetNameAsk& ask) { ask.NewName = profileName; },
                                          [](SetNameAsk&) {});
        }
    }
    if (LiveEventsController* live = LiveEventsController::Instance()) live->RequestTournaments(0);
}

void QUORManager::onDestroy() {
    // An instance that never held the slot must not clear the links and handlers of the one that
    // does.
    if (g_instance.get() != this) return;
    g_instance = nullptr;
    SocialSDKLinks::setMaintenanceMode = nullptr;
    FBManager::OnFBSDKInitialized.removeById(_initHandlerId);
    // The client is looked up again, as it may already be gone; its handlers point at this object
    // and have to be removed while it still exists.
    if (SocialSDK* sdk = SocialSDK::Instance()) {
        sdk->OnSocialEvent.remove(this, &QUORManager::InstanceOnOnSocialEvent);
        sdk->OnConnectionStateChanged.remove(this, &QUORManager::SocialSDKOnConnectionStateChanged);
    }
    // The manager lives as long as the process; a new one starts from nothing.
    IsInitialized = false;
}

bool QUORManager::IsCurrentServerTimeActual() const {
    if (!SocialSDK::Instance()) return false;
    // An unreadable server time counts as not actual instead of passing the exception on.
    try {
        return SocialSDK::IsTimeActual();
    } catch (const std::exception& e) {
        Debug::logError(std::string("QUORManager: the server time cannot be read: ") + e.what());
        return false;
    }
}

void QUORManager::StartReconnect() {
    // One reconnect at a time: a second request while one waits would restart the client twice.
    if (_reconnect.isRunning()) return;
    _reconnect = startCoroutine(reconnectRoutine());
}

Coroutine QUORManager::reconnectRoutine() {
    // The wait is a random 0.5 to 1.5 seconds. The coroutine counts as running throughout, so
    // further requests in that time are ignored.
    co_await waitForSecondsRealtime(_random.range(0.5f, 1.5f));
    // Looked up after the wait, because the client may have come or gone meanwhile.
    SocialSDK* sdk = SocialSDK::Instance();
    if (!sdk) {
        // The start-up gave up (no address or port yet, or a client that could not be made): a
        // retry is the player's way to try it again, with remote configuration as it is now.
        if (!IsInitialized && _startRequested && !_start.isRunning()) {
            HM_LOG("QUORManager: the back end never started; starting it again");
            // _startRequested stays true, so a late social start-up event cannot launch a second
            // start beside this one.
            _start = startCoroutine(deferredStart());
        } else {
            Debug::logWarning("QUORManager: there is no back-end client to reconnect");
        }
        co_return;
    }
    try {
        // A critical error is handled first, whatever the connection state, and is reset before
        // the client starts again. Otherwise a disconnected client is started, and one in any
        // other state is told to reconnect.
        if (sdk->HasCriticalError()) {
            sdk->ResetCriticalErrorState();
            sdk->QuorStart(true);
        } else if (sdk->ConnectionState() != EConnectionState::Disconnected) {
            sdk->ManuallyReconnect();
        } else {
            sdk->QuorStart(true);
        }
    } catch (const std::exception& e) {
        Debug::logError(std::string("QUORManager: the reconnect failed: ") + e.what());
    }
}

// Reads the timestamp as whole seconds since the Unix epoch: 86400 becomes 2 January 1970, 00:00
// UTC.
std::chrono::sys_seconds QUORManager::GetCurrentServerTime() const {
    return std::chrono::sys_seconds(std::chrono::seconds(GetCurrentServerTimestamp()));
}

std::int64_t QUORManager::GetCurrentServerTimestamp() const {
    // The server is asked only once profile features are on; if that throws, control falls through
    // to the device clock, so the caller gets a time either way.
    if (IsProfileSyncFeaturesEnabled.value_or(false)) {
        try {
            return static_cast<std::int64_t>(SocialSDK::GetServerTime(true));
        } catch (const std::exception& e) {
            Debug::logError(std::string("QUORManager: the server time cannot be read: ") + e.what());
        }
    }
    // The device's clock in UTC: local wall-clock time read as UTC would shift every calendar
    // timer by the time-zone offset.
    return static_cast<std::int64_t>(std::time(nullptr));
}

// Comes from the stored game data, not from the client, so it can answer without a connection; 0
// means there is no game data.
int QUORManager::GetAccountId() const {
    GameData* data = GameData::Instance();
    return data ? data->GetLastValidQUORAccountID() : 0;
}

// No value means not logged in or no game data. The id itself may be empty, which
// IsFacebookPresent also rejects.
std::optional<std::string> QUORManager::GetFacebookID() const {
    if (!socialLoggedIn()) return std::nullopt;
    GameData* data = GameData::Instance();
    if (!data) return std::nullopt;
    return data->GetPlayerFaceBookID();
}

bool QUORManager::IsFacebookPresent(const std::optional<std::string>& facebookId) {
    if (!facebookId || facebookId->empty()) return false;
    SocialSDK* sdk = SocialSDK::Instance();
    if (!sdk) return false;
    bool found = false;
    try {
        DataArray<SCNetworkData> networks = sdk->GetNetworks();
        const int length = networks.Length();
        // The loop carries on after a match because each element copy has its own handle to
        // release.
        for (int i = 0; i < length; ++i) {
            SCNetworkData element = networks.GetArrayElementCopy(i);
            if (element.NetworkType() == ENetworkType::Facebook && element.NetworkId() == *facebookId) found = true;
            element.ReleaseHandle();
        }
    } catch (const std::exception& e) {
        Debug::logError(std::string("QUORManager: the account's identities cannot be read: ") + e.what());
        return false;
    }
    return found;
}

// Uploads only when profile features are on, the account has the player's Facebook identity
// linked, and enough time has passed since the last upload.
void QUORManager::SyncProfile() {
    if (!IsProfileSyncFeaturesEnabled.value_or(false)) return;
    if (!IsFacebookPresent(GetFacebookID())) return;
    const auto now = deviceNow();
    // The marker is tested first, since subtracting the minimum time point from now would
    // overflow. A gap of exactly minTimeBetweenProfileSend still counts as too soon.
    if (lastProfileSentDateTime != std::chrono::system_clock::time_point::min() &&
        now - lastProfileSentDateTime <= minTimeBetweenProfileSend)
        return;
    GameData* data = GameData::Instance();
    if (!data) return;
    UploadProfileToRemote(data->getPlayerDataAsBase64(), [] {}, [] { Debug::logWarning("QUORManager: the profile upload failed"); });
    // Records when the upload was requested, not when it succeeded, so a failed one also waits out
    // the interval.
    lastProfileSentDateTime = now;
}

void QUORManager::UploadProfileToRemote(const std::string& profileText, std::function<void()> success,
                                        std::function<void()> fail) {
    SocialSDK* sdk = SocialSDK::Instance();
    // In this case fail runs before the method returns; otherwise the outcome arrives later
    // through OnFinished.
    if (!IsProfileSyncFeaturesEnabled.value_or(false) || !sdk) {
        if (fail) fail();
        return;
    }
    auto ask = sdk->CreateAsk<SendPackageStringAsk>();
    ask->setPackageContents(profileText);
    // The callbacks are captured by value because the handler can run after this method's
    // parameters are gone. The cast relies on the ask having been created as a
    // SendPackageStringAsk just above.
    ask->OnFinished.add([success, fail](Ask& finished) {
        if (static_cast<SendPackageStringAsk&>(finished).Result_Succeded()) {
            if (success) success();
        } else if (fail) {
            fail();
        }
    });
    ask->StartExecution();
}

void QUORManager::DownloadRemoteProfile(std::function<void(const std::string&)> success, std::function<void()> fail) {
    SocialSDK* sdk = SocialSDK::Instance();
    if (!IsProfileSyncFeaturesEnabled.value_or(false) || !sdk) {
        if (fail) fail();
        return;
    }
    auto ask = sdk->CreateAsk<GetPackagesAsk>();
    // Only the account's own package is requested, and the handler still checks the owner of each
    // package it receives.
    ask->AccountIDs().push_back(sdk->AccountID());
    ask->OnFinished.add([success, fail](Ask& finished) {
        auto& result = static_cast<GetPackagesAsk&>(finished);
        SocialSDK* client = SocialSDK::Instance();
        if (!result.Result_Succeded() || !result.Result_Packages() || !client) {
            if (fail) fail();
            return;
        }
        const auto own = static_cast<std::uint32_t>(client->AccountID());
        std::optional<std::string> text;
        DataArray<SCPackageData>& packages = *result.Result_Packages();
        const int length = packages.Length();
        for (int i = 0; i < length; ++i) {
            SCPackageData element = packages.GetArrayElementCopy(i);
            // The first package of this account wins. Its text is copied into a string before the
            // handle is released, so it remains usable afterwards.
            if (!text && element.AccountId() == own) text = element.Package();
            element.ReleaseHandle();
        }
        // The array is released before the outcome is decided, so both the missing and the found
        // case pass through it.
        packages.ReleaseHandle();
        if (!text) {
            if (fail) fail();
            return;
        }
        if (success) success(*text);
        if (TransitionManager* transitions = TransitionManager::Instance())
            transitions->ActionsToPerformAfterNextSceneLoad.add([] { Utils::repeatAutoRestore(); });
    });
    ask->StartExecution();
}

bool QUORManager::InstallRemoteProfile(const std::string& profileText) {
    GameData* data = GameData::Instance();
    if (!data) {
        Debug::logError("QUORManager: there is no profile store to install the downloaded profile into");
        return false;
    }
    // Stops before the store is touched, so an empty download cannot replace the local profile.
    if (profileText.empty()) {
        Debug::logError("QUORManager: the downloaded profile is empty; the local profile stays");
        return false;
    }
    return data->setPlayerDataFromBase64(profileText);
}

void QUORManager::ChangeName(const std::string& newName) {
    if (!IsProfileSyncFeaturesEnabled.value_or(false)) return;
    SocialSDK* sdk = SocialSDK::Instance();
    // A name the client already reports is not sent again.
    if (!sdk || sdk->UserName() == newName) return;
    auto ask = sdk->CreateAsk<SetNameAsk>();
    ask->NewName = newName;
    ask->StartExecution();
}

// Works in stages: read the inbox, store tournament results, delete the messages, then run the
// rest. The handlers use Instance() instead of this, so they do not depend on the manager still
// being there.
void QUORManager::RequestTournamentMessages(std::function<void(bool)> completion) {
    SocialSDK* sdk = SocialSDK::Instance();
    if (!sdk) return;
    auto ask = sdk->CreateAsk<GetMessagesAsk>();
    ask->OnFinished.add([completion](Ask& finished) {
        auto& result = static_cast<GetMessagesAsk&>(finished);
        if (!result.Result_Succeded() || !result.Result_Messages()) {
            if (QUORManager* manager = Instance()) manager->UpdateDebugInfo();
            if (completion) completion(false);
            return;
        }
        std::vector<std::string> bodies;
        DataArray<SCMessage>& messages = *result.Result_Messages();
        const int length = messages.Length();
        for (int i = 0; i < length; ++i) {
            SCMessage element = messages.GetArrayElementCopy(i);
            const std::string body = element.Body().value_or("");
            if (element.AccountId() != ServiceAccountID) {
                // Any account may write to any other: only the service's own messages are acted on.
                Debug::logWarning("QUORManager: an inbox message from player " + std::to_string(element.AccountId()) +
                                  " (title \"" + element.Title().value_or("") +
                                  "\") was ignored: only the service grants, commands and reports results");
            } else if (element.Title().value_or("") == ControlTournamentEndTitle) {
                // Results need not wait for the deletion, because a repeated one is recognised by
                // its tournament id. Grants carry no such mark and have to wait.
                ParseTournamentEndMessage(body);
            } else if (!body.empty()) {
                bodies.push_back(body);
            }
            element.ReleaseHandle();
        }
        messages.ReleaseHandle();
        // Counts all messages, so an inbox holding only ignored ones is emptied as well.
        if (length > 0) {
            SocialSDK* client = SocialSDK::Instance();
            if (client) {
                auto deletion = client->CreateAsk<DeleteMessagesAsk>();
                // The other messages run only once they are off the server: a failed deletion
                // brings them back with the next read, and they must not have run already.
                deletion->OnFinished.add([bodies](Ask& done) {
                    // The bodies are captured by value, since the list is local to the read
                    // handler and the deletion may finish later.
                    if (QUORManager* manager = Instance()) manager->UpdateDebugInfo();
                    if (!static_cast<DeleteMessagesAsk&>(done).Result_Succeded()) {
                        Debug::logWarning("QUORManager: the inbox could not be emptied; its messages wait for the "
                                          "next read");
                        return;
                    }
                    for (const std::string& body : bodies) ProcessMessage(body);
                });
                deletion->StartExecution();
            }
        }
        // True reports that the read worked; the deletion may still be running, and the grants
        // with it.
        if (completion) completion(true);
    });
    ask->StartExecution();
}

// Returns true for a result already stored too; false means unreadable text or no profile.
bool QUORManager::ParseTournamentEndMessage(const std::string& body) {
    TournamentEndMessage message;
    std::string error;
    if (!Json::fromJson(body, message, &error)) {
        Debug::logError("QUORManager: a tournament result could not be read (" + error + "); it is skipped");
        return false;
    }
    GameData* data = GameData::Instance();
    PlayerData* profile = data ? data->getPlayerData() : nullptr;
    if (!profile) {
        Debug::logError("QUORManager: there is no profile to store a tournament result in");
        return false;
    }
    // A result the profile already holds came again after a failed deletion: one per tournament.
    for (const TournamentEndMessage& stored : profile->TournamentEndMessages) {
        if (stored.tid == message.tid) {
            HM_LOG("QUORManager: the result of tournament " + std::to_string(message.tid) + " is already stored");
            return true;
        }
    }
    // Saves only when the profile accepted the new result.
    if (data->AddTournamentEndMessage(message)) data->savePlayerData();
    return true;
}

bool QUORManager::ProcessMessage(const std::string& body) {
    std::string error;
    auto json = Json::parse(body, &error);
    if (!json || !json->is_object()) {
        Debug::logError("QUORManager: an inbox message is not a JSON object (" + error + "); it is skipped");
        return false;
    }
    CmdMessage command;
    // The command form is tried first and wins when cmd is not empty; otherwise the same JSON is
    // read as an operation with parameters.
    if (Json::fromJsonValue(*json, command) && !command.cmd.empty()) return QUORInboxCommands::execute(command.cmd);
    StdMessage message;
    if (!Json::fromJsonValue(*json, message)) {
        Debug::logError("QUORManager: an inbox message could not be read; it is skipped");
        return false;
    }
    // Only these operations read prms below, so an unknown one needs no parameters and reaches the
    // final log line.
    if (message.op == "add-gold" || message.op == "add-diamonds" || message.op == "popup") {
        if (!message.prms) {
            Debug::logError("QUORManager: the inbox operation \"" + message.op + "\" has no parameters; it is skipped");
            return false;
        }
    }
    // Becomes a command line, so the amount check and the maximum of one message apply here too: a
    // v of 250 gives "addcoins 250", and 0 is refused.
    if (message.op == "add-gold") return QUORInboxCommands::execute("addcoins " + std::to_string(message.prms->v));
    if (message.op == "add-diamonds") return QUORInboxCommands::execute("addgems " + std::to_string(message.prms->v));
    if (message.op == "popup") {
        // After an inbox read the message is already off the server at this point, so a dropped
        // popup does not return with the next read.
        if (!showInboxPopup) {
            HM_LOG("QUORManager: an inbox popup arrived while no menu can show it; it is dropped");
            return false;
        }
        showInboxPopup(message.prms->text);
        return true;
    }
    HM_LOG("QUORManager: inbox operation \"" + message.op + "\" is not one this game knows; it is skipped");
    return false;
}

} // namespace hm::game
