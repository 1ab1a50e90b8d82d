/*
 * Drives the main menu: on start it walks a fixed chain of tutorials and reward popups, and with
 * the tutorials done it runs a coroutine that opens at most one further popup per run. After that,
 * update polls the back key, the social login and the back-end service every frame. GameData
 * carries the progress flags that decide nearly every branch. One shared dialog, PopupScreen,
 * serves the quit, server error, ban, account conflict and rename questions, so the code checks
 * whether it is busy or takes it over on purpose. Callbacks handed to services hold a Ref to the
 * menu and test it when they run.
 */
#include "game/menus/MenuStateManager.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"
#include "engine/ui/InputField.h"
#include "engine/time/Time.h"
#include "game/backend/DefaultConnectionService.h"
#include "game/backend/DefaultLoginService.h"
#include "game/backend/QUORManager.h"
#include "game/combat/DrovanSkills.h"
#include "game/combat/Skill.h"
#include "game/core/CheckInternetConnection.h"
#include "game/core/EquipmentIds.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/core/TransitionManager.h"
#include "game/core/Utils.h"
#include "game/menus/navigation/MenuNavigationBar.h"
#include "game/menus/options/PlayerPanelHandler.h"
#include "game/menus/navigation/MenuPanel.h"
#include "game/menus/navigation/MenuPanelsManager.h"
#include "game/menus/navigation/NavigationButton.h"
#include "game/menus/popups/AppsFlyerRewardPopupHandler.h"
#include "game/menus/popups/PopupHandler.h"
#include "game/progression/FreeChestsHandler.h"
#include "game/services/ErrorReporting.h"
#include "game/services/FBManager.h"
#include "game/services/InternetConnectionManager.h"
#include "game/services/SWRVE.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopPanelHandler.h"
#include "game/shop/ShopOffersManager.h"
#include "game/shop/TransactionIDSuffix.h"
#include "platform/analytics/AnalyticsSDK.h"

