/*
 * Leads the player through equipping a gear item by chaining steps, where each lifts one button
 * above the fade and that button's click executes the next. start() registers the step bodies and
 * executes the first one, after which control passes from click to click. The walk changes two
 * things outside the overlay, the gear list's horizontal scrolling and the back key's action; the
 * last step and onWalkAborted() both put them back.
 */
#include "game/menus/tutorials/TutorialMinefieldEquip.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "game/core/AndroidBackButtonManager.h"
#include "game/core/GameData.h"
#include "game/services/SWRVE.h"

namespace hm::game {

// IsInsideGearsPanel is read here for the reported start step and again in start() for the real
// one, so it has to be set before the object is switched on and left alone until start() has run.
void TutorialMinefieldEquip::onEnable() {
    _startStep = IsInsideGearsPanel ? Step::PressEquip : Step::OpenGearPanel;
    ++_timesStarted;
}

void TutorialMinefieldEquip::start() {
    showFade(true);
    if (TutorialManager* o = overlay()) o->FadeBackgroundIn();
    pushBackAction();
    Ref<TutorialMinefieldEquip> self(this);
    // Turns a step member into a click handler. The handler holds a Ref because the click may come
    // after this component is gone, and it ignores clicks once the walk is aborted.
    auto next = [self](TutorialStep TutorialMinefieldEquip::*step) {
        return [self, step] {
            if (self && !self->aborted()) ((*self).*step).Execute();
        };
    };

    // Started inside the gear panel, the first two steps keep empty bodies, and executing one of
    // them would do nothing.
    if (!IsInsideGearsPanel) {
        step1_ClickGear.AddOnExecuteAction([this, next] {
            SWRVE::SendEvent("minefieldtutorial.Started");
            GameObject* section = GearSectionButton.get();
            if (!require(section, "the gear section's button")) return;
            TutorialStep::SetEndButton(buttonOf(section), nextAfterLayout(&step2_SelectEquip));
            showHand(true);
            handLater(section);
            lift(section, true);
        });
        step2_SelectEquip.AddOnExecuteAction([this, next] {
            SWRVE::SendEvent("minefieldtutorial.GearMenuOpen");
            SkillsPanelHandler* panel = GearPanelHandler.get();
            GameObject* target = panel ? panel->GetSkillButton(EquippedSkill.get()) : nullptr;
            if (!require(target, "the minefield's button in the gear list")) return;
            gearScrollRect = panel->gameObject()->getComponentInChildren<ScrollRect>(true);
            if (ScrollRect* scroll = gearScrollRect.get()) {
                // The old value is recorded before the list is locked; _scrollRecorded tells
                // restoreGearScroll() that there is something to put back.
                gearScrollRectHorizontalState = scroll->horizontal;
                _scrollRecorded = true;
                scroll->horizontal = false;
            }
            TutorialStep::SetEndButton(target->getComponentInChildren<Button>(true), next(&TutorialMinefieldEquip::step3_Temp));
            putBackAll();
            handLater(target);
            lift(target, true);
            if (TutorialManager* o = overlay()) o->FadeBackgroundOutIn();
        });
    }
    step3_Temp.AddOnExecuteAction([this, next] {
        SWRVE::SendEvent("minefieldtutorial.ClickEquip");
        GameObject* equip = GearEquipButton.get();
        if (!require(equip, "the gear's equip button")) return;
        // Shown again here because this step can be the first of the walk, with no earlier step
        // having switched the hand on.
        showHand(true);
        TutorialStep::SetEndButton(buttonOf(equip), next(&TutorialMinefieldEquip::step4_Temp));
        putBackAll();
        handTo(equip);
        lift(equip, true);
    });
    // Has no button of its own: the click on the equip button runs it, and it only clears up and
    // saves the completed flag.
    step4_Temp.AddOnExecuteAction([this] {
        SWRVE::SendEvent("minefieldtutorial.Finished");
        showFade(false);
        putBackAll();
        if (TutorialManager* o = overlay()) o->FadeBackgroundOut();
        showHand(false);
        restoreGearScroll();
        popBackAction();
        _finished = true;
        if (GameData* gd = GameData::Instance()) {
            gd->tutorialMinefieldEquipCompleted(true);
            gd->savePlayerData();
        }
    });

    if (IsInsideGearsPanel) step3_Temp.Execute();
    else step1_ClickGear.Execute();
}

// Can run at whatever step the walk stopped, because both calls do nothing when their part was
// never changed or is already restored. The completed flag is not touched.
void TutorialMinefieldEquip::onWalkAborted() {
    restoreGearScroll();
    popBackAction();
}

void TutorialMinefieldEquip::restoreGearScroll() {
    if (!_scrollRecorded) return;
    if (ScrollRect* scroll = gearScrollRect.get()) scroll->horizontal = gearScrollRectHorizontalState;
    _scrollRecorded = false;
}

void TutorialMinefieldEquip::pushBackAction() {
    if (AndroidBackButtonManager* back = AndroidBackButtonManager::Instance()) {
        back->SetAndroidBackButton(Callback<>(this, &TutorialMinefieldEquip::ignoreBackKey));
        _backActionPushed = true;
    }
}

// Only the walk's own entry comes off. A screen opened by the last step may have bound its own
// back action over it (the slot choice binds its close); that binding is left in place.
void TutorialMinefieldEquip::popBackAction() {
    // Clearing the flag first makes a second call harmless, for instance an abort after the last
    // step.
    if (!_backActionPushed) return;
    _backActionPushed = false;
    AndroidBackButtonManager* back = AndroidBackButtonManager::Instance();
    if (!back) return;
    const Callback<> mine(this, &TutorialMinefieldEquip::ignoreBackKey);
    auto& stack = back->AndroidBackButtonQue;
    // Searched from the newest entry down, so the walk's latest binding is the one found.
    const auto it = std::find(stack.rbegin(), stack.rend(), mine);
    if (it == stack.rend()) return;
    const bool top = it == stack.rbegin();
    GameData* gd = GameData::Instance();
    const bool stillBound = gd && gd->getAndroidBackButton() == mine;
    if (top && stillBound) {
        back->SetAndroidBackButton(Callback<>());
        return;
    }
    // A reverse iterator's base() lies one past its element, hence the std::next. With the stack
    // [A, mine, B], it.base() points at B and std::next(it).base() at mine, so the erase leaves
    // [A, B].
    stack.erase(std::next(it).base());
}

} // namespace hm::game
