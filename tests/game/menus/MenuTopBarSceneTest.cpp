// The real main menu's top bar and its neighbours: found by name, following the profile, flying
// experience in from the console line, and the chest popup opened from the live-events panel.
#include <gtest/gtest.h>

#include "content/templates/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/menus/topbar/CurrencyDisplayHandler.h"
#include "game/menus/topbar/TopBarHandler.h"
#include "game/menus/topbar/XpToTopbarTransportHandler.h"
#include "game/progression/LiveEventChestPopupHandler.h"
#include "tests/game/menus/MainMenuStage.h"

namespace hm::game::test_menu {
namespace {

// Each test builds the real menu, changes the profile in the GameData singleton or triggers a
// control or console line, steps frames so that the components can react, and then reads the
// labels, fills or popup. The bar is reached through GameData, and the helper gives null when no
// bar is set there or the object has no handler. Building therefore comes before every lookup, and
// the stepping between a change and its check is part of the test.
class MenuTopBar : public MainMenuStage {
protected:
    TopBarHandler* topBar() {
        GameObject* go = GameData::Instance()->getTopBar();
        return go ? go->getComponent<TopBarHandler>() : nullptr;
    }
};

TEST_F(MenuTopBar, TheProfileHubFindsTheBarAndItsUpgradePreview) {
    build();
    TopBarHandler* bar = topBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->levelText && bar->xpText && bar->levelProgressFill && bar->playerNameText);
    EXPECT_EQ(bar->playerNameText->text(), GameData::Instance()->getPlayerName());
    GameData::Instance()->setTopBarUpgradedXp(50);
    stepFrames(1);
    EXPECT_TRUE(bar->ShowUpgradeFill);
    EXPECT_TRUE(bar->levelUpgradeFill->gameObject()->activeSelf());
    // Any panel change clears the preview.
    tapNav("NavShop");
    stepFrames(1);
    EXPECT_FALSE(bar->ShowUpgradeFill);
    EXPECT_FALSE(bar->levelUpgradeFill->gameObject()->activeSelf());
}

TEST_F(MenuTopBar, TheConsoleLineFliesExperienceIntoTheBar) {
    // Has to come before build(), because the transport's tokenTemplate is expected to be set once
    // the menu stands.
    content::registerTemplates();  // the token template
    build();
    auto* transport = topBar()->getComponent<XpToTopbarTransportHandler>();
    ASSERT_NE(transport, nullptr);
    ASSERT_TRUE(transport->tokenTemplate);
    TopBarHandler* bar = topBar();
    ASSERT_NE(bar, nullptr);
    GameData* gd = GameData::Instance();
    // Taken before the command, because profile and bar part ways after it: from 500, the profile
    // reads 620 at once while the bar still shows 500 two frames later.
    const int before = gd->getPlayerXp();
    ConsoleCommandManager::CallConsoleCommand("flyxp 120");
    EXPECT_EQ(gd->getPlayerXp(), before + 120) << "the profile has it at once";
    stepFrames(2);
    EXPECT_EQ(bar->shownXpRest(), before) << "the bar waits for the tokens";
    stepSeconds(4.0f);
    EXPECT_EQ(bar->shownXpRest(), gd->getPlayerXp());
    EXPECT_FALSE(bar->delayedAmount);
}

TEST_F(MenuTopBar, BothCountersFollowTheirCurrency) {
    build();
    GameObject* coins = GameObject::find("CoinsCounter");
    GameObject* gems = GameObject::find("GemsCounter");
    ASSERT_TRUE(coins && gems);
    auto* coinsCounter = coins->getComponent<CurrencyDisplayHandler>();
    auto* gemsCounter = gems->getComponent<CurrencyDisplayHandler>();
    ASSERT_TRUE(coinsCounter && gemsCounter);
    EXPECT_FALSE(coinsCounter->isGems);
    EXPECT_TRUE(gemsCounter->isGems);
    GameData::Instance()->addGems(7, "Test", false);
    // The text is compared with the profile's total and not with 7, so gems the profile already
    // had do not matter.
    stepSeconds(3.0f);
    EXPECT_EQ(gemsCounter->CurrencyText->text(), std::to_string(GameData::Instance()->getGems()));
}

TEST_F(MenuTopBar, TheEventChestButtonOpensThePopupAndTheBackKeyClosesIt) {
    build();
    GameObject* button = nullptr;
    MenuPanel* live = panel("LiveEventsPanel");
    ASSERT_NE(live, nullptr);
    if (Transform* t = live->transform()->find("LiveEventChestButton")) button = t->gameObject();
    ASSERT_NE(button, nullptr);
    button->getComponent<Button>()->onClick.invoke();
    GameObject* popup = GameObject::find("LiveEventChestPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup->getComponent<LiveEventChestPopupHandler>(), nullptr);
    backKey();
    // The popup pointer is used again after closing, so this relies on the back key hiding the
    // object, not destroying it.
    EXPECT_FALSE(popup->activeSelf());
}

} // namespace
} // namespace hm::game::test_menu
