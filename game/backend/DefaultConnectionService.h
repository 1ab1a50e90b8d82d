#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"
#include "game/backend/QuorServices.h"
#include "game/backend/SocialEnums.h"

namespace hm::game {

class SCMessage;
class SocialSDK;

// The connection service of the back-end client: builds the client settings, sets the client up
// and starts it, and turns the library's critical errors, connection states and the "another
// device took over" message into plain state that the loading flow, the menus and the live-event
// screens poll.
//
// The cipher key and password come from the deployment's configuration (the data asset
// ConfigurableSDKSettings at ConfigurableSDKSettings::ResourcePath), never from code, and are
// never logged.
class DefaultConnectionService : public IQuorService,
                                 public IQuorConnectionService,
                                 public std::enable_shared_from_this<DefaultConnectionService> {
public:
    // Raised when another device took over the account; the menu and the mission screen replace it.
    std::function<void()> LoginFromAnotherDevice = [] {};
    std::function<void()> IncorrectGameVersion = [] {};
    std::function<void(const std::string&, const std::string&, const std::string&, int)> PlayerBanned =
        [](const std::string&, const std::string&, const std::string&, int) {};

    int DefaultNetworkTypeToCheckin = ENetworkType::CarrierID;
    std::string DefaultNetworkIdToCheckin; // empty: no automatic check-in network

    bool ErrorIsMaitananceMessage = false;
    // The error text waiting to be shown; empty when there is none. Readers clear it.
    std::string ServerErrorMessage;
    bool SuspendErrorMessage = false;
    bool QuorPlayerIsBanned = false;
    std::string QuorPlayerBannedReport;

    void Initialize(SocialSDK* sdk) override;
    // Builds the settings, sets the client up and starts it with automatic check-in. A failure
    // (no client, no library) passes to the caller, after the settings record is released, and
    // nothing is started.
    void Connect(int appId, const std::string& serverAddress, int serverPort) override;
    void Connect(const ConfigurableSDKSettings& settings) override;
    SocialSDK* GetSDKInstance() const;

    // Waits a frame, then until the device is reachable, then reconnects the current client.
    // Started by a host behaviour: host->startCoroutine(DefaultConnectionService::ReconnectWhenReady()).
    static Coroutine ReconnectWhenReady();

    // Console commands "maquor" and "erquor": a planned maintenance about 28 hours ahead, and a
    // maintenance without end.
    void FakeQuorMaitanance();
    void FakeQuorError();

    // The handlers of the facade's notifications.
    void OnConnectionStateChanged(EConnectionState state);
    void OnMaintanance(const std::string& message, std::int64_t endTime, std::int64_t actualTime);
    void OnPlayerBanned(const std::string& reasonName, const std::string& reasonText, const std::string& reasonOther,
                        int accountId);
    void OnVersionTooOld(const std::string& requiredVersion);
    void OnCheckInFromAnotherDevice(int deviceId);
    void OnMessageReceived(const std::shared_ptr<SCMessage>& message);

private:
    Ref<SocialSDK> SDKInstance;
};

} // namespace hm::game
