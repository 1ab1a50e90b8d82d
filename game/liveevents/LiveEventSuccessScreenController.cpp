/*
 * Runs the end screen of a live-event run in three steps: the victory banner, the rewards panel
 * with its claim, doubling and revive offers, and the leaderboard. ShowSuccessScreen prepares all
 * content and starts the victory timeline, which leads into startResultsSequence. Claiming only
 * records progress and plays the reveal; the currencies are paid in giveActualRewards when the
 * player continues, so a doubling in between still counts. The flags _shown, _claimed, _doubled
 * and _continued keep presses and late answers from repeating a step. A revive leaves through
 * hideAfterRevive, and the next ShowSuccessScreen builds the screen anew.
 */
#include "game/liveevents/LiveEventSuccessScreenController.h"

#include <algorithm>
#include <string>

#include "engine/app/Debug.h"
#include "engine/core/Transform.h"
#include "engine/text/Fields.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/combat/AttackTarget.h"
#include "game/core/GameCurrency.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/core/SpringFunction.h"
#include "game/core/TransitionManager.h"
#include "game/liveevents/LiveEventFailScreenController.h"
#include "game/liveevents/LiveEventModeAnalytics.h"
#include "game/liveevents/LiveEventModeController.h"
#include "game/liveevents/LiveEventsController.h"
#include "game/mission/LevelController.h"
#include "game/mission/PlayerController.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/EndScreenServices.h"
#include "game/services/SWRVE.h"