namespace hm::game {

namespace {

// Filled by awake or by the first successful lookup in Instance, whichever comes first. onDestroy
// empties it if it still points to the menu being destroyed.
Ref<MenuStateManager> g_cached;

constexpr const char* kMainMenuScene = "MainMenu";

// A missing shop manager counts as not ready, so the coroutines that wait on this go on waiting
// until a manager exists and is initialized.
bool shopReady() {
    ShopManager* shop = ShopManager::Instance();
    return shop && shop->IsInitialized();
}

// The leading line break puts the code on its own line below the message: for a code "X" the
// result is a new line with (error: X).
std::string errorLine(const char* code) { return std::string("\n(error: ") + code + ")"; }

// A free function without captures, so it can be handed to a service as a callback that does not
// depend on this menu still existing.
void reloadMainMenu() {
    if (TransitionManager* transitions = TransitionManager::Instance()) transitions->transitionTo(kMainMenuScene);
}

} // namespace

// A failed search is not remembered: the result can be null, and the next call searches again.
MenuStateManager* MenuStateManager::Instance() {
    if (!g_cached) g_cached = findObjectOfType<MenuStateManager>(true);
    return g_cached.get();
}

// ---------------------------------------------------------------------------------------------
// Life cycle

void MenuStateManager::awake() {
    // The first menu to register stays registered; a second one does not replace it.
    if (!g_cached) g_cached = this;
}

// The order matters here: the panels manager and the cleared back action must be in place before
// the start-up chain and panelSwitch run, as both can lead to code that relies on them.
void MenuStateManager::start() {
    Input::setMultiTouchEnabled(false);
    Time::setTimeScale(1);
    Resources::unloadUnusedAssets();
    // OpenShop, panelSwitch and the back key read this reference and skip the panel change while
    // it is empty.
    _panelsManager = getComponent<MenuPanelsManager>();
    GameData* data = GameData::Instance();
    // Drops a back action bound before this menu started. handleBackKey tries the bound action
    // before its own logic, so a leftover one would take the first press.
    if (data) data->setAndroidBackButtonAction(Callback<>());
    // Without game data the tutorials count as not completed, so the connection watcher is
    // switched off in that case as well.
    const bool tutorialCompleted = data && data->isTutorialCompleted();
    // The daily-reward tutorial switches the watcher on again when it ends.
    if (!tutorialCompleted)
        if (CheckInternetConnection* watcher = checkInternetConnection.get()) watcher->setEnabled(false);

    checkForTutorialsAndPopups();

    // The chain prepares the chests itself when it reaches the daily-reward tutorial; this covers
    // the player who already has that tutorial behind them.
    if (data && data->tutorialDailyRewardsCompleted())
        if (::hm::game::FreeChestsHandler* chests = FreeChestsHandler.get()) chests->InitFreeChests();
    // A remote switch that defaults to off. It leaves the watcher component enabled and turns off
    // just its background check and its popup.
    if (SWRVE::GetResourceAttribute<bool>("QUOR", "DisableInternetConnectionPopup", false)) {
        if (CheckInternetConnection* watcher = checkInternetConnection.get()) {
            watcher->checkConnectionInTheBackground = false;
            watcher->showNoConnectionPopup = false;
        }
    }
    SWRVE::SendEvent("menu.enterMain");
    SWRVE::SendUserAttributes(true);
    ShowUpdatePopupIfNeeded();
    if (data && data->isLiveEventSession()) startCoroutine(panelSwitch(liveEventsPanel, liveEventsButton));
    Utils::FixTapSwipeProblem();
}

// The _subscribed flag keeps repeated enabling from adding the same handlers twice, which would
// make one event run them twice. Without game data nothing is subscribed or counted.
void MenuStateManager::onEnable() {
    GameData* data = GameData::Instance();
    if (!data) return;
    if (!_subscribed) {
        data->TutorialCompleted.add(this, &MenuStateManager::TutorialCompleted);
        data->NotEnoughGems.add(this, &MenuStateManager::NotEnoughGems);
        data->NotEnoughCoins.add(this, &MenuStateManager::NotEnoughCoins);
        _subscribed = true;
    }
    // Outside the subscription guard on purpose of the count: each enabling with game data present
    // adds one to both offer counters, even if the handlers were already attached.
    data->SetMenuEntrancesCounterOffer1(data->GetMenuEntrancesCounterOffer1() + 1);
    data->SetMenuEntrancesCounterOffer2(data->GetMenuEntrancesCounterOffer2() + 1);
}

// Removes the same three handlers onEnable added and lowers the flag, so that the next onEnable
// attaches them again.
void MenuStateManager::onDisable() {
    GameData* data = GameData::Instance();
    if (!data || !_subscribed) return;
    data->TutorialCompleted.remove(this, &MenuStateManager::TutorialCompleted);
    data->NotEnoughGems.remove(this, &MenuStateManager::NotEnoughGems);
    data->NotEnoughCoins.remove(this, &MenuStateManager::NotEnoughCoins);
    _subscribed = false;
}

// panelSwitch raises the black screen and lowers it in its last step, which is not reached if the
// menu goes away during its waits. A transition in progress is left to manage its own black
// screen.
void MenuStateManager::onDestroy() {
    // A menu left in the middle of the return from a live event must not leave the screen black.
    if (TransitionManager* transitions = TransitionManager::Instance();
        transitions && transitions->isBlackScreen() && !transitions->isTransitioning())
        transitions->setBlackScreen(false);
    // The identity check keeps a destroyed menu from clearing the entry of another one that is
    // registered.
    if (g_cached.get() == this) g_cached = Ref<MenuStateManager>();
}

// The back key is handled before the back-end check, so a press is judged against the dialogs open
// at that point and not against a ban popup opened later in the same call.
void MenuStateManager::update() {
    handleBackKey();
    watchSocialLogin();
    watchBackEnd();
}


// ---------------------------------------------------------------------------------------------
// The start-up chain

bool MenuStateManager::startTutorial(const Ref<GameObject>& tutorial, const char* name) {
    if (GameObject* go = tutorial.get()) {
        go->setActive(true);
        // Remembers the object that was really activated; a missing tutorial leaves the previous
        // value in place.
        _lastStartedTutorial = go;
    } else {
        // The chain still stops: what comes after a tutorial must wait until it was played.
        Debug::logWarning(std::string("MenuStateManager: the ") + name + " tutorial is not in this menu");
    }
    return true;
}

// The popup gets its link to this menu before it is shown; a link that is already set is kept.
void MenuStateManager::showAttributionReward(::hm::game::AppsFlyerRewardPopupHandler* popup, const std::string& id) {
    if (!popup->menuStateManager) popup->menuStateManager = this;
    popup->ShowAppsFlyerReward(id);
}

// The steps run in order of priority, and one that opens something returns. With the ability
// upgrade done and the gear upgrade not, for example, the gear tutorial starts and neither the
// daily reward nor the popup queue is looked at in this pass.
void MenuStateManager::checkForTutorialsAndPopups() {
    GameData* data = GameData::Instance();
    if (!data || !data->getPlayerData()) {
        Debug::logError("MenuStateManager: no profile, no start-up chain");
        return;
    }
    // The chain can be run again, so a routine still waiting for the shop is replaced; otherwise
    // two of them would wait side by side. It runs beside the chain, and its popup is not held
    // back by a tutorial started below.
    if (_preregistration.isRunning()) stopCoroutine(_preregistration);
    _preregistration = startCoroutine(preregistrationRoutine());

    // An install reward that arrives after the ability-upgrade tutorial stays on the list: the
    // other-reward step below offers it, so the player still gets what the campaign promised.
    const bool abilityTutorialDone = data->tutorialAbilityUpgradeCompleted();
    if (::hm::game::AppsFlyerRewardPopupHandler* install = InstallationRewardPopupHandler.get();
        install && !abilityTutorialDone) {
        // An empty result means there is nothing to claim, and the chain goes on. With an id the
        // reward comes first, and the ability-upgrade tutorial waits for a later pass.
        if (auto id = install->GetRewardToClaimResourceId(true)) {
            showAttributionReward(install, *id);
            return;
        }
    }

    if (data->getShouldShowGalaxyResetPopup()) {
        GameObject* original = Resources::loadTemplate(campaignResetTemplatePath);
        Transform* parent = nullptr;
        // The new popup becomes a sibling of the update popup, or of the shared dialog if there is
        // no update popup. With neither, it is created with a null parent.
        if (GameObject* anchor = UpdateGamePopup.get()) parent = anchor->transform()->parent();
        if (!parent)
            if (PopupHandler* dialog = PopupScreen.get()) parent = dialog->transform()->parent();
        if (original) {
            if (GameObject* popup = instantiate(original, parent)) popup->setActive(true);
            // Having the template is enough to end the chain. Without it the error below is logged
            // and the chain falls through to the tutorials, so a missing asset does not block
            // them.
            return;
        }
        Debug::logError("MenuStateManager: no campaign-reset popup at \"" + campaignResetTemplatePath + "\"");
    }

    if (!abilityTutorialDone) {
        startTutorial(TutorialAbilityUpgrade, "ability upgrade");
        return;
    }
    if (!data->tutorialGearUpgradeCompleted()) {
        startTutorial(TutorialUpgradeGear, "gear upgrade");
        return;
    }
    if (!data->tutorialDailyRewardsCompleted()) {
        // The chests are set up before the tutorial that leads the player to them; start does the
        // same for players past this step.
        if (::hm::game::FreeChestsHandler* chests = FreeChestsHandler.get()) chests->InitFreeChests();
        startTutorial(TutorialDailyReward, "daily reward");
        return;
    }
    // Unlike the tutorials above, this one does not stop the chain when it cannot be played. With
    // the skill missing, still locked or already equipped, the chain moves on, and the tutorial
    // stays open for a later pass.
    if (!data->tutorialMinefieldEquipCompleted()) {
        DrovanSkills* skills = data->getSkills();
        const Skill* minefield = skills ? skills->Minefield.get() : nullptr;
        const auto& active = data->getActiveSkills();
        const bool equipped = std::find(active.begin(), active.end(), EquipmentIds::MINEFIELD) != active.end();
        if (minefield && !minefield->IsLocked() && !equipped) {
            startTutorial(TutorialEquipMinefield, "minefield equip");
            return;
        }
    }
    // Either of the two completion flags is enough to skip this step, and it also waits until
    // events are unlocked.
    if (!data->tutorialLiveEventsCompleted() && !data->tutorialLiveEventsPart1Completed() &&
        data->AreEventsUnlocked()) {
        startTutorial(TutorialEventsUnlocked, "live events");
        return;
    }

    // One handler displays both kinds of reward here, while the install handler just supplies its
    // id.
    if (::hm::game::AppsFlyerRewardPopupHandler* other = AppsFlyerRewardPopupHandler.get()) {
        std::optional<std::string> id;
        if (::hm::game::AppsFlyerRewardPopupHandler* install = InstallationRewardPopupHandler.get())
            id = install->GetRewardToClaimResourceId(true);
        // The install reward goes first. If both kinds are pending, the other one is not even
        // asked for in this pass and is left for the next.
        if (!id) id = other->GetRewardToClaimResourceId(false);
        if (id) {
            showAttributionReward(other, *id);
            return;
        }
    }

    // Reached when no tutorial or reward took the screen. The queue repeats the tutorial check
    // itself, because TutorialCompleted starts it without passing through here.
    if (canShowPopups()) showPopupsIfPossible();
}

Coroutine MenuStateManager::preregistrationRoutine() {
    while (!shopReady()) co_await waitForEndOfFrame();
    // Read after the wait, which can span many frames, so the pending flag is the current one and
    // not the one from the start of the routine.
    GameData* data = GameData::Instance();
    if (data && data->getPreregistrationRewardPending())
        if (GameObject* popup = preregistrationRewardPopup.get()) popup->setActive(true);
}

// Called from start and again from TutorialCompleted, so a player still in the tutorials gets the
// request once they are finished.
void MenuStateManager::ShowUpdatePopupIfNeeded() {
    GameData* data = GameData::Instance();
    if (!data || !data->shouldGameAskForUpdate() || !data->isTutorialCompleted()) return;
    if (GameObject* popup = UpdateGamePopup.get()) popup->setActive(true);
}

// The quit has to stay last: the reporting and the store link could not run after it.
void MenuStateManager::OnUpdateGameClick() {
    SWRVE::SendEvent("menu.gotoGameUpdate");
    if (platform::AnalyticsSDK* sdk = platform::AnalyticsSDK::instance()) sdk->sendQueuedEvents();
    Application::openURL(GameData::GetStoreGameURL());
    Utils::ForceQuit();
}

// The navigation bar and the panel are switched before the shop is told which currency to open at.
// Each part that is absent is skipped, and the rest still happens.
void MenuStateManager::OpenShop(GameCurrency currency) {
    if (MenuNavigationBar* bar = navigationBar.get()) bar->ChangeActiveButton(ShopButton.get());
    if (MenuPanelsManager* panels = _panelsManager.get(); panels && shopPanel) panels->ChangeActivePanel(shopPanel.get());
    // The handler below the shop panel is preferred; the wider search is the fallback for a menu
    // without that panel or with the handler placed elsewhere.
    ShopPanelHandler* shop = shopPanel ? shopPanel->getComponentInChildren<ShopPanelHandler>(true) : nullptr;
    if (!shop) shop = findObjectOfType<ShopPanelHandler>(true);
    if (shop) shop->OpenShop(currency);
}

void MenuStateManager::ShowHunterPopup() {
    if (::hm::game::HunterPointsPopup* popup = HunterPointsPopup.get()) popup->Show();
    else Debug::logWarning("MenuStateManager: no hunter-points popup in this menu");
}

void MenuStateManager::ShowRestoreNotification() {
    if (GameObject* info = PanelRestoreInfo.get()) info->setActive(true);
}

// Runs on the GameData event. Both calls test the tutorial flag themselves, so this adds no
// condition of its own.
void MenuStateManager::TutorialCompleted() {
    ShowUpdatePopupIfNeeded();
    showPopupsIfPossible();
}

void MenuStateManager::NotEnoughGems(int lackOfGems) { NotEnoughCurrency(lackOfGems, GameCurrency::GEMS); }
void MenuStateManager::NotEnoughCoins(int lackOfCoins) { NotEnoughCurrency(lackOfCoins, GameCurrency::COINS); }

// The amount is in whichever currency the second argument names: a lack of 30 gems arrives here as
// 30 and GEMS, in spite of the parameter's name.
void MenuStateManager::NotEnoughCurrency(int lackOfCoins, GameCurrency currency) {
    ::hm::game::NotEnoughCurrencyPopup* popup = NotEnoughCurrencyPopup.get();
    if (!popup) {
        Debug::logWarning("MenuStateManager: no not-enough-currency popup in this menu");
        return;
    }
    // When showPopup refuses, this call opens no popup; it raises the flag on the popup and lets
    // it stand for timeToDeactivate seconds. When showPopup agrees, the popup opens and the flag
    // is lowered at once.
    if (!popup->showPopup()) {
        popup->SetActivePopUpFlag(true);
        // A repeated refusal starts the time afresh. With a window of 2 seconds, refusals at 0 and
        // 1.5 seconds keep the flag up until 3.5, as the first timer no longer ends it at 2.
        if (_notEnoughWindow.isRunning()) stopCoroutine(_notEnoughWindow);
        _notEnoughWindow = startCoroutine(notEnoughWindow(popup->timeToDeactivate));
        return;
    }
    // A timer left running would later lower a flag raised by a newer shortage before its time was
    // up.
    if (_notEnoughWindow.isRunning()) stopCoroutine(_notEnoughWindow);
    _notEnoughWindow = CoroutineHandle();
    popup->ShowCurrencyPopup(lackOfCoins, currency);
    popup->SetActivePopUpFlag(false);
}

Coroutine MenuStateManager::notEnoughWindow(float seconds) {
    co_await waitForSeconds(seconds);
    // The popup is looked up again after the wait because it may be gone by then.
    if (::hm::game::NotEnoughCurrencyPopup* popup = NotEnoughCurrencyPopup.get()) popup->SetActivePopUpFlag(false);
}

// ---------------------------------------------------------------------------------------------
// The popup queue

bool MenuStateManager::canShowPopups() const {
    const GameData* data = GameData::Instance();
    return data && data->isTutorialCompleted();
}

bool MenuStateManager::shouldShowRateUsPopup() const {
    const GameData* data = GameData::Instance();
    if (!data || data->SawRateUsPopup()) return false;
    // The comparison is for equality, so the request belongs to one point of the progress. With
    // the default of 5 it holds while the highest completed level is 4, and no longer once that is
    // 5.
    return SWRVE::GetPlatformSpecificResourceAttribute<int>("RateUs", "ShownAfterMission", 5) ==
           data->getHighestCompletedLevel() + 1;
}

bool MenuStateManager::CanSubscriptionBeClaimed() const {
    const GameData* data = GameData::Instance();
    const ShopManager* shop = ShopManager::Instance();
    // Only a subscriber has a daily claim: an unset claim time alone says nothing.
    if (!data || !shop || !shop->IsSubscribed(ShopOffer::suffixName(TransactionIDSuffix::subscription))) return false;
    // Zero seconds left already counts as claimable.
    return data->GetClaimSubscriptionData().GetRemainingTimeToClaim() <= 0;
}

// Ends the current achievement offer when its time is up, which frees the single slot that
// takeQueuedAchievementOffer checks.
void MenuStateManager::updateAchievementOfferTimeout() {
    GameData* data = GameData::Instance();
    if (!data || !data->getPlayerData()) return;
    const std::int64_t duration =
        SWRVE::GetResourceAttribute<std::int64_t>("AchievementOffers", "AchievementOfferDurationSeconds", 86400);
    // The limit itself counts as expired. An offer started at 1000 with the default duration has
    // one second left at 87399 and is ended at 87400.
    if (data->AchievementOfferTimestamp() + duration - Utils::getSystemTimestamp() > 0) return;
    data->AchievementOfferTimestamp(0);
    // The id must be recorded as seen before the next line empties the field it is read from.
    data->AddSeenSpecialOfferId(data->CurrentlyDisplayedAchievementOffer());
    data->CurrentlyDisplayedAchievementOffer(std::string());
}

std::optional<ShopOffer> MenuStateManager::getShopOfferToDisplay() {
    ShopOffersManager* offers = ShopOffersManager::Instance();
    if (!offers) return std::nullopt;
    // Outdated offers are discarded before the new ones are generated.
    ShopOffersManager::DiscardOldShopOffers();
    std::optional<ShopOffer> special = offers->GenerateSpecialOffer();
    std::optional<ShopOffer> custom = offers->GenerateCustomOffer();
    // The special offer wins if both may pop up. Both are generated before the choice, so the
    // custom one is generated even when it is not used.
    if (special && canOfferBeShownAsPopup(*special)) return special;
    if (custom && canOfferBeShownAsPopup(*custom)) return custom;
    return std::nullopt;
}

bool MenuStateManager::canOfferBeShownAsPopup(const ShopOffer& offer) const {
    const ShopOffersManager* offers = ShopOffersManager::Instance();
    const GameData* data = GameData::Instance();
    if (!offers || !data) return false;
    // Only the list's own welcome offers pop up; another offer with the same product (a copy the
    // list does not hold) does not.
    const auto isListed = [&](TransactionIDSuffix suffix) {
        // The first listed entry with this suffix decides: its transaction id and items must both
        // equal those of the offer, and later entries with the same suffix are not tried.
        for (const ShopOffer& listed : offers->ShopOffersList)
            if (listed.productTransactionIdSuffix == suffix)
                return offer.productTransactionIdSuffix == suffix &&
                       offer.TransactionIdSuffix() == listed.TransactionIdSuffix() &&
                       offer.ShopItems == listed.ShopItems;
        return false;
    };
    // Turns the highest completed level into the mission number the settings use: level 3 gives 4,
    // which matches the default of the normal welcome offer, and level 6 gives 7, which matches
    // the big one.
    const int nextMission = data->getHighestCompletedLevel() + 1;
    if (isListed(TransactionIDSuffix::welcome_offer)) {
        if (SWRVE::GetResourceAttribute<int>("WelcomeOffer", "ShownAfterMission", 4) != nextMission) return false;
    } else if (isListed(TransactionIDSuffix::welcome_offer_big)) {
        if (SWRVE::GetResourceAttribute<int>("WelcomeOffer_Big", "ShownAfterMission", 7) != nextMission) return false;
    } else {
        // An offer that is not one of the two listed welcome offers is refused, whatever the
        // player's progress.
        return false;
    }
    const std::string& suffix = offer.TransactionIdSuffix();
    // A product that was bought, restored or already seen as a popup is not offered again. The
    // list holds pointers, so the three id lists are searched in place and not copied.
    for (const auto* list : {&data->GetVerifiedPurchasesIds(), &data->GetRestoredPurchasesIds(), &data->GetSeenOfferPopups()})
        if (std::find(list->begin(), list->end(), suffix) != list->end()) return false;
    return true;
}

// Takes ids from the front of the saved queue until one gives an offer that may be shown. This
// changes and saves the profile, so a caller must be ready to show the result.
std::optional<ShopOffer> MenuStateManager::takeQueuedAchievementOffer() {
    GameData* data = GameData::Instance();
    ShopOffersManager* offers = ShopOffersManager::Instance();
    if (!data || !data->getPlayerData() || !offers) return std::nullopt;
    // One achievement offer at a time: the next waits until the current one is bought or ends.
    if (!data->CurrentlyDisplayedAchievementOffer().empty()) return std::nullopt;
    // Works on a copy; the saved queue changes when the shortened copy is written back below.
    std::vector<std::string> queue = data->AchievementOffersToShow();
    const auto contains = [](const std::vector<std::string>& list, const std::string& v) {
        return std::find(list.begin(), list.end(), v) != list.end();
    };
    std::optional<ShopOffer> chosen;
    std::size_t taken = 0;
    while (taken < queue.size() && !chosen) {
        // The counter moves on before the id is checked, so skipped ids are removed too. For a
        // queue of a seen id, an empty id, a bought one, a fresh one and one more, four are taken,
        // the fourth is chosen and the last stays queued.
        const std::string id = queue[taken++];
        if (id.empty() || contains(data->GetSeenSpecialOfferIds(), id)) continue;
        ShopOffer offer = offers->GenerateAchievementOffer(id);
        const std::string& suffix = offer.TransactionIdSuffix();
        // Gathers the result over the three lists, since a continue inside the inner loop would
        // skip to the next list and not to the next id.
        bool taken_before = false;
        for (const auto* list : {&data->GetVerifiedPurchasesIds(), &data->GetRestoredPurchasesIds(), &data->GetSeenOfferPopups()})
            taken_before = taken_before || contains(*list, suffix);
        if (taken_before) {
            // Its product was already offered or bought: it would never show, so it leaves the queue.
            Debug::logWarning("MenuStateManager: the achievement offer \"" + id + "\" sells \"" + suffix +
                              "\", which was already offered or bought; it is dropped");
            data->AddSeenSpecialOfferId(id);
            continue;
        }
        chosen = std::move(offer);
    }
    // Nothing was taken from an empty queue, so there is nothing to write or save.
    if (taken == 0) return std::nullopt;
    queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(taken));
    data->AchievementOffersToShow(queue);
    // A queue without a usable offer is still shortened and saved, but the slot stays free and no
    // time starts running.
    if (chosen) {
        data->CurrentlyDisplayedAchievementOffer(chosen->AchievementOfferId);
        // Starts the period that updateAchievementOfferTimeout measures.
        data->AchievementOfferTimestamp(Utils::getSystemTimestamp());
    }
    data->savePlayerData();
    return chosen;
}

