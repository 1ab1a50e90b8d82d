#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"
#include "game/menus/navigation/MenuNavigationBar.h"
#include "game/menus/navigation/MenuPanel.h"
#include "game/menus/navigation/MenuPanelsManager.h"
#include "game/menus/navigation/NavigationButton.h"
#include "game/progression/skills/ContentUnlockedPanelHandler.h"
#include "platform/store/InAppStore.h"
#include "game/shop/ShopPurchaser.h"

namespace hm::game {

// Runs deep-link command lines in the main menu: commands separated by ';', words by single blanks;
// the first word names the command (any letter case) and the second, read as a whole number, is
// its amount (0 when missing or not a number). Lines navigate the menu's panels, grant currencies,
// experience, cards and skills, and sell bundles: "bundle; coinsprice 50; addgems 5" records the
// commands from "bundle" on and, at the end of the frame, takes the price and runs them, or drops
// them when the player cannot pay.
//
// Where a line comes from decides what it may do. The game's own lines (menu buttons and the
// developer console's "deeplink" command) may also open any address and run developer commands.
// Lines from outside the game (in-app message buttons, push payloads) run only the commands of the
// table and open only http and https addresses; anything else is refused with a logged error.
// The back end's inbox lines never come here: they keep their own checked route.
//
// The executor lives with the main menu; elsewhere there is none and lines are not run.
class Deeplink : public Behaviour {
    HM_COMPONENT(Deeplink)

public:
    enum class Source { Game, Outside };

    static Deeplink* Instance();

    // Where a social-network page address leads: its app scheme and its web form.
    static inline std::string SocialAppScheme = "fb://";
    static inline std::string SocialWebHost = "facebook.com";
    static inline std::string SocialWebProfileRoot = "https://www.facebook.com/";

    Ref<MenuPanelsManager> panelsManager;
    Ref<MenuNavigationBar> navigationBar;
    Ref<MenuPanel> campaignPanel;
    Ref<NavigationButton> campaignButton;
    Ref<MenuPanel> gearPanel;
    Ref<NavigationButton> gearButton;
    Ref<MenuPanel> shopPanel;
    Ref<NavigationButton> shopButton;
    Ref<MenuPanel> charactersPanel;
    Ref<NavigationButton> charactersButton;
    Ref<MenuPanel> skillsPanel;
    Ref<NavigationButton> skillsButton;
    Ref<MenuPanel> spaceBasePanel;
    Ref<NavigationButton> spaceBaseButton;
    Ref<MenuPanel> liveEventsPanel;
    Ref<NavigationButton> liveEventsButton;
    // Announces a skill granted as a rank reward.
    Ref<ContentUnlockedPanelHandler> contentUnlockedPanelHandler;
    // The shop's store purchaser while it buys a store bundle.
    Ref<ShopPurchaser> shopPurchaser;

    // executeBundle true is the pass that applies a paid bundle; every other caller passes false.
    void execute(const std::string& deeplink, bool executeBundle, Source source = Source::Game);
    // A line from outside the game, when an executor exists; false when there is none.
    static bool executeFromOutside(const std::string& deeplink);

    // The pending bundle (kept across executors, paid only while one exists).
    static bool isBundle() { return s_isBundle; }
    static bool bundleWaits() { return s_executeBundle; }
    static int bundlePriceCoins() { return s_bundlePriceCoins; }
    static int bundlePriceGems() { return s_bundlePriceGems; }
    static const std::string& bundleDeeplink() { return s_bundleDeeplink; }
    static void resetProcessStateForTests();
    // The store product a store bundle waits for (empty when none is being bought).
    static const std::string& lastBundleIAP() { return s_lastBundleIAP; }
    // The store's report on the bundle's product: the bundle is paid and applied.
    void PurchaseComplete(const platform::InAppStore::Product& product);
    // A failed or cancelled store bundle: nothing is taken or granted, and the shop is told no
    // deep-link purchase runs any more.
    void PurchaseFailed(const platform::InAppStore::Product& product, platform::InAppStore::FailureReason reason);

    // The whole number of a word, 0 when it is not one.
    static int numberOf(const std::string& word);
    // The app and web addresses a social-network link opens (either may be empty).
    static void socialAddresses(const std::string& text, std::string& appAddress, std::string& webAddress);

protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Coroutine payBundles();
    void payBundle();
    void runCommand(const std::vector<std::string>& words, const std::string& command, Source source);
    void showPanel(const Ref<MenuPanel>& panel, const Ref<NavigationButton>& button);
    void openAddress(const std::string& text, Source source);
    void onSkillRewardClaimed(Skill* skill);
    void showSkillPanel(const Ref<MenuPanel>& panel, const Ref<NavigationButton>& button, const std::string& skillId);

    static inline bool s_isBundle = false;
    static inline std::string s_bundleDeeplink;
    static inline int s_bundlePriceCoins = 0;
    static inline int s_bundlePriceGems = 0;
    static inline std::string s_bundleIAP;
    static inline std::string s_lastBundleIAP;
    static inline bool s_executeBundle = false;
    static inline Source s_bundleSource = Source::Game;

    bool _isInstance = false;
};

} // namespace hm::game
