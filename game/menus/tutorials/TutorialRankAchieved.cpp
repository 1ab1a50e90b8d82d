/*
 * Runs a two-step walk over the ranks screen, with _step as its state: onEnable() builds the steps
 * and executes the first, a click on the fade leads to the second, and a click on the claim button
 * leads to finish(). Finishing, abandoning and being switched off half-way all go through
 * putOverlayAway() and let the strip scroll again. The first two also save the completed flag and
 * start reclipStrip(), which switches the object off; abandon() does so only while the component
 * is active.
 */
#include "game/menus/tutorials/TutorialRankAchieved.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/Debug.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/menus/tutorials/TutorialManager.h"
#include "game/progression/ranks/LevelProgressHandler.h"
#include "game/progression/ranks/RanksProgressionScrollHandler.h"

namespace hm::game {

void TutorialRankAchieved::onEnable() {
    // A new number for each run lets click handlers left over from an earlier run see that they
    // are out of date.
    ++_run;
    _step = 0;
    TutorialManager* overlay = TutorialManager::Instance();
    _overlay = overlay;
    Image* fade = overlay ? overlay->BackgroundFade.get() : nullptr;
    // Nothing has been shown yet, so putOverlayAway() returns at once when abandon() calls it from
    // here.
    if (!fade) {
        abandon("the tutorial overlay");
        return;
    }
    _fade = fade->gameObject();
    step1_DescribeRequirements = std::make_shared<TutorialStep>();
    step2_ClaimReward = std::make_shared<TutorialStep>();
    _fade->setActive(true);
    overlay->FadeBackgroundIn();
    _shown = true;
    Ref<TutorialRankAchieved> self(this);
    step1_DescribeRequirements->AddOnExecuteAction([self] {
        if (TutorialRankAchieved* s = self.get()) s->step1DescribeRequirements();
    });
    step2_ClaimReward->AddOnExecuteAction([self] {
        if (TutorialRankAchieved* s = self.get()) s->step2ClaimReward();
    });
    GameData* gd = GameData::Instance();
    // Taken before the first step runs, because that step can abandon the walk and
    // putOverlayAway() then already hands this value back.
    if (gd) _backBefore = gd->getAndroidBackButton();
    step1_DescribeRequirements->Execute();
    // Skipped when the first step abandoned the walk: the overlay is put away by then, and nothing
    // would bring the back key to life again.
    if (gd && isRunning()) gd->disableAndroidBackButton();
}

// reclipStrip() also leads here when it switches the object off, but _step is 3 by then, so
// nothing is undone twice.
void TutorialRankAchieved::onDisable() {
    // Switched off half-way (the screen went): the overlay goes, the flag stays clear.
    if (isRunning()) {
        putOverlayAway();
        setStripScrollEnabled(true);
        _step = 0;
    }
}

void TutorialRankAchieved::step1DescribeRequirements() {
    _step = 1;
    TutorialManager* overlay = _overlay.get();
    GameObject* fade = _fade.get();
    Button* fadeButton = fade ? fade->getComponent<Button>() : nullptr;
    auto* fadeRect = fade ? dynamic_cast<RectTransform*>(fade->transform()) : nullptr;
    if (!overlay || !fadeButton || !fadeRect) {
        abandon("the fade's button");
        return;
    }
    overlay->FadeBackgroundOutIn();
    Ref<TutorialRankAchieved> self(this);
    // The handler acts only in its own run and step. If run 1 is cut short before the click, its
    // handler stays on the button; a click in run 2 then compares 1 with 2 and that handler does
    // nothing.
    const int run = _run;
    TutorialStep::SetEndButton(fadeButton, [self, run] {
        if (TutorialRankAchieved* s = self.get(); s && s->_run == run && s->_step == 1) s->step2_ClaimReward->Execute();
    });
    overlay->SetHintVisible(true);
    overlay->SetHandVisible(true);
    overlay->SetTutorialHand(fade, Vector2(0.3f, 0));
    for (const Ref<GameObject>& target : RequirementsHighlightObjects)
        if (GameObject* go = target.get()) overlay->HighlightUIElement(go, true);
    overlay->SetHintText(Localizer::text("TUTORIAL_RANKS_STEP_1"));
    overlay->SetTutorialHintRelativePosition(fadeRect, Vector2(0, 0));
}

void TutorialRankAchieved::step2ClaimReward() {
    _step = 2;
    TutorialManager* overlay = _overlay.get();
    auto* fadeRect = _fade ? dynamic_cast<RectTransform*>(_fade->transform()) : nullptr;
    if (!overlay || !fadeRect) {
        abandon("the tutorial overlay");
        return;
    }
    // The first step's highlights go down before the tile is lifted, since this call would take
    // the tile down with them.
    overlay->RemoveAllUIElementsFromHightlight();
    overlay->FadeBackgroundOutIn();
    game::RanksProgressionScrollHandler* strip = RanksProgressionScrollHandler.get();
    LevelProgressHandler* tile = strip ? strip->GetTutorialRankProgressHandler() : nullptr;
    // Held still so that the tile does not move away from the hand. The checks below end in
    // abandon(), which lets the strip scroll again.
    setStripScrollEnabled(false);
    if (!tile) {
        abandon("the rank strip's second tile");
        return;
    }
    // A player far along the strip would have the tile out of sight.
    strip->SetDisplayedRank(1, false);
    Button* claim = tile->ClaimRewardButton.get();
    if (!claim) {
        abandon("the second rank tile's reward button");
        return;
    }
    Ref<TutorialRankAchieved> self(this);
    const int run = _run;
    TutorialStep::SetEndButton(claim, [self, run] {
        if (TutorialRankAchieved* s = self.get(); s && s->_run == run && s->_step == 2) s->finish();
    });
    if (RectTransform* hint = overlay->TutorialHint.get()) overlay->HighlightUIElement(hint->gameObject(), true);
    overlay->SetHintText(Localizer::text("TUTORIAL_RANKS_STEP_2"));
    overlay->TweenTutorialHintRelativePosition(fadeRect, Vector2(0.2f, 1.5f));
    overlay->HighlightUIElement(tile->gameObject(), true);
    overlay->SetTutorialHand(claim->gameObject(), Vector2(0.33f, 0.12f));
}

// Reached from the claim button's click. With _step at 3 the walk no longer counts as running, so
// a second call returns at the guard and onDisable() has nothing left to undo.
void TutorialRankAchieved::finish() {
    if (!isRunning()) return;
    _step = 3;
    putOverlayAway();
    setStripScrollEnabled(true);
    if (GameData* gd = GameData::Instance()) {
        gd->tutorialRankAchievedCompleted(true);
        gd->savePlayerData();
    }
    startCoroutine(reclipStrip());
}

// Ends the walk from whichever point found an object missing; `what` only completes the log
// message. It may be called before the overlay is shown as well as from inside a step.
void TutorialRankAchieved::abandon(const char* what) {
    Debug::logError(std::string("TutorialRankAchieved: ") + what + " is missing; the rank walk ends here and is not shown again");
    _step = 3;
    putOverlayAway();
    setStripScrollEnabled(true);
    // Counted as played: without its target the walk can only ever stop here.
    if (GameData* gd = GameData::Instance()) {
        gd->tutorialRankAchievedCompleted(true);
        gd->savePlayerData();
    }
    // The coroutine needs an active component to run on; without one, the mask is not toggled and
    // the object is not switched off here.
    if (isActiveAndEnabled()) startCoroutine(reclipStrip());
}

void TutorialRankAchieved::putOverlayAway() {
    // Works once per showing. Without this guard a second call would overwrite the back key's
    // action with the _backBefore that the first call emptied.
    if (!_shown) return;
    _shown = false;
    if (TutorialManager* overlay = _overlay.get()) {
        overlay->RemoveAllUIElementsFromHightlight();
        overlay->FadeBackgroundOut();
        overlay->SetHintVisible(false);
        overlay->SetHandVisible(false);
    }
    // Handled apart from the overlay, as either reference may be gone while the other is still
    // there.
    if (GameObject* fade = _fade.get()) fade->setActive(false);
    // The back key was swallowed for the walk only; what it did before comes back.
    if (GameData* gd = GameData::Instance()) gd->setAndroidBackButtonAction(_backBefore);
    _backBefore = Callback<>();
}

// Switches the ScrollRect component and not the strip's object, so the tiles stay visible. A
// missing strip or ScrollRect is passed over, which lets abandon() call this in any state.
void TutorialRankAchieved::setStripScrollEnabled(bool enabled) {
    game::RanksProgressionScrollHandler* strip = RanksProgressionScrollHandler.get();
    if (ScrollRect* scroll = strip ? strip->gameObject()->getComponent<ScrollRect>() : nullptr) scroll->setEnabled(enabled);
}

Coroutine TutorialRankAchieved::reclipStrip() {
    // Lets the frame that put the lifted elements back finish before the mask is toggled.
    co_await waitForEndOfFrame();
    if (Behaviour* mask = StripMask.get()) {
        mask->setEnabled(false);
        mask->setEnabled(true);
    }
    // Done: the next visit of the screen must not start the walk again by switching it back on.
    gameObject()->setActive(false);
}

} // namespace hm::game