namespace hm::game {

namespace {

// Null objects are skipped here and in the helpers below, so a scene may leave out any of these
// elements.
void setShown(GameObject* object, bool on) {
    if (object) object->setActive(on);
}
template <class C>
void setShown(const Ref<C>& ref, bool on) {
    if (C* c = ref.get()) c->gameObject()->setActive(on);
}
// For a Ref<GameObject> this plain overload wins over the equally good template, which would ask
// the object for its own gameObject().
void setShown(const Ref<GameObject>& ref, bool on) { setShown(ref.get(), on); }

template <class C>
GameObject* objectOf(const Ref<C>& ref) {
    C* c = ref.get();
    return c ? c->gameObject() : nullptr;
}

// Reads the object's own switch, not whether its parents are active too.
template <class C>
bool activeSelf(const Ref<C>& ref) {
    GameObject* go = objectOf(ref);
    return go && go->activeSelf();
}

void setScale(GameObject* object, float scale) {
    if (object) object->transform()->setLocalScale(Vector3(scale, scale, scale));
}

void setInteractable(const Ref<Button>& button, bool on) {
    if (Button* b = button.get()) b->setInteractable(on);
}

void playSound(SoundIds id) {
    if (AudioManager* audio = AudioManager::Instance()) audio->playSound(id);
}

// A scale tween of the object, or an empty wait of the same length where the scene has none, so
// that the timeline keeps its shape.
tween::TweenPtr scaleTo(GameObject* object, float scale, float duration) {
    if (object) return tween::DOScale(object->transform(), scale, duration);
    return tween::Tweens::to<float>([](const float&) {}, 0.0f, 1.0f, duration);
}

tween::TweenPtr springTo(GameObject* object, float scale, float duration) {
    return scaleTo(object, scale, duration)->SetEase(tween::EaseFunction(SpringFunction));
}

GameCurrency keyKindOfTileOrder(int tileOrder) {
    // Orders outside 1 to 3 are pulled to the nearest end: 0 gives KEYS_A and 5 gives KEYS_C.
    switch (std::clamp(tileOrder, 1, 3)) {
    case 2: return GameCurrency::KEYS_B;
    case 3: return GameCurrency::KEYS_C;
    default: return GameCurrency::KEYS_A;
    }
}

const Tournament* sessionTournament() {
    const GameData* gd = GameData::Instance();
    return gd ? gd->getSessionTournament() : nullptr;
}

// Without a session tournament the mode is NONE, which leads the text lookups below to their
// general ids.
TournamentGameMode sessionMode() {
    const Tournament* t = sessionTournament();
    return t ? t->gameMode : TournamentGameMode::NONE;
}

} // namespace

// NONE and values outside the enum fall through to the general text. There is no default label, so
// a compiler that checks switches over enums can point to a newly added mode.
const char* LiveEventSuccessScreenController::victoryTextId(TournamentGameMode mode) {
    switch (mode) {
    case TournamentGameMode::HORDE: return "LE_RUN_COMPLETE_HORDE";
    case TournamentGameMode::KILLING_FEAST: return "LE_RUN_COMPLETE_KILLING_FEAST";
    case TournamentGameMode::CHALLENGE_RUSH: return "LE_RUN_COMPLETE_CHALLENGE_RUSH";
    case TournamentGameMode::NONE: break;
    }
    return "LE_RUN_COMPLETE";
}

const char* LiveEventSuccessScreenController::scoreCaptionId(TournamentGameMode mode) {
    switch (mode) {
    case TournamentGameMode::HORDE: return "LE_YOUR_SCORE_HORDE";
    case TournamentGameMode::KILLING_FEAST: return "LE_YOUR_SCORE_KILLING_FEAST";
    case TournamentGameMode::CHALLENGE_RUSH: return "LE_YOUR_SCORE_CHALLENGE_RUSH";
    case TournamentGameMode::NONE: break;
    }
    return "LE_YOUR_SCORE";
}

// ---------------------------------------------------------------------------------------------
// Set-up

void LiveEventSuccessScreenController::Initialize() {
    // A second pass would add each listener again and make one press act twice.
    if (_initialized) return;
    _initialized = true;
    LiveEventRewardsPanel& p = liveEventRewardsPanel;
    Ref<LiveEventSuccessScreenController> self(this);
    // The listener holds a Ref instead of a raw pointer, so a click that comes after the screen is
    // gone does nothing.
    auto bind = [&self](const Ref<Button>& button, void (LiveEventSuccessScreenController::*action)()) {
        if (Button* b = button.get())
            b->onClick.addListener([self, action] {
                if (LiveEventSuccessScreenController* screen = self.get()) (screen->*action)();
            });
    };
    bind(p.ContinueButton, &LiveEventSuccessScreenController::rewardsContinueCallback);
    bind(p.DoubleRewardButton, &LiveEventSuccessScreenController::doubleRewardCallback);
    bind(p.DoubleRewardButtonByGems, &LiveEventSuccessScreenController::doubleRewardCallbackByGems);
    bind(p.ReviveForAdButton, &LiveEventSuccessScreenController::reviveForAdButtonCallback);
    bind(p.ReviveForGemsButton, &LiveEventSuccessScreenController::reviveForGemsButtonCallback);
    bind(p.ClaimRewardsButton, &LiveEventSuccessScreenController::claimRewardsCallback);
    bind(skipVictoryButton, &LiveEventSuccessScreenController::skipVictoryCallback);
    // Leaving for the menu needs no screen object, so this listener calls the static function
    // without capturing anything.
    if (Button* b = liveEventLeaderboardPanel.ContinueButton.get()) b->onClick.addListener([] { leaderboardContinueCallback(); });
    // Skipping stays locked until the victory timeline enables it, after the banner has been
    // visible for a moment.
    setInteractable(skipVictoryButton, false);

    // Both gem prices, for doubling and for reviving, come from remote attributes with a built-in
    // default. The labels are written from the same values that are charged later.
    p.GemsAmount = SWRVE::GetPlatformSpecificResourceAttribute<int>("AdsRewardedVideos", "doubleCoinsGemsCost",
                                                                    kDefaultDoubleCoinsGemsCost);
    if (Text* t = p.GemsAmountLabel.get()) t->setText(std::to_string(p.GemsAmount));
    _reviveForHCAmount =
        SWRVE::GetPlatformSpecificResourceAttribute<int>("AdsRewardedVideos", "GemsForRevive", kDefaultGemsForRevive);
    if (Text* t = p.ReviveForGemsButtonAmountText.get()) t->setText(std::to_string(_reviveForHCAmount));
    setShown(resultsBase, false);
}

void LiveEventSuccessScreenController::onDestroy() { killSequences(); }

// Stops and releases both timelines, so that an old one cannot go on moving objects a new showing
// has just arranged or a revive has hidden.
void LiveEventSuccessScreenController::killSequences() {
    if (showVictoryPanelSequence) showVictoryPanelSequence->Kill();
    if (claimSequence) claimSequence->Kill();
    showVictoryPanelSequence.reset();
    claimSequence.reset();
}

// ---------------------------------------------------------------------------------------------
// Showing

void LiveEventSuccessScreenController::ShowSuccessScreen(bool canPlayerStillRevive) {
    if (!_initialized) Initialize();
    LevelController* level = LevelController::Instance();
    if (level) {
        level->gameRunning = false;
        // A run that can still be revived only stops counting as running. The hero is disabled and
        // the level stopped just for a final end, because revivePlayer has to be able to go on
        // from here.
        if (!canPlayerStillRevive) {
            if (GameObject* hero = level->player.get()) {
                if (auto* target = hero->getComponent<AttackTarget>()) target->defaultPriority = -1;
                if (auto* controller = hero->getComponent<PlayerController>()) controller->disablePlayer(false);
            }
            level->stopGame();
        }
    }
    GameData* gd = GameData::Instance();
    // Back stays dead during the victory banner; startResultsSequence installs the first handler.
    if (gd) gd->disableAndroidBackButton();
    killSequences();
    // These three belong to one showing and start afresh. _endSent and _xpGranted are left alone
    // here, so they carry over a revive.
    _claimed = false;
    _doubled = false;
    _continued = false;

    LiveEventModeController* controller = LiveEventModeController::Instance();
    LiveEventMode* mode = controller ? controller->modeObjective() : nullptr;
    // A negative index means the run earned no reward set. It decides the layout in
    // prepareRewards, blocks the claim and makes giveActualRewards pay nothing, so it must be set
    // before the calls below.
    _rewardIndex = mode ? mode->GetRewardIndex() : -1;
    prepareRewards(mode);
    prepareBestScore();
    prepareReviveButtons(canPlayerStillRevive);

    const TournamentGameMode gameMode = sessionMode();
    if (Text* t = victoryTitleText.get())
        t->setText(Localizer::text(canPlayerStillRevive ? "LE_YOU_FELL" : victoryTextId(gameMode)));
    if (Text* t = scoreCaptionText.get()) t->setText(Localizer::text(scoreCaptionId(gameMode)));
    setShown(liveEventLeaderboardPanel.Panel, false);
    buildVictorySequence();

    // A run revived from this screen comes back to it: only what it earned since counts again.
    if (XpLevelProgressHandler* xp = xpLevelProgressHandler.get(); xp && gd) {
        // The level and XP from before the grant are handed over first, so the display can start
        // from the old state.
        xp->SetLevelInformationBeforeAddXP(gd->getPlayerLevel(), gd->getPlayerXp());
        const int total = xp->GetTotalXp();
        // Grants only the difference: a first showing with a total of 120 adds 120, and after a
        // revive a total of 200 adds 80.
        if (total > _xpGranted) {
            gd->addXp(total - _xpGranted);
            _xpGranted = total;
        }
    }
    // Set last; the claim, continue and revive callbacks do nothing before this point.
    _shown = true;
}

void LiveEventSuccessScreenController::prepareRewards(LiveEventMode* mode) {
    LiveEventRewardsPanel& p = liveEventRewardsPanel;
    rewards = mode ? mode->GetRewards() : LiveEventMode::Rewards{};
    const Tournament* tournament = sessionTournament();
    const int tileOrder = tournament ? tournament->tileOrderValue : 1;
    // An earned amount is written and its box activated at scale 0, waiting for the claim timeline
    // to pop it in. Amounts of zero or less hide the box.
    auto show = [](const Ref<GameObject>& base, const Ref<Text>& text, std::int32_t amount) {
        GameObject* b = base.get();
        setShown(b, amount > 0);
        if (amount <= 0) return;
        if (Text* t = text.get()) t->setText("+" + std::to_string(amount));
        setScale(b, 0.0f);
    };
    show(p.CoinsBase, p.CoinsText, rewards.CoinsAmount);
    show(p.GemsBase, p.GemsText, rewards.GemsAmount);
    show(p.RankPointsBase, p.RankPointsText, rewards.EventTrophiesAmount);
    show(p.KeysBase, p.KeysText, rewards.KeyAmount);
    if (rewards.KeyAmount > 0) {
        // The tile order picks one of three key icons, the same choice giveActualRewards makes
        // when it pays the keys.
        const GameCurrency kind = keyKindOfTileOrder(tileOrder);
        setShown(p.KeyA, kind == GameCurrency::KEYS_A);
        setShown(p.KeyB, kind == GameCurrency::KEYS_B);
        setShown(p.KeyC, kind == GameCurrency::KEYS_C);
    }
    const int maxIndex = mode ? mode->GetMaxRewardIndex() : 0;
    if (Image* chest = chestSpritesContainer.ChestImage.get()) {
        // With no set reached, index -1 shows the first picture. The inner max keeps the upper
        // bound from falling below 0, which std::clamp does not allow.
        chest->setSprite(chestSpritesContainer.spriteFor(std::clamp(_rewardIndex, 0, std::max(maxIndex, 0))));
        // The claim timeline shrinks this same box to zero, so each showing has to restore its
        // size.
        setScale(chest->transform()->parent() ? chest->transform()->parent()->gameObject() : chest->gameObject(), 1.0f);
    }
    GameObject* nextBox = p.NextRewardImage && p.NextRewardImage->transform()->parent()
                              ? p.NextRewardImage->transform()->parent()->gameObject()
                              : nullptr;
    setShown(nextBox, false);
    setScale(nextBox, 1.0f);
    const std::string nextDescription = mode ? mode->GetNextRewardConditionDescription() : std::string();
    // No set was reached: the panel names the condition for the next reward and offers continue
    // right away, with nothing to claim.
    if (_rewardIndex < 0) {
        if (Text* t = p.RewardsHeaderText.get()) t->setText(Localizer::text("NEXT_REWARD"));
        if (Text* t = p.RewardsFooterText.get()) {
            t->setText(nextDescription);
            t->gameObject()->setActive(true);
        }
        setShown(p.ContinueButton, true);
        setScale(objectOf(p.ContinueButton), 1.0f);
        setShown(p.ChestSplendorParticles, false);
        setShown(p.ChestGlow, false);
        setShown(p.ClaimRewardsButton, false);
    } else {
        if (Text* t = p.RewardsHeaderText.get()) t->setText(Localizer::text("HORDE_REWARDS"));
        setShown(p.RewardsFooterText, false);
        // Continue stays hidden while there is something to claim; the claim timeline brings it in
        // at its end.
        setShown(p.ContinueButton, false);
        setShown(p.ChestSplendorParticles, true);
        setShown(p.ChestGlow, true);
        setShown(p.ClaimRewardsButton, true);
        setScale(objectOf(p.ClaimRewardsButton), 1.0f);
        setInteractable(p.ClaimRewardsButton, true);
        // The preview box appears only below the highest set: index 1 of at most 3 shows picture
        // 2, index 3 shows none.
        if (_rewardIndex < maxIndex && nextBox) {
            setShown(nextBox, true);
            p.NextRewardImage->setSprite(chestSpritesContainer.spriteFor(_rewardIndex + 1));
            if (Text* t = p.NextRewardDescription.get()) t->setText(nextDescription);
        }
    }
    // Both doubling offers wait for decideDoublingOffer, which runs after the claim animation.
    setShown(p.DoubleRewardButton, false);
    setShown(p.DoubleRewardButtonByGems, false);
}

void LiveEventSuccessScreenController::prepareBestScore() {
    LiveEventRewardsPanel& p = liveEventRewardsPanel;
    GameData* gd = GameData::Instance();
    const Tournament* tournament = sessionTournament();
    const TournamentGameMode mode = sessionMode();
    const LiveEventModeController* controller = LiveEventModeController::Instance();
    const std::int32_t score = controller ? controller->GetScore() : 0;
    // -1 stands in when there is no GameData or no session tournament, and the comparison below is
    // then skipped.
    std::int32_t best = gd && tournament ? gd->getTournamentHighScore(tournament->tournamentId) : -1;
    _newBest = false;
    // The comparison gets the mode, so this code does not assume that a higher number is better. A
    // run shown again after a revive meets its own earlier score here if that was stored, and
    // earns the badge only by beating it.
    if (gd && tournament && LiveEventModeController::IsScoreBetter(mode, score, best)) {
        gd->setTournamentHighScore(tournament->tournamentId, score);
        best = score;
        _newBest = true;
    }
    if (Text* t = p.ScoreText.get()) t->setText(LiveEventModeController::GetProgressRepresentation(mode, score));
    setShown(p.HighScoreText, _newBest);
    if (Text* t = p.HighScoreValueText.get()) t->setText(LiveEventModeController::GetProgressRepresentation(mode, best));
}

void LiveEventSuccessScreenController::prepareReviveButtons(bool canPlayerStillRevive) {
    LiveEventRewardsPanel& p = liveEventRewardsPanel;
    // Both start hidden and at most one is shown below. A player for whom gems replace the video
    // and who has 7 of 10 needed gems sees neither.
    setShown(p.ReviveForAdButton, false);
    setShown(p.ReviveForGemsButton, false);
    if (!canPlayerStillRevive) return;
    if (LiveEventModeController* controller = LiveEventModeController::Instance())
        if (LiveEventFailScreenController* fail = controller->GetFailureScreenHandler()) fail->toggleEnemySpawners();
    const GameData* gd = GameData::Instance();
    if (gd && gd->IsRewardedVideoDisabledForGems(_reviveForHCAmount)) {
        // Gems stand in for the video for this player: offered only when he can pay them.
        if (gd->getGems() >= _reviveForHCAmount) {
            setShown(p.ReviveForGemsButton, true);
            setScale(objectOf(p.ReviveForGemsButton), 1.0f);
            setInteractable(p.ReviveForGemsButton, true);
        }
    } else {
        setShown(p.ReviveForAdButton, true);
        setScale(objectOf(p.ReviveForAdButton), 1.0f);
        setInteractable(p.ReviveForAdButton, true);
    }
}

// ---------------------------------------------------------------------------------------------
// Sequences

void LiveEventSuccessScreenController::buildVictorySequence() {
    Ref<LiveEventSuccessScreenController> self(this);
    GameObject* skip = objectOf(skipVictoryButton);
    setShown(skip, false);
    setShown(liveEventRewardsPanel.Panel, false);
    // Timeline: the start delay, the banner popping in, 1 s in which it cannot be skipped, 1.5 s
    // in which it can, then the results. startResultsSequence hangs on the completion, so a skip
    // and a normal end take the same path.
    tween::SequencePtr seq = tween::Sequence::create();
    seq->AppendInterval(kVictoryDelay)
        ->AppendCallback([self] {
            LiveEventSuccessScreenController* s = self.get();
            if (!s) return;
            if (LiveEventModeController* controller = LiveEventModeController::Instance()) controller->SwitchObjectsToHide(false);
            if (AudioManager* audio = AudioManager::Instance()) {
                audio->playMusic(SoundIds::MUSIC_VICTORY_JINGLE);
                audio->playSound(SoundIds::SOUND_VICTORY_PANEL);
            }
            GameObject* banner = objectOf(s->skipVictoryButton);
            setShown(banner, true);
            setShown(s->resultsBase, true);
            // Set in the callback just before the spring tween starts, so the banner grows from
            // its small size instead of appearing at full scale.
            setScale(banner, kPopInFromScale);
        })
        ->Append(springTo(skip, 1.0f, kPopInSeconds))
        ->AppendInterval(1.0f)
        ->AppendCallback([self] {
            if (LiveEventSuccessScreenController* s = self.get()) setInteractable(s->skipVictoryButton, true);
        })
        ->AppendInterval(1.5f)
        ->OnComplete([self] {
            if (LiveEventSuccessScreenController* s = self.get()) s->startResultsSequence();
        })
        ->SetUpdate(true);
    // Kept so that skipVictoryCallback can complete the timeline and killSequences can stop it.
    showVictoryPanelSequence = seq;
}

void LiveEventSuccessScreenController::skipVictoryCallback() {
    // A press after the timeline has ended finds no active sequence and is ignored, so the results
    // cannot start twice.
    if (!showVictoryPanelSequence || !showVictoryPanelSequence->IsActive()) return;
    setInteractable(skipVictoryButton, false);
    // The local copy keeps the sequence alive during Complete, which runs startResultsSequence and
    // there resets the member.
    tween::SequencePtr seq = showVictoryPanelSequence;
    seq->Complete(true);
}

void LiveEventSuccessScreenController::startResultsSequence() {
    showVictoryPanelSequence.reset();
    LiveEventRewardsPanel& p = liveEventRewardsPanel;
    playSound(SoundIds::SOUND_RESULTS_PANEL_SHOW);
    setShown(objectOf(skipVictoryButton), false);
    setShown(resultsBase, true);
    GameObject* panel = p.Panel.get();
    // A panel is visible only if its parent is active too, so the parent is switched on first.
    if (panel && panel->transform()->parent()) panel->transform()->parent()->gameObject()->setActive(true);
    setShown(panel, true);
    setScale(panel, kPopInFromScale);
    // The panel is named as the tween's target, which lets the back handler installed at the end
    // of the claim timeline ask whether it is still moving.
    if (panel) springTo(panel, 1.0f, kPopInSeconds)->SetUpdate(true)->SetTarget(panel);
    if (GameData* gd = GameData::Instance()) {
        Ref<LiveEventSuccessScreenController> self(this);
        // Back acts as a press on the claim button and then switches itself off; the claim
        // timeline installs the next handler when it is done.
        gd->setAndroidBackButtonAction([self] {
            LiveEventSuccessScreenController* s = self.get();
            if (!s) return;
            if (Button* claim = s->liveEventRewardsPanel.ClaimRewardsButton.get()) claim->click();
            if (GameData* data = GameData::Instance()) data->disableAndroidBackButton();
        });
    }
}

void LiveEventSuccessScreenController::claimRewardsCallback() {
    // Refuses a second claim, a run without a reward set and a screen that is not shown.
    if (_claimed || _rewardIndex < 0 || !_shown) return;
    _claimed = true;
    LiveEventRewardsPanel& p = liveEventRewardsPanel;
    GameData* gd = GameData::Instance();
    if (const Tournament* t = sessionTournament(); gd && t) {
        // The claim is recorded and saved at once, before the animation. The currencies themselves
        // follow in giveActualRewards.
        gd->setTournamentProgress(t->tournamentId, 1);
        gd->savePlayerData();
    }
    setInteractable(p.ClaimRewardsButton, false);
    // Claiming ends the run, so the revive offers close with it; both revive callbacks also check
    // _claimed.
    setInteractable(p.ReviveForAdButton, false);
    setInteractable(p.ReviveForGemsButton, false);
    sendRunEnd();

    Ref<LiveEventSuccessScreenController> self(this);
    GameObject* nextBox = p.NextRewardImage && p.NextRewardImage->transform()->parent()
                              ? p.NextRewardImage->transform()->parent()->gameObject()
                              : nullptr;
    // Picks the revive button that is on display. If there is none, no tween is joined for it.
    GameObject* revive = activeSelf(p.ReviveForAdButton)     ? objectOf(p.ReviveForAdButton)
                         : activeSelf(p.ReviveForGemsButton) ? objectOf(p.ReviveForGemsButton)
                                                             : nullptr;
    Image* chestImage = chestSpritesContainer.ChestImage.get();
    GameObject* chestBox = chestImage ? (chestImage->transform()->parent() ? chestImage->transform()->parent()->gameObject()
                                                                           : chestImage->gameObject())
                                      : nullptr;
    tween::SequencePtr seq = tween::Sequence::create();
    // A missing or hidden next-reward box is passed as null and becomes an empty wait of 0.5 s, so
    // the later steps keep their timing.
    seq->Append(scaleTo(nextBox && nextBox->activeSelf() ? nextBox : nullptr, 0.0f, 0.5f))
        ->Join(scaleTo(objectOf(p.ClaimRewardsButton), 0.0f, 0.25f));
    if (revive) seq->Join(scaleTo(revive, 0.0f, 0.25f));
    seq->AppendInterval(0.25f)
        ->AppendCallback([self] {
            if (LiveEventSuccessScreenController* s = self.get())
                if (ParticleSystem* burst = s->liveEventRewardsPanel.ExplosionParticleSystem.get()) {
                    burst->gameObject()->setActive(true);
                    burst->play();
                }
        })
        ->Append(scaleTo(chestBox, 0.0f, 0.75f)->SetEase(tween::Ease::InOutBack))
        ->AppendCallback([self] {
            LiveEventSuccessScreenController* s = self.get();
            if (!s) return;
            // Switched off only now, after the shrinking tweens have run, so the buttons do not
            // vanish abruptly.
            setShown(s->liveEventRewardsPanel.ClaimRewardsButton, false);
            setShown(s->liveEventRewardsPanel.ReviveForAdButton, false);
            setShown(s->liveEventRewardsPanel.ReviveForGemsButton, false);
        });
    struct PopIn {
        std::int32_t amount;
        Ref<GameObject> base;
        SoundIds sound;
    };
    // The reveal runs in this order, each pop taking 0.5 s. With keys and coins earned, the
    // doubling offer is decided after 0.5 + 0.25 + 0.75 + 2 * 0.5 = 2.5 s.
    const PopIn popIns[] = {{rewards.KeyAmount, p.KeysBase, SoundIds::SOUND_RESULTS_PANEL_STAR_1},
                            {rewards.EventTrophiesAmount, p.RankPointsBase, SoundIds::SOUND_RESULTS_PANEL_STAR_2},
                            {rewards.CoinsAmount, p.CoinsBase, SoundIds::SOUND_RESULTS_PANEL_STAR_3},
                            {rewards.GemsAmount, p.GemsBase, SoundIds::SOUND_RESULTS_PANEL_STAR_2}};
    for (const PopIn& item : popIns) {
        // Nothing is appended for an amount not earned, so there is neither a pause nor a sound
        // for it.
        if (item.amount <= 0) continue;
        // Copied out because the array is local and gone by the time the callback runs.
        const SoundIds sound = item.sound;
        seq->AppendCallback([sound] { playSound(sound); })->Append(scaleTo(item.base.get(), 1.0f, 0.5f));
    }
    seq->AppendCallback([self] {
           LiveEventSuccessScreenController* s = self.get();
           if (!s) return;
           // Decided while the timeline plays and not when it is built, because the readiness of a
           // video can change in between. The scale tweens for both buttons are already in place;
           // on a button left hidden they have no visible effect.
           s->decideDoublingOffer();
           setScale(objectOf(s->liveEventRewardsPanel.DoubleRewardButton), 0.0f);
           setScale(objectOf(s->liveEventRewardsPanel.DoubleRewardButtonByGems), 0.0f);
           // Activated at zero size so that the tween below can bring it in together with the
           // doubling button.
           GameObject* cont = objectOf(s->liveEventRewardsPanel.ContinueButton);
           setShown(cont, true);
           setScale(cont, 0.0f);
       })
        ->Append(scaleTo(objectOf(p.DoubleRewardButton), 1.0f, kPopInSeconds))
        ->Append(scaleTo(objectOf(p.DoubleRewardButtonByGems), 1.0f, kPopInSeconds))
        ->Join(scaleTo(objectOf(p.ContinueButton), 1.0f, kPopInSeconds))
        ->AppendCallback([self] {
            GameData* data = GameData::Instance();
            if (!data) return;
            // From here on back means continue, but it is ignored while the panel is still
            // animating.
            data->setAndroidBackButtonAction([self] {
                LiveEventSuccessScreenController* s = self.get();
                if (!s) return;
                GameObject* panel = s->liveEventRewardsPanel.Panel.get();
                if (panel && tween::Tweens::isTweening(panel)) return;
                if (Button* b = s->liveEventRewardsPanel.ContinueButton.get()) b->click();
            });
        })
        ->SetUpdate(true);
    claimSequence = seq;
}

// ---------------------------------------------------------------------------------------------
// Doubling

void LiveEventSuccessScreenController::decideDoublingOffer() {
    LiveEventRewardsPanel& p = liveEventRewardsPanel;
    const GameData* gd = GameData::Instance();
    // There is an offer only for earned coins, and only once per showing.
    const bool coins = rewards.CoinsAmount > 0 && !_doubled;
    const bool gemsForVideo = gd && gd->IsRewardedVideoDisabledForGems(p.GemsAmount);
    // The two offers exclude each other: the video button needs gemsForVideo to be false, the gem
    // button needs it to be true. The video button also requires a video that is ready.
    setShown(p.DoubleRewardButton, coins && end_screens::rewardedVideoReady() && !gemsForVideo);
    setShown(p.DoubleRewardButtonByGems, false);
    if (coins && gd && gd->IsRewardedVideoDisabledForGems(-1)) {
        setShown(p.DoubleRewardButtonByGems, gemsForVideo);
        end_screens::showGemsCounter();
    }
}

void LiveEventSuccessScreenController::doubleRewardCallback() {
    if (_doubled || rewards.CoinsAmount <= 0) return;
    Ref<LiveEventSuccessScreenController> self(this);
    // The answer arrives later, possibly after the screen is gone. A video not watched to the end
    // changes nothing, so the offer stays open.
    end_screens::showRewardedVideo("doubleCoinsEvents", [self](bool watched) {
        LiveEventSuccessScreenController* s = self.get();
        if (!watched || !s) return;
        s->doubleCoins();
        s->hideDoublingButtons();
    });
}

void LiveEventSuccessScreenController::doubleRewardCallbackByGems() {
    GameData* gd = GameData::Instance();
    if (!gd || _doubled) return;
    const int price = liveEventRewardsPanel.GemsAmount;
    // With too few gems the offer stays visible and nothing is spent, so the player can press
    // again after getting more.
    if (gd->getGems() < price) {
        end_screens::showLackOfGems();
        return;
    }
    // Gems are spent only if there are coins to double.
    if (rewards.CoinsAmount > 0) {
        gd->spendGems(price);
        doubleCoins();
    }
    hideDoublingButtons();
    end_screens::hideGemsCounter();
}

void LiveEventSuccessScreenController::doubleCoins() {
    // A video's answer comes frames after the press: a second answer must not pay twice.
    if (_doubled || rewards.CoinsAmount <= 0) return;
    _doubled = true;
    // Changes the reward set itself, not only its label: 150 coins become 300, and
    // giveActualRewards later pays that amount.
    rewards.CoinsAmount *= 2;
    LiveEventRewardsPanel& p = liveEventRewardsPanel;
    if (Text* t = p.CoinsText.get()) t->setText("+" + std::to_string(rewards.CoinsAmount));
    if (GameObject* base = p.CoinsBase.get())
        tween::DOPunchScale(base->transform(), Vector3(1.15f, 1.15f, 1.15f), 0.45f, 0, 1.0f)->SetUpdate(true);
}

void LiveEventSuccessScreenController::hideDoublingButtons() {
    setShown(liveEventRewardsPanel.DoubleRewardButton, false);
    setShown(liveEventRewardsPanel.DoubleRewardButtonByGems, false);
}

// ---------------------------------------------------------------------------------------------
// Leaving

void LiveEventSuccessScreenController::sendRunEnd() {
    // Both the claim and the continue step report the end of the run; the first one wins and the
    // second does nothing.
    if (_endSent) return;
    _endSent = true;
    LiveEventModeAnalytics::SendLiveEventEndSWRVEvent(true);
}

void LiveEventSuccessScreenController::rewardsContinueCallback() {
    // One continue per showing; without this check a second press would pay the rewards again.
    if (_continued || !_shown) return;
    _continued = true;
    playSound(SoundIds::SOUND_RESULTS_PANEL_SHOW);
    // A run below the first set has no claim: its end is reported here.
    sendRunEnd();
    // Paid before the leaderboard appears, with any doubling already included in the amounts.
    giveActualRewards();
    end_screens::hideGemsCounter();
    setShown(liveEventRewardsPanel.Panel, false);
    GameObject* board = liveEventLeaderboardPanel.Panel.get();
    if (board) {
        setScale(board, kPopInFromScale);
        board->setActive(true);
        springTo(board, 1.0f, kPopInSeconds)->SetUpdate(true)->SetTarget(board);
    } else {
        Debug::logError("LiveEventSuccessScreenController: no leaderboard step; the run's score goes to no board");
    }
    if (GameData* gd = GameData::Instance()) {
        Ref<LiveEventSuccessScreenController> self(this);
        // On the leaderboard, back follows the rules of its continue button: ignored while the
        // panel pops in or while the button is disabled. Without a state widget the button counts
        // as enabled.
        gd->setAndroidBackButtonAction([self] {
            LiveEventSuccessScreenController* s = self.get();
            if (!s) return;
            GameObject* step = s->liveEventLeaderboardPanel.Panel.get();
            if (step && tween::Tweens::isTweening(step)) return;
            if (DisableableButton* state = s->liveEventLeaderboardPanel.ContinueButtonState.get(); state && !state->GetState())
                return;
            leaderboardContinueCallback();
            if (GameData* data = GameData::Instance()) data->popLastWindowFromStack();
        });
    }
}

void LiveEventSuccessScreenController::giveActualRewards() {
    // A run below the first set is shown no reward and offered no claim: it is paid nothing.
    if (_rewardIndex < 0) return;
    GameData* gd = GameData::Instance();
    const Tournament* tournament = sessionTournament();
    if (!gd || !tournament) return;
    // Names the origin of coins and gems by mode and id: HORDE with id 12 gives
    // "HORDETournament12".
    const std::string source = std::string(enumToName(tournament->gameMode).value_or("NONE")) + "Tournament" +
                               std::to_string(tournament->tournamentId);
    if (rewards.CoinsAmount > 0) gd->addCoins(rewards.CoinsAmount, source, true);
    if (rewards.GemsAmount > 0) gd->addGems(rewards.GemsAmount, source, true);
    if (rewards.EventTrophiesAmount > 0) {
        gd->addEventTrophies(rewards.EventTrophiesAmount);
        // Sent after the trophies were added, so the player's new total is already in place.
        if (LiveEventsController* schedule = LiveEventsController::Instance()) schedule->SendTrophyScore();
    }
    if (rewards.KeyAmount > 0)
        gd->addKeys(keyKindOfTileOrder(tournament->tileOrderValue), rewards.KeyAmount, "LiveEventGameplay", false);
    // Written now: a player who leaves the game on the leaderboard step keeps the set.
    gd->savePlayerData();
}

void LiveEventSuccessScreenController::leaderboardContinueCallback() {
    TransitionManager* transitions = TransitionManager::Instance();
    // A second press during the change of scene must not start another transition.
    if (transitions && transitions->isTransitioning()) return;
    if (GameData* gd = GameData::Instance()) gd->disableAndroidBackButton();
    // The run may have left time slowed or stopped, and the time scale would otherwise carry over
    // into the menu.
    Time::setTimeScale(1.0f);
    if (transitions) transitions->transitionTo("MainMenu");
    else Debug::logError("LiveEventSuccessScreenController: there is no transition manager to load \"MainMenu\"");
}

// ---------------------------------------------------------------------------------------------
// Revive

void LiveEventSuccessScreenController::reviveForAdButtonCallback() {
    if (_claimed || !_shown) return;
    Ref<LiveEventSuccessScreenController> self(this);
    end_screens::showRewardedVideo("reviveLiveEvents", [self](bool watched) {
        LiveEventSuccessScreenController* s = self.get();
        // The state is checked again when the video ends, since the player may have claimed or the
        // screen may have been hidden in the meantime.
        if (!watched || !s || s->_claimed || !s->_shown) return;
        if (LiveEventModeController* controller = LiveEventModeController::Instance())
            if (LiveEventFailScreenController* fail = controller->GetFailureScreenHandler()) fail->revivePlayer();
        s->hideAfterRevive();
    });
}

void LiveEventSuccessScreenController::reviveForGemsButtonCallback() {
    if (_claimed || !_shown) return;
    GameData* gd = GameData::Instance();
    if (!gd) return;
    // Too few gems leave the screen and the offer as they are. Otherwise the price is taken first,
    // then the hero is revived and the screen hidden.
    if (gd->getGems() < _reviveForHCAmount) {
        end_screens::showLackOfGems();
        return;
    }
    gd->spendGems(_reviveForHCAmount);
    if (LiveEventModeController* controller = LiveEventModeController::Instance())
        if (LiveEventFailScreenController* fail = controller->GetFailureScreenHandler()) fail->revivePlayer();
    hideAfterRevive();
}

// Clears the screen so the run can go on; the gem and the video revive both end here.
void LiveEventSuccessScreenController::hideAfterRevive() {
    // Comes first, because a victory timeline still running would open the results panel over the
    // resumed run.
    killSequences();
    setShown(liveEventRewardsPanel.ReviveForAdButton, false);
    setShown(liveEventRewardsPanel.ReviveForGemsButton, false);
    setShown(objectOf(skipVictoryButton), false);
    setShown(resultsBase, false);
    setShown(liveEventRewardsPanel.Panel, false);
    if (GameData* gd = GameData::Instance()) gd->disableAndroidBackButton();
    // Reverses the call with false that the victory timeline made.
    if (LiveEventModeController* controller = LiveEventModeController::Instance()) controller->SwitchObjectsToHide(true);
    // Blocks claim, continue and revive presses until ShowSuccessScreen has prepared the next end
    // of the run.
    _shown = false;
}

} // namespace hm::game
