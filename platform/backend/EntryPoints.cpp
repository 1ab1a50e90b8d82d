// The library's C entry points: life cycle, connection, check-in and the request families.
// Every entry point catches whatever its body throws: nothing may unwind into the caller.

#include <functional>
#include <optional>
#include <type_traits>

#include "engine/app/Debug.h"
#include "platform/backend/Client.h"
#include "platform/backend/EmbeddedTransport.h"
#include "platform/backend/EntryPointSupport.h"
#include "platform/backend/LogQueue.h"
#include "platform/backend/Records.h"
#include "platform/backend/SocialSDKWrapper.h"
#include "server/Protocol.h"

using hm::JsonValue;
using hm::platform::backend::ArrayRecord;
using hm::platform::backend::Client;
using hm::platform::backend::HandleTable;
using hm::platform::backend::LogCategory;
using hm::platform::backend::LogQueue;
using hm::platform::backend::NetworkRecord;
using hm::platform::backend::PackageRecord;
using hm::platform::backend::PlayerRecord;
using hm::platform::backend::RecordKind;
using hm::platform::backend::SettingsRecord;
using hm::platform::backend::SocialEvent;
using hm::server::Protocol;

namespace {

using hm::platform::backend::entry::arrayRequest;
using hm::platform::backend::entry::idList;
using hm::platform::backend::entry::ok;
using hm::platform::backend::entry::playerFromJson;
using hm::platform::backend::entry::statusRequest;
using hm::platform::backend::entry::text;

// Routes the embedded service's own log lines (it logs through the engine's Debug, of which this
// library has a private copy) into the library's log, and keeps them off stderr.
void captureServiceLog() {
    // SetLogDelegate and Setup both call this, in whichever order the caller chooses. The flag
    // lets only the first call install the listener; a second listener would add each service line
    // to the log twice.
    static bool installed = false;
    if (installed) return;
    installed = true;
    hm::Debug::setEchoToStderr(false);
    hm::Debug::addListener([](const std::string& msg, const std::string&, hm::LogType type) {
        // Error and Exception lines land in the Errors category and all other types, warnings
        // included, in System. The prefix tells the service's lines apart from the client's own.
        // The listener captures nothing, so nothing it uses can go out of scope.
        LogQueue::instance().add(type == hm::LogType::Error || type == hm::LogType::Exception ? LogCategory::Errors
                                                                                               : LogCategory::System,
                                 "service: " + msg);
    });
}

// Makes one element of the array that GetPlayerData hands out. It is passed to arrayRequest
// together with RecordKind::Player, and the two have to agree, because code that reads an array
// casts its items by the declared kind.
std::unique_ptr<hm::platform::backend::Record> playerItem(const JsonValue& e) {
    return std::make_unique<PlayerRecord>(playerFromJson(e));
}

// Makes one element for GetPackages and GetPackage. A missing field becomes 0 or an empty text, so
// an incomplete element still yields a record instead of shifting or shortening the array.
std::unique_ptr<hm::platform::backend::Record> packageItem(const JsonValue& e) {
    auto p = std::make_unique<PackageRecord>();
    p->accountId = Protocol::readUInt32(e, "accountId").value_or(0);
    p->package = Protocol::readString(e, "package").value_or("");
    return p;
}

} // namespace

// ---------------------------------------------------------------- life cycle and connection

SCW_DEFINE(void, SetLogDelegate, (int32_t logLevel, SCLogCallback callback)) {
    // The capture runs before the delegate is set, so the service's lines already have their route
    // into the log when the callback takes effect.
    SCW_GUARD_BEGIN
    captureServiceLog();
    LogQueue::instance().setDelegate(logLevel, callback);
    SCW_GUARD_END("SetLogDelegate", )
}

SCW_DEFINE(void, ChangeLogLevel, (int32_t logLevel)) {
    // Only the level is passed on here. The callback given to SetLogDelegate is not part of this
    // call.
    SCW_GUARD_BEGIN
    LogQueue::instance().setLevel(logLevel);
    SCW_GUARD_END("ChangeLogLevel", )
}

