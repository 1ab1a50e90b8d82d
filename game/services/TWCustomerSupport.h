#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace hm::game {

// Opens the support web page in the browser with the ids support needs to find the player
// (back-end account and device, analytics user, device, system, store and version) as its query.
class TWCustomerSupport : public Behaviour {
    HM_COMPONENT(TWCustomerSupport)

public:
    // Used until a remote address is given; the support button gives the remote one every time.
    static constexpr const char* kDefaultSupportAddress = "https://hollowmarch.example/support";

    std::string SupportAddress = kDefaultSupportAddress;

    void Initialize(const std::string& url) { SupportAddress = url; }
    void OpenSupportSite();
    // The page's full address with its query.
    std::string SupportSiteAddress() const;

    static int GetAppId();
    static std::string GetGameVersion();
    static int GetAccountID();
    static int GetDeviceID();
    // Trimmed and URL-escaped.
    static std::string GetDeviceModel();
    static std::string GetSwrveID();
    static std::string GetOsName() { return "android"; }
    // URL-escaped (the system text has blanks).
    static std::string GetOsVersion();
    // "1" for the phone store of the Android build, else "0".
    static std::string GetStoreID();

    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
