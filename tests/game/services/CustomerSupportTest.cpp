/*
 * Checks which address is handed to the system when the player asks for support or presses a
 * website button. The support component appends device, system and version details to its page
 * address as query parameters. Results are read from the last opened address, which keeps its
 * value until another one is opened.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/Application.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/services/OpenWebsite.h"
#include "game/services/SWRVE.h"
#include "game/services/TWCustomerSupport.h"
#include "tests/game/core/FlowTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

class CustomerSupport : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        test::flow::resetProcessState();
        test::flow::coreServices();
        // The outer blanks and the "&" are deliberate test input for trimming and escaping.
        SystemInfo::setDeviceModel("  Tab S&9 ");
        SystemInfo::setOperatingSystem("Linux 6.1");
        Application::setVersion("1.2.3");
        stepSeconds(0.5f);
    }
};

TEST_F(CustomerSupport, ThePageGetsTheIdsInOrderWithTheDeviceTrimmedAndEscaped) {
    auto* support = GameObject::create("Support")->addComponent<TWCustomerSupport>();
    EXPECT_EQ(support->SupportAddress, TWCustomerSupport::kDefaultSupportAddress);
    support->Initialize("https://help.example/page");
    support->OpenSupportSite();
    // "  Tab S&9 " is trimmed to "Tab S&9" and then escaped to "Tab%20S%269"; a bare "&" would end
    // the dm parameter early. The comparison covers the whole text, so the order of the parameters
    // counts too.
    EXPECT_EQ(Application::lastOpenedURL(), "https://help.example/page?appid=0&aid=0&did=0&sid=" + SWRVE::GetUserId() +
                                                "&dm=Tab%20S%269&osn=android&osv=Linux%206.1&storeid=0&gv=1.2.3");
}

TEST_F(CustomerSupport, AnEmptyAddressOpensNothing) {
    // Serves as a marker: if it is still the last address afterwards, the call opened nothing.
    Application::openURL("about:blank");
    auto* support = GameObject::create("Support")->addComponent<TWCustomerSupport>();
    support->Initialize("");
    support->OpenSupportSite();
    EXPECT_EQ(Application::lastOpenedURL(), "about:blank");
}

TEST_F(CustomerSupport, AWebsiteButtonOpensItsAddressWhenPressed) {
    GameObject* go = GameObject::create("Website");
    go->addComponent<RectTransform>();
    auto* button = go->addComponent<Button>();
    go->addComponent<OpenWebsite>()->url = "https://hollowmarch.example/news";
    // Gives the component a frame to start before the button is pressed.
    stepFrames(1);
    button->click();
    EXPECT_EQ(Application::lastOpenedURL(), "https://hollowmarch.example/news");
}

} // namespace
} // namespace hm::game
