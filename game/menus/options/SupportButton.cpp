#include "game/menus/options/SupportButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/services/SWRVE.h"

namespace hm::game {

void SupportButton::start() {
    TWCS = getComponent<TWCustomerSupport>();
    if (Button* button = getComponent<Button>()) button->onClick.addListener(this, &SupportButton::OnClick);
}

void SupportButton::OnClick() {
    TWCustomerSupport* support = TWCS.get();
    if (!support) return;
    SWRVE::SendEvent("menu.support");
    // An unset remote address keeps the built-in page rather than opening a bare query.
    const std::string address = SWRVE::GetResourceAttribute<std::string>("Support", "SupportURL", "");
    support->Initialize(address.empty() ? std::string(TWCustomerSupport::kDefaultSupportAddress) : address);
    support->OpenSupportSite();
}

} // namespace hm::game
