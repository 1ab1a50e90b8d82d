/*
 * Fills and shows a popup for one chest, and turns rarity weights into the percentages that the
 * details panel also uses. ShowContent does the work: it stores the chest and the display flags,
 * sets texts, cards, model and buttons, and takes over the Android back button; Show and
 * ShowFreeChest are narrower ways into it. A free chest also starts a coroutine that refreshes the
 * claim controls until Close stops it. Callers reach the popup through Instance(), which is filled
 * in awake and can be null.
 */
#include "game/progression/chests/ChestContentPopupHandler.h"

#include <cmath>

#include "engine/app/Debug.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/text/Format.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/presentation/EndScreenServices.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"
#include "game/progression/chests/FreeChest.h"
#include "game/services/SWRVE.h"

namespace hm::game {

namespace {

// The first popup to awake takes this place and its own onDestroy empties it; a second one leaves
// it alone at both ends.
Ref<ChestContentPopupHandler> g_instance;

void setShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* go = object.get()) go->setActive(shown);
}
template <class T>
void setShown(const Ref<T>& component, bool shown) {
    if (T* c = component.get()) c->gameObject()->setActive(shown);
}

// In the default rounding mode nearbyint sends exact halves to the even number: weights 3, 3, 1, 1
// (sum 8) are 37.5 and 12.5 percent, which become 38 and 12. The sum must be above 0.
int percentOf(float weight, float sum) { return static_cast<int>(std::nearbyint(100.0f * weight / sum)); }

} // namespace

ChestContentPopupHandler* ChestContentPopupHandler::Instance() { return g_instance.get(); }

std::optional<std::array<int, 4>> ChestContentPopupHandler::DropRates(float common, float rare, float epic,
                                                                      float galactic) {
    // With 0 as the first argument, std::max turns a NaN as well as a negative weight into 0, so
    // the other weights keep their shares.
    common = std::max(0.0f, common);
    rare = std::max(0.0f, rare);
    epic = std::max(0.0f, epic);
    galactic = std::max(0.0f, galactic);
    const float sum = common + rare + epic + galactic;
    // Infinity passes the first test but would turn the shares into 0 or NaN, so it is refused
    // like an empty sum.
    if (!(sum > 0) || !std::isfinite(sum)) return std::nullopt;
    std::array<int, 4> rates{};
    rates[0] = percentOf(common, sum);
    rates[1] = percentOf(rare, sum);
    // The last rarity takes the remainder so that the four figures total 100: weights 1, 1, 1, 0
    // give 33, 33, 34, 0, where rounding each would total 99.
    rates[2] = galactic > 0 ? percentOf(epic, sum) : 100 - rates[0] - rates[1];
    rates[3] = 100 - rates[0] - rates[1] - rates[2];
    return rates;
}

std::optional<std::array<int, 4>> ChestContentPopupHandler::DropRates(const TokenCurrencyChest& chest) {
    return DropRates(chest.CommonTokenFrequency, chest.RareTokenFrequency, chest.EpicTokenFrequency,
                     chest.GalacticTokenFrequency);
}

std::string ChestContentPopupHandler::ModelNameFor(const std::string& chestName, int liveEventChestLevel) {
    // The text may stand anywhere in the name. Other chests keep their own name and the level is
    // ignored.
    if (chestName.find("EventChest") == std::string::npos) return chestName;
    if (liveEventChestLevel < 3) return "EventChestA";
    if (liveEventChestLevel < 6) return "EventChestB";
    return "EventChestC";
}

void ChestContentPopupHandler::awake() {
    if (!g_instance) g_instance = this;
    // The label starts out holding its localization key. It has to be read here, before
    // ShowContent overwrites it with the formatted text.
    if (Text* tokens = XTokensTextRef.get()) xTokensLockitId = tokens->text();
    setShown(ContentWrapperRef, false);
}

void ChestContentPopupHandler::onDestroy() {
    if (g_instance.get() == this) g_instance = Ref<ChestContentPopupHandler>();
}

bool ChestContentPopupHandler::isOpen() const {
    const GameObject* content = ContentWrapperRef.get();
    return content && content->activeSelf();
}

Chests3DHandler* ChestContentPopupHandler::viewer() const {
    // Reads the flag stored at opening, so Close switches off the same viewer that ShowContent
    // switched on.
    return _useAdditional3dChests ? ChestsAdditional3DHandlerRef.get() : Chests3DHandlerRef.get();
}

void ChestContentPopupHandler::Show(TokenCurrencyChest* chest, bool showBuyButton, bool use3dChests,
                                    bool showLocationInfo, bool dontDisable3dChestOnClose, bool useAdditional3dChests) {
    ShowContent(chest, showBuyButton, false, -1, nullptr, use3dChests, showLocationInfo, dontDisable3dChestOnClose,
                useAdditional3dChests);
}

