/*
 * Runs one free chest slot: it shows a countdown or a ready state and opens the chest on a tap,
 * after a rewarded video, or by way of a popup when gems are the price. Enabling the slot picks
 * the mode; outside gem mode a routine then redraws it every second from its record in GameData. A
 * tap checks the state again, and openChest marks the record opened before handing the chest to
 * the opening panel. SlotIndex identifies the slot in settings, events and logs, while
 * _recordIndex selects the record, so the two may differ.
 */
#include "game/progression/chests/FreeChest.h"

#include <cstdio>

#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/menus/topbar/FreeChestNotificationHandler.h"
#include "game/presentation/EndScreenServices.h"
#include "game/progression/FreeChestsHandler.h"
#include "game/progression/chests/ChestContentPopupHandler.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"
#include "game/services/SWRVE.h"

namespace hm::game {

namespace {
void setShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* go = object.get()) go->setActive(shown);
}
template <class T>
void setShown(const Ref<T>& component, bool shown) {
    if (T* c = component.get()) c->gameObject()->setActive(shown);
}
} // namespace

// Hours don't wrap into days: 90061 seconds gives "25:01:01". Negative input is shown as zero.
std::string FreeChest::GetFormattedTime(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>((seconds / 60) % 60), static_cast<long long>(seconds % 60));
    return text;
}

void FreeChest::awake() {
    _availableS = Localizer::text("AVAILABLE_IN");
    _readyS = Localizer::text("READY_!");
    _tapToOpenS = Localizer::text("TAP_TO_OPEN");
    _watchAdS = Localizer::text("SHOP_WATCH_AD");
    // An index bound before this runs is kept; only a slot with none falls back to its own
    // position.
    if (_recordIndex < 0) _recordIndex = SlotIndex;
}

void FreeChest::bindRecord(int index) {
    _recordIndex = index;
    if (isActiveAndEnabled()) refreshLook();
}

// Gives 0 when no record can be read, the same answer as for a ready chest. Callers therefore
// check that the handler is initialized first, and openChest checks the index itself.
std::int64_t FreeChest::GetFreeChestRemainingTime() const {
    GameData* gd = GameData::Instance();
    if (!gd || _recordIndex < 0) return 0;
    const std::vector<FreeChestData>& records = gd->GetFreeChests();
    if (_recordIndex >= static_cast<int>(records.size())) return 0;
    return records[static_cast<std::size_t>(_recordIndex)].GetRemainingTime();
}

void FreeChest::onEnable() {
    GameData* gd = GameData::Instance();
    // Gem mode overrides the video: it forces WatchAd to false just below, whatever the setting
    // says.
    _gemsOption = ByGems && gd && gd->IsRewardedVideoDisabledForGems(-1);
    // The setting's key counts from 1, so slot 0 reads "WatchAd1".
    WatchAd = SWRVE::GetResourceAttribute<bool>("FreeChests", "WatchAd" + std::to_string(SlotIndex + 1), WatchAd) &&
              !_gemsOption;
    // A player still in the tutorial opens the first chest without a video.
    if (SlotIndex == 0 && gd && !gd->isTutorialCompleted()) WatchAd = false;
    TokenCurrencyChest* chest = ChestConfig.get();
    setShown(buyByGemsParent, _gemsOption);
    setShown(buyByAdParent, !_gemsOption);
    if (Button* button = SlotButton.get()) button->setInteractable(!_gemsOption);
    if (FreeChestNotificationHandler* badge = ReadyBadge.get()) badge->disabledNotification = _gemsOption;
    if (Text* header = HeaderTitleText.get())
        header->setText(_gemsOption && chest ? Localizer::text(chest->ChestName) : Localizer::text("FREE_CHEST"));
    if (!_gemsOption) {
        // Without this, enabling the slot again could leave two routines redrawing it.
        if (_lookRoutine) stopCoroutine(_lookRoutine);
        _lookRoutine = startCoroutine(lookRoutine());
    }
    gemsAmount = chest ? chest->GemsCost : 0;
    if (Text* label = gemsAmountLabel.get()) label->setText(std::to_string(gemsAmount));
    setShown(WatchAdIcon, WatchAd);
    if (::hm::game::LightweightMaskTimer* timer = LightweightMaskTimer.get()) timer->InitializeIfNotInitialized();
}

// Draws before the first wait, so a newly enabled slot doesn't keep stale texts for a second.
Coroutine FreeChest::lookRoutine() {
    while (true) {
        refreshLook();
        co_await waitForSeconds(1.0f);
    }
}

