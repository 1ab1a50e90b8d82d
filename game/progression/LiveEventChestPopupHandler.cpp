/*
 * Fills a popup when it is enabled and keeps it in step with the live-events controller: an event
 * request swaps the content for a loading indicator, and an event start refills the content and
 * swaps it back. While the content is shown, update recomputes the chest counter at random
 * intervals. The back-key binding and the event subscriptions are each tracked by a flag, which
 * onEnable, onDisable and CloseButtonClick use to take them and give them back in pairs.
 */
#include "game/progression/LiveEventChestPopupHandler.h"

#include <cmath>
#include <string>

#include "engine/math/Random.h"
#include "engine/text/Fields.h"
#include "engine/time/Time.h"
#include "game/core/AndroidBackButtonManager.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/liveevents/LiveEventsController.h"

namespace hm::game {

namespace {
void setActive(const Ref<GameObject>& go, bool active) {
    if (GameObject* g = go.get(); g && g->activeSelf() != active) g->setActive(active);
}
} // namespace

std::optional<int> LiveEventChestPopupHandler::chestsLeft(std::int64_t remaining, std::int64_t duration, int chestLevel) {
    // A zero-length event has no share of time left to show.
    if (duration <= 0) return std::nullopt;
    // Divided as floats, since integer division would give 0 for nearly the whole event. With half
    // the time left at level 2 the result is 0.5 * 9700 + 300 - 2 = 5148.
    const float share = static_cast<float>(remaining) / static_cast<float>(duration);
    return static_cast<int>(std::trunc(share * 9700.0f + 300.0f - static_cast<float>(chestLevel)));
}

void LiveEventChestPopupHandler::onEnable() {
    subscribe(true);
    if (AndroidBackButtonManager* back = AndroidBackButtonManager::Instance()) {
        // The callback is handed to the back-button manager, so it checks a Ref in case the popup
        // is destroyed first.
        Ref<LiveEventChestPopupHandler> self(this);
        back->SetAndroidBackButton(Callback<>([self] {
            if (self) self->CloseButtonClick();
        }));
        _backBound = true;
    }
    refresh();
}

void LiveEventChestPopupHandler::onDisable() {
    subscribe(false);
    // Closed some other way than its button: its back action must not outlive it.
    if (_backBound) {
        _backBound = false;
        if (AndroidBackButtonManager* back = AndroidBackButtonManager::Instance()) back->SetAndroidBackButton(Callback<>());
    }
}

void LiveEventChestPopupHandler::subscribe(bool on) {
    LiveEventsController* live = LiveEventsController::Instance();
    // The flag makes a repeated call with the same value do nothing, so a handler is not added
    // twice.
    if (!live || on == _subscribed) return;
    if (on) {
        live->onEventRequestAction.add(this, &LiveEventChestPopupHandler::showLoading);
        live->onEventStartedAction.add(this, &LiveEventChestPopupHandler::refresh);
    } else {
        live->onEventRequestAction.remove(this, &LiveEventChestPopupHandler::showLoading);
        live->onEventStartedAction.remove(this, &LiveEventChestPopupHandler::refresh);
    }
    _subscribed = on;
}

void LiveEventChestPopupHandler::CloseButtonClick() {
    // The flag is cleared here because setActive(false) leads to onDisable, which would otherwise
    // reset the back action a second time.
    if (_backBound) {
        _backBound = false;
        if (AndroidBackButtonManager* back = AndroidBackButtonManager::Instance()) back->SetAndroidBackButton(Callback<>());
    }
    gameObject()->setActive(false);
}

void LiveEventChestPopupHandler::refresh() {
    refreshKeysInformation();
    refreshChestsLeft();
    setActive(LoadingIndicator, false);
    setActive(Content, true);
    _isLoading = false;
}

void LiveEventChestPopupHandler::showLoading() {
    setActive(LoadingIndicator, true);
    setActive(Content, false);
    _isLoading = true;
}

void LiveEventChestPopupHandler::refreshKeysInformation() {
    GameData* data = GameData::Instance();
    if (Text* header = HeaderTextRef.get()) {
        // The stored level counts from 0, so level 0 is shown as 1.
        const int level = data ? data->getLiveEventChestLevel() : 0;
        header->setText(Localizer::text("LE_CHEST_POPUP_NAME") + " - " + Localizer::text("LEVEL_PREFIX") + " " +
                        std::to_string(level + 1));
    }
    // The rows are hidden first, so none stays visible from an earlier, longer list. Two
    // tournaments then show two rows, any beyond the third are left out, and without a controller
    // no row shows.
    for (const Ref<GameObject>& row : KeyWrappers) setActive(row, false);
    LiveEventsController* live = LiveEventsController::Instance();
    if (!live) return;
    const std::vector<Tournament> active = live->GetTournaments(true);
    for (std::size_t i = 0; i < active.size() && i < KeyWrappers.size(); ++i) {
        setActive(KeyWrappers[i], true);
        if (Text* label = KeysTextRefs[i].get()) {
            const auto mode = enumToName(active[i].gameMode);
            label->setText(mode ? Localizer::text(std::string(*mode)) : std::string());
        }
    }
}

void LiveEventChestPopupHandler::refreshChestsLeft() {
    Text* label = FakeNumberOfChestsLeftTextRef.get();
    if (!label) return;
    LiveEventsController* live = LiveEventsController::Instance();
    const auto event = live ? live->GetCurrentEvent() : std::nullopt;
    GameData* data = GameData::Instance();
    const std::optional<int> left =
        event ? chestsLeft(live->GetRemainingTimeOfCurrentEvent(), event->endTimestamp - event->startTimestamp,
                           data ? data->getLiveEventChestLevel() : 0)
              : std::nullopt;
    // No current event and an event of zero length both end here, with a blank label instead of a
    // made-up number.
    if (!left) {
        label->setText("");
        return;
    }
    label->setText("<color=#FF0000>" + std::to_string(*left) + "</color> / " + std::to_string(kChestsTotal));
}

void LiveEventChestPopupHandler::update() {
    if (_isLoading) return;
    // The due time starts at 0, so the first update recomputes the counter; after that each wait
    // is drawn between 0.5 and 3.5 s.
    if (Time::time() >= _nextChestNumberRefreshTime) {
        _nextChestNumberRefreshTime = Time::time() + Random::range(0.5f, 3.5f);
        refreshChestsLeft();
    }
}

} // namespace hm::game