void ChestContentPopupHandler::ShowFreeChest(TokenCurrencyChest* chest, int freeChestSlot, FreeChest* freeChest) {
    ShowContent(chest, false, true, freeChestSlot, freeChest, true, false, false, false);
}

void ChestContentPopupHandler::ShowContent(TokenCurrencyChest* chest, bool showBuyButton, bool freeChestFeature,
                                           int freeChestSlot, FreeChest* freeChest, bool use3dChests,
                                           bool showLocationInfo, bool dontDisable3dChestOnClose,
                                           bool useAdditional3dChests) {
    GameData* gd = GameData::Instance();
    // The refusal comes before a field changes, so a popup that is already open keeps its chest
    // and state.
    if (!chest || !gd || !gd->isTutorialCompleted()) return;
    _tokenCurrencyChest = chest;
    _use3dChests = use3dChests;
    _showLocationInfo = showLocationInfo;
    _dontDisable3dChestOnClose = dontDisable3dChestOnClose;
    _useAdditional3dChests = useAdditional3dChests;
    if (use3dChests)
        if (Chests3DHandler* v = viewer()) v->gameObject()->setActive(true);

    // Every rarity counts toward the shares, so the figures add up to what the roll deals.
    const auto rates = DropRates(*chest);
    // Without rates the four rarity cards are hidden, but the rest of the popup still opens.
    if (!rates) Debug::logError("Chest " + chest->name() + ": its rarity weights sum to 0; no drop rates are shown");
    for (std::size_t i = 0; i < SkillCards.size() && i < 4; ++i) {
        SkillCardDropRateHandler* card = SkillCards[i].get();
        if (!card) continue;
        const bool shown = rates && (i < 3 || (*rates)[i] > 0);
        card->gameObject()->setActive(shown);
        if (rates) card->SetFrequencyText(Format::format("{0}%", (*rates)[i]));
    }
    if (Text* tokens = XTokensTextRef.get())
        tokens->setText(Format::format(Localizer::text(xTokensLockitId), chest->TotalTokenAmount()));
    const int coins = chest->CoinsAmount();
    setShown(BonusWrapper, coins > 0);
    if (Text* bonus = BonusAmountTextRef.get(); bonus && coins > 0) bonus->setText(std::to_string(coins));
    setShown(OptionalSection, false);
    setShown(ContentWrapperRef, true);

    const std::string model = ModelNameFor(chest->name(), gd->getLiveEventChestLevel());
    Chests3DHandler* v = use3dChests ? viewer() : nullptr;
    if (v) v->Show(model);
    if (Image* picture = Chest3DImage.get()) {
        // The model stands in for the picture when it exists.
        const bool modelShown = v && v->shown();
        picture->gameObject()->setActive(!modelShown);
        if (!modelShown && !chest->ChestIcon.empty()) picture->setSprite(SpriteAtlas::get(chest->ChestIcon));
    }

    // Setting this to false for an ordinary chest also ends a refresh loop left by an earlier free
    // chest, at that loop's next check.
    IsAdFeatureVisible = freeChestFeature;
    IsBuyButtonVisible = showBuyButton;
    if (Text* name = ChestNameTextRef.get()) name->setText(Localizer::text(chest->ChestName));
    if (freeChestFeature) {
        // A free slot that goes by gems turns into a purchase once rewarded video is disabled for
        // gems: it keeps the chest's own name and gets the buy button, and the claim loop below is
        // not started.
        const bool soldForGems = freeChest && freeChest->ByGems && gd->IsRewardedVideoDisabledForGems(-1);
        if (Text* name = ChestNameTextRef.get())
            name->setText(soldForGems ? Localizer::text(chest->ChestName) : Localizer::text("FREE_CHEST"));
        IsBuyButtonVisible = soldForGems;
    }
    setShown(BuyButton, IsBuyButtonVisible);
    setShown(ClaimButton, false);
    setShown(WatchAdWrapper, false);
    if (IsBuyButtonVisible)
        if (Text* price = GemsCostText.get()) price->setText(std::to_string(chest->GemsCost));
    if (freeChestFeature && !IsBuyButtonVisible) {
        _freeChestSlot = freeChestSlot;
        _freechest = freeChest;
        // Stops the loop of an earlier showing first; otherwise two would refresh the same
        // controls.
        if (_freeChestRoutine) stopCoroutine(_freeChestRoutine);
        _freeChestRoutine = startCoroutine(freeChestRoutine());
    }
    setShown(CanBeFoundInTextRef, showLocationInfo);
    const EGoToLocation where = chest->GoToLocation;
    // Live events need to be unlocked before the button may lead there; the line saying where the
    // chest is found is shown either way.
    const bool goTo = showLocationInfo && where != EGoToLocation::NONE &&
                      (where != EGoToLocation::LIVE_EVENTS || gd->AreEventsUnlocked());
    setShown(GoToButtonRef, goTo);
    if (showLocationInfo && !chest->LocationLockitId.empty())
        if (Text* line = CanBeFoundInTextRef.get())
            line->setText(Format::format(Localizer::text(chest->LocationLockitId), CanBeFoundInTextColor.toHexRGBA()));
    gd->setAndroidBackButtonAction(Callback<>(this, &ChestContentPopupHandler::Close));
}

