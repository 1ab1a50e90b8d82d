#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "game/backend/QuorServices.h"
#include "game/backend/SocialEnums.h"

namespace hm::game {

class SocialSDK;

// Links the back-end account to a Facebook identity, continues on the account that already owns
// it, or forces it onto this account (telling the previous owner that its login moved).
//
// The three caller actions fire at most once per assignment: the service replaces the action it
// fired with a no-op, and leaves the others as they were.
//
// The back-end service links an identity only on an access token the social network signed for
// it; before each link or identity check-in the token the social network hands out for that id
// (AccessTokenFor) is given to the client.
class DefaultLoginService : public IQuorService, public IQuorLoginService {
public:
    DefaultLoginService();
    ~DefaultLoginService() override;
    DefaultLoginService(const DefaultLoginService&) = delete;
    DefaultLoginService& operator=(const DefaultLoginService&) = delete;

    std::function<void()> ConflictOccured;
    std::function<void()> LoginErrorOccured;
    std::function<void()> LoginSuccessfull;

    // The social network's access token for this Facebook id; empty when it has none (then the
    // back end refuses the link). By default the social-network SDK's current token when its user
    // is that id.
    std::function<std::string(const std::string& facebookId)> AccessTokenFor;

    void Initialize(SocialSDK* sdk) override;
    // Runs at once while the client is checked in, else at the next CheckedIn; a newer request
    // replaces one still waiting.
    void LoginWithFacebook(LoginType type, const std::string& facebookId) override;
    // After a critical error that left the client disconnected: restarts it; afterAction (may be
    // empty) runs once it is checked in. Otherwise nothing happens and afterAction is dropped.
    void Restart(std::function<void()> afterAction);

    // For tests and the developer overlay.
    std::uint32_t lastConflictAccountIdForTests() const { return lastConflictAccountId; }
    bool isCheckinInProgressForTests() const { return isCheckinInProgress; }

    static const std::function<void()> EmptyAction;

private:
    void SdkInstanceOnOnConnectionStateChanged(EConnectionState state);
    void SdkInstanceOnOnSocialEvent(ESocialEvent socialEvent);
    void ExecuteDeferredLogin();
    void DeferredFacebookLogin();
    void FacebookInitialLogin(const std::string& facebookId);
    void FacebookContinueWithRemoteLogin(const std::string& facebookId);
    void FacebookContinueWithLocalLogin(const std::string& facebookId);
    void SendMessageAboutAddNetworkSteal();
    void giveAccessToken(const std::string& facebookId);

    // Invokes the action, then replaces it with a no-op (before the call, so that an action that
    // assigns a new one keeps it).
    static void fire(std::function<void()>& action);

    std::uint32_t lastConflictAccountId = 0;
    bool isCheckinInProgress = false;
    std::function<void()> deferredLogin;
    std::string deferredNetworkId;
    LoginType deferredLoginType = LoginType::Initial;
    Ref<SocialSDK> SDKInstance;
    // Request replies may arrive after the service is gone (the client outlives nothing, but a
    // test may drop it); they check this token first.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace hm::game