bool MenuStateManager::showQueuedAchievementOffer() {
    // Checked before the offer is taken: taking it removes it from the queue and fills the slot,
    // which must not happen in a menu that has no popup to show it in.
    if (!ShopOfferPopup) return false;
    std::optional<ShopOffer> offer = takeQueuedAchievementOffer();
    if (!offer || !ShowShopOfferPopup(*offer)) return false;
    // Its name is a finished title already.
    if (ShopOfferPopupHandler* popup = ShopOfferPopup.get()) popup->SetHeaderText(offer->Name);
    return true;
}

// True means the popup was opened, and popupsQueue stops on it.
bool MenuStateManager::ShowShopOfferPopup(const ShopOffer& offer) {
    ShopOfferPopupHandler* popup = ShopOfferPopup.get();
    if (!popup) {
        Debug::logWarning("MenuStateManager: no offer popup in this menu");
        return false;
    }
    // Restores full size and fills in the offer before activation, so the popup does not appear
    // with an earlier scale or earlier contents.
    popup->transform()->setLocalScale(Vector3(1, 1, 1));
    popup->SetDisplayedOffer(offer);
    // The visible part can be a separate object; without one, the handler's own object is
    // activated.
    GameObject* main = popup->MainObject.get();
    (main ? main : popup->gameObject())->setActive(true);
    return true;
}

