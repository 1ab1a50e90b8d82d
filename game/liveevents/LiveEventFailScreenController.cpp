/*
 * Opens, drives and closes the screen that ends a lost run. Initialize must come first, as it
 * collects the spawners and wires the buttons; ShowFailScreen then stops the run, picks the
 * buttons and calls showPanel at once or after a delay. The three revive callbacks end in
 * revivePlayer followed by hideAfterRevive, which undo what ShowFailScreen did. _shown ties these
 * together: it is set on opening and cleared on revive, and late callbacks check it before acting.
 */
#include "game/liveevents/LiveEventFailScreenController.h"

#include <string>

#include "engine/app/Debug.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/combat/AttackTarget.h"
#include "game/core/GameData.h"
#include "game/core/SpringFunction.h"
#include "game/core/TransitionManager.h"
#include "game/liveevents/LiveEventModeAnalytics.h"
#include "game/liveevents/LiveEventModeController.h"
#include "game/mission/LevelController.h"
#include "game/mission/PlayerController.h"
#include "game/objectives/Objective.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/EndScreenServices.h"
#include "game/presentation/ResultsScreenHandler.h"
#include "game/services/SWRVE.h"

namespace hm::game {

namespace {

void setShown(const Ref<Button>& button, bool on) {
    if (Button* b = button.get()) b->gameObject()->setActive(on);
}

// An object with a delay starts at scale 0, so nothing of it is seen until its turn. Without a
// delay it starts at 2.5 and shrinks to 1, so it is visible from the first frame.
void popIn(GameObject* object, float delay) {
    if (!object) return;
    const float from = delay > 0 ? 0.0f : LiveEventFailScreenController::kPopInFromScale;
    object->transform()->setLocalScale(Vector3(from, from, from));
    tween::DOScale(object->transform(), 1.0f, LiveEventFailScreenController::kPopInSeconds)
        ->SetEase(tween::EaseFunction(SpringFunction))
        ->SetDelay(delay)
        ->SetUpdate(true);
}

} // namespace

// Each call replaces the spawner list, and a null objective leaves it empty. Everything after the
// _initialized check happens once, because a second pass would add the button listeners again and
// one tap would then run its action twice.
void LiveEventFailScreenController::Initialize(Objective* objective) {
    objectiveEnemySpawners.clear();
    if (objective)
        for (EnemySpawner* spawner : objective->gameObject()->getComponentsInChildren<EnemySpawner>(true))
            objectiveEnemySpawners.emplace_back(spawner);
    if (_initialized) return;
    _initialized = true;
    if (GameObject* base = resultsBase.get())
        if (auto* campaign = base->getComponent<ResultsScreenHandler>()) campaign->setEnabled(false);
    Ref<LiveEventFailScreenController> self(this);
    // The listener holds a Ref and looks the screen up on each click, so a click after the screen
    // is destroyed does nothing. The menu and repeat actions are static and need no such lookup.
    auto bind = [&self](const Ref<Button>& button, void (LiveEventFailScreenController::*action)()) {
        if (Button* b = button.get())
            b->onClick.addListener([self, action] {
                if (LiveEventFailScreenController* screen = self.get()) (screen->*action)();
            });
    };
    if (Button* button = backToMenuButton.get()) button->onClick.addListener([] { backToMenuButtonCallback(); });
    if (Button* button = repeatButton.get()) button->onClick.addListener([] { repeatEventButtonCallback(); });
    bind(reviveForAdButton, &LiveEventFailScreenController::reviveForAdButtonCallback);
    bind(reviveForGemsButton, &LiveEventFailScreenController::reviveForGemsButtonCallback);
    bind(reviveForUsableRevivesButton, &LiveEventFailScreenController::reviveForUsableRevivesButtonCallback);
    // The price is read once here and kept, so the amount on the button and the amount later spent
    // are the same number. Without the attribute it is 5.
    _reviveForHCAmount =
        SWRVE::GetPlatformSpecificResourceAttribute<int>("AdsRewardedVideos", "GemsForRevive", kDefaultGemsForRevive);
    if (Text* t = reviveForGemsButtonAmountText.get()) t->setText(std::to_string(_reviveForHCAmount));
    if (GameObject* base = resultsBase.get()) base->setActive(false);
}

// The flips cancel in pairs: a spawner that was active before the first call is inactive after it
// and active again after the second. Calls that stop and restart the spawners therefore have to
// stay matched.
void LiveEventFailScreenController::toggleEnemySpawners() {
    for (const Ref<EnemySpawner>& s : objectiveEnemySpawners)
        if (EnemySpawner* spawner = s.get()) spawner->SetSpawnerActive(!spawner->IsSpawnerActive());
}

void LiveEventFailScreenController::ShowFailScreen(bool isObjectiveFailed) {
    LevelController* level = LevelController::Instance();
    if (level) level->gameRunning = false;
    toggleEnemySpawners();
    // The panel shows when it comes (at once after a death, later after a failed objective).
    if (GameObject* panel = failPanel.get()) panel->setActive(false);
    setShown(repeatButton, true);
    setShown(reviveForAdButton, false);
    setShown(reviveForGemsButton, false);
    setShown(reviveForUsableRevivesButton, false);
    GameData* gd = GameData::Instance();
    // At most one way to revive is offered, and none after a failed objective. With 2 stored
    // revives only the revive-item button shows; with 0, GameData decides between gems, for which
    // it is given the price, and the video.
    if (!isObjectiveFailed && gd) {
        if (gd->getUsableRevives() >= 1) {
            end_screens::showRevivesCounter();
            setShown(reviveForUsableRevivesButton, true);
        } else if (gd->IsRewardedVideoDisabledForGems(_reviveForHCAmount)) {
            setShown(reviveForGemsButton, true);
            end_screens::showGemsCounter();
        } else {
            setShown(reviveForAdButton, true);
        }
    }
    if (LiveEventModeController* controller = LiveEventModeController::Instance()) controller->SwitchObjectsToHide(false);
    // Set before either path to showPanel, because the delayed call below opens the panel only if
    // this is still true three seconds later.
    _shown = true;
    if (!isObjectiveFailed) {
        showPanel();
    } else {
        if (level) {
            if (GameObject* hero = level->player.get()) {
                // These changes to the hero belong to a failed objective only; the path after a
                // death leaves both components alone.
                if (auto* target = hero->getComponent<AttackTarget>()) target->defaultPriority = -1;
                if (auto* controller = hero->getComponent<PlayerController>()) controller->disablePlayer(false);
            }
            level->gameRunning = false;
        }
        Ref<LiveEventFailScreenController> self(this);
        invoke(kObjectiveFailedPanelDelay, [self] {
            if (LiveEventFailScreenController* screen = self.get(); screen && screen->_shown) screen->showPanel();
        });
    }
    // Saving and the fail sounds do not wait for the panel: after a failed objective they come
    // three seconds before it.
    if (gd) gd->savePlayerData();
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->playMusic(SoundIds::MUSIC_FAIL_JINGLE);
        audio->playSound(SoundIds::SOUND_RESULTS_PANEL_SHOW);
    }
}

