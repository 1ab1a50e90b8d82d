#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/popups/PopupHandler.h"
#include "game/menus/scroll/ScrollToObjectHandler.h"
#include "game/menus/tutorials/ScriptedMenuTutorial.h"

namespace hm::game {

// The last lesson of the first play: the shop, its first free chest opened and its cards taken,
// then the player is asked whether the game may send him notifications, and the main tutorial is
// completed for good. A run left after the chest was opened goes from the shop click straight to
// the end, so no second free chest is taught.
class TutorialDailyReward : public ScriptedMenuTutorial {
    HM_COMPONENT(TutorialDailyReward)

public:
    Ref<GameObject> StoreNavigationButton;
    Ref<GameObject> FreeChestButton;
    Ref<GameObject> TapToOpenButton;
    Ref<GameObject> PlayNavigationButton;
    Ref<GameObject> ContinueButton;
    Ref<Button> ClosePopupFadeButton;
    Ref<::hm::game::PopupHandler> PopupHandler;
    Ref<ScrollToObjectHandler> ScrollHandler;
    Ref<RectTransform> FirstTile;
    Ref<RectTransform> FreeChestsTile;
    Event<> tutorialEventRewardChest;
    Event<> tutorialEventFinish;
    // Real seconds the walk waits for the chest panel's continue button before it goes on
    // without it: a panel that never shows it must not hold the player under the fade.
    float ContinueWaitLimit = 20.0f;
    // Before the shop click moves on from step 1.
    static constexpr float kCompleteDelay = 0.05f;

    TutorialStep step1_clickStore;
    TutorialStep step2_tapFreeChestTile;
    TutorialStep step3_tapOpenChest;
    TutorialStep step4_waitForAnimation;
    TutorialStep step5_pressContinue;
    TutorialStep step6_popupDailyRewardsPushes;

    void SendEventTutorialRewardChest();
    void SendEventTutorialFinish();
    // The answer to the notifications question: allowed notifications register for push.
    void NotificationsAnswered(bool allowed);
    // A free chest was opened in an earlier, interrupted run.
    static bool freeChestOpenedBefore();

protected:
    void start() override;
    void onDisable() override;

private:
    void storeChoice();
    void makeTaughtChestReady();
    void setShopScroll(bool on);
    Coroutine waitForContinue();
    Coroutine delayedStep(float delay);
    Coroutine scrollShopTo(Ref<RectTransform> tile, float scrollTime);

    bool _subscribed = false;
};

} // namespace hm::game