// Picks one of three looks in order: waiting for records, counting down, or ready. The first two
// return early, so the code at the end deals only with a ready chest.
void FreeChest::refreshLook() {
    const std::int64_t r = GetFreeChestRemainingTime();
    const ::hm::game::FreeChestsHandler* handler = FreeChestsHandler.get();
    // Before the records are made (a player still in the first tutorials) the slot only waits.
    if (!handler || !handler->isInitialized()) {
        setShown(TopText, false);
        setShown(BottomText, false);
        if (::hm::game::LightweightMaskTimer* timer = LightweightMaskTimer.get()) timer->gameObject()->setActive(false);
        if (Image* image = ChestImage.get()) image->setColor(handler ? handler->grayedChestMaterial : Color(0.45f, 0.47f, 0.5f, 1));
        return;
    }
    const Color ready = handler ? handler->readyChestMaterial : Color(1, 1, 1, 1);
    const Color grayed = handler ? handler->grayedChestMaterial : Color(0.45f, 0.47f, 0.5f, 1);
    if (Text* top = TopText.get()) top->setText(r > 0 ? _availableS : _readyS);
    ::hm::game::LightweightMaskTimer* timer = LightweightMaskTimer.get();
    if (r >= 1) {
        setShown(BottomText, false);
        if (timer) {
            timer->gameObject()->setActive(true);
            timer->SetTime(static_cast<float>(r));
        }
        if (Image* image = ChestImage.get()) image->setColor(grayed);
        setShown(TopText, true);
        return;
    }
    if (timer) timer->HideAllTimerElements();
    setShown(BottomText, true);
    if (Text* bottom = BottomText.get()) bottom->setText(WatchAd ? _watchAdS : _tapToOpenS);
    if (Image* image = ChestImage.get()) image->setColor(IsOpening ? grayed : ready);
    // A ready chest that needs a video hides its top text when no video is available. The next
    // pass of the routine brings it back once one is.
    const bool shown = !WatchAd || end_screens::rewardedVideoReady();
    setShown(TopText, shown);
    if (timer) timer->gameObject()->setActive(shown);
}

void FreeChest::OnClick() {
    GameData* gd = GameData::Instance();
    if (!gd) return;
    TokenCurrencyChest* chest = ChestConfig.get();
    if (_gemsOption) {
        if (gd->getGems() < gemsAmount) {
            // Reports only the shortfall: with 30 gems and a cost of 50 it passes 20.
            gd->notEnoughGemsForPurchase(gemsAmount - gd->getGems());
            return;
        }
        // The popup takes over from here; this path spends no gems and leaves the slot's record
        // alone.
        if (ChestContentPopupHandler* popup = ChestContentPopup.get(); popup && chest)
            popup->Show(chest, true, true, false, false, false);
        return;
    }
    const ::hm::game::FreeChestsHandler* handler = FreeChestsHandler.get();
    // Must come before the time check, because a missing record reads as 0 seconds left and would
    // pass for ready.
    if (!handler || !handler->isInitialized()) {
        Debug::logWarning("FreeChest: slot " + std::to_string(SlotIndex) + " tapped before its records exist; nothing opens");
        return;
    }
    // Read afresh at the tap, since the look on screen may be up to a second old.
    if (GetFreeChestRemainingTime() > 0) return;
    if (!WatchAd) {
        openChest();
        return;
    }
    if (!end_screens::rewardedVideoReady()) return;
    // The result arrives later through the callback, when the slot may be gone, so the callback
    // holds a Ref and tests it before opening.
    Ref<FreeChest> self(this);
    end_screens::showRewardedVideo("freeChest", [self](bool success) {
        // Reported for a failed video too, with success "0"; only a successful one opens the
        // chest.
        SWRVE::EventBuilder payload;
        payload.AddParam("type", std::string("reward"))
            .AddParam("placement", std::string("shopFreeChests"))
            .AddParam("success", std::string(success ? "1" : "0"));
        SWRVE::SendEvent("ads.watch", payload);
        if (success)
            if (FreeChest* slot = self.get()) slot->openChest();
    });
}

void FreeChest::openChest() {
    GameData* gd = GameData::Instance();
    if (!gd) return;
    std::vector<FreeChestData>& records = gd->GetFreeChests();
    if (_recordIndex < 0 || _recordIndex >= static_cast<int>(records.size())) {
        Debug::logError("FreeChest: slot " + std::to_string(SlotIndex) + " has no record; nothing opens");
        return;
    }
    // Guards a second tap in the same frame: the record is already being replaced.
    if (records[static_cast<std::size_t>(_recordIndex)].isOpened) return;
    records[static_cast<std::size_t>(_recordIndex)].isOpened = true;
    // Comes after the flag is set, so the handler sees this record as opened when it refreshes.
    if (::hm::game::FreeChestsHandler* handler = FreeChestsHandler.get()) handler->Refresh();
    SWRVE::EventBuilder payload;
    payload.AddParam("index", SlotIndex);
    SWRVE::SendEvent("shop.openedFreeChest", payload);
    ChestOpeningPanelHandler* panel = ChestOpeningPanel.get();
    if (!panel || !ChestConfig) {
        Debug::logError("FreeChest: slot " + std::to_string(SlotIndex) + " has no chest or no opening panel");
        return;
    }
    // Replaces whatever was queued with this single chest. The queue has to be filled before the
    // panel is switched on, because the panel opens its first entry.
    panel->ChestsConfigs = {ChestConfig};
    // A free chest is no purchase.
    panel->SendPurchaseAnalytics = false;
    panel->gameObject()->setActive(true);
    // Redraws now instead of leaving the old look until the routine's next pass.
    refreshLook();
}

void FreeChest::ShowDetailsButtonClicked() {
    TokenCurrencyChest* chest = ChestConfig.get();
    if (!chest) return;
    // The slot passes itself along with the chest, so the popup knows which slot it was opened
    // from.
    if (ChestContentPopupHandler* popup = ChestContentPopup.get()) popup->ShowFreeChest(chest, SlotIndex, this);
    SWRVE::EventBuilder payload;
    payload.AddParam("chestName", chest->ChestName);
    SWRVE::SendEvent("shop.clickChestDetails", payload);
}

} // namespace hm::game