// Reached directly after a death and through the delayed call after a failed objective. The window
// pushed on the stack here is the one hideAfterRevive pops, and the back key gets the same action
// as the menu button while the panel is open.
void LiveEventFailScreenController::showPanel() {
    if (GameObject* base = resultsBase.get()) base->setActive(true);
    else Debug::logError("LiveEventFailScreenController: no panel to end the run on");
    GameObject* panel = failPanel.get();
    if (panel) {
        panel->setActive(true);
        popIn(panel, 0.0f);
    }
    popIn(tip.get(), kTipDelay);
    if (GameData* gd = GameData::Instance()) {
        if (panel) gd->pushWindowOnStack(panel);
        gd->setAndroidBackButtonAction([] { backToMenuButtonCallback(); });
    }
}

// The hero is made active before respawnPlayer and is respawned at his own position, so he does
// not return to a start point. With no hero or controller an error is logged, but the spawners and
// the run still resume.
void LiveEventFailScreenController::revivePlayer() {
    LevelController* level = LevelController::Instance();
    GameObject* hero = level ? level->player.get() : nullptr;
    PlayerController* controller = hero ? hero->getComponent<PlayerController>() : nullptr;
    if (controller) {
        hero->setActive(true);
        controller->respawnPlayer(hero->transform()->position());
    } else {
        Debug::logError("LiveEventFailScreenController.revivePlayer: no hero to stand up");
    }
    // The second flip of the pair begun in ShowFailScreen.
    toggleEnemySpawners();
    if (level) level->gameRunning = true;
}