SCW_DEFINE(void, CheckLogs, (void)) {
    SCW_GUARD_BEGIN
    LogQueue::instance().flush();
    SCW_GUARD_END("CheckLogs", )
}

SCW_DEFINE(void, SetJavaActivity, (void*)) {
    // There is no Java activity off Android; the call is accepted for the same code path.
}

SCW_DEFINE(SCBool, Setup, (SCHandle settings, SCConnectionStateCallback onState, SCSocialEventCallback onEvent)) {
    // Returns 0 for a handle that is not a settings record, for a setup the client refuses and for
    // an exception, so the caller cannot tell these apart from the result alone.
    SCW_GUARD_BEGIN
    captureServiceLog();
    // The function's name goes along with the handle so that a failed lookup can be traced to the
    // entry point that made it.
    auto* s = HandleTable::instance().get<SettingsRecord>(settings, "Setup");
    if (!s) return 0;
    return Client::instance().setup(*s, onState, onEvent) ? 1 : 0;
    // The second argument of the closing guard is the value returned when the body throws: 0 here,
    // the same as a refusal. Void functions leave it empty, and functions returning a handle or a
    // pointer need their own null value.
    SCW_GUARD_END("Setup", 0)
}

SCW_DEFINE(SCBool, ChangeSDKSettings, (SCHandle settings)) {
    // Takes the same kind of handle as Setup but no callbacks, so the ones passed to Setup are not
    // replaced through this call. A wrong handle gives 0 and the client is not asked at all.
    SCW_GUARD_BEGIN
    auto* s = HandleTable::instance().get<SettingsRecord>(settings, "ChangeSDKSettings");
    if (!s) return 0;
    return Client::instance().changeSettings(*s) ? 1 : 0;
    SCW_GUARD_END("ChangeSDKSettings", 0)
}

SCW_DEFINE(void, SetCriticalErrorsDelegates,
           (SCVersionTooOldCallback onVersionTooOld, SCMaintenanceCallback onMaintenance,
            SCCheckInFromAnotherDeviceCallback onOtherDevice, SCPlayerBannedCallback onBanned)) {
    // The four delegates travel together; there is no entry point here that sets one of them by
    // itself.
    SCW_GUARD_BEGIN
    Client::instance().setCriticalErrorsDelegates(onVersionTooOld, onMaintenance, onOtherDevice, onBanned);
    SCW_GUARD_END("SetCriticalErrorsDelegates", )
}

SCW_DEFINE(void, Start, (SCBool checkInAfterConnection)) {
    // SCBool is a number, so a non-zero value of any size counts as true. The other entry points
    // that take an SCBool convert it in the same way.
    SCW_GUARD_BEGIN
    Client::instance().start(checkInAfterConnection != 0);
    SCW_GUARD_END("Start", )
}

SCW_DEFINE(void, Stop, (void)) {
    SCW_GUARD_BEGIN
    Client::instance().stop();
    SCW_GUARD_END("Stop", )
}

SCW_DEFINE(void, ManuallyReconnect, (void)) {
    SCW_GUARD_BEGIN
    Client::instance().manuallyReconnect();
    SCW_GUARD_END("ManuallyReconnect", )
}

SCW_DEFINE(void, ResetCriticalErrorState, (void)) {
    SCW_GUARD_BEGIN
    Client::instance().resetCriticalErrorState();
    SCW_GUARD_END("ResetCriticalErrorState", )
}

SCW_DEFINE(void, ClearPendingAsks, (void)) {
    SCW_GUARD_BEGIN
    Client::instance().clearPendingAsks();
    SCW_GUARD_END("ClearPendingAsks", )
}

SCW_DEFINE(void, ClearListeners, (void)) {
    SCW_GUARD_BEGIN
    Client::instance().clearListeners();
    SCW_GUARD_END("ClearListeners", )
}

SCW_DEFINE(void, Tick, (float deltaTime)) {
    SCW_GUARD_BEGIN
    Client::instance().tick(deltaTime);
    SCW_GUARD_END("Tick", )
}