// A run in progress is stopped first. Two at once could each open a popup over the other.
void MenuStateManager::showPopupsIfPossible() {
    stopPopupsQueue();
    _popupsQueue = startCoroutine(popupsQueue());
}

void MenuStateManager::stopPopupsQueue() {
    if (_popupsQueue.isRunning()) stopCoroutine(_popupsQueue);
    _popupsQueue = CoroutineHandle();
}

Coroutine MenuStateManager::popupsQueue() {
    if (!canShowPopups()) co_return;
    // Comes first so that an offer which has just ended frees the slot, and the next queued one
    // can be shown in this same run.
    updateAchievementOfferTimeout();
    // Chosen before the wait and kept through it, so a slow shop does not cause the offers to be
    // generated again.
    std::optional<ShopOffer> offer = getShopOfferToDisplay();
    while (!shopReady()) co_await waitForEndOfFrame();
    if (CanSubscriptionBeClaimed()) {
        if (GameObject* popup = SubscriptionClaimPopup.get()) popup->setActive(true);
        // A claimable subscription ends the run even if its popup is not in this menu.
        co_return;
    }
    if (offer && shopReady() && ShowShopOfferPopup(*offer)) co_return;
    // Tried after the regular offer because it uses up queue entries; when a regular offer is
    // shown, the achievement queue is left untouched.
    if (shopReady() && showQueuedAchievementOffer()) co_return;
    // The lowest priority: reached when nothing above opened a popup or ended the run.
    if (shouldShowRateUsPopup())
        if (GameObject* popup = RateUsPopup.get()) popup->setActive(true);
}

