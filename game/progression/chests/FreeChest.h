#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LightweightMaskTimer.h"
#include "game/progression/TokenCurrencyChest.h"

namespace hm::game {

class ChestContentPopupHandler;
class ChestOpeningPanelHandler;
class FreeChestNotificationHandler;
class FreeChestsHandler;

// One free-chest slot of the shop: its countdown, then a tap (or a rewarded video, where the slot
// asks for one) opens its chest and starts the next wait. A slot may instead sell its chest for gems.
class FreeChest : public Behaviour {
    HM_COMPONENT(FreeChest)

public:
    Ref<::hm::game::FreeChestsHandler> FreeChestsHandler;
    // The chest picture, tinted with the handler's ready or grayed colour.
    Ref<Image> ChestImage;
    Ref<GameObject> buyByAdParent;
    Ref<GameObject> buyByGemsParent;
    Ref<Text> HeaderTitleText;
    Ref<Text> TopText;
    Ref<Text> BottomText;
    Ref<::hm::game::LightweightMaskTimer> LightweightMaskTimer;
    bool WatchAd = false;
    Ref<GameObject> WatchAdIcon;
    bool ByGems = false;
    Ref<Text> gemsAmountLabel;
    int SlotIndex = 0;
    Ref<TokenCurrencyChest> ChestConfig;
    Ref<ChestOpeningPanelHandler> ChestOpeningPanel;
    Ref<ChestContentPopupHandler> ChestContentPopup;
    // Shows the ready chest grayed.
    bool IsOpening = false;
    // The slot's own button and its ready badge.
    Ref<Button> SlotButton;
    Ref<FreeChestNotificationHandler> ReadyBadge;

    void OnClick();
    void ShowDetailsButtonClicked();
    // Seconds until the slot's record is due (0 or less: ready; 0 without a record).
    std::int64_t GetFreeChestRemainingTime() const;
    // Whole hours (past 23 too), minutes and seconds as "hh:mm:ss".
    static std::string GetFormattedTime(std::int64_t seconds);
    // The slot now shows the profile's record `index`.
    void bindRecord(int index);
    // The gems option: the slot sells its chest for gems instead of giving it.
    bool gemsOptionInForce() const { return _gemsOption; }
    // One refresh of the countdown look (the slot does it every second).
    void refreshLook();

protected:
    void awake() override;
    void onEnable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void openChest();
    Coroutine lookRoutine();

    int gemsAmount = 0;
    int _recordIndex = -1;
    bool _gemsOption = false;
    std::string _availableS;
    std::string _readyS;
    std::string _tapToOpenS;
    std::string _watchAdS;
    CoroutineHandle _lookRoutine;
};

} // namespace hm::game

// Completes the types referred to above (they refer back to this one).
#include "game/menus/topbar/FreeChestNotificationHandler.h"
#include "game/progression/FreeChestsHandler.h"
#include "game/progression/chests/ChestContentPopupHandler.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"