SCW_DEFINE(void, OnInternetConnectionLost, (void)) {
    SCW_GUARD_BEGIN
    Client::instance().internetConnectionLost();
    SCW_GUARD_END("OnInternetConnectionLost", )
}

SCW_DEFINE(void, OnApplicationWillEnterBackground, (void)) {
    SCW_GUARD_BEGIN
    Client::instance().enterBackground();
    SCW_GUARD_END("OnApplicationWillEnterBackground", )
}

SCW_DEFINE(void, OnApplicationResume, (void)) {
    SCW_GUARD_BEGIN
    Client::instance().resume();
    SCW_GUARD_END("OnApplicationResume", )
}

// The stopped flag is static state of EmbeddedTransport, which Native_EmbeddedService_SetStopped
// can set. It is not tied to the Client instance, so it is reset separately, once the client has
// cleaned up; otherwise a stop made in one session would carry over into the next one in the same
// process.
SCW_DEFINE(void, CleanUp, (void)) {
    SCW_GUARD_BEGIN
    Client::instance().cleanUp();
    // A new process finds its embedded service running.
    hm::platform::backend::EmbeddedTransport::setServiceStopped(false);
    SCW_GUARD_END("CleanUp", )
}

// The enumerator leaves as its plain number. Callers compare against those numbers, so reordering
// the enum changes the interface even though this code still compiles.
SCW_DEFINE(int32_t, GetCurrentConnectionState, (void)) {
    return static_cast<int32_t>(Client::instance().state());
}
SCW_DEFINE(SCBool, IsSDKSetup, (void)) { return Client::instance().isSetup() ? 1 : 0; }
SCW_DEFINE(int32_t, GetDeviceId, (void)) { return Client::instance().deviceId(); }
SCW_DEFINE(int32_t, GetAccountId, (void)) { return Client::instance().accountId(); }
// The library keeps ownership of the text. The caller must not free it and should copy what it
// wants to keep, since it is good only until the next call. The same holds for the country and
// language codes.
SCW_DEFINE(const char*, GetUserName, (void)) { return Client::instance().userName().c_str(); }
SCW_DEFINE(const char*, GetCountryCode, (void)) { return Client::instance().countryCode().c_str(); }
SCW_DEFINE(const char*, GetLanguageCode, (void)) { return Client::instance().languageCode().c_str(); }
// A string literal, so this pointer stays valid for as long as the library is loaded, unlike the
// texts that come from the client.
SCW_DEFINE(const char*, GetSDKVersion, (void)) { return "SocialSDKWrapper 1.0 (protocol 1)"; }
SCW_DEFINE(float, GetTimeToNextReconnect, (void)) { return Client::instance().timeToNextReconnect(); }
SCW_DEFINE(float, GetCurrentConnectingTime, (void)) { return Client::instance().currentConnectingTime(); }
SCW_DEFINE(float, GetGlobalTimeLockLeft, (void)) { return Client::instance().globalTimeLockLeft(); }
SCW_DEFINE(int32_t, GetQuickReconnectionsLeft, (void)) { return Client::instance().quickReconnectionsLeft(); }
SCW_DEFINE(SCBool, GetHasCriticalError, (void)) { return Client::instance().hasCriticalError() ? 1 : 0; }
// Crosses the interface as a plain number, under the same rule as the connection state: the
// enumerators' values are part of the contract.
SCW_DEFINE(int32_t, GetCurrentCriticalError, (void)) {
    return static_cast<int32_t>(Client::instance().currentCriticalError());
}
SCW_DEFINE(SCBool, IsTimeActual, (void)) { return Client::instance().isTimeActual() ? 1 : 0; }
SCW_DEFINE(uint64_t, GetServerTime, (SCBool ensureTimeIsActual)) {
    return Client::instance().serverTime(ensureTimeIsActual != 0);
}
// Called on the class and not on the instance, unlike the getters around it.
SCW_DEFINE(uint64_t, GetLocalTime, (void)) { return Client::localTime(); }