// ---------------------------------------------------------------------------------------------
// Back key

void MenuStateManager::handleBackKey() {
    if (!Input::getKeyDown(KeyCode::Escape)) return;
    PopupHandler* dialog = PopupScreen.get();
    // The key that closed the dialog in this frame is spent, whichever of the two saw it first.
    if (dialog && (dialog->gameObject()->activeSelf() || dialog->closedInFrame() == Time::frameCount())) return;
    // The not-enough dialog binds its own close as the back action; the key that ran it is spent too.
    if (::hm::game::NotEnoughCurrencyPopup* lack = NotEnoughCurrencyPopup.get();
        lack && (lack->gameObject()->activeSelf() || lack->closedInFrame() == Time::frameCount()))
        return;
    if (contextTutorialRunning) return;
    GameData* data = GameData::Instance();
    // A bound back action goes before the menu's own use of the key, and a true result ends the
    // handling here.
    if (!data || data->executeAndroidBackButtonAction()) return;
    if (!data->isTutorialCompleted()) return;
    MenuPanelsManager* panels = _panelsManager.get();
    if (!panels) return;
    // On the main panel the key asks about quitting; from another panel it leads to the main one
    // first. From the shop, one press goes to the main panel and a second opens the question.
    if (panels->currentActivePanel() == mainPanel.get()) {
        openQuitPopup();
        return;
    }
    panels->ChangeActivePanel(mainPanel.get());
    // The bar does not follow from the panel change here, so the play button is marked separately
    // to keep the two in step.
    if (MenuNavigationBar* bar = navigationBar.get()) bar->ChangeActiveButton(playButton.get());
}

void MenuStateManager::closeQuitPopup() {
    if (PopupHandler* dialog = PopupScreen.get()) dialog->ClosePopup();
    // Unbinds this very method, or it would take the next back press although the dialog is
    // closed.
    if (GameData* data = GameData::Instance()) data->setAndroidBackButtonAction(Callback<>());
}

void MenuStateManager::openQuitPopup() {
    PopupHandler* dialog = PopupScreen.get();
    GameData* data = GameData::Instance();
    if (!dialog || !data) return;
    // While the question is open, back means closing it. The action has to be dropped again when
    // the player stays, which closeQuitPopup and the second button both do.
    data->setAndroidBackButtonAction(Callback<>(this, &MenuStateManager::closeQuitPopup));
    dialog->ShowPopup(Localizer::text("SYS_QUIT_TITLE"), Localizer::text("SYS_QUIT_MESSAGE"),
                      Localizer::text(kQuitPopupId), Localizer::text("OK"), Localizer::text("BACK"), std::string(),
                      std::string(), false, false, false, PopupHandler::Action([] { Utils::ForceQuit(); }),
                      PopupHandler::Action([] {
                          // Without this the close action would stay bound after the player chose
                          // to stay, and a later back press would be spent on it.
                          if (GameData* gd = GameData::Instance()) gd->setAndroidBackButtonAction(Callback<>());
                      }),
                      PopupHandler::Action());
}

