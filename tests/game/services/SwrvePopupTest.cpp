/*
 * Follows an in-app message from the SDK through its listener to the popup's canvas and the
 * Android back button. While a message shows, the listener puts its own back action in place of
 * the menu's, and it returns the menu's when the message is closed.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/GameData.h"
#include "game/services/SwrveMessageListener.h"
#include "game/services/SwrvePopup.h"
#include "platform/analytics/AnalyticsSDK.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

// Plays the menu's back action and counts how often it is reached.
struct MenuBack {
    int presses = 0;
    void press() { ++presses; }
};

class InAppMessages : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        sdk = GameObject::create("SWRVE")->addComponent<platform::AnalyticsSDK>();
        gd = GameObject::create("GameData")->addComponent<GameData>();
        GameObject* popupObject = GameObject::create("SwrvePopup");
        // Inactive while the canvas is assigned, so that the popup wakes with the field already
        // set.
        popupObject->setActive(false);
        canvas = GameObject::create("Canvas", popupObject->transform());
        popupObject->addComponent<SwrvePopup>()->canvas = canvas;
        popupObject->setActive(true);
        stepFrames(1);
    }
    platform::AnalyticsSDK* sdk = nullptr;
    GameData* gd = nullptr;
    GameObject* canvas = nullptr;
};

TEST_F(InAppMessages, TheCanvasIsHiddenUntilAMessageShowsAndTheBackKeyClosesIt) {
    EXPECT_FALSE(canvas->activeSelf());
    MenuBack menu;
    gd->setAndroidBackButtonAction(Callback<>(&menu, &MenuBack::press));
    auto* listener = dynamic_cast<SwrveMessageListener*>(sdk->globalMessageListener());
    ASSERT_NE(listener, nullptr);

    sdk->showMessage();
    EXPECT_TRUE(canvas->activeSelf());
    EXPECT_TRUE(gd->getAndroidBackButton() == listener->backAction());
    // A second message keeps the menu's action as the one to give back.
    sdk->showMessage();
    // Saving the current action again would store the listener's own, and closing could never give
    // the menu its action back.
    EXPECT_TRUE(listener->prevBackButton() == Callback<>(&menu, &MenuBack::press));

    // Calling the stored action is what the back key does: it closes the message and must not
    // reach the menu.
    gd->getAndroidBackButton()();
    EXPECT_FALSE(canvas->activeSelf());
    EXPECT_TRUE(gd->getAndroidBackButton() == Callback<>(&menu, &MenuBack::press));
    gd->getAndroidBackButton()();
    // One press of two: the first was used up by the message.
    EXPECT_EQ(menu.presses, 1);
}

TEST_F(InAppMessages, ADismissedMessageHidesTheCanvas) {
    sdk->showMessage();
    // Closes from the SDK's side, without the back action.
    sdk->dismissMessage();
    EXPECT_FALSE(canvas->activeSelf());
}

TEST_F(InAppMessages, ALaterPopupDestroysItself) {
    SwrvePopup* first = SwrvePopup::Instance();
    GameObject::create("SwrvePopup 2")->addComponent<SwrvePopup>();
    // The later popup removes its whole object within this frame.
    stepFrames(1);
    EXPECT_EQ(SwrvePopup::Instance(), first);
    EXPECT_EQ(GameObject::find("SwrvePopup 2"), nullptr);
}

}  // namespace
}  // namespace hm::game
