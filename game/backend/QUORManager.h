#pragma once

#include <chrono>
#include <deque>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/RandomGenerator.h"
#include "engine/text/Fields.h"
#include "engine/time/Coroutine.h"
#include "game/backend/SocialEnums.h"

namespace hm::game {

class DefaultConnectionService;
class DefaultLoginService;

// What the developer overlay shows of the back end while it is open.
struct QUORDebugInfo {
    int AccountID = 0;
    std::string DeviceID;
    std::string CarrierID;
    std::string ServerTime;
    std::string EnvironmentType;
    std::string QUORConnectionState;
    std::string ServerAddress;
    std::string ServerPort;
    std::string UDID;
    std::string LastQUORSocialEvent;
    // The back end's log lines, oldest first, never more than MaxLogMessageCount.
    int MaxLogMessageCount = 1000;
    std::deque<std::string> QUORLog;
};

// The back-end client's log lines wait here until a developer overlay's record takes them (at
// most kMaxPending: with no overlay open the oldest are dropped).
struct QUORLogger {
    static constexpr std::size_t kMaxPending = 1000;
    static void Log(const std::string& line);
    // Moves the waiting lines to the end of the record's log, dropping its oldest beyond the cap.
    static void MoveInto(QUORDebugInfo& info);
    static void clearForTests();
};

// The game's back-end manager. Start-up: once the social network reports that it is initialised,
// waits for remote configuration, reads resource "QUOR" and, when the back end is switched on and
// has an endpoint, creates the client under its own object, attaches the connection and login
// services and connects. It then keeps the back end's player name in step with the profile,
// uploads and downloads the profile, serves the server time and reads the inbox.
//
// The inbox runs only what the back end may ask of the game (QUORInboxCommands): tournament
// results, bounded currency grants and popups, and only from the service itself (sender 0); a
// message from a player or one it cannot read is logged and skipped.
class QUORManager : public Behaviour {
    HM_COMPONENT(QUORManager)

public:
    struct TournamentCustomConfig {
        std::string gamemode;

        HM_FIELDS(gamemode)
        friend bool operator==(const TournamentCustomConfig&, const TournamentCustomConfig&) = default;
    };

    // A tournament-end inbox message, stored in the profile as received.
    struct TournamentEndMessage {
        std::int32_t tid = 0;  // global tournament id
        std::string n;
        std::int32_t lid = 0;  // league id
        std::int32_t sv = 0;   // the player's score
        std::int32_t bp = 0;   // the player's board position, from 0
        std::int64_t ret = 0;
        TournamentCustomConfig tcfg;

        HM_FIELDS(tid, n, lid, sv, bp, ret, tcfg)
        friend bool operator==(const TournamentEndMessage&, const TournamentEndMessage&) = default;
        static constexpr const char* xmlName = "TournamentEndMessage";
    };

    static constexpr int CorvaleAppID = 13;
    static constexpr const char* QUOREnvironmentType = "PRODUCTION";
    static constexpr const char* ControlTournamentEndTitle = "control:tournament-end";
    // The sender of the service's own messages; every other sender is a player.
    static constexpr std::uint32_t ServiceAccountID = 0;
    static constexpr float kStartPollSeconds = 0.05f;

    // An inbox command line.
    struct CmdMessage {
        std::string cmd;
        HM_FIELDS(cmd)
    };
    struct StdParam {
        std::int32_t v = 0;
        std::string text;
        HM_FIELDS(v, text)
    };
    // An inbox operation: "add-gold", "add-diamonds" or "popup".
    struct StdMessage {
        std::string op;
        std::optional<StdParam> prms;
        HM_FIELDS(op, prms)
    };

    // The manager kept across scenes, or none.
    static QUORManager* Instance();
    // Set once the client library has been created, set up and told to connect.
    static inline bool IsInitialized = false;

    // The back end's country code; empty while there is no client.
    static std::string GetRuntimeCountryCode();
    // A client exists and is Connected or CheckedIn.
    static bool IsRuntimeCountryCodeAvailable();

    // ---- what the loading flow, the transitions and the connection watcher read so far. The
    // start-up that creates the client and fills these arrives with the manager's start-up.

    // No value until known; false when remote profile sync is off; true once connected.
    std::optional<bool> IsProfileSyncFeaturesEnabled;
    // The connection service attached to the client; none before the start-up attached one.
    std::shared_ptr<DefaultConnectionService> ConnectionService;
    // Set while the client reports a maintenance error.
    bool IsQuorInMaintenanceMode = false;