Coroutine ChestContentPopupHandler::freeChestRoutine() {
    // The flag is tested again after each wait, so the loop can outlive a change of the flag by up
    // to half a second.
    while (IsAdFeatureVisible) {
        refreshFreeChest();
        co_await waitForSeconds(0.5f);
    }
}

void ChestContentPopupHandler::refreshFreeChest() {
    FreeChest* slot = _freechest.get();
    GameData* gd = GameData::Instance();
    if (!slot || !gd) return;
    const std::int64_t r = slot->GetFreeChestRemainingTime();
    // Slots count from 0 but the resource names from 1: slot 0 reads "WatchAd1". The slot's own
    // setting is passed along as the default.
    bool video = SWRVE::GetResourceAttribute<bool>("FreeChests", "WatchAd" + std::to_string(_freeChestSlot + 1), slot->WatchAd);
    if (_freeChestSlot == 0 && !gd->isTutorialCompleted()) video = false;
    setShown(WatchAdWrapper, true);
    setShown(WatchAdIcon, video);
    // Zero or less means the wait is over and the chest can be claimed; above zero the countdown
    // shows instead of the claim button.
    if (r <= 0) {
        setShown(WatchAdHeader, false);
        if (::hm::game::LightweightMaskTimer* timer = LightweightMaskTimer.get()) timer->gameObject()->setActive(false);
        setShown(ClaimButton, true);
        if (Text* text = ClaimButtonTextRef.get()) text->setText(Localizer::text("SHOP_CLAIM"));
        if (video) {
            setShown(WatchAdIcon, false);
            setShown(ClaimButtonWatchAdIcon, true);
            // Overrides the button shown just above: a claim paid with a video needs one that is
            // ready, and the next refresh asks again.
            setShown(ClaimButton, end_screens::rewardedVideoReady());
        } else {
            setShown(ClaimButtonWatchAdIcon, false);
        }
    } else {
        setShown(WatchAdHeader, true);
        setShown(ClaimButton, false);
        if (::hm::game::LightweightMaskTimer* timer = LightweightMaskTimer.get()) {
            timer->gameObject()->setActive(true);
            timer->SetTime(static_cast<float>(r));
        }
    }
    // Comes last because the lines above switch this wrapper on at each refresh.
    if (slot->ByGems && gd->IsRewardedVideoDisabledForGems(-1)) setShown(WatchAdWrapper, false);
}

void ChestContentPopupHandler::Close() {
    if (_freeChestRoutine) stopCoroutine(_freeChestRoutine);
    _freeChestRoutine = CoroutineHandle();
    IsAdFeatureVisible = false;
    // The caller can ask for the 3D viewer to stay on after closing, when it goes on using it.
    if (_use3dChests && !_dontDisable3dChestOnClose)
        if (Chests3DHandler* v = viewer()) v->gameObject()->setActive(false);
    // Gives the back button up only while it still points here, so an action set later by another
    // screen survives.
    if (GameData* gd = GameData::Instance())
        if (gd->getAndroidBackButton() == Callback<>(this, &ChestContentPopupHandler::Close)) gd->disableAndroidBackButton();
    setShown(ContentWrapperRef, false);
}

void ChestContentPopupHandler::BuyButtonClicked() {
    if (ChestOpeningPanelHandler::sellForGems(ChestOpeningPanel.get(), _tokenCurrencyChest.get(), "ChestContentPopupHandler"))
        setShown(ContentWrapperRef, false);
}

void ChestContentPopupHandler::ClaimButtonClicked() {
    // The slot is taken before Close and clicked after it, so whatever the click opens does not
    // compete with this popup.
    Ref<FreeChest> slot = _freechest;
    Close();
    if (FreeChest* s = slot.get()) s->OnClick();
}

void ChestContentPopupHandler::GotoClicked() {
    TokenCurrencyChest* chest = _tokenCurrencyChest.get();
    if (!chest) return;
    switch (chest->GoToLocation) {
    case EGoToLocation::MISSIONS: ConsoleCommandManager::CallConsoleCommand("deeplink menucampaign"); break;
    case EGoToLocation::LIVE_EVENTS: ConsoleCommandManager::CallConsoleCommand("deeplink menuliveevents"); break;
    case EGoToLocation::SHOP: ConsoleCommandManager::CallConsoleCommand("deeplink menushop"); break;
    // Leaves the popup open, since there is nowhere to go; the other cases send their deep link
    // and then close.
    case EGoToLocation::NONE: return;
    }
    Close();
}

} // namespace hm::game