SCW_DEFINE(void, SetNetworkAccessToken, (uint8_t networkType, const char* token)) {
    // The token is kept per network type, and AddNetwork looks it up by that type. Call this
    // before AddNetwork, which has no token parameter of its own.
    SCW_GUARD_BEGIN
    Client::instance().setNetworkAccessToken(networkType, text(token));
    SCW_GUARD_END("SetNetworkAccessToken", )
}

// ---------------------------------------------------------------- listeners

SCW_DEFINE(void, RegisterFriendBecameOnline, (const char* label, SCFriendPresenceCallback callback)) {
    // The callback's type is erased to a plain pointer, so the event name is all that says which
    // signature to cast it back to. A name and its callback type must therefore stay paired here
    // and where the listener is called; a mismatch would compile and then call through the wrong
    // signature.
    SCW_GUARD_BEGIN
    Client::instance().setListener("friendOnline", text(label), reinterpret_cast<void*>(callback));
    SCW_GUARD_END("RegisterFriendBecameOnline", )
}

SCW_DEFINE(void, RegisterFriendBecameOffline, (const char* label, SCFriendPresenceCallback callback)) {
    // Uses the same callback type as the online event, so a handler registered for both cannot
    // tell from the type which one it serves. Only the event name separates them.
    SCW_GUARD_BEGIN
    Client::instance().setListener("friendOffline", text(label), reinterpret_cast<void*>(callback));
    SCW_GUARD_END("RegisterFriendBecameOffline", )
}

SCW_DEFINE(void, RegisterFriendStateModified, (const char* label, SCFriendStateCallback callback)) {
    // This event has its own callback signature, so its name must not be swapped with the two
    // presence events.
    SCW_GUARD_BEGIN
    Client::instance().setListener("friendState", text(label), reinterpret_cast<void*>(callback));
    SCW_GUARD_END("RegisterFriendStateModified", )
}

SCW_DEFINE(void, RegisterGetMessagesListener, (const char* label, SCMessageListenerCallback callback)) {
    SCW_GUARD_BEGIN
    Client::instance().setListener("messages", text(label), reinterpret_cast<void*>(callback));
    SCW_GUARD_END("RegisterGetMessagesListener", )
}

// ---------------------------------------------------------------- check-in family

SCW_DEFINE(void, CheckIn, (const char* userName)) {
    // Check-in takes no ask id and no completion, so its outcome is not reported through this call
    // as it is for the request families below.
    SCW_GUARD_BEGIN
    Client::instance().checkIn(text(userName));
    SCW_GUARD_END("CheckIn", )
}

SCW_DEFINE(void, CheckInWithNetwork, (uint8_t networkType, const char* networkId, const char* userName)) {
    // The type and the id together name the network identity; the user name is passed on beside
    // them.
    SCW_GUARD_BEGIN
    Client::instance().checkInWithNetwork(networkType, text(networkId), text(userName));
    SCW_GUARD_END("CheckInWithNetwork", )
}

SCW_DEFINE(void, SetupAutoCheckIn, (uint8_t networkType, const char* networkId)) {
    // Unlike CheckInWithNetwork this carries no user name, only the identity to use.
    SCW_GUARD_BEGIN
    Client::instance().setupAutoCheckIn(networkType, text(networkId));
    SCW_GUARD_END("SetupAutoCheckIn", )
}

SCW_DEFINE(void, DisableAutoCheckIn, (void)) {
    SCW_GUARD_BEGIN
    Client::instance().disableAutoCheckIn();
    SCW_GUARD_END("DisableAutoCheckIn", )
}

SCW_DEFINE(void, CheckOut, (void)) {
    SCW_GUARD_BEGIN
    Client::instance().checkOut();
    SCW_GUARD_END("CheckOut", )
}

