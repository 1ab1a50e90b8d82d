/*
 * Builds the support page's address from ids and device facts and hands it to the browser. Opening
 * first checks that an address is configured, then joins a new reading of the getters into the
 * query. The three back-end numbers go through one helper that turns a failure into 0, so an
 * absent back-end client does not keep the page from opening.
 */
#include "game/services/TWCustomerSupport.h"

#include <exception>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/SystemInfo.h"
#include "engine/text/Strings.h"
#include "engine/text/UrlEscape.h"
#include "game/backend/SocialSDK.h"
#include "game/services/SWRVE.h"

namespace hm::game {

namespace {
// Gives 0 silently when there is no client, and 0 with an error line when read throws a
// std::exception; anything else thrown passes through. Without a client the query therefore starts
// with appid=0&aid=0&did=0.
template <class F>
int sdkNumber(F read, const char* what) {
    SocialSDK* sdk = SocialSDK::Instance();
    if (!sdk) return 0;
    try {
        return read(*sdk);
    } catch (const std::exception& e) {
        Debug::logError(std::string("TWCustomerSupport: the back-end client has no ") + what + ": " + e.what());
        return 0;
    }
}
} // namespace

int TWCustomerSupport::GetAppId() { return sdkNumber([](SocialSDK& s) { return s.AppID(); }, "application id"); }
int TWCustomerSupport::GetAccountID() { return sdkNumber([](SocialSDK& s) { return s.AccountID(); }, "account id"); }
int TWCustomerSupport::GetDeviceID() { return sdkNumber([](SocialSDK& s) { return s.DeviceID(); }, "device id"); }
std::string TWCustomerSupport::GetGameVersion() { return Application::version(); }
// Trimmed before escaping: once escaped, outer blanks would no longer be blanks for the trim to
// find.
std::string TWCustomerSupport::GetDeviceModel() { return UrlEscape::escape(Strings::trim(SystemInfo::deviceModel())); }
std::string TWCustomerSupport::GetSwrveID() { return SWRVE::GetUserId(); }
// Escaped too: the system text has blanks, which would end the address in the browser.
std::string TWCustomerSupport::GetOsVersion() { return UrlEscape::escape(SystemInfo::operatingSystem()); }
std::string TWCustomerSupport::GetStoreID() {
    return Application::platform() == RuntimePlatform::Android ? "1" : "0";
}

std::string TWCustomerSupport::SupportSiteAddress() const {
    // The question mark is always appended, so SupportAddress has to come without a query of its
    // own.
    return SupportAddress + "?appid=" + std::to_string(GetAppId()) + "&aid=" + std::to_string(GetAccountID()) +
           "&did=" + std::to_string(GetDeviceID()) + "&sid=" + GetSwrveID() + "&dm=" + GetDeviceModel() +
           "&osn=" + GetOsName() + "&osv=" + GetOsVersion() + "&storeid=" + GetStoreID() + "&gv=" + GetGameVersion();
}

void TWCustomerSupport::OpenSupportSite() {
    if (SupportAddress.empty()) {
        Debug::logWarning("TWCustomerSupport: no support address is configured; the page is not opened");
        return;
    }
    Application::openURL(SupportSiteAddress());
}

} // namespace hm::game