// ---------------------------------------------------------------------------------------------
// Back-end errors

void MenuStateManager::watchBackEnd() {
    QUORManager* manager = QUORManager::Instance();
    // The service may not exist yet in the first frames; as this runs every frame, the set-up
    // below is simply tried again.
    if (!manager || !manager->ConnectionService) return;
    DefaultConnectionService& service = *manager->ConnectionService;
    // The handler is attached once per menu and not every frame.
    if (!checkinFromAnotherDeviceHandlingOn) {
        // The service can outlive the menu, so the callback holds a Ref and checks it, not a bare
        // pointer.
        Ref<MenuStateManager> self(this);
        service.LoginFromAnotherDevice = [self] {
            if (MenuStateManager* menu = self.get()) menu->CheckInFromAnotherDeviceDelegate();
        };
        checkinFromAnotherDeviceHandlingOn = true;
    }
    // Until its popup could open (another dialog may be up), the ban is not handled.
    if (service.QuorPlayerIsBanned && !quorPlayerBanCheckHandled && QuorPlayerBanCheckPopup())
        quorPlayerBanCheckHandled = true;
}

// True means the caller may go on, false that a back-end error stands in the way.
// ToggleFacebookLoginLogout stops on false.
bool MenuStateManager::CheckQuorErrors() {
    QUORManager* manager = QUORManager::Instance();
    if (!manager || !manager->ConnectionService) return true;
    DefaultConnectionService& service = *manager->ConnectionService;
    if (service.ServerErrorMessage.empty()) return true;
    const GameData* data = GameData::Instance();
    // During the tutorials an error does not hold the player up. Its message is kept, so a call
    // after they are completed can still show it.
    if (!data || !data->isTutorialCompleted()) return true;
    PopupHandler* dialog = PopupScreen.get();
    if (!dialog) {
        Debug::logError("MenuStateManager.CheckQuorErrors: no dialog to show the back-end error in");
        return true;
    }
    // With the dialog busy the error waits for it, and the run does not start meanwhile.
    if (dialog->gameObject()->activeSelf()) return false;
    openServerErrorPopup(service);
    // The dialog has just been opened and the message is cleared, so a later call returns true
    // unless a new error has come in.
    return false;
}

// The dialog must exist and be free: CheckQuorErrors tests both before the call, and they are not
// tested again here.
void MenuStateManager::openServerErrorPopup(DefaultConnectionService& service) {
    PopupHandler* dialog = PopupScreen.get();
    Ref<ErrorReporting> report(dialog->getComponent<ErrorReporting>());
    dialog->DisableAndroidBackButton();
    const bool maintenance = service.ErrorIsMaitananceMessage;
    const char* code = maintenance ? kMaintenanceCode : kServerErrorCode;
    // The code is a constant and the reporter is held by Ref, so the action can run long after
    // this method has returned.
    PopupHandler::Action reportIssue([report, code] {
        if (ErrorReporting* r = report.get()) r->ReportIssue(code, "");
    });
    if (maintenance) {
        // Maintenance shows the server's own text and offers no retry, just leaving the game or
        // reporting.
        dialog->ShowPopup(Localizer::text("INFO"), service.ServerErrorMessage + errorLine(code), kServerErrorPopupId,
                          Localizer::text("EXIT"), std::nullopt, Localizer::text("REPORT_ISSUE"), std::string(), false,
                          true, false, PopupHandler::Action([] { Utils::ForceQuit(); }), PopupHandler::Action(),
                          reportIssue);
    } else {
        // For other errors the server's text is replaced by the general connection message, and
        // the first button tries to reconnect.
        dialog->ShowPopup(Localizer::text("INFO"), Strings::toUpper(Localizer::text("SYS_NO_CONNECTION_MESSAGE")) +
                                                       errorLine(code),
                          kServerErrorPopupId, Localizer::text("SYS_NO_CONNECTION_RETRY"), Localizer::text("EXIT"),
                          Localizer::text("REPORT_ISSUE"), std::string(), false, true, false,
                          PopupHandler::Action([] {
                              if (QUORManager* q = QUORManager::Instance()) q->StartReconnect();
                          }),
                          PopupHandler::Action(), reportIssue);
    }
    // With automatic closing off, pressing the report button does not take the error off the
    // screen.
    dialog->AutoCloseOnButtonClick = false;
    PopupHandler::setButtonShown(dialog->BackButton.get(), false);
    // Cleared after the text has been used above, since the service is held by reference. This
    // also keeps the same error from opening the dialog on the next check.
    service.ServerErrorMessage.clear();
}

// False means the popup could not open now. watchBackEnd then tries again in the next frame, until
// one call returns true.
bool MenuStateManager::QuorPlayerBanCheckPopup() {
    PopupHandler* dialog = PopupScreen.get();
    QUORManager* manager = QUORManager::Instance();
    if (!dialog || dialog->gameObject()->activeSelf() || !manager || !manager->ConnectionService) return false;
    Ref<ErrorReporting> report(dialog->getComponent<ErrorReporting>());
    dialog->DisableAndroidBackButton();
    // Copied so that the report button still has the text whatever happens to the service in the
    // meantime.
    const std::string details = manager->ConnectionService->QuorPlayerBannedReport;
    Ref<PopupHandler> dialogRef(dialog);
    dialog->ShowPopup(Localizer::text("INFO"), Localizer::text("PLAYER_BANNED") + errorLine(kBanCode), kBanPopupId,
                      Localizer::text("OK"), std::nullopt, Localizer::text("REPORT_ISSUE"), std::string(), false, true,
                      false,
                      PopupHandler::Action([dialogRef] {
                          // Automatic closing is switched off below, so the OK button has to close
                          // the dialog itself.
                          if (PopupHandler* d = dialogRef.get()) d->ClosePopup();
                      }),
                      PopupHandler::Action(),
                      PopupHandler::Action([report, details] {
                          if (ErrorReporting* r = report.get()) r->ReportIssue(kBanCode, details);
                      }));
    dialog->AutoCloseOnButtonClick = false;
    PopupHandler::setButtonShown(dialog->BackButton.get(), false);
    return true;
}