// Static because it also serves as the back key's action, which needs no particular screen. A call
// during a transition returns before anything is reported, so tapping again while the menu loads
// sends no second end event.
void LiveEventFailScreenController::backToMenuButtonCallback() {
    TransitionManager* transitions = TransitionManager::Instance();
    if (transitions && transitions->isTransitioning()) return;
    if (GameData* gd = GameData::Instance()) gd->disableAndroidBackButton();
    Time::setTimeScale(1.0f);
    LiveEventModeAnalytics::SendLiveEventEndSWRVEvent(false);
    if (transitions) transitions->transitionTo("MainMenu");
    else Debug::logError("LiveEventFailScreenController: there is no transition manager to load \"MainMenu\"");
}

void LiveEventFailScreenController::repeatEventButtonCallback() {
    TransitionManager* transitions = TransitionManager::Instance();
    // Same guard as for the menu: the end event must not be sent again while the new run is
    // loading.
    if (transitions && transitions->isTransitioning()) return;
    LiveEventModeAnalytics::SendLiveEventEndSWRVEvent(false);
    if (transitions) transitions->transitionTo("Game");
    else Debug::logError("LiveEventFailScreenController: there is no transition manager to load \"Game\"");
}

void LiveEventFailScreenController::reviveForUsableRevivesButtonCallback() {
    GameData* gd = GameData::Instance();
    // The screen and the stock are checked again at the tap. Once a revive has gone through,
    // hideAfterRevive has cleared _shown, so another tap cannot spend a second item.
    if (!_shown || !gd || gd->getUsableRevives() < 1) return;
    gd->SpendUsableRevive();
    end_screens::hideRevivesCounter();
    revivePlayer();
    hideAfterRevive();
}

void LiveEventFailScreenController::reviveForGemsButtonCallback() {
    GameData* gd = GameData::Instance();
    if (!_shown || !gd) return;
    // At a price of 5, a player with 4 gems gets the lack-of-gems notice and the screen stays open
    // with nothing spent, while one with exactly 5 can pay.
    if (gd->getGems() < _reviveForHCAmount) {
        end_screens::showLackOfGems();
        return;
    }
    gd->spendGems(_reviveForHCAmount);
    revivePlayer();
    end_screens::hideGemsCounter();
    hideAfterRevive();
}

void LiveEventFailScreenController::reviveForAdButtonCallback() {
    if (!_shown) return;
    Ref<LiveEventFailScreenController> self(this);
    // The answer arrives later, so the screen is looked up again through the Ref. A video that was
    // not watched to its reward changes nothing, and the button stays for another try.
    end_screens::showRewardedVideo("reviveLiveEvents", [self](bool watched) {
        LiveEventFailScreenController* screen = self.get();
        // The player may have left the screen while the video played.
        if (!watched || !screen || !screen->_shown) return;
        screen->revivePlayer();
        screen->hideAfterRevive();
    });
}

// Clears _shown first, which makes the revive callbacks refuse from here on, then hides what
// ShowFailScreen and showPanel put up and gives the objects hidden for the screen back.
void LiveEventFailScreenController::hideAfterRevive() {
    _shown = false;
    if (GameObject* base = resultsBase.get()) base->setActive(false);
    setShown(repeatButton, false);
    setShown(reviveForAdButton, false);
    setShown(reviveForGemsButton, false);
    setShown(reviveForUsableRevivesButton, false);
    if (GameObject* panel = failPanel.get()) panel->setActive(false);
    if (LiveEventModeController* controller = LiveEventModeController::Instance()) controller->SwitchObjectsToHide(true);
    if (GameData* gd = GameData::Instance()) {
        gd->popLastWindowFromStack();
        gd->setAndroidBackButtonAction([] { backToMenuButtonCallback(); });
    }
}

} // namespace hm::game
