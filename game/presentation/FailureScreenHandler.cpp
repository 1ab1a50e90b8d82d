/*
 * Offers the player a way on after a lost mission: revive, restart or leave. showFailureScreen
 * picks one kind of revive and binds the back key to leaving. Each revive handler takes its
 * payment, then ends in ReviveNow, which undoes the end screen and resumes the mission. Restart
 * and leave share _choiceMade, so only the first of them takes effect per showing.
 */
#include "game/presentation/FailureScreenHandler.h"

#include <map>
#include <string>

#include "engine/app/Debug.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/combat/HealthHandler.h"
#include "game/core/GameData.h"
#include "game/core/TransitionManager.h"
#include "game/mission/LevelController.h"
#include "game/mission/PlayerController.h"
#include "game/presentation/EndScreenServices.h"
#include "game/presentation/ResultsScreenHandler.h"
#include "game/services/AppsFlyerIntegration.h"
#include "game/services/SWRVE.h"

namespace hm::game {

namespace {

// Accepts null, so buttons not set up in the scene can be passed straight in.
void setShown(GameObject* object, bool on) {
    if (object) object->setActive(on);
}

// The choice is the parameter's name, not its value: a retry sends tappedRetry = True. Without
// GameData the mission is reported as 0.
void sendRetryPopupEvent(const char* choice) {
    const GameData* gd = GameData::Instance();
    SWRVE::EventBuilder payload;
    payload.AddParam(choice, std::string("True"));
    payload.AddParam("missionId", gd ? gd->getTotalMissionNo() : 0);
    SWRVE::SendEvent("mission.retryPopup", payload);
    SWRVE::SendUserAttributes(false);
}

} // namespace

void FailureScreenHandler::awake() {
    // The gem price comes from remote settings, with kDefaultReviveForHCAmount as the fallback,
    // and is read once here. The button's text, the balance check and the amount spent all use
    // this one value.
    ReviveForHCAmount = SWRVE::GetPlatformSpecificResourceAttribute<int>("AdsRewardedVideos", "GemsForRevive",
                                                                         kDefaultReviveForHCAmount);
    Ref<FailureScreenHandler> self(this);
    // Each listener keeps its own copy of the Ref, so a click after the screen is destroyed does
    // nothing. The lambda's reference to the local `self` is used only while awake runs.
    auto bind = [&self](Button* button, void (FailureScreenHandler::*action)()) {
        if (!button) return;
        button->onClick.addListener([self, action] {
            if (FailureScreenHandler* screen = self.get()) (screen->*action)();
        });
    };
    bind(ReviveForVideoButton.get(), &FailureScreenHandler::reviveForVideo);
    bind(ReviveForHCButton ? ReviveForHCButton->getComponent<Button>() : nullptr, &FailureScreenHandler::reviveForHC);
    bind(ReviveForUsableRevive ? ReviveForUsableRevive->getComponent<Button>() : nullptr,
         &FailureScreenHandler::reviveForUsableRevives);
    bind(restartButton.get(), &FailureScreenHandler::restartMission);
    bind(continueButton.get(), &FailureScreenHandler::continuePressed);
}

void FailureScreenHandler::onEnable() {
    // Each showing brings the hint up anew.
    setShown(Hint.get(), false);
    startCoroutine(showHintAfter(kHintDelay));
}

Coroutine FailureScreenHandler::showHintAfter(float delay) {
    co_await waitForSecondsRealtime(delay);
    setShown(Hint.get(), true);
}

void FailureScreenHandler::showFailureScreen() {
    // Reopens the restart and leave choices, which stay locked after the first use.
    _choiceMade = false;
    GameData* gd = GameData::Instance();
    if (gd) {
        Ref<FailureScreenHandler> self(this);
        gd->setAndroidBackButtonAction([self] {
            if (self) self->continuePressed();
        });
        gd->setRootWindowOnStack(gameObject());
    }
    gameObject()->setActive(true);

    GameObject* usable = ReviveForUsableRevive ? ReviveForUsableRevive->gameObject() : nullptr;
    GameObject* gems = ReviveForHCButton ? ReviveForHCButton->gameObject() : nullptr;
    GameObject* video = ReviveForVideoButton ? ReviveForVideoButton->gameObject() : nullptr;
    // One offer is shown, in order of preference: a usable revive already owned, then a video,
    // then gems. With no usable revives and no video ready, the gem button appears with its price.
    if (gd && gd->getUsableRevives() > 0) {
        end_screens::showRevivesCounter();
        setShown(usable, true);
        setShown(gems, false);
        setShown(video, false);
    } else if (gd && !gd->IsRewardedVideoDisabledForGems(ReviveForHCAmount) && end_screens::rewardedVideoReady()) {
        setShown(usable, false);
        setShown(gems, false);
        setShown(video, true);
    } else {
        setShown(usable, false);
        setShown(video, false);
        setShown(gems, true);
        if (Text* price = ReviveForHCAmountText.get()) price->setText(std::to_string(ReviveForHCAmount));
        end_screens::showGemsCounter();
    }

    // A mission lost by an objective cannot be revived: the hero still stands.
    LevelController* level = LevelController::Instance();
    const HealthHandler* health = level ? level->getPlayerHealthHandler() : nullptr;
    const bool heroDead = health && health->isDead();
    // This runs after the offer is chosen and overrides it: no revive button stays during the
    // tutorial, without GameData, or while the hero lives. A missing health handler counts as a
    // living hero.
    if (!gd || !gd->isTutorialCompleted() || !heroDead) {
        setShown(usable, false);
        setShown(gems, false);
        setShown(video, false);
    }
    if (gd) gd->IncrementFailureCountInCurrentMission();
}

// The stock is checked again at the press, since the button was chosen when the screen opened. The
// spend is saved before the hero stands up.
void FailureScreenHandler::reviveForUsableRevives() {
    GameData* gd = GameData::Instance();
    if (!gd || gd->getUsableRevives() < 1) return;
    gd->SpendUsableRevive();
    gd->savePlayerData();
    ReviveNow();
}

void FailureScreenHandler::reviveForHC() {
    GameData* gd = GameData::Instance();
    if (!gd) return;
    const int gems = gd->getGems();
    // A balance equal to the price is enough. With a price of 20 and 15 gems, the shortfall
    // reported is 5 and nothing is spent.
    if (gems < ReviveForHCAmount) {
        gd->notEnoughGemsForPurchase(ReviveForHCAmount - gems);
        end_screens::showLackOfGems();
        return;
    }
    gd->spendGems(ReviveForHCAmount);
    gd->savePlayerData();
    SWRVE::SendPurchase("Revive_Planet", SWRVE::Currency::HC, ReviveForHCAmount, 1);
    ReviveNow();
}

void FailureScreenHandler::reviveForVideo() {
    if (!end_screens::rewardedVideoReady()) return;
    Ref<FailureScreenHandler> self(this);
    // The result arrives later, perhaps after this screen is gone. The tracking uses nothing from
    // the screen, so it runs regardless; only the revive needs the screen to exist and still be
    // visible.
    end_screens::showRewardedVideo("reviveGameplay", [self](bool success) {
        SWRVE::EventBuilder payload;
        payload.AddParam("type", std::string("reward"));
        payload.AddParam("placement", std::string("revive"));
        payload.AddParam("success", std::string(success ? "1" : "0"));
        SWRVE::SendEvent("ads.watch", payload);
        const std::map<std::string, std::string> where{{"where", "revive"}};
        TWAppsFlyer::AppsFlyerIntegration::TrackEvent("ad_reward", where);
        TWAppsFlyer::AppsFlyerIntegration::TrackEvent("ad_show", where);
        // The player may have left the screen while the video played.
        if (success && self && self->gameObject()->activeInHierarchy()) self->ReviveNow();
    });
}

// Shared last step of the three revives; it takes no payment itself. The hero is looked up before
// anything changes, so on failure the screen stays open. A controller found here also proves that
// level and hero are not null, which the lines below rely on.
void FailureScreenHandler::ReviveNow() {
    LevelController* level = LevelController::Instance();
    GameObject* hero = level ? level->player.get() : nullptr;
    PlayerController* controller = hero ? hero->getComponent<PlayerController>() : nullptr;
    if (!controller) {
        // Whatever paid for it is spent already; the hero is simply not there to stand up.
        Debug::logError("FailureScreenHandler.ReviveNow: no hero to revive");
        return;
    }
    if (GameData* gd = GameData::Instance()) {
        gd->recordRevive();
        // The decline bound to the back key goes with the screen: in the running mission the key
        // pauses again rather than abandoning the mission.
        gd->setAndroidBackButtonAction(Callback<>());
    }
    gameObject()->setActive(false);
    Transform* parent = transform()->parent();
    // The parent holds the results handler and was shown along with this screen, so it has to be
    // hidden too.
    if (parent) parent->gameObject()->setActive(false);
    end_screens::hideGemsCounter();
    end_screens::hideRevivesCounter();
    // The coordinator put the fallen hero away behind the end screen.
    hero->setActive(true);
    // The hero is respawned where it fell, and only after being switched on. The spell of
    // invulnerability that follows keeps whatever killed it from doing so again at once.
    controller->respawnPlayer(hero->transform()->position());
    level->setPlayerGodMode(true, kReviveInvulnerability);
    if (parent)
        if (auto* results = parent->gameObject()->getComponent<ResultsScreenHandler>()) results->showHiddenObjects();
    // Set last, when the hero is up and the hidden objects are back.
    level->gameRunning = true;
}

// Closes the level's events before the scene change, then loads the mission scene again. A second
// press, or a leave after it, is ignored.
void FailureScreenHandler::restartMission() {
    if (_choiceMade) return;
    _choiceMade = true;
    if (LevelController* level = LevelController::Instance()) level->endGameEvents();
    gameObject()->setActive(false);
    if (TransitionManager* transitions = TransitionManager::Instance()) transitions->transitionTo("Game");
    sendRetryPopupEvent("tappedRetry");
}

// Reached from both the continue button and the back key, which is why the guard matters. The back
// key is disabled first, so it does not act during the transition.
void FailureScreenHandler::continuePressed() {
    if (_choiceMade) return;
    _choiceMade = true;
    if (GameData* gd = GameData::Instance()) gd->disableAndroidBackButton();
    if (LevelController* level = LevelController::Instance()) level->endGameEvents();
    gameObject()->setActive(false);
    // The time scale is global, so it is put back to normal before the menu loads.
    Time::setTimeScale(1.0f);
    if (TransitionManager* transitions = TransitionManager::Instance()) transitions->transitionTo("MainMenu");
    sendRetryPopupEvent("tappedDecline");
}

void FailureScreenHandler::hideReviveButtons() {
    setShown(ReviveForVideoButton ? ReviveForVideoButton->gameObject() : nullptr, false);
    setShown(ReviveForHCButton ? ReviveForHCButton->gameObject() : nullptr, false);
}

void FailureScreenHandler::hideFailureScreen() { gameObject()->setActive(false); }

// Looks at the whole hierarchy, so a screen under a hidden parent counts as not shown.
bool FailureScreenHandler::isShown() const { return gameObject() && gameObject()->activeInHierarchy(); }

} // namespace hm::game
