/*
 * Takes the player through six steps, most of them ended by a button press that executes the next
 * one. Two links are coroutines instead: after the tap on the chest, waitForContinue polls for the
 * continue button, and step 5 reaches step 6 by a short timer. storeChoice can jump from step 1
 * straight to step 5. The walk holds the shared overlay from start() until step 6 releases it, and
 * that step also writes the completion to the profile.
 */
#include "game/menus/tutorials/TutorialDailyReward.h"

#include <optional>
#include <string>

#include "engine/time/Time.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/Debug.h"
#include "game/core/GameData.h"
#include "game/core/PlayerData.h"
#include "game/core/Utils.h"
#include "game/progression/chests/FreeChest.h"
#include "game/menus/MenuStateManager.h"
#include "game/core/CheckInternetConnection.h"
#include "game/services/PushNotificationsManager.h"
#include "game/services/SWRVE.h"

namespace hm::game {

void TutorialDailyReward::start() {
    tutorialEventRewardChest.add(this, &TutorialDailyReward::SendEventTutorialRewardChest);
    tutorialEventFinish.add(this, &TutorialDailyReward::SendEventTutorialFinish);
    _subscribed = true;
    Ref<TutorialDailyReward> self(this);

    step1_clickStore.AddOnExecuteAction([this, self] {
        GameObject* store = StoreNavigationButton.get();
        if (!require(store, "the shop's navigation button")) return;
        // Whether the chest still has to be taught is decided at the press, so the profile is read
        // as it stands then.
        TutorialStep::SetEndButton(buttonOf(store), [self] {
            if (self && !self->aborted()) self->storeChoice();
        });
        showHint(true);
        if (TutorialManager* o = overlay()) o->SetPortraitSide(ETutorialHintPortraitSide::HINT_PORTRAIT_SIDE_RIGHT);
        fadeHintIn(0.5f);
        hintLater(store, Vector2(0.6f, -1.8f));
        hintText("CLAIM_YOUR_REWARD");
        showHand(true);
        handLater(store);
        lift(store, true);
    });
    step2_tapFreeChestTile.AddOnExecuteAction([this, self] {
        GameObject* tile = FreeChestButton.get();
        if (!require(tile, "the shop's free chest")) return;
        // Hand, fade and lifted tile are cleared before step 3 lifts a button of the chest panel.
        TutorialStep::SetEndButton(buttonOf(tile), [self] {
            if (!self || self->aborted()) return;
            self->showHand(false);
            if (TutorialManager* o = overlay()) o->FadeBackgroundOut();
            self->putBackAll();
            self->step3_tapOpenChest.Execute();
        });
        makeTaughtChestReady();
        putBackAll();
        lift(tile, true);
        showHint(false);
        // The player cannot scroll from here until step 5 turns it on again; scrollShopTo moves
        // the shop through the scroll handler instead.
        setShopScroll(false);
        if (FreeChestsTile) startCoroutine(scrollShopTo(FreeChestsTile, 0.0f));
        // The scroll above happens only at the end of the frame, so a hand placed now would aim at
        // the tile's old spot.
        handAfter(tile, 1.0f);
    });
    step3_tapOpenChest.AddOnExecuteAction([this, self] {
        GameObject* tap = TapToOpenButton.get();
        if (!require(tap, "the chest panel's tap-to-open button")) return;
        TutorialStep::SetEndButton(buttonOf(tap), [self] {
            if (self && !self->aborted()) self->startCoroutine(self->waitForContinue());
        });
        // With this button off, the player cannot close the panel by it and leave the walk without
        // its next target.
        if (Button* close = ClosePopupFadeButton.get()) close->setEnabled(false);
        lift(tap, true);
    });
    step4_waitForAnimation.AddOnExecuteAction([this] {
        GameObject* next5 = ContinueButton.get();
        if (!require(next5, "the chest panel's continue button")) return;
        // A walk that skips this step, by the time limit in waitForContinue or by storeChoice,
        // does not report an opened chest from here.
        tutorialEventRewardChest.invoke();
        Ref<TutorialDailyReward> me(this);
        TutorialStep::SetEndButton(buttonOf(next5), [me] {
            if (!me || me->aborted()) return;
            me->step5_pressContinue.Execute();
            me->showHand(false);
        });
        if (TutorialManager* o = overlay()) o->FadeBackgroundIn();
        showHand(true);
        lift(next5, true);
        handLater(next5);
    });
    step5_pressContinue.AddOnExecuteAction([this] {
        // Changes nothing for a walk that came from storeChoice, which never turned the scrolling
        // off.
        setShopScroll(true);
        if (::hm::game::PopupHandler* dialog = PopupHandler.get()) {
            // The answer callbacks test only the Ref and not aborted(), so an answer given after
            // the walk has moved on or stopped is still recorded.
            Ref<TutorialDailyReward> me(this);
            dialog->ShowPopupBasedOnLocalisationIDs(
                "NOTIFICATIONS_PROMPT_TITLE", "NOTIFICATIONS_PROMPT_TEXT", "", "YES", std::optional<std::string>("NO"),
                std::nullopt, "", false, false, false,
                [me] {
                    if (me) me->NotificationsAnswered(true);
                },
                [me] {
                    if (me) me->NotificationsAnswered(false);
                },
                {});
        } else {
            // Without the dialog nobody can be asked, and nothing is switched on unasked.
            Debug::logWarning("TutorialDailyReward: no dialog to ask about notifications; they stay as they are");
        }
        // Completion does not wait for the answer: with a delay of 0.05 s step 6 runs almost at
        // once, usually while the question is still open.
        startCoroutine(delayedStep(kCompleteDelay));
    });
    step6_popupDailyRewardsPushes.AddOnExecuteAction([this] {
        if (::hm::game::PopupHandler* dialog = PopupHandler.get())
            if (Image* background = dialog->BackgroundImage.get()) background->gameObject()->setActive(true);
        putBackAll();
        showFade(false);
        showHand(false);
        // TutorialChestOpening polls the hold each frame and shows the same fade once it is free.
        // Fade and hand are therefore cleared before the release, or this walk would wipe what the
        // other has just shown.
        if (TutorialManager* o = overlay()) o->ReleaseOverlay(this);
        if (FirstTile) startCoroutine(scrollShopTo(FirstTile, 1.0f));
        GameData* gd = GameData::Instance();
        if (gd) {
            gd->completeTutorial();
            gd->savePlayerData();
        }
        tutorialEventFinish.invoke();
        if (MenuStateManager* menu = MenuStateManager::Instance())
            if (CheckInternetConnection* watcher = menu->checkInternetConnection.get()) watcher->setEnabled(true);
    });

    // The chest it leads to has a walk of its own, which waits until this one lets go.
    if (TutorialManager* o = overlay()) o->HoldOverlay(this);
    showFade(true);
    if (TutorialManager* o = overlay()) o->FadeBackgroundIn();
    step1_clickStore.Execute();
}

void TutorialDailyReward::onDisable() {
    // Without a start() there is nothing to remove, and a second disable finds the handlers
    // already gone.
    if (!_subscribed) return;
    tutorialEventRewardChest.remove(this, &TutorialDailyReward::SendEventTutorialRewardChest);
    tutorialEventFinish.remove(this, &TutorialDailyReward::SendEventTutorialFinish);
    _subscribed = false;
}

// The profile counts the free chests ever timed, and a new profile times its two slots before
// this walk starts: only a count above those two shows that a slot's chest was opened and replaced.
bool TutorialDailyReward::freeChestOpenedBefore() {
    const GameData* gd = GameData::Instance();
    // A new profile has a count of 2, and 2 > 2 is false; the first replacement chest makes it 3,
    // and the test holds. Without GameData the answer is no, so the chest is taught.
    return gd && gd->GetTotalFreeChests() > PlayerData::NUMBER_OF_FREE_CHESTS;
}

// A new profile's slots count down to their first chests; the taught one is due at once, or the
// tap on it would open nothing and leave the player under the fade.
void TutorialDailyReward::makeTaughtChestReady() {
    FreeChest* slot = FreeChestButton ? FreeChestButton->getComponent<FreeChest>() : nullptr;
    GameData* gd = GameData::Instance();
    // A slot that is already due keeps its timestamp, and nothing is saved.
    if (!slot || !gd || slot->GetFreeChestRemainingTime() <= 0) return;
    std::vector<FreeChestData>& records = gd->GetFreeChests();
    // A negative SlotIndex would become a huge unsigned number here, so the one comparison below
    // rejects it as well as an index past the end.
    const auto index = static_cast<std::size_t>(slot->SlotIndex);
    if (index >= records.size()) return;
    // The records are the profile's own, taken by reference, so this write is what the save
    // stores. The tile is refreshed last, when the new time is in place.
    records[index].openTimestamp = Utils::getSystemTimestamp();
    gd->savePlayerData();
    slot->refreshLook();
}

void TutorialDailyReward::storeChoice() {
    if (freeChestOpenedBefore()) {
        // Step 1 left both on screen. Step 2, which normally hides the hint, is skipped on this
        // path, and neither step 5 nor step 6 hides it.
        showHand(false);
        showHint(false);
        step5_pressContinue.Execute();
        return;
    }
    step2_tapFreeChestTile.Execute();
}

void TutorialDailyReward::setShopScroll(bool on) {
    ScrollToObjectHandler* handler = ScrollHandler.get();
    if (ScrollRect* scroll = handler ? handler->gameObject()->getComponent<ScrollRect>() : nullptr) scroll->setEnabled(on);
}

void TutorialDailyReward::SendEventTutorialRewardChest() {
    SWRVE::SendEvent("tutorial.openRewardChest");
    SWRVE::SendUserAttributes(false);
}

// The install-attribution event of the completion is sent by the completion itself, once.
void TutorialDailyReward::SendEventTutorialFinish() {
    SWRVE::SendEvent("tutorial.finish");
    SWRVE::SendUserAttributes(false);
}

// Both answers are stored and saved, a refusal too; only a yes goes on to register for push, and
// that happens after the save.
void TutorialDailyReward::NotificationsAnswered(bool allowed) {
    GameData* gd = GameData::Instance();
    if (gd) {
        gd->allowedNotifications(allowed);
        gd->savePlayerData();
    }
    if (allowed)
        if (PushNotificationsManager* push = PushNotificationsManager::Instance()) push->Register();
}

// Looks once per frame and has three ways out: an active button leads to step 4, a wait beyond
// ContinueWaitLimit goes on to step 5, and a button that no longer exists leaves the loop and
// aborts the walk. Time is measured from the first look, in real seconds, so a paused or slowed
// game does not stretch the limit.
Coroutine TutorialDailyReward::waitForContinue() {
    const double since = Time::realtimeSinceStartup();
    while (true) {
        GameObject* next = ContinueButton.get();
        if (!next) break;
        if (next->activeSelf()) {
            step4_waitForAnimation.Execute();
            co_return;
        }
        if (Time::realtimeSinceStartup() - since > ContinueWaitLimit) {
            Debug::logError("TutorialDailyReward: the chest panel showed no continue button in " +
                            std::to_string(static_cast<int>(ContinueWaitLimit)) + " s; the lesson goes on without it");
            putBackAll();
            step5_pressContinue.Execute();
            co_return;
        }
        co_await nextFrame();
    }
    abortWalk("the chest panel's continue button went away");
}

Coroutine TutorialDailyReward::delayedStep(float delay) {
    co_await waitForSeconds(delay);
    // Asked after the wait, because the walk can be aborted during it.
    if (!aborted()) step6_popupDailyRewardsPushes.Execute();
}

// The tile comes as a Ref by value because the coroutine outlives the call that started it. Tile
// and handler are both tested after the wait, when either may be gone.
Coroutine TutorialDailyReward::scrollShopTo(Ref<RectTransform> tile, float scrollTime) {
    co_await waitForEndOfFrame();
    if (ScrollToObjectHandler* handler = ScrollHandler.get(); handler && tile) handler->ScrollHorizontally(tile.get(), scrollTime);
}

} // namespace hm::game
