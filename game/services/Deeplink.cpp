/*
 * Splits a line into commands and runs them in order until it meets "bundle", which records the
 * line in static fields to be settled later. payBundles wakes at the end of each frame, and
 * payBundle takes the price and calls execute again with executeBundle true to run the recorded
 * line. A bundle with a store product needs one more frame to set the product up, then waits for
 * PurchaseComplete or PurchaseFailed. The static fields outlive the component, so a bundle
 * recorded under one executor can be paid under the next.
 */
#include "game/services/Deeplink.h"

#include "game/core/DrovanLevels.h"
#include "game/presentation/AudioManager.h"

#include <charconv>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/text/Strings.h"
#include "engine/time/Time.h"
#include "game/core/DrovanLevels.h"
#include "game/core/GameData.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/menus/navigation/MenuNavigationBar.h"
#include "game/menus/navigation/MenuPanel.h"
#include "game/menus/navigation/MenuPanelsManager.h"
#include "game/menus/navigation/NavigationButton.h"
#include "game/presentation/AudioManager.h"
#include "game/progression/skills/SkillsPanelHandler.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopPurchaser.h"

namespace hm::game {

namespace {

Ref<Deeplink> g_instance;

constexpr const char* kSource = "Deeplink";
constexpr const char* kChestPanelError =
    "Deeplink::execute() error[code 1]: ShopManager is null, or one of its members, assignment failed.";

std::string lower(const std::string& s) { return Strings::toLower(s); }

// The scheme must open the text, in any letter case; one that appears further along does not
// count.
bool isWebAddress(const std::string& text) {
    const std::string l = lower(text);
    return Strings::startsWith(l, "http://") || Strings::startsWith(l, "https://");
}

// Trimming the command first keeps the blank after a ';' from taking the place of the command's
// name in words[0].
std::vector<std::string> wordsOf(const std::string& command) {
    std::vector<std::string> words;
    for (const std::string& word : Strings::split(Strings::trim(command), ' ')) words.push_back(Strings::trim(word));
    return words;
}

} // namespace

Deeplink* Deeplink::Instance() { return g_instance.get(); }

// Clears the static bundle state only; the current executor stays registered.
void Deeplink::resetProcessStateForTests() {
    s_isBundle = false;
    s_bundleDeeplink.clear();
    s_bundlePriceCoins = 0;
    s_bundlePriceGems = 0;
    s_bundleIAP.clear();
    s_lastBundleIAP.clear();
    s_executeBundle = false;
    s_bundleSource = Source::Game;
}

// The first component to wake becomes the executor and a later one destroys its own object. Only
// the executor subscribes to SkillClaimed and sets _isInstance, which onEnable tests so that a
// duplicate never starts a second paying loop.
void Deeplink::awake() {
    if (g_instance && g_instance.get() != this) {
        destroy(gameObject());
        return;
    }
    g_instance = this;
    _isInstance = true;
    PlayerRewardSkill::SkillClaimed.add(this, &Deeplink::onSkillRewardClaimed);
}

void Deeplink::onEnable() {
    if (_isInstance) startCoroutine(payBundles());
}

void Deeplink::onDestroy() {
    PlayerRewardSkill::SkillClaimed.remove(Callback<Skill*>(this, &Deeplink::onSkillRewardClaimed));
    // A duplicate being destroyed must not unregister the live executor, hence both tests.
    if (_isInstance && g_instance.get() == this) g_instance = Ref<Deeplink>();
}

void Deeplink::onSkillRewardClaimed(Skill* skill) {
    ContentUnlockedPanelHandler* panel = contentUnlockedPanelHandler.get();
    if (!panel) return;
    // The skill is handed over before the panel is activated, so it is already set when the panel
    // appears.
    panel->SetSkill(skill);
    panel->gameObject()->setActive(true);
    if (AudioManager* audio = AudioManager::Instance()) audio->playSound(SoundIds::SOUND_RESULTS_PANEL_SHOW);
}

// The whole word must be a number: "50" gives 50 and "-5" gives -5, while "5x", "+5", an empty
// word and a value too large for int all give 0. Callers therefore cannot tell a bad amount from a
// real 0, and must handle negative amounts themselves.
int Deeplink::numberOf(const std::string& word) {
    int value = 0;
    const char* begin = word.data();
    const char* end = begin + word.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    return ec == std::errc() && ptr == end && begin != end ? value : 0;
}

// True means that an executor took the line, not that its commands succeeded; a refused command is
// only logged.
bool Deeplink::executeFromOutside(const std::string& deeplink) {
    Deeplink* executor = Instance();
    if (!executor) {
        Debug::logWarning("Deeplink: no executor outside the main menu; \"" + deeplink + "\" was not run");
        return false;
    }
    executor->execute(deeplink, false, Source::Outside);
    return true;
}

void Deeplink::execute(const std::string& deeplink, bool executeBundle, Source source) {
    // A fresh line starts with no bundle, so prices from an earlier line cannot leak into it. The
    // paying pass skips this, because it still works on the recorded state.
    if (!executeBundle) {
        s_isBundle = false;
        s_bundlePriceCoins = 0;
        s_bundlePriceGems = 0;
        s_bundleIAP.clear();
        s_lastBundleIAP.clear();
    }
    for (const std::string& command : Strings::split(deeplink, ';')) {
        const std::vector<std::string> words = wordsOf(command);
        const std::string name = words.empty() ? std::string() : lower(words[0]);
        const std::string second = words.size() > 1 ? words[1] : std::string();
        if (!executeBundle) {
            if (name == "bundle") {
                s_isBundle = true;
                s_bundleDeeplink = deeplink;
                // The source is stored with the line so that the later paying pass runs under the
                // same limits as the original call.
                s_bundleSource = source;
            } else if (name == "coinsprice") {
                s_bundlePriceCoins = numberOf(second);
            } else if (name == "gemsprice") {
                s_bundlePriceGems = numberOf(second);
            } else if (name == "iap") {
                s_bundleIAP = second;
            }
            // Prices and the product are read above this test, so they are still recorded after
            // "bundle" while the other commands wait. In "bundle; coinsprice 50; addgems 5" the
            // first pass stores the price 50 and leaves addgems for the paying pass.
            if (s_isBundle) continue;
        }
        // Empty commands, such as the one a closing ';' may leave, are dropped here; runCommand
        // reads words[0] and relies on a name being present.
        if (name.empty()) continue;
        runCommand(words, Strings::trim(command), source);
    }
    // One save after the whole line; in the paying pass it covers the price taken just before as
    // well as the grants.
    if (GameData* data = GameData::Instance()) data->savePlayerData();
    // Only a recording pass arms the payment. The paying pass sets this to false, otherwise
    // payBundle would charge for the same bundle again at the next frame's end.
    s_executeBundle = s_isBundle && !executeBundle;
}

void Deeplink::showPanel(const Ref<MenuPanel>& panel, const Ref<NavigationButton>& button) {
    MenuPanelsManager* panels = panelsManager.get();
    if (!panels || !panel) {
        Debug::logError("Deeplink: the menu has no such panel");
        return;
    }
    // The panel is required but the bar and its button are not: without them the panel still
    // changes and no button is highlighted.
    panels->ChangeActivePanel(panel.get());
    if (MenuNavigationBar* bar = navigationBar.get(); bar && button) bar->ChangeActiveButton(button.get());
}

// The id is stored on the panel's handler before the switch, so it is in place when the panel is
// shown. An empty id leaves the handler's earlier value alone.
void Deeplink::showSkillPanel(const Ref<MenuPanel>& panel, const Ref<NavigationButton>& button, const std::string& skillId) {
    // The skill id only picks a button of the panel's own row, so any text is harmless here.
    if (MenuPanel* p = panel.get(); p && !skillId.empty())
        if (auto* skills = p->gameObject()->getComponentInChildren<SkillsPanelHandler>(true)) skills->SkillIdToShow = skillId;
    showPanel(panel, button);
}

// Tries the fixed commands first, then addresses, and last the developer console, which only the
// game's own lines reach. The name is matched in lower case, while the console gets the command
// with its letter case kept.
void Deeplink::runCommand(const std::vector<std::string>& words, const std::string& command, Source source) {
    const std::string name = lower(words[0]);
    const std::string second = words.size() > 1 ? words[1] : std::string();
    const int n = numberOf(second);
    GameData* data = GameData::Instance();
    const bool profile = data && data->getPlayerData();

    if (name == "menucampaign") return showPanel(campaignPanel, campaignButton);
    if (name == "menugear") return showSkillPanel(gearPanel, gearButton, second);
    if (name == "menushop") return showPanel(shopPanel, shopButton);
    if (name == "menucharacters") return showSkillPanel(charactersPanel, charactersButton, second);
    if (name == "menuskills") return showPanel(skillsPanel, skillsButton);
    if (name == "menuspacebase") return showPanel(spaceBasePanel, spaceBaseButton);
    if (name == "menuliveevents") return showPanel(liveEventsPanel, liveEventsButton);
    // The paying pass replays the recorded line with these words still in it; they were read while
    // recording and must not fall through to the console.
    if (name == "bundle" || name == "coinsprice" || name == "gemsprice" || name == "iap") return;

    const bool grant = name == "addcoins" || name == "addgems" || name == "addcrystals" || name == "addxp" ||
                       name == "addtoken" || name == "addweapon";
    // This one test covers the grant branches below, which use data without checking it again.
    if (grant && !profile) {
        Debug::logError("Deeplink: no profile for \"" + command + "\"");
        return;
    }
    if (name == "addcoins") return data->addCoins(n, kSource, true);
    if (name == "addgems") return data->addGems(n, kSource, true);
    if (name == "addcrystals") return data->addCrystals(n, kSource);
    if (name == "addxp") return data->addXp(n);
    if (name == "addtoken") {
        // The count defaults to 1 only when the third word is missing: "addtoken abc" adds 1 of
        // "ABC", "addtoken abc 3" adds 3, and "addtoken abc x" passes 0.
        if (!second.empty()) data->addTokens(Strings::toUpper(second), words.size() > 2 ? numberOf(words[2]) : 1);
        data->SendSkillStatusEvent();
        return;
    }
    if (name == "addweapon") {
        if (second.empty()) return;
        data->AddBoughtSkillId(Strings::toUpper(second));
        data->AddBoughtBeforeUnlockSkillId(Strings::toUpper(second));
        data->savePlayerData();
        return;
    }
    if (name == "addchest") {
        // Chests open on the shop's chest-opening panel, which the shop does not have yet.
        Debug::logError(kChestPanelError);
        return;
    }
    if (command.find("://") != std::string::npos) return openAddress(command, source);
    if (source == Source::Outside) {
        Debug::logError("Deeplink: \"" + command + "\" is not a deep-link command; a line from outside the game " +
                        "runs no other");
        return;
    }
    ConsoleCommandManager::CallConsoleCommand(command);
}

// Both results stay empty when the text neither starts with the app scheme nor contains the web
// host followed by '/'. Otherwise the given form is kept and the other is derived from it.
void Deeplink::socialAddresses(const std::string& text, std::string& appAddress, std::string& webAddress) {
    appAddress.clear();
    webAddress.clear();
    const std::string hostSlash = SocialWebHost + "/";
    if (Strings::startsWith(text, SocialAppScheme)) {
        appAddress = text;
        // The longer profile form is replaced first; removing the scheme alone would leave
        // "profile?id=" in the web address. The second replacement then handles links without that
        // part.
        webAddress = Strings::replace(text, SocialAppScheme + "profile?id=", SocialWebProfileRoot);
        webAddress = Strings::replace(webAddress, SocialAppScheme, SocialWebProfileRoot);
    } else if (text.find(hostSlash) != std::string::npos) {
        webAddress = text;
        std::string rest = Strings::replace(text, "www." + hostSlash, "profile?id=");
        rest = Strings::replace(rest, hostSlash, "profile?id=");
        rest = Strings::replace(rest, "https://", "");
        rest = Strings::replace(rest, "http://", "");
        appAddress = SocialAppScheme + rest;
    }
    while (!appAddress.empty() && appAddress.back() == '/') appAddress.pop_back();
}

void Deeplink::openAddress(const std::string& text, Source source) {
    if (source == Source::Outside) {
        // Only web pages: an outside line must not reach the device's other apps or files.
        if (isWebAddress(text)) Application::openURL(text);
        else Debug::logError("Deeplink: refused to open \"" + text + "\" from outside the game (http and https only)");
        return;
    }
    std::string app, web;
    socialAddresses(text, app, web);
    // Not a social link, so the text is opened exactly as given.
    if (app.empty() && web.empty()) {
        Application::openURL(text);
        return;
    }
    const float before = Time::timeSinceLevelLoad();
    Application::openURL(app);
    if (Time::timeSinceLevelLoad() - before <= 1.0f) Application::openURL(web);
}

Coroutine Deeplink::payBundles() {
    while (true) {
        // Waiting comes before paying, so a bundle recorded during a frame is settled at that
        // frame's end, after its line has been read completely.
        co_await waitForEndOfFrame();
        payBundle();
    }
}

// Works as a small state machine. While s_bundleIAP is set, it prepares the product, moves the id
// to s_lastBundleIAP and leaves s_executeBundle true, so the next frame comes back to buy. Without
// a product, one call checks the balance, takes the price and runs the commands.
void Deeplink::payBundle() {
    if (!s_executeBundle) return;
    if (!s_bundleIAP.empty()) {
        // First frame: point the shop's store purchaser at the bundle's product; the next frame buys.
        ShopManager* shop = ShopManager::Instance();
        ShopPurchaser* purchaser = shop ? shop->gameObject()->getComponent<ShopPurchaser>() : nullptr;
        if (!purchaser) {
            Debug::logError("Deeplink: \"" + s_bundleDeeplink + "\" asks for the store product \"" + s_bundleIAP +
                            "\" but the store is not up; nothing was taken or granted");
            s_bundleIAP.clear();
            s_executeBundle = false;
            return;
        }
        shopPurchaser = purchaser;
        // The table only holds full ids: a bare suffix is taken as this game's product.
        const std::string prefix = ShopManager::GetProductIdPrefix();
        const std::string id = s_bundleIAP.rfind(prefix, 0) == 0 ? s_bundleIAP : prefix + s_bundleIAP;
        purchaser->ChangeProductID(id);
        purchaser->GenerateListOfProducts();
        s_lastBundleIAP = id;
        s_bundleIAP.clear();
        return;
    }
    // Disarmed before the checks, so a bundle that cannot be paid is dropped once instead of being
    // tried again every frame.
    s_executeBundle = false;
    GameData* data = GameData::Instance();
    if (!data || !data->getPlayerData()) return;
    // Both balances must cover their prices before either is touched. With 80 coins and a price of
    // 50 the bundle goes on and leaves 30; with 40 coins nothing is spent and no command runs.
    if (data->getCoins() < s_bundlePriceCoins || data->getGems() < s_bundlePriceGems) {
        HM_LOG("Deeplink: the bundle \"" + s_bundleDeeplink + "\" costs more than the player has; dropped");
        s_lastBundleIAP.clear();
        return;
    }
    if (!s_lastBundleIAP.empty()) {
        ShopManager* shop = ShopManager::Instance();
        ShopPurchaser* purchaser = shopPurchaser.get();
        if (!shop || !purchaser) {
            Debug::logError("Deeplink: the store went away before the bundle \"" + s_bundleDeeplink + "\" was bought");
            s_lastBundleIAP.clear();
            return;
        }
        // The coin and gem prices are taken when the store reports the purchase, so a cancelled
        // or failed purchase costs the player nothing.
        shop->IsPurchase = false;
        shop->IsDeeplinkPurchase = true;
        ShopOffer offer;
        offer.Name = "DEEPLINK_OFFER";
        offer.TransactionIdSuffix(ShopManager::RemovePrefix(s_lastBundleIAP));
        shop->GeneratePotencialPurchaseOffer(offer.TransactionIdSuffix(), s_lastBundleIAP, &offer);
        // Removing before adding keeps each handler registered once, so one store report cannot
        // apply the bundle twice.
        purchaser->OnPurchaseComplete.remove(this, &Deeplink::PurchaseComplete);
        purchaser->OnPurchaseComplete.add(this, &Deeplink::PurchaseComplete);
        purchaser->OnPurchaseFailed.remove(this, &Deeplink::PurchaseFailed);
        purchaser->OnPurchaseFailed.add(this, &Deeplink::PurchaseFailed);
        purchaser->BuyProductID(s_lastBundleIAP);
        s_lastBundleIAP.clear();
        // Uses the local pointer, since a handler that ran inside BuyProductID would already have
        // emptied shopPurchaser.
        if (purchaser->IsPurchaserReady()) {
            // The store was not asked (not up, or no such product): no purchase is under way.
            shop->IsDeeplinkPurchase = false;
            purchaser->OnPurchaseComplete.remove(this, &Deeplink::PurchaseComplete);
            purchaser->OnPurchaseFailed.remove(this, &Deeplink::PurchaseFailed);
            shopPurchaser = nullptr;
        }
        return;
    }
    // A price below 0 would pay the player: it counts as free.
    if (s_bundlePriceCoins > 0) data->spendCoins(s_bundlePriceCoins);
    if (s_bundlePriceGems > 0) data->spendGems(s_bundlePriceGems);
    execute(s_bundleDeeplink, true, s_bundleSource);
}

void Deeplink::PurchaseComplete(const platform::InAppStore::Product& product) {
    ShopManager* shop = ShopManager::Instance();
    ShopPurchaser* purchaser = shopPurchaser.get();
    if (purchaser) {
        // Both handlers come off before anything is granted, so a later purchase through the same
        // purchaser does not run this bundle again.
        purchaser->OnPurchaseComplete.remove(this, &Deeplink::PurchaseComplete);
        purchaser->OnPurchaseFailed.remove(this, &Deeplink::PurchaseFailed);
    }
    // The shop books the transaction as granted here; the bundle's commands are the grant.
    if (shop) shop->ConsumeItems(product, {}, "Deeplink");
    GameData* data = GameData::Instance();
    if (data && data->getPlayerData()) {
        // The balance may have changed since payBundle checked it, so each price is tested again
        // and taken only when it is covered.
        if (s_bundlePriceCoins > 0 && data->getCoins() >= s_bundlePriceCoins) data->spendCoins(s_bundlePriceCoins);
        if (s_bundlePriceGems > 0 && data->getGems() >= s_bundlePriceGems) data->spendGems(s_bundlePriceGems);
    }
    execute(s_bundleDeeplink, true, s_bundleSource);
    // The flag stays up until the transaction is booked and the commands have run; only then is
    // the purchaser reset and released.
    if (shop) shop->IsDeeplinkPurchase = false;
    if (purchaser) purchaser->ResetPurchaser();
    shopPurchaser = nullptr;
}

// There is nothing to refund, because the store path takes coins and gems only in
// PurchaseComplete. What remains is to detach the handlers and return the shop and purchaser to
// their idle state.
void Deeplink::PurchaseFailed(const platform::InAppStore::Product& product, platform::InAppStore::FailureReason) {
    HM_LOG("Deeplink: the store bundle " + product.id + " was not bought; nothing was taken or granted");
    if (ShopPurchaser* purchaser = shopPurchaser.get()) {
        purchaser->OnPurchaseComplete.remove(this, &Deeplink::PurchaseComplete);
        purchaser->OnPurchaseFailed.remove(this, &Deeplink::PurchaseFailed);
        purchaser->SetBackgroundFade(false);
        purchaser->ResetPurchaser();
    }
    if (ShopManager* shop = ShopManager::Instance()) shop->IsDeeplinkPurchase = false;
    shopPurchaser = nullptr;
}

} // namespace hm::game