SCW_DEFINE(void, AddNetwork,
           (uint32_t askId, uint8_t networkType, const char* networkId, SCBool forceAdd, SCBool forceReplace,
            SCStatusCompletion onComplete, SCNetworkTypeCompletion onDuplicate, SCHandleCompletion onConflict)) {
    // A reply leads to at most one of the three callbacks. Success calls onComplete with 1, a
    // duplicate calls onDuplicate, a conflict calls onConflict, and any other failure calls
    // onComplete with 0. A missing answer is treated like that last case.
    SCW_GUARD_BEGIN
    Client& c = Client::instance();
    JsonValue args = JsonValue::object();
    args["networkType"] = networkType;
    args["networkId"] = text(networkId);
    // The token comes from what SetNetworkAccessToken stored for this type, read now, so a token
    // set later does not reach this request.
    args["token"] = c.networkToken(networkType);
    // The comparison turns the number into a true or false value, so the request carries a boolean
    // and not an integer.
    args["forceAdd"] = forceAdd != 0;
    args["forceReplace"] = forceReplace != 0;
    // The handlers can run after this function has returned. They therefore capture the ask id,
    // the type and the callback pointers by value and fetch the client again, instead of referring
    // to anything on this stack.
    c.request(
        "add_network", std::move(args), true,
        [askId, networkType, onComplete, onDuplicate, onConflict](const JsonValue& r) {
            Client& client = Client::instance();
            std::string code = Protocol::readString(r, "error").value_or("");
            if (ok(r)) {
                // The cache is refreshed before the event and the completion, so a handler that
                // calls GetNetworks in response sees the new list. A reply without a list leaves
                // the cache as it was.
                if (r.contains("networks")) client.setCachedNetworks(r["networks"]);
                client.event(SocialEvent::AddNetworkComplete);
                // Callbacks are posted to the client and not called from inside the reply handler.
                // The label is empty because AddNetwork takes none; the ask id alone identifies
                // the request.
                if (onComplete) client.post([onComplete, askId] { onComplete(askId, "", 1); });
                return;
            }
            // Raised for duplicates and conflicts too, so a listener to social events hears of the
            // failure whichever callback reports it.
            client.event(SocialEvent::AddNetworkFailed);
            // Both the code and the callback must match. With a conflict reply, no onConflict and
            // an onComplete, the chain falls through to the last branch and the caller gets
            // onComplete(askId, "", 0) instead of silence.
            if (code == Protocol::kErrDuplicate && onDuplicate) {
                // The type in the reply wins over the one asked for. A request for type 2 whose
                // reply names no type reports 2.
                auto type = static_cast<uint8_t>(Protocol::readUInt32(r, "networkType").value_or(networkType));
                client.post([onDuplicate, askId, type] { onDuplicate(askId, "", type, 0); });
            } else if (code == Protocol::kErrConflict && onConflict) {
                // Held by a shared pointer so that the posted function stays copyable; capturing a
                // unique pointer would make it move-only. A reply without a player yields a record
                // made from an empty object.
                auto player = std::make_shared<PlayerRecord>(
                    playerFromJson(r.contains("player") ? r["player"] : JsonValue::object()));
                client.post([onConflict, askId, player] {
                    // The handle is created only when the posted call runs. If the call were
                    // dropped before that, no handle would be left in the table with nobody to
                    // release it.
                    onConflict(askId, "", HandleTable::instance().add(player->clone()), 0);
                });
            } else if (onComplete) {
                client.post([onComplete, askId] { onComplete(askId, "", 0); });
            }
        },
        [askId, onComplete] {
            // Runs when no reply arrives. Neither the duplicate nor the conflict callback applies,
            // since without a reply there is no error code to go by.
            Client& client = Client::instance();
            client.event(SocialEvent::AddNetworkFailed);
            if (onComplete) client.post([onComplete, askId] { onComplete(askId, "", 0); });
        });
    SCW_GUARD_END("AddNetwork", )
}