void MenuStateManager::CheckInFromAnotherDeviceDelegate() {
    // The login service can raise this at any time, and the dialog belongs to the main menu, so in
    // another scene it is ignored.
    if (SceneManager::getActiveScene().name() != kMainMenuScene) return;
    PopupHandler* dialog = PopupScreen.get();
    if (!dialog) return;
    // This notice does not wait for a free dialog as the error and ban popups do; it closes what
    // is open and takes its place.
    if (dialog->gameObject()->activeSelf()) dialog->ClosePopup();
    dialog->ShowPopup(Localizer::text("OTHER_ACCOUNT_LOGIN"), Localizer::text("OTHER_ACCOUNT_LOGIN_POPUP"),
                      kOtherAccountPopupId, Localizer::text("RECONNECT"), Localizer::text("EXIT"), std::nullopt,
                      std::string(), false, false, false, PopupHandler::Action([] {
                          QUORManager* q = QUORManager::Instance();
                          if (q && q->LoginService) q->LoginService->Restart(reloadMainMenu);
                      }),
                      PopupHandler::Action([] { Utils::ForceQuit(); }), PopupHandler::Action());
}

void MenuStateManager::AfterRestart() { reloadMainMenu(); }

// ---------------------------------------------------------------------------------------------
// Back from a live event

Coroutine MenuStateManager::panelSwitch(Ref<MenuPanel> panel, Ref<NavigationButton> button) {
    if (TransitionManager* transitions = TransitionManager::Instance()) transitions->setBlackScreen(true);
    // Real time, so the wait does not depend on the game's time scale. The panel changes behind
    // the black screen.
    co_await waitForSecondsRealtime(kLiveEventReturnBlackSeconds);
    if (MenuPanelsManager* panels = _panelsManager.get(); panels && panel) panels->ChangeActivePanel(panel.get());
    if (MenuNavigationBar* bar = navigationBar.get(); bar && button) bar->ChangeActiveButton(button.get());
    // Gives the new panel a frame before the screen is uncovered, so the previous one is not seen.
    co_await waitForEndOfFrame();
    if (TransitionManager* transitions = TransitionManager::Instance()) transitions->setBlackScreen(false);
}

// ---------------------------------------------------------------------------------------------
// Social sign-in and the player name

namespace {

// How long further presses of the login button are ignored; watchSocialLogin counts it down.
constexpr float kSignInGuardSeconds = 1.0f;
constexpr float kSignInRetryDelaySeconds = 0.1f;

// Empty both without game data and while no id is stored. watchSocialLogin takes an empty id as a
// login that is not finished.
std::string facebookId() {
    GameData* data = GameData::Instance();
    return data ? data->GetPlayerFaceBookID() : std::string();
}

void sendSyncChoice(const char* choice) {
    SWRVE::EventBuilder payload;
    payload.AddParam("choice", std::string(choice));
    SWRVE::SendEvent("profile.syncpopup", payload);
}

// Returns a shared pointer, so the service stays alive for as long as the caller holds the result.
// It is null without a manager.
std::shared_ptr<DefaultLoginService> loginService() {
    QUORManager* manager = QUORManager::Instance();
    return manager ? manager->LoginService : nullptr;
}

} // namespace

void MenuStateManager::ToggleFacebookLoginLogout() {
    InternetConnectionManager* monitor = InternetConnectionManager::Instance();
    if (!monitor || !monitor->isConnected()) {
        // The watcher may refuse its popup (a banned player sees the ban instead): then go on.
        CheckInternetConnection* watcher = checkInternetConnection.get();
        if (watcher && watcher->showPopup(Callback<>(this, &MenuStateManager::RetryCheckConnection))) return;
    } else if (!CheckQuorErrors()) {
        return;
    }
    // The guard is tested after the connection checks, so their popups can open even while presses
    // are being ignored.
    if (fbLoginLogoutDoubleTapPreventTime > 0) return;
    fbLoginLogoutDoubleTapPreventTime = kSignInGuardSeconds;
    if (FBManager::IsLoggedIn()) {
        FBManager::FBlogout();
    } else {
        // Marks the login as asked for by the player, and is set before the login starts.
        // watchSocialLogin links just such a login to the back end; for others it updates the
        // options panel.
        loginWithFBToQUOR = true;
        FBManager::FBlogin();
    }
}

// Runs the whole toggle again after a short pause, connection check included, so a player who is
// still offline can get the popup again.
void MenuStateManager::RetryCheckConnection() { startCoroutine(retrySignInRoutine()); }

Coroutine MenuStateManager::retrySignInRoutine() {
    co_await waitForSecondsRealtime(kSignInRetryDelaySeconds);
    ToggleFacebookLoginLogout();
}

void MenuStateManager::watchSocialLogin() {
    const bool loggedIn = FBManager::IsLoggedIn();
    // A fresh login counts once the wrapper has stored the social id (a later frame).
    if (loggedIn != previousFBLoggedIn && (!loggedIn || !facebookId().empty())) {
        // Stored so that one change is handled once. If a login shows up in frame 10 and its id in
        // frame 12, the state stays unrecorded until frame 12 and is then handled a single time.
        previousFBLoggedIn = loggedIn;
        if (PlayerPanelHandler* options = findObjectOfType<PlayerPanelHandler>(true)) {
            options->UpdateLoginToFacebookButtonText();
            options->UpdateFacebookHint(true);
        }
        if (loginWithFBToQUOR && loggedIn) {
            // Lowered before registering, so one press of the button starts one registration.
            loginWithFBToQUOR = false;
            BeginRegisteringWithFBAndQUOR();
        }
    }
    QUORManager* manager = QUORManager::Instance();
    if (manager && manager->ShouldUserLogoutFromFacebook) {
        FBManager::FBlogout();
        // Takes back the request, or the player would be logged out again in every frame.
        manager->ShouldUserLogoutFromFacebook = false;
    }
    // Counts in unscaled time and stops just below zero. With frames of 0.25 seconds it reaches 0
    // after four, when presses are accepted again, and ends at -0.25 after a fifth.
    if (fbLoginLogoutDoubleTapPreventTime >= 0) fbLoginLogoutDoubleTapPreventTime -= Time::unscaledDeltaTime();
}

