/*
 * Runs Facebook logins against the back end, parking each request in one deferred slot until the
 * client is checked in. LoginWithFacebook stores id, type and closure; the CheckedIn handler, or
 * LoginWithFacebook itself when already connected, runs it, and DeferredFacebookLogin picks the
 * path by type. The linking paths end in the reply to an AddNetworkAsk, the remote path in a
 * social event matched through isCheckinInProgress. A conflict reply leaves the other account's id
 * in lastConflictAccountId, which a later local login uses to notify that account. Initialize must
 * come first, as the events come from the SDK it stores.
 */
#include "game/backend/DefaultLoginService.h"

#include <utility>

#include "engine/app/Debug.h"
#include "game/backend/AddNetworkAsk.h"
#include "game/backend/DataArray.h"
#include "game/backend/SCNetworkData.h"
#include "game/backend/SCPlayerData.h"
#include "game/backend/SendMessagesToMany.h"
#include "game/backend/SocialSDK.h"
#include "game/core/GameData.h"
#include "platform/social/SocialNetworkSDK.h"

namespace hm::game {

const std::function<void()> DefaultLoginService::EmptyAction = [] {};

DefaultLoginService::DefaultLoginService()
    : ConflictOccured(EmptyAction), LoginErrorOccured(EmptyAction), LoginSuccessfull(EmptyAction),
      deferredLogin(EmptyAction) {
    AccessTokenFor = [](const std::string& facebookId) -> std::string {
        auto token = platform::SocialNetworkSDK::currentAccessToken();
        // A token of another user counts as none: with user "100" signed in, asking for "200"
        // yields an empty string.
        if (!token || token->userId != facebookId) return {};
        return token->tokenString;
    };
}

DefaultLoginService::~DefaultLoginService() {
    *alive_ = false;
    if (SocialSDK* sdk = SDKInstance.get()) {
        // The events were given a raw this, so both handlers must come off before the object goes.
        sdk->OnSocialEvent.remove(this, &DefaultLoginService::SdkInstanceOnOnSocialEvent);
        sdk->OnConnectionStateChanged.remove(this, &DefaultLoginService::SdkInstanceOnOnConnectionStateChanged);
    }
}

void DefaultLoginService::fire(std::function<void()>& action) {
    // The callable moves to a local so that it stays alive while it runs, even if it replaces the
    // slot it came from. Nothing of the service is touched after the call.
    std::function<void()> run = std::move(action);
    action = EmptyAction;
    if (run) run();
}

void DefaultLoginService::Initialize(SocialSDK* sdk) {
    SDKInstance = sdk;
    // A null SDK is stored as well; the login paths then find none.
    if (!sdk) return;
    sdk->OnSocialEvent.add(this, &DefaultLoginService::SdkInstanceOnOnSocialEvent);
    sdk->OnConnectionStateChanged.add(this, &DefaultLoginService::SdkInstanceOnOnConnectionStateChanged);
}

void DefaultLoginService::SdkInstanceOnOnConnectionStateChanged(EConnectionState state) {
    // Other states leave the waiting login in its slot.
    if (state != EConnectionState::CheckedIn) return;
    SocialSDK* sdk = SDKInstance.get();
    if (sdk) {
        // Recorded before the deferred login runs, so it is the account that has just checked in.
        if (GameData* data = GameData::Instance()) data->SetLastQUORAccountID(sdk->AccountID());
    }
    ExecuteDeferredLogin();
}

void DefaultLoginService::SdkInstanceOnOnSocialEvent(ESocialEvent socialEvent) {
    // Check-in events also occur for ordinary connections; only one started by
    // FacebookContinueWithRemoteLogin may fire the login actions.
    if (!isCheckinInProgress) return;
    if (socialEvent == ESocialEvent::CheckInComplete) {
        // Cleared before the action runs, so that an action which starts another check-in keeps
        // its own flag.
        isCheckinInProgress = false;
        fire(LoginSuccessfull);
    } else if (socialEvent == ESocialEvent::CheckInFailed) {
        isCheckinInProgress = false;
        fire(LoginErrorOccured);
    }
}

void DefaultLoginService::ExecuteDeferredLogin() { fire(deferredLogin); }

void DefaultLoginService::LoginWithFacebook(LoginType type, const std::string& facebookId) {
    // Must precede the assignment of deferredLogin: a restart puts its own empty action in that
    // slot and would wipe this request.
    Restart(nullptr);
    deferredNetworkId = facebookId;
    deferredLoginType = type;
    deferredLogin = [this] { DeferredFacebookLogin(); };
    SocialSDK* sdk = SDKInstance.get();
    // No CheckedIn event is due when the client is already in that state, so the request is run
    // here.
    if (sdk && sdk->ConnectionState() == EConnectionState::CheckedIn) ExecuteDeferredLogin();
}

void DefaultLoginService::DeferredFacebookLogin() {
    switch (deferredLoginType) {
    case LoginType::Initial: FacebookInitialLogin(deferredNetworkId); break;
    case LoginType::ContinueWithRemoteProfile: FacebookContinueWithRemoteLogin(deferredNetworkId); break;
    case LoginType::ContinueWithLocalProfile: FacebookContinueWithLocalLogin(deferredNetworkId); break;
    default:
        Debug::logError("DefaultLoginService: unknown login type " +
                        std::to_string(static_cast<int>(deferredLoginType)));
        fire(LoginErrorOccured);
    }
}

void DefaultLoginService::giveAccessToken(const std::string& facebookId) {
    SocialSDK* sdk = SDKInstance.get();
    // Without an SDK there is nothing to hand the token to; callers report the error themselves.
    if (!sdk) return;
    std::string token = AccessTokenFor ? AccessTokenFor(facebookId) : std::string();
    if (token.empty())
        Debug::logWarning("DefaultLoginService: the social network holds no access token for this identity; "
                          "the back end will refuse it");
    sdk->SetNetworkAccessToken(ENetworkType::Facebook, token);
}

void DefaultLoginService::FacebookInitialLogin(const std::string& facebookId) {
    SocialSDK* sdk = SDKInstance.get();
    if (!sdk) {
        fire(LoginErrorOccured);
        return;
    }
    bool hasFacebook = false;
    {
        // Released at the end of this block, also when a read throws.
        DataArray<SCNetworkData> networks = sdk->GetNetworks();
        const int length = networks.Length();
        // Stops at the first Facebook entry; each element copy is released in the pass that took
        // it.
        for (int i = 0; i < length && !hasFacebook; ++i) {
            SCNetworkData element = networks.GetArrayElementCopy(i);
            hasFacebook = element.NetworkType() == ENetworkType::Facebook;
            element.ReleaseHandle();
        }
    }
    if (hasFacebook) {
        // An account that already has a Facebook network is reported as a conflict without sending
        // a request.
        fire(ConflictOccured);
        return;
    }
    giveAccessToken(facebookId);
    std::weak_ptr<bool> alive = alive_;
    SocialSDK::RunAsk<AddNetworkAsk>(
        [&facebookId](AddNetworkAsk& ask) {
            ask.NetworkType = ENetworkType::Facebook;
            ask.NetworkID = facebookId;
        },
        [this, alive](AddNetworkAsk& ask) {
            // Has to come before any member is used, because this may already be destroyed.
            if (alive.expired()) return;
            if (ask.Result_Succeded()) return;
            if (ask.Result_CalledDelegateType() == AddNetworkAsk::CalledDelegateType::FailedConflict) {
                const auto& player = ask.Result_ConflictedPlayer();
                // 0 means that the owner is unknown; FacebookContinueWithLocalLogin then sends no
                // message.
                lastConflictAccountId = player ? player->AccountId() : 0;
                fire(ConflictOccured);
            } else {
                fire(LoginErrorOccured);
            }
        });
}

void DefaultLoginService::FacebookContinueWithRemoteLogin(const std::string& facebookId) {
    SocialSDK* sdk = SDKInstance.get();
    if (!sdk) {
        fire(LoginErrorOccured);
        return;
    }
    // Set before the check-in starts, so that an event raised during the call is not ignored.
    isCheckinInProgress = true;
    giveAccessToken(facebookId);
    sdk->CheckInWithNetwork(ENetworkType::Facebook, facebookId, "");
}

void DefaultLoginService::FacebookContinueWithLocalLogin(const std::string& facebookId) {
    giveAccessToken(facebookId);
    std::weak_ptr<bool> alive = alive_;
    auto ask = SocialSDK::RunAsk<AddNetworkAsk>(
        [&facebookId](AddNetworkAsk& a) {
            a.NetworkType = ENetworkType::Facebook;
            a.NetworkID = facebookId;
            // Unlike the initial login, this one asks for the link to be made although another
            // account holds the identity.
            a.ForceAdd = true;
            a.ForceReplace = true;
        },
        [this, alive](AddNetworkAsk& a) {
            if (alive.expired()) return;
            if (!a.Result_Succeded()) {
                fire(LoginErrorOccured);
                return;
            }
            // Comes before LoginSuccessfull, whose action may start something new or drop the
            // service.
            if (lastConflictAccountId != 0) SendMessageAboutAddNetworkSteal();
            fire(LoginSuccessfull);
        });
    // No request was created, so the error is reported here. Should a reply have fired it already,
    // the slot holds a no-op and the caller isn't told twice.
    if (!ask) fire(LoginErrorOccured);
}

void DefaultLoginService::SendMessageAboutAddNetworkSteal() {
    std::weak_ptr<bool> alive = alive_;
    // A copy for the closure, independent of later changes to lastConflictAccountId.
    const auto target = static_cast<std::int32_t>(lastConflictAccountId);
    auto ask = SocialSDK::RunAsk<SendMessagesToMany>(
        [target](SendMessagesToMany& a) {
            a.AccountIDs().push_back(target);
            a.AddMesage(std::string("Internal"), std::string("LoginFromAnotherDevice"), false);
        },
        [this, alive](SendMessagesToMany&) {
            if (alive.expired()) return;
            // The id is forgotten whether or not the message got through, so a later local login
            // doesn't notify the same account again.
            lastConflictAccountId = 0;
        });
    if (!ask) lastConflictAccountId = 0;
}

void DefaultLoginService::Restart(std::function<void()> afterAction) {
    if (!afterAction) afterAction = EmptyAction;
    SocialSDK* sdk = SDKInstance.get();
    // All three must hold: an SDK, a critical error and a disconnected client. Otherwise a login
    // that is already waiting stays untouched.
    if (!sdk || !sdk->HasCriticalError() || sdk->ConnectionState() != EConnectionState::Disconnected) return;
    SocialSDK* current = SocialSDK::Instance();
    if (!current) return;
    current->ResetCriticalErrorState();
    // Stored before QuorStart, so that a check-in finds the action however soon it comes.
    deferredLogin = std::move(afterAction);
    current->QuorStart(true);
}

} // namespace hm::game