SCW_DEFINE(void, RemoveNetwork, (uint32_t askId, int32_t networkType, const char* networkId, SCStatusCompletion cb)) {
    SCW_GUARD_BEGIN
    JsonValue args = JsonValue::object();
    // The type is a signed 32-bit number here, while AddNetwork takes a byte. It goes into the
    // request unnarrowed.
    args["networkType"] = networkType;
    args["networkId"] = text(networkId);
    statusRequest(
        "remove_network", std::move(args), true, askId, "", cb,
        [](const JsonValue& r) {
            // Runs for a successful reply only. As in AddNetwork, a reply without a list keeps the
            // cached one.
            if (r.contains("networks")) Client::instance().setCachedNetworks(r["networks"]);
        },
        SocialEvent::RemoveNetworkComplete, SocialEvent::RemoveNetworkFailed);
    SCW_GUARD_END("RemoveNetwork", )
}

SCW_DEFINE(SCHandle, GetNetworks, (void)) {
    SCW_GUARD_BEGIN
    auto array = std::make_unique<ArrayRecord>(RecordKind::Network);
    // Reads the client's cached list and sends nothing, so the result is as fresh as the last
    // update of that cache. No networks gives an array with no items, not handle 0, which the
    // guard returns after an exception.
    for (const auto& n : Client::instance().networks()) array->items.push_back(std::make_unique<NetworkRecord>(n));
    return HandleTable::instance().add(std::move(array));
    SCW_GUARD_END("GetNetworks", 0)
}

SCW_DEFINE(void, SetState, (uint32_t askId, const char* label, SCStatusCompletion cb, const char* state)) {
    SCW_GUARD_BEGIN
    JsonValue args = JsonValue::object();
    // The completion comes before the state in the parameter list, unlike in SetUserName and
    // SetCustomData, where it comes last.
    args["state"] = text(state);
    statusRequest("set_state", std::move(args), true, askId, text(label), cb);
    SCW_GUARD_END("SetState", )
}

// ---------------------------------------------------------------- core family

SCW_DEFINE(void, Echo, (uint32_t askId, const char* label, SCTextCompletion cb, const char* message)) {
    SCW_GUARD_BEGIN
    JsonValue args = JsonValue::object();
    args["message"] = text(message);
    // The label is copied because the caller's pointer need not outlive this call, while the reply
    // comes later.
    std::string l = text(label);
    Client::instance().request(
        "echo", std::move(args), false,
        [askId, l, cb](const JsonValue& r) {
            bool succeeded = ok(r);
            std::string m = Protocol::readString(r, "message").value_or("");
            // The posted function owns copies of both texts, and the pointers it passes point into
            // those copies. They are valid only while the callback runs.
            if (cb) Client::instance().post([cb, askId, l, m, succeeded] { cb(askId, l.c_str(), m.c_str(), succeeded ? 1 : 0); });
        },
        [askId, l, cb] {
            if (cb) Client::instance().post([cb, askId, l] { cb(askId, l.c_str(), "", 0); });
        });
    SCW_GUARD_END("Echo", )
}

SCW_DEFINE(void, ProfanityCheck,
           (uint32_t askId, const char* label, SCProfanityCompletion cb, const char* textToCheck, const char* languageCode)) {
    SCW_GUARD_BEGIN
    JsonValue args = JsonValue::object();
    // Kept apart from the arguments, which are moved away, because both handlers need it as the
    // fallback text.
    std::string original = text(textToCheck);
    args["text"] = original;
    args["language"] = text(languageCode);
    std::string l = text(label);
    Client::instance().request(
        "profanity_check", std::move(args), false,
        [askId, l, cb, original](const JsonValue& r) {
            bool succeeded = ok(r);
            // A reply without a result reports 3, the same number the handler for a missing answer
            // uses. The two must change together.
            auto result = static_cast<int32_t>(Protocol::readInt64(r, "result").value_or(3));
            // Without a censored version the caller gets its own text back. Checking "hello" with
            // a reply that has neither field gives the result 3 and the text "hello".
            std::string censored = Protocol::readString(r, "censored").value_or(original);
            if (cb)
                Client::instance().post([cb, askId, l, result, censored, succeeded] {
                    cb(askId, l.c_str(), result, censored.c_str(), succeeded ? 1 : 0);
                });
        },
        [askId, l, cb, original] {
            if (cb) Client::instance().post([cb, askId, l, original] { cb(askId, l.c_str(), 3, original.c_str(), 0); });
        });
    SCW_GUARD_END("ProfanityCheck", )
}