void MenuStateManager::BeginRegisteringWithFBAndQUOR() {
    // Arms UserLogout for this attempt; without it the logout answer to the conflict question
    // would do nothing.
    logoutSemaphore = true;
    std::shared_ptr<DefaultLoginService> login = loginService();
    if (!login) {
        Debug::logWarning("MenuStateManager: no back-end login service; the social login is not linked");
        return;
    }
    Ref<MenuStateManager> self(this);
    // Both callbacks are set before the login call, so an answer that comes at once already finds
    // them.
    login->LoginErrorOccured = [self] {
        if (MenuStateManager* menu = self.get()) menu->LoginErrorOccured();
    };
    login->ConflictOccured = [self] {
        if (MenuStateManager* menu = self.get()) menu->ConflictOccured();
    };
    login->LoginWithFacebook(LoginType::Initial, facebookId());
}

void MenuStateManager::LoginErrorOccured() { FBManager::FBlogout(); }

void MenuStateManager::ConflictOccured() {
    PopupHandler* dialog = PopupScreen.get();
    if (!dialog) {
        Debug::logError("MenuStateManager: no dialog to ask about the online progress; the player is logged out");
        // Without a dialog the player cannot choose between the two sets of progress, so neither
        // is overwritten and the login is undone.
        UserLogout();
        return;
    }
    Ref<MenuStateManager> self(this);
    PopupHandler::Action keepOnline([self] {
        MenuStateManager* menu = self.get();
        std::shared_ptr<DefaultLoginService> login = loginService();
        if (!menu || !login) return;
        // The second login replaces the callbacks of the first: success now fetches the online
        // profile, and an error goes through UserLogout, which also reports the choice.
        login->LoginSuccessfull = [] { DownloadRemoteProfileAction(); };
        login->LoginErrorOccured = [self] {
            if (MenuStateManager* m = self.get()) m->UserLogout();
        };
        login->LoginWithFacebook(LoginType::ContinueWithRemoteProfile, facebookId());
        sendSyncChoice("yes");
    });
    PopupHandler::Action logOut([self] {
        if (MenuStateManager* menu = self.get()) menu->UserLogout();
    });
    dialog->ShowPopupBasedOnLocalisationIDs("FACEBOOK", "FACEBOOK_CONTINUE_PROGRESS", kFacebookProgressPopupId, "YES",
                                            std::string("LOG_OUT"), std::nullopt, "", false, false, false,
                                            std::move(keepOnline), std::move(logOut), PopupHandler::Action());
}

void MenuStateManager::UserLogout() {
    // Acts once per registration attempt. The button and a later login error can both lead here;
    // the second call finds the flag lowered and sends no second event.
    if (!logoutSemaphore) return;
    logoutSemaphore = false;
    FBManager::FBlogout();
    sendSyncChoice("logout");
}

void MenuStateManager::DownloadRemoteProfileAction() {
    // Receives the online profile as text, with three outcomes: empty uploads the local progress,
    // undecodable changes nothing, and a valid one is installed and the menu reloaded.
    auto installed = [](const std::string& profileText) {
        GameData* data = GameData::Instance();
        QUORManager* manager = QUORManager::Instance();
        if (!data) return;
        if (profileText.empty()) {
            // The account has no progress yet: this device's becomes the online one.
            const std::string local = data->getPlayerDataAsBase64();
            // A supplied upload function takes precedence over the manager; the download below has
            // the same arrangement.
            if (uploadRemoteProfile)
                uploadRemoteProfile(local);
            else if (manager)
                manager->UploadProfileToRemote(local, {}, {});
            if (manager) manager->ChangeName(data->getPlayerName());
            return;
        }
        // A profile that does not decode leaves the local one (logged by the install).
        if (!QUORManager::InstallRemoteProfile(profileText)) return;
        // The name and the language are read after the install, so they belong to the profile now
        // in force. The strings are loaded before the menu is, which then comes up in that
        // language.
        if (manager) manager->ChangeName(data->getPlayerName());
        if (Localizer* localizer = Localizer::Instance()) localizer->loadStrings(data->GetPlayerLanguage());
        reloadMainMenu();
    };
    if (downloadRemoteProfile) {
        // A failed download does nothing further, so the local profile stays in use.
        downloadRemoteProfile(installed, [] {});
    } else if (QUORManager* manager = QUORManager::Instance()) {
        manager->DownloadRemoteProfile(installed, [] {});
    }
}

void MenuStateManager::ShowPopupChooseName() {
    PopupHandler* dialog = PopupScreen.get();
    GameData* data = GameData::Instance();
    if (!dialog || !data) return;
    dialog->AutoCloseOnButtonClick = false;
    InputField* input = dialog->mainInputField.get();
    if (input) {
        input->setCharacterLimit(kPlayerNameMaxLength);
        // One listener per input is enough: it reads the placeholder when it runs.
        if (_nameInputWithListener.get() != input) {
            // Remembers which input has the listener. This method runs on each opening of the
            // popup, and without the check every opening would add another copy.
            _nameInputWithListener = input;
            Ref<PopupHandler> dialogRef(dialog);
            input->onEndEdit.addListener([dialogRef](std::string edited) {
                PopupHandler* popup = dialogRef.get();
                InputField* field = popup ? popup->mainInputField.get() : nullptr;
                if (!field) return;
                const std::string trimmed = Strings::trim(edited);
                // The length is counted in characters after trimming, not in bytes: "  Zoë " is
                // trimmed to "Zoë" and counts as 3, although it takes 4 bytes in UTF-8.
                if (Utf8::length(trimmed) >= static_cast<std::size_t>(kPlayerNameMinLength)) {
                    field->setText(trimmed);
                } else {
                    Text* placeholder = popup->mainInputFieldPlaceholder.get();
                    // A name that is too short is replaced by the placeholder text, or by an empty
                    // string if there is no placeholder.
                    field->setText(placeholder ? placeholder->text() : std::string());
                }
            });
        }
    }
    dialog->ShowPopupBasedOnLocalisationIDs("POPUP_NAME_CALL", "POPUP_NAME_INSERT", kChangeNamePopupId,
                                            "POPUP_NAME_ACCEPT", std::string("POPUP_NAME_RANDOMIZE"), std::nullopt,
                                            data->getPlayerName(), false, false, true,
                                            PopupHandler::Action(dialog, &PopupHandler::setNewPlayerName),
                                            PopupHandler::Action(dialog, &PopupHandler::generateRandomName),
                                            PopupHandler::Action());
    // Empties the field without a notification, so the clearing is not taken for an edit by the
    // player.
    if (input) input->setTextWithoutNotify("");
    if (GameObject* close = dialog->CloseButton.get()) close->setActive(true);
}

} // namespace hm::game
