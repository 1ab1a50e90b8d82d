/*
 * Runs the end of a mission from the victory or failure display to the way out. showResults picks
 * the branch; on success a tap or a timed routine leads to displayResults, which fills in stars
 * and coins, credits the rewards and saves. While the success screen is active, update offers to
 * multiply the coins, first x2 and then x3, for a video or gems, and multiplyPlayerCoins pays each
 * step. _totalDisplayedCoins holds the base amount for those steps and _wasCoinsMultipliedCount
 * the steps already paid. Leaving goes through continuePressed, to a chest or the menu, or through
 * replayMission.
 */
#include "game/presentation/ResultsScreenHandler.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/app/Debug.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameData.h"
#include "game/core/SoundConfig.h"
#include "game/core/SpringFunction.h"
#include "game/core/TransitionManager.h"
#include "game/core/Utils.h"
#include "game/menus/tutorials/TutorialManager.h"
#include "game/mission/LevelController.h"
#include "game/objectives/Mission.h"
#include "game/objectives/StarConditionScript.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/EndScreenServices.h"
#include "game/presentation/PlayMusic.h"
#include "game/progression/campaign/GalaxyCampaign.h"
#include "game/services/AppsFlyerIntegration.h"
#include "game/services/SWRVE.h"

namespace hm::game {

namespace {

void playSound(SoundIds id) {
    if (AudioManager* audio = AudioManager::Instance()) audio->playSound(id);
}

// A scale-in from `from` to `to` with the spring ease, on real time.
void springScale(Transform* t, float from, float to, float duration) {
    if (!t) return;
    // A tween still running on this transform would write the scale as well, so it is stopped
    // before the start scale is set.
    tween::Tweens::kill(t);
    t->setLocalScale(Vector3(from, from, from));
    tween::DOScale(t, to, duration)->SetEase(tween::EaseFunction(SpringFunction))->SetUpdate(true);
}

// std::to_string writes the minus sign itself but no plus, so only the plus is added here: 120
// gives "+120", and 0 with positive false gives "0".
std::string signedAmount(int n, bool positive) { return positive ? "+" + std::to_string(n) : std::to_string(n); }

} // namespace

void ResultsScreenHandler::awake() {
    Ref<ResultsScreenHandler> self(this);
    auto bind = [&self](Button* button, std::function<void(ResultsScreenHandler&)> action) {
        if (!button) return;
        // The listener holds a Ref instead of this and looks the screen up at click time, so a
        // button that outlives the screen does nothing.
        button->onClick.addListener([self, action] {
            if (ResultsScreenHandler* screen = self.get()) action(*screen);
        });
    };
    bind(victoryButton(), [](ResultsScreenHandler& s) { s.displayResults(); });
    bind(continueButton.get(), [](ResultsScreenHandler& s) { s.continuePressed(); });
    bind(replayButton ? replayButton->getComponent<Button>() : nullptr, [](ResultsScreenHandler& s) { s.replayMission(); });
    bind(doubleCoinsButton.get(), [](ResultsScreenHandler& s) { s.multiplyCoinsPressed(2); });
    bind(trippleCoinsButton.get(), [](ResultsScreenHandler& s) { s.multiplyCoinsPressed(3); });
    bind(doubleCoinsButtonGems ? doubleCoinsButtonGems->getComponent<Button>() : nullptr,
         [](ResultsScreenHandler& s) { s.multiplyCoinsPressedByGems(2); });
    bind(trippleCoinsButtonGems ? trippleCoinsButtonGems->getComponent<Button>() : nullptr,
         [](ResultsScreenHandler& s) { s.multiplyCoinsPressedByGems(3); });
}

Button* ResultsScreenHandler::victoryButton() const {
    return victoryPanel ? victoryPanel->getComponentInChildren<Button>(true) : nullptr;
}

void ResultsScreenHandler::start() {
    // showResults sets _isShown before it activates the object, so a start that runs because of
    // that first showing does not hide the screen again.
    if (!_isShown) gameObject()->setActive(false);
    _expLoopSound.take();
    if (GameObject* panel = victoryPanel.get()) {
        _victoryGroup = panel->getComponent<CanvasGroup>();
        _victoryParticles = panel->getComponentInChildren<ParticleSystem>(true);
    }
    // The screen starts when it first shows; a first showing that is a failure has its own jingle.
    if (isSuccess) playSound(SoundIds::SOUND_VICTORY_PANEL);
    readRemoteValues();
}

void ResultsScreenHandler::readRemoteValues() {
    // start and showResults both call this, and whichever comes first does the reading. The triple
    // step is off and each gem price is 1 unless the remote values say otherwise.
    if (_remoteRead) return;
    _remoteRead = true;
    _trippleCoinsEnabled = SWRVE::GetPlatformSpecificResourceAttribute<bool>("AdsRewardedVideos", "TrippleCoinsEnabled", false);
    gemsForDouble = SWRVE::GetPlatformSpecificResourceAttribute<int>("AdsRewardedVideos", "doubleCoinsGemsCost", 1);
    gemsForTripple = SWRVE::GetPlatformSpecificResourceAttribute<int>("AdsRewardedVideos", "trippleCoinsGemsCost", 1);
    if (Text* label = doubleCoinsButtonGemsAmountLabel.get()) label->setText(std::to_string(gemsForDouble));
    if (Text* label = trippleCoinsButtonGemsAmountLabel.get()) label->setText(std::to_string(gemsForTripple));
}

void ResultsScreenHandler::onEnable() { _wasCoinsMultipliedCount = 0; }

void ResultsScreenHandler::hide() {
    // The multiplier's count-up has this object as its target, so it ends here with the screen.
    tween::Tweens::kill(gameObject());
    gameObject()->setActive(false);
}

// Asks the object itself, so the answer is false while a parent is inactive; _isShown merely
// records that showResults has run.
bool ResultsScreenHandler::isShown() const { return gameObject() && gameObject()->activeInHierarchy(); }

// ---------------------------------------------------------------------------------------------
// The end of the mission

void ResultsScreenHandler::showResults(bool success) {
    readRemoteValues();
    isSuccess = success;
    ++_timesShown;
    GameData* gd = GameData::Instance();
    if (gd) gd->disableAndroidBackButton();
    _isShown = true;
    gameObject()->setActive(true);
    for (const Ref<GameObject>& object : objectsToHide)
        if (object) object->setActive(false);

    AudioManager* audio = AudioManager::Instance();
    if (success) {
        if (FailureScreenHandler* failure = failureScreen.get()) failure->gameObject()->setActive(false);
        if (successScreen) successScreen->setActive(false);
        if (GameObject* panel = victoryPanel.get()) {
            panel->setActive(true);
            if (Button* button = victoryButton()) button->setInteractable(true);
            if (gd) gd->setRootWindowOnStack(panel);
            springScale(panel->transform(), 10.0f, 1.0f, 0.5f);
        }
        if (audio) audio->playMusic(SoundIds::MUSIC_VICTORY_JINGLE);
        // Each success opens a new round: the rewards may be credited again, and a wait left from
        // an earlier showing is stopped so that it cannot cut this one short.
        _resultsDisplayed = false;
        if (_autoContinueRoutine) stopCoroutine(_autoContinueRoutine);
        _autoContinueRoutine = startCoroutine(delayedShowResults());
        if (auto* music = getComponent<PlayMusic>()) music->setEnabled(true);
        if (LevelController* level = LevelController::Instance()) level->endGameEvents();
    } else {
        if (successScreen) successScreen->setActive(false);
        if (FailureScreenHandler* failure = failureScreen.get()) {
            failure->showFailureScreen();
            springScale(failure->transform(), 10.0f, 1.0f, 0.5f);
        }
        if (victoryPanel) victoryPanel->setActive(false);
        if (audio) audio->playMusic(SoundIds::MUSIC_FAIL_JINGLE);
    }
}

Coroutine ResultsScreenHandler::delayedShowResults() {
    // Real time, so the wait also runs out while game time is stopped.
    co_await waitForSecondsRealtime(kAutoContinueSeconds);
    // The routine is over: displayResults must not try to stop it.
    _autoContinueRoutine = CoroutineHandle();
    displayResults();
}

void ResultsScreenHandler::displayResults() {
    // Both the tap and the 5 s routine lead here; the rewards are credited once per success.
    if (!isSuccess || _resultsDisplayed) return;
    _resultsDisplayed = true;
    ++_displayResultsCount;
    if (Button* button = victoryButton()) button->setInteractable(false);
    if (_autoContinueRoutine) {
        stopCoroutine(_autoContinueRoutine);
        _autoContinueRoutine = CoroutineHandle();
    }
    if (victoryPanel) victoryPanel->setActive(false);
    gameObject()->setActive(true);

    GameData* gd = GameData::Instance();
    XpLevelProgressHandler* xp = xpLevelProgressHandler.get();
    // Hands over level and XP as they were before the mission's reward, so this has to come before
    // addXp below.
    if (xp && gd) xp->SetLevelInformationBeforeAddXP(gd->getPlayerLevel(), gd->getPlayerXp());

    if (gd && gd->isTutorialCompleted() && gd->IsRewardedVideoDisabledForGems(-1)) {
        // The gem counter is of use only while a step is left to buy: x2 after no step, or x3
        // after one if that is enabled.
        if (_wasCoinsMultipliedCount == 0 || (_wasCoinsMultipliedCount == 1 && _trippleCoinsEnabled))
            end_screens::showGemsCounter();
    }

    // The order counts: showScreen records the stars that registerChapterAchievementOffer reads,
    // and displayCoinsResults sets the total that the mission summary reports as givenSC.
    showScreen(successScreen.get(), 1.0f);
    displayCoinsResults();
    startCoroutine(startCountingSound(1.8f));
    registerChapterAchievementOffer();

    if (!gd) return;
    // Without the XP handler the mission gives no XP; without a current mission the hunter points
    // start from 0.
    const int xpReward = xp ? xp->GetTotalXp() : 0;
    const int hunterPoints = gd->GetMissionHunterPointsReward(
        gd->GetCurrentMission() ? gd->GetCurrentMission()->hunterPoints : 0, gd->GetSessionDifficulty());
    gd->addXp(xpReward);
    gd->addGems(gd->getSessionGemCount(), "Gameplay", true);
    gd->AddHunterPoints(hunterPoints, "Gameplay");

    SWRVE::EventBuilder payload;
    payload.AddParam("receivedXP", xpReward);
    // Read after addXp, so a level gained by this mission is already counted.
    payload.AddParam("playerLevel", gd->getPlayerLevel());
    payload.AddParam("givenSC", _totalDisplayedCoins);
    payload.AddParam("missionId", gd->getTotalMissionNo());
    SWRVE::SendEvent("mission.summary", payload);
    SWRVE::SendUserAttributes(false);
    // Saved last, so that one save covers stars, coins, XP, gems and hunter points.
    gd->savePlayerData();
}

void ResultsScreenHandler::registerChapterAchievementOffer() {
    GameData* gd = GameData::Instance();
    GalaxyCampaign* campaign = gd ? gd->getCampaign() : nullptr;
    if (!gd || !campaign) return;
    if (gd->IsSessionStartedByCityMap()) {
        // Which offer a finished city-map chapter should bring is not decided: none for now.
        return;
    }
    // The session level counts from 0 and planets from 1. The offer needs the chapter's last
    // planet: if the next chapter began at planet 11, session level 9 would give planet 10, and 11
    // - 1 matches.
    const int planet = gd->getSessionLevel() + 1;
    const int chapter = campaign->GetMissionChapterNumber(planet);
    const int next = campaign->GetChapterFirstPlanetNumber(chapter + 1);
    if (next - 1 != planet || !gd->CompletedCurrentLevelFirstTime) return;
    bool anyStar = false;
    for (int star = 0; star < kStarRows && !anyStar; ++star) anyStar = gd->isMissionStarObtained(planet - 1, star);
    if (!anyStar) return;
    // The offer is named after the chapter that follows: finishing chapter 2 registers
    // AchievementOfferChapter3.
    if (chapter == 2 || chapter == 5 || chapter == 8 || chapter == 11)
        gd->RegisterAchievementForOffer("AchievementOfferChapter" + std::to_string(chapter + 1));
}

void ResultsScreenHandler::showScreen(GameObject* screen, float targetScale) {
    GameData* gd = GameData::Instance();
    if (screen) {
        springScale(screen->transform(), 5.5f, targetScale, 0.5f);
        screen->setActive(true);
        if (gd) gd->setRootWindowOnStack(screen);
    }
    // New stars have to be recorded before the replay button is updated, as that looks for stars
    // still missing. City-map sessions skip the star rows.
    if (!gd || !gd->IsSessionStartedByCityMap()) checkStarConditions();
    updateReplayButtonState();
    if (Text* gems = totalGems.get()) gems->setText("+" + std::to_string(gd ? gd->getSessionGemCount() : 0));
    playSound(SoundIds::SOUND_RESULTS_PANEL_SHOW);
    if (screen && screen == successScreen.get()) startCoroutine(tutorialHandAfter(1.0f));
}

Coroutine ResultsScreenHandler::tutorialHandAfter(float delay) {
    co_await waitForSeconds(delay);
    ShowContinueButtonTutorialHand();
}

void ResultsScreenHandler::checkStarConditions() {
    GameData* gd = GameData::Instance();
    Mission* mission = gd ? gd->GetCurrentMission() : nullptr;
    if (!gd || !mission) return;
    const int missionIndex = gd->getSessionLevel();
    int row = 0;
    // Delay before a new star pops in. It grows by 0.2 s for each newly earned star only, so three
    // new ones appear at 1.0, 1.2 and 1.4 s and old ones leave no gap.
    float delay = 1.0f;
    int earned = 0;
    for (StarCondition& entry : mission->StarsConditionsList) {
        StarConditionScript* script = entry.StarConditionScript.get();
        // An entry without a script takes no row: with the second of three empty, the third is
        // shown and stored as star 1, counting from 0.
        if (!script) continue;
        if (row >= kStarRows) {
            Debug::logWarning("ResultsScreenHandler: the mission lists more than three stars; the rest are not shown");
            break;
        }
        StarContainer* container = starContainers[static_cast<std::size_t>(row)].get();
        entry.SetStarConditionValue();
        if (container && container->description) container->description->setText(script->getDescription());
        // Read before setMissionStar changes it, to tell a star won now from an older one.
        const bool before = gd->isMissionStarObtained(missionIndex, row);
        const bool success = script->getIsSuccess();
        // A star won earlier stays lit even if its condition failed this time, but without shine
        // or animation.
        if (before || !success) {
            updateFlagState(row, before, false);
        } else {
            gd->setMissionStar(missionIndex, row);
            updateFlagState(row, true, true);
            if (container) scaleInItem(container->starIconSuccess.get(), delay, row);
            delay += 0.2f;
            ++earned;
        }
        if (container && container->timerText) {
            // The timer text's parent is switched, so whatever else sits on that line goes with
            // it. Stars already owned show no time.
            Transform* line = container->timerText->transform()->parent();
            const bool showTimer = !before && script->hasTimer();
            if (line) line->gameObject()->setActive(showTimer);
            if (showTimer)
                container->timerText->setText(
                    Utils::timeInSecondsToHMS(static_cast<std::int64_t>(script->GetTimeElapsed()), true));
        }
        ++row;
    }
    // Counts the stars new in this fight, not those the mission has in all.
    gd->LastMissionStarsObtained = earned;
}

void ResultsScreenHandler::updateFlagState(int flagIndex, bool isStarObtained, bool wasStarObtainedThisFight) {
    if (flagIndex < 0 || flagIndex >= kStarRows) return;
    StarContainer* row = starContainers[static_cast<std::size_t>(flagIndex)].get();
    if (!row) return;
    if (row->description) row->description->setColor(isStarObtained ? textActiveColor : textInactiveColor);
    if (row->starIconSuccess) row->starIconSuccess->gameObject()->setActive(isStarObtained);
    if (row->starIconFail) row->starIconFail->gameObject()->setActive(!isStarObtained);
    if (row->flagImage) row->flagImage->setColor(isStarObtained ? flagActiveColor : flagInactiveColor);
    if (row->flagCenterImage)
        row->flagCenterImage->setColor(isStarObtained ? flagCenterActiveColor : flagCenterInactiveColor);
    // Rows not won in this fight get a null material, which takes off a shine left from an earlier
    // showing.
    const std::shared_ptr<Material> material = wasStarObtainedThisFight ? shineMaterial : nullptr;
    if (row->starIconSuccess) row->starIconSuccess->setMaterial(material);
    if (row->flagImage) row->flagImage->setMaterial(material);
}

void ResultsScreenHandler::scaleInItem(Image* item, float delay, int elementIndex) {
    if (!item) return;
    // updateFlagState has just switched the icon on; it is hidden again until its delay has
    // passed, so this call must come after that one.
    item->gameObject()->setActive(false);
    startCoroutine(starScaleIn(Ref<Image>(item), delay, elementIndex));
}

Coroutine ResultsScreenHandler::starScaleIn(Ref<Image> item, float delay, int elementIndex) {
    co_await waitForSecondsRealtime(delay);
    Image* image = item.get();
    if (!image) co_return;
    image->gameObject()->setActive(true);
    Transform* t = image->transform();
    tween::Tweens::kill(t, true);
    // The icon's own scale is read before it is blown up to 3, and the tween returns to it, so an
    // icon laid out at a size other than 1 keeps that size.
    const Vector3 scale = t->localScale();
    t->setLocalScale(Vector3(3, 3, 3));
    tween::DOScale(t, scale, 0.2f)->SetEase(tween::EaseFunction(SpringFunction))->SetUpdate(true);
    switch (elementIndex) {
    case 0: playSound(SoundIds::SOUND_RESULTS_PANEL_STAR_1); break;
    case 1: playSound(SoundIds::SOUND_RESULTS_PANEL_STAR_2); break;
    case 2: playSound(SoundIds::SOUND_RESULTS_PANEL_STAR_3); break;
    default: break;
    }
}

void ResultsScreenHandler::updateReplayButtonState() {
    GameObject* replay = replayButton.get();
    if (!replay) return;
    // Hidden unless a reason to replay is found: the tutorial is done, the mission is not from the
    // city map and one of its stars is missing.
    replay->setActive(false);
    const GameData* gd = GameData::Instance();
    if (!gd || !gd->isTutorialCompleted() || gd->IsSessionStartedByCityMap()) return;
    const int missionIndex = gd->getSessionLevel();
    for (int star = 0; star < kStarRows; ++star)
        if (!gd->isMissionStarObtained(missionIndex, star)) {
            replay->setActive(true);
            return;
        }
}

// ---------------------------------------------------------------------------------------------
// Coins and their multiplier

void ResultsScreenHandler::displayCoinsResults() {
    updateTotalCoins(0);
    GameData* gd = GameData::Instance();
    const int amount = gd ? gd->getSessionMandatoryObjectivesCoins() + gd->getSessionOptionalObjectivesCoins() +
                                gd->getSessionEnemyCoins()
                          : 0;
    if (amount > 0) {
        _totalDisplayedCoins = amount;
        // The whole amount is credited at once; the tween below changes only the label, so leaving
        // during the count-up does not change what was given.
        gd->addCoins(amount, "Gameplay", true);
        Ref<ResultsScreenHandler> self(this);
        _coinsCountUp = tween::Tweens::to<float>(
                            [self](const float& v) {
                                if (self) self->updateTotalCoins(v);
                            },
                            0.0f, static_cast<float>(amount), 1.0f)
                            ->SetDelay(1.4f)
                            ->SetEase(tween::Ease::InOutSine)
                            ->SetUpdate(true)
                            ->SetTarget(totalCoins.get());
        startCoroutine(startCountingSound(1.4f));
        // The count-up runs from 1.4 s to 2.4 s, and the sound's end is set for the same moment.
        // stop is true when the XP handler is missing or has no XP.
        const bool stop = !xpLevelProgressHandler || xpLevelProgressHandler->GetTotalXp() <= 0;
        startCoroutine(endCountingSound(2.4f, stop));
    }
    if (doubleCoinsInfo) doubleCoinsInfo->setActive(false);
}

void ResultsScreenHandler::updateTotalCoins(float value) {
    if (Text* label = totalCoins.get()) label->setText(signedAmount(static_cast<int>(value), value > 0));
}

void ResultsScreenHandler::update() {
    if (successScreen && successScreen->activeInHierarchy()) updateMultiplierButtons();
}

void ResultsScreenHandler::updateMultiplierButtons() {
    const GameData* gd = GameData::Instance();
    const bool tutorialDone = gd && gd->isTutorialCompleted();
    const bool videoReady = end_screens::rewardedVideoReady();
    // update calls this each frame, so objects are touched only when their state differs.
    auto show = [](GameObject* object, bool on) {
        if (object && object->activeSelf() != on) object->setActive(on);
    };
    GameObject* doubleVideo = doubleCoinsButton ? doubleCoinsButton->gameObject() : nullptr;
    GameObject* trippleVideo = trippleCoinsButton ? trippleCoinsButton->gameObject() : nullptr;
    GameObject* doubleGems = doubleCoinsButtonGems ? doubleCoinsButtonGems->gameObject() : nullptr;
    GameObject* trippleGems = trippleCoinsButtonGems ? trippleCoinsButtonGems->gameObject() : nullptr;
    if (!(_totalDisplayedCoins > 0 && tutorialDone)) {
        for (GameObject* object : {doubleVideo, trippleVideo, doubleGems, trippleGems}) show(object, false);
        return;
    }
    // gd is not null here, as tutorialDone required it. For each step one of the two buttons,
    // video or gems, is hidden, so both are never offered together.
    if (gd->IsRewardedVideoDisabledForGems(gemsForDouble)) {
        show(doubleVideo, false);
        show(doubleGems, _wasCoinsMultipliedCount == 0);
    } else {
        show(doubleGems, false);
        show(doubleVideo, videoReady && _wasCoinsMultipliedCount == 0);
    }
    // x3 is a second step on top of x2, not an alternative to it: it appears after exactly one
    // paid step.
    const bool trippleStep = _wasCoinsMultipliedCount == 1 && _trippleCoinsEnabled;
    if (gd->IsRewardedVideoDisabledForGems(gemsForTripple)) {
        show(trippleVideo, false);
        show(trippleGems, trippleStep);
    } else {
        show(trippleGems, false);
        show(trippleVideo, videoReady && trippleStep);
    }
}

void ResultsScreenHandler::multiplyCoinsPressed(int multiplication) {
    const int m = std::clamp(multiplication, 2, 3);
    const std::string placement = m == 3 ? "tripplecoins" : "doublecoins";
    if (!end_screens::rewardedVideoReady()) return;
    const std::map<std::string, std::string> where{{"where", placement}};
    TWAppsFlyer::AppsFlyerIntegration::TrackEvent("ad_reward", where);
    TWAppsFlyer::AppsFlyerIntegration::TrackEvent("ad_show", where);
    Ref<ResultsScreenHandler> self(this);
    end_screens::showRewardedVideo(placement, [self, placement, m](bool success) {
        SWRVE::EventBuilder payload;
        payload.AddParam("type", std::string("reward"));
        payload.AddParam("placement", placement);
        payload.AddParam("success", std::string(success ? "1" : "0"));
        SWRVE::SendEvent("ads.watch", payload);
        // The answer may come after the screen is gone. The watch is reported all the same, but
        // coins are paid only on success and while the screen exists.
        if (success && self) self->multiplyPlayerCoins(m);
    });
}

void ResultsScreenHandler::multiplyCoinsPressedByGems(int multiplication) {
    const int m = std::clamp(multiplication, 2, 3);
    const int price = m == 3 ? gemsForTripple : gemsForDouble;
    GameData* gd = GameData::Instance();
    if (!gd) return;
    if (gd->getGems() >= price) {
        // Gems are taken only if the step was accepted, so a second press that multiplyPlayerCoins
        // refuses costs nothing.
        if (multiplyPlayerCoins(m)) gd->spendGems(price);
    } else {
        end_screens::showLackOfGems();
    }
}

// Pays one more base amount per step and returns whether it did. With 100 coins already credited,
// x2 adds 100 and runs the label from 100 to 200; x3 adds another 100 and runs it from 200 to 300.
// m - 2 is the number of steps that must come before: 0 for x2, 1 for x3.
bool ResultsScreenHandler::multiplyPlayerCoins(int m) {
    // A step's button stays up until the next frame, and a video's answer comes frames later: a
    // second press meanwhile must not pay the step twice, nor x3 before x2.
    if (_wasCoinsMultipliedCount != m - 2 || _totalDisplayedCoins <= 0) return false;
    ++_wasCoinsMultipliedCount;
    GameData* gd = GameData::Instance();
    if (gd) {
        gd->addCoins(_totalDisplayedCoins, "GameplayAds", true);
        gd->savePlayerData();
    }
    // The first count-up ends where it was going; an earlier multiplier's count-up stops.
    if (_coinsCountUp && _coinsCountUp->IsActive()) _coinsCountUp->Complete();
    // This object is the target of the multiplier tweens. The first count-up is targeted at the
    // label and is not found here, hence its own handle above.
    for (const tween::TweenPtr& running : tween::Tweens::tweensByTarget(gameObject(), true)) {
        running->Goto(Time::deltaTime());
        running->Pause();
    }
    Ref<ResultsScreenHandler> self(this);
    tween::Tweens::to<float>(
        [self](const float& v) {
            if (self) self->updateTotalCoins(v);
        },
        static_cast<float>(_totalDisplayedCoins * (m - 1)), static_cast<float>(_totalDisplayedCoins * m), 1.0f)
        ->SetDelay(0.2f)
        ->SetEase(tween::Ease::InOutSine)
        ->SetUpdate(true)
        ->SetTarget(gameObject());
    // These match the count-up: 0.2 s of delay, then one second of running.
    startCoroutine(startCountingSound(0.2f));
    startCoroutine(endCountingSound(1.2f, true));
    if (GameObject* badge = doubleCoinsInfo.get()) {
        badge->setActive(true);
        if (Text* label = badge->getComponentInChildren<Text>(true)) label->setText("x" + std::to_string(m));
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Leaving

void ResultsScreenHandler::continuePressed() {
    end_screens::hideGemsCounter();
    GameData* gd = GameData::Instance();
    if (gd) gd->disableAndroidBackButton();
    // Star reveals, the tutorial hand and counting sounds may still be waiting; none of them
    // should go off after the player has left.
    stopAllCoroutines();
    _expLoopSound.release();
    gameObject()->setActive(false);
    ChestOpeningPanelHandler* panel = chestOpeningPanel.get();
    if (panel && passiveTokensChest) {
        // The panel is filled in before it is activated, so whatever it does on being enabled
        // already finds this chest and these settings.
        panel->ChestsConfigs = {passiveTokensChest};
        // The mission gives this chest: nothing was bought, so no purchase is reported.
        panel->SendPurchaseAnalytics = false;
        // A mission played again gives at most one card of each kind.
        if (gd && !gd->CompletedCurrentLevelFirstTime) panel->ForcedTokensCount = 1;
        panel->gameObject()->setActive(true);
    } else {
        // Without its chest the screen still lets the player go: the mission's rewards are credited.
        Debug::logError("ResultsScreenHandler: no reward chest or chest panel; back to the menu without a chest");
        if (TransitionManager* transitions = TransitionManager::Instance()) transitions->transitionTo("MainMenu");
    }
    HideContinueButtonTutorialHand();
}

// Restarts through the Game transition without opening the mission's chest, which belongs to
// continuePressed.
void ResultsScreenHandler::replayMission() {
    end_screens::hideGemsCounter();
    gameObject()->setActive(false);
    if (TransitionManager* transitions = TransitionManager::Instance()) transitions->transitionTo("Game");
}

void ResultsScreenHandler::showHiddenObjects() {
    // Switches on all listed objects, also one that was inactive before showResults hid the list.
    for (const Ref<GameObject>& object : objectsToHide)
        if (object) object->setActive(true);
}

void ResultsScreenHandler::ShowContinueButtonTutorialHand() {
    GameData* gd = GameData::Instance();
    if (!gd || gd->isTutorialCompleted()) return;
    if (TutorialManager* tutorial = TutorialManager::Instance())
        tutorial->ShowTutorialHandOn(SuccessScreenContinueButton.get(), Vector2(0.35f, 0));
}

void ResultsScreenHandler::HideContinueButtonTutorialHand() {
    if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->HideTutorialHand();
}

} // namespace hm::game