// ---------------------------------------------------------------- profile family

SCW_DEFINE(void, SetUserName, (uint32_t askId, const char* newName, SCStatusCompletion cb)) {
    SCW_GUARD_BEGIN
    JsonValue args = JsonValue::object();
    // The name is copied once for the request and once into the success handler, which needs it
    // after the arguments have been moved away.
    std::string name = text(newName);
    args["name"] = name;
    // The cached name changes only on success, and to the name that was sent, not to one read from
    // the reply. After a failure GetUserName still returns the earlier name.
    statusRequest(
        "set_name", std::move(args), true, askId, "", cb,
        [name](const JsonValue&) { Client::instance().setCachedUserName(name); }, SocialEvent::SetNameComplete,
        SocialEvent::SetNameFailed);
    SCW_GUARD_END("SetUserName", )
}

SCW_DEFINE(void, SetCustomData, (uint32_t askId, const char* customData, SCStatusCompletion cb)) {
    SCW_GUARD_BEGIN
    JsonValue args = JsonValue::object();
    std::string data = text(customData);
    args["data"] = data;
    // Same pattern as SetUserName: the cache behind GetCustomData follows the server and is not
    // updated ahead of its answer.
    statusRequest(
        "set_custom_data", std::move(args), true, askId, "", cb,
        [data](const JsonValue&) { Client::instance().setCachedCustomData(data); }, SocialEvent::SetCustomDataComplete,
        SocialEvent::SetCustomDataFailed);
    SCW_GUARD_END("SetCustomData", )
}

// Answers from the cache without a request, so data from a SetCustomData still under way does not
// show yet. The pointer follows the same rule as GetUserName.
SCW_DEFINE(const char*, GetCustomData, (void)) { return Client::instance().customData().c_str(); }

SCW_DEFINE(void, GetPlayerData,
           (uint32_t askId, const char* label, SCHandleCompletion cb, const int32_t* accountIds, int32_t count,
            SCHandle networks)) {
    SCW_GUARD_BEGIN
    JsonValue args = JsonValue::object();
    // Players can be asked for by account id and by network identity in one request; both lists
    // are sent.
    args["accountIds"] = idList(accountIds, count);
    args["networks"] = hm::platform::backend::entry::networksJson(networks, "GetPlayerData");
    arrayRequest("get_player_data", std::move(args), askId, text(label), cb, "players", RecordKind::Player, playerItem);
    SCW_GUARD_END("GetPlayerData", )
}

SCW_DEFINE(void, SendPackage, (uint32_t askId, const char* label, SCStatusCompletion cb, const char* content)) {
    SCW_GUARD_BEGIN
    JsonValue args = JsonValue::object();
    args["package"] = text(content);
    // No success handler and no events are given, so the completion is the only thing that reports
    // the result.
    statusRequest("send_package", std::move(args), true, askId, text(label), cb);
    SCW_GUARD_END("SendPackage", )
}

SCW_DEFINE(void, GetPackages,
           (uint32_t askId, const char* label, SCHandleCompletion cb, const int32_t* accountIds, int32_t count)) {
    SCW_GUARD_BEGIN
    JsonValue args = JsonValue::object();
    args["accountIds"] = idList(accountIds, count);
    arrayRequest("get_packages", std::move(args), askId, text(label), cb, "packages", RecordKind::Package, packageItem);
    SCW_GUARD_END("GetPackages", )
}

SCW_DEFINE(void, GetPackage, (uint32_t askId, const char* label, SCHandleCompletion cb, int32_t accountId)) {
    SCW_GUARD_BEGIN
    JsonValue args = JsonValue::object();
    // A list of one id: for account 42 the request carries [42]. The operation is the one
    // GetPackages uses, so the completion receives an array here too, not a single package record.
    args["accountIds"] = JsonValue::array({accountId});
    arrayRequest("get_packages", std::move(args), askId, text(label), cb, "packages", RecordKind::Package, packageItem);
    SCW_GUARD_END("GetPackage", )
}