    // False without a client, else whether the client's server time is current.
    bool IsCurrentServerTimeActual() const;
    // After a random 0.5 to 1.5 s of real time: restarts a client that ended in a critical error,
    // asks a client that is not disconnected to reconnect, or starts a disconnected one. When the
    // start-up ran and never made a client, it runs the start-up again.
    void StartReconnect();
    // The automatic upload (scene changes between mission and menu, a granted purchase): only with
    // profile sync on, a social login whose identity the back-end account carries, and more than
    // a minute since the last one.
    void SyncProfile();

    std::string QUORSeverAddress;
    int Port = 0;
    std::shared_ptr<DefaultLoginService> LoginService;
    // Read and cleared by the menu, which then logs out of the social network.
    bool ShouldUserLogoutFromFacebook = false;

    // Set up the client and connect (once); a failure leaves IsInitialized false and passes on.
    void InitializeSDK();
    // With profile sync on: the back end's server time; otherwise the device's UTC clock.
    std::chrono::sys_seconds GetCurrentServerTime() const;
    std::int64_t GetCurrentServerTimestamp() const;
    int GetAccountId() const;

    // Exactly one of the two actions runs; at once (fail) without profile sync.
    void UploadProfileToRemote(const std::string& profileText, std::function<void()> success,
                               std::function<void()> fail);
    // success gets the account's stored profile text; fail runs when there is none or the request
    // failed. Installing the text is the caller's (InstallRemoteProfile does it safely).
    void DownloadRemoteProfile(std::function<void(const std::string&)> success, std::function<void()> fail);
    // Installs a downloaded profile text only when it decodes and parses; otherwise the local
    // profile stays, the error is logged and false is returned.
    static bool InstallRemoteProfile(const std::string& profileText);
    // Sends the name when profile sync is on and it differs from the back end's.
    void ChangeName(const std::string& newName);
    // Reads the inbox: stores tournament results, deletes the fetched messages and, once they are
    // deleted, runs the others. The completion (may be empty) reports whether the inbox was read;
    // without a client it returns without calling it.
    void RequestTournamentMessages(std::function<void(bool)> completion);
    // One tournament result into the profile; a result for a tournament already there is not
    // added again. False (logged) for a body that cannot be read.
    static bool ParseTournamentEndMessage(const std::string& body);
    // One other inbox message; false (logged) when it cannot be read or is refused.
    static bool ProcessMessage(const std::string& body);
    // The profile's Facebook id while the player is logged in to the social network.
    std::optional<std::string> GetFacebookID() const;
    // The current back-end account carries this Facebook identity.
    static bool IsFacebookPresent(const std::optional<std::string>& facebookId);

    // The device clock the upload throttle reads (tests move it).
    static inline std::function<std::chrono::system_clock::time_point()> deviceNow = [] {
        return std::chrono::system_clock::now();
    };
    static inline std::chrono::system_clock::time_point lastProfileSentDateTime =
        std::chrono::system_clock::time_point::min();
    static constexpr std::chrono::seconds minTimeBetweenProfileSend{60};
    // Whether the social network reports a logged-in user (the social-network facade by default).
    static inline std::function<bool()> isSocialLoggedIn;

    // Shows an inbox popup's text (header "INFO", one OK button); set by the menu while it can show
    // one. Without it a popup is dropped.
    static inline std::function<void(const std::string& text)> showInboxPopup;

    // The developer overlay's record, refreshed on every connection change, social event and
    // inbox read while it is registered.
    void RegisterDebugInfo(std::shared_ptr<QUORDebugInfo> info);
    void UnregisterDebugInfo();
    void UpdateDebugInfo();

    // A fresh process as far as the manager's statics go (tests).
    static void resetProcessStateForTests();

protected:
    void awake() override;
    void onDestroy() override;

private:
    Coroutine reconnectRoutine();
    Coroutine deferredStart();
    void onSocialSDKInitialized();
    void SocialSDKOnConnectionStateChanged(EConnectionState state);
    void InstanceOnOnSocialEvent(ESocialEvent socialEvent);
    static bool socialLoggedIn();

    std::shared_ptr<QUORDebugInfo> debugInfo;
    bool _startRequested = false;
    CoroutineHandle _start;
    int _initHandlerId = 0;

    RandomGenerator _random;
    CoroutineHandle _reconnect;
};

} // namespace hm::game
