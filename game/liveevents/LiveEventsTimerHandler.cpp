/*
 * Drives the live-event badge from a repeating routine instead of per-frame updates. Each pass
 * first settles the countdown from the schedule and the open menu panel, then lets waiting
 * tournament results override it with a claim notice. Both halves write to the same widgets, so
 * the claim half has to come second.
 */
#include "game/liveevents/LiveEventsTimerHandler.h"

#include <algorithm>

#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/liveevents/LiveEventsController.h"

namespace hm::game {

void LiveEventsTimerHandler::onEnable() { startCoroutine(updateRoutine()); }

void LiveEventsTimerHandler::start() {
    // A fresh menu shows the badge from the second update on.
    if (GameObject* root = TimerRoot.get()) root->setActive(false);
    if (GameObject* bubble = NotificationRoot.get()) bubble->setActive(false);
}

Coroutine LiveEventsTimerHandler::updateRoutine() {
    while (true) {
        UpdateBadge();
        co_await waitForSeconds(kUpdatePeriod);
    }
}

void LiveEventsTimerHandler::UpdateBadge() {
    GameObject* root = TimerRoot.get();
    // A lambda, so that its early returns skip only the countdown; the claim notice below still
    // gets its turn.
    auto countdown = [&] {
        if (!HideInsideThisMenuPanels.empty() && MenuPanelsManagerRef) {
            const MenuPanel* current = MenuPanelsManagerRef->currentActivePanel();
            for (const Ref<MenuPanel>& p : HideInsideThisMenuPanels)
                if (current && p.get() == current) {
                    if (root) root->setActive(false);
                    return;
                }
        }
        const LiveEventsController* schedule = LiveEventsController::Instance();
        // Without a schedule, -1 takes the same path as no time left: the badge is hidden.
        const std::int64_t left = schedule ? schedule->GetRemainingTimeOfCurrentEvent() : -1;
        if (left <= 0) {
            if (root) root->setActive(false);
            return;
        }
        // Takes down a claim text left by an earlier pass; if results still wait, it is shown
        // again below.
        if (Text* extra = AdditionalText.get()) extra->gameObject()->setActive(false);
        if (root && !root->activeSelf()) root->setActive(true);
        if (LightweightMaskTimer* timer = LightweightMaskTimerRef.get())
            timer->SetTime(static_cast<float>(std::max<std::int64_t>(0, left)));
    };
    countdown();

    GameData* gd = GameData::Instance();
    const int waiting = gd ? static_cast<int>(gd->GetTournamentEndMessages().size()) : 0;
    if (waiting <= 0) {
        if (GameObject* bubble = NotificationRoot.get()) bubble->setActive(false);
        return;
    }
    if (Text* number = NotificationText.get()) number->setText(std::to_string(waiting));
    if (GameObject* bubble = NotificationRoot.get()) bubble->setActive(true);
    if (LightweightMaskTimer* timer = LightweightMaskTimerRef.get()) timer->HideAllTimerElements();
    if (Text* extra = AdditionalText.get()) {
        extra->setText(Localizer::text("CLAIM_REWARD"));
        extra->gameObject()->setActive(true);
    }
    // Undoes the hiding done by the countdown, whether for a listed panel or for no time left.
    if (root) root->setActive(true);
}

} // namespace hm::game
