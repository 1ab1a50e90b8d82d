#pragma once

#include <string>

#include "game/backend/SocialEnums.h"

namespace hm::game {

class SocialSDK;
class ConfigurableSDKSettings;

// The services the back-end client facade hosts (SocialSDK::AttachService).

class IQuorService {
public:
    virtual ~IQuorService() = default;
    // Called once, when the service is attached.
    virtual void Initialize(SocialSDK* sdk) = 0;
};

class IQuorConnectionService {
public:
    virtual ~IQuorConnectionService() = default;
    virtual void Connect(int appId, const std::string& serverAddress, int serverPort) = 0;
    virtual void Connect(const ConfigurableSDKSettings& settings) = 0;
};

class IQuorLoginService {
public:
    virtual ~IQuorLoginService() = default;
    virtual void LoginWithFacebook(LoginType type, const std::string& facebookId) = 0;
};

} // namespace hm::game
