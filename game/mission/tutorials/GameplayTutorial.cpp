/*
 * Gives lesson scripts their shared machinery: finding the manager and the hero, staging a forced
 * press, and polling for progress. A forced lesson puts its script in one static slot, and
 * waitUntil reads that slot, so another script's wait holds back until the slot is emptied. A
 * force call therefore needs its matching resume call, which also restores game speed and hides
 * the hand and the caption. Progress is checked by coroutines at short intervals instead of in a
 * frame update.
 */
#include "game/mission/tutorials/GameplayTutorial.h"

#include "engine/core/Transform.h"
#include "game/core/Debug.h"
#include "game/combat/SkillSlot.h"
#include "game/core/Localizer.h"
#include "game/mission/LevelController.h"
#include "game/mission/ThirdPersonCharacter.h"
#include "game/mission/MovementHandler.h"
#include "game/mission/tutorials/GameplayTutorialManager.h"
#include "game/objectives/Objective.h"
#include "game/services/SWRVE.h"

namespace hm::game {

namespace {
Ref<GameplayTutorial>& displayed() {
    static Ref<GameplayTutorial> current;
    return current;
}
} // namespace

GameplayTutorial* GameplayTutorial::currentlyDisplayedTutorial() { return displayed().get(); }

void GameplayTutorial::resetCurrentlyDisplayedTutorial() { displayed() = nullptr; }

void GameplayTutorial::start() {
    tutorial = gameObject()->getComponent<GameplayTutorialManager>();
    if (LevelController* level = LevelController::Instance()) player = level->player.get();
    // The slot is static and outlives this script, so it is emptied before the routine makes its
    // first wait.
    resetCurrentlyDisplayedTutorial();
    if (!tutorial || !player) {
        Debug::logError("GameplayTutorial: a lesson needs its manager and the hero; it does not run");
        return;
    }
    startCoroutine(routine());
}

std::string GameplayTutorial::guidanceHint() {
    return Localizer::text(SWRVE::GetResourceAttribute<bool>("Gameplay", "ArrowIndicating", true) ? "TUTORIAL_FOLLOW_ARROW"
                                                                                                 : "TUTORIAL_FOLLOW_FOOTSTEPS");
}

void GameplayTutorial::sendEvent(const std::string& name) { SWRVE::SendEvent(name); }

// A missing manager, a missing slot and a slot holding EquipmentIds::NONE all count as no gear.
bool GameplayTutorial::slotHasGear(int slot) const {
    const GameplayTutorialManager* t = tutorial.get();
    const SkillSlot* s = t ? t->slot(slot) : nullptr;
    return s && s->id != EquipmentIds::NONE;
}

void GameplayTutorial::forceSkillUsage(int slot, const std::string& textId) {
    GameplayTutorialManager* t = tutorial.get();
    if (!t) return;
    t->ShowCinematicBars();
    t->ShowLocalizedCinematicText(textId);
    // The blanket lock has to come before the single unlock. For slot 1, the stick and slots 0 to
    // 2 are locked, then 1 is opened again; the other way round it would end up locked too.
    t->SetButtonsAndJoystickLockState(false);
    t->SetButtonLockState(slot, true);
    t->SetButtonVisibile(slot);
    t->SetTutorialHandVisibility(true);
    t->SnapHandPositionToButton(slot);
    t->PauseGameDisablePlayer();
    t->SetButtonOnCancelEnabling(slot, false);
    displayed() = this;
}

void GameplayTutorial::resumeAfterForceSkillUsage() {
    GameplayTutorialManager* t = tutorial.get();
    if (!t) return;
    // Unlocks the stick and the three slots together, so the caller need not say which slot was
    // forced.
    t->SetButtonsAndJoystickLockState(true);
    t->SetTutorialHandVisibility(false);
    t->ResumeGameEnablePlayer();
    t->HideCinematicBars();
    t->SetButtonsOnCancelEnabling(true);
    displayed() = nullptr;
}

void GameplayTutorial::forceButtonUsage(const std::string& textId, GameObject* button) {
    GameplayTutorialManager* t = tutorial.get();
    if (!t) return;
    t->ShowCinematicBars();
    t->ShowLocalizedCinematicText(textId);
    if (button) button->setActive(true);
    t->SetTutorialHandVisibility(true);
    t->SnapHandPositionToObject(button);
    t->PauseGame();
    // He stands while the lesson waits, yet can still fire.
    if (GameObject* hero = player.get()) {
        if (auto* mover = hero->getComponent<MovementHandler>()) mover->setEnabled(false);
        if (auto* character = hero->getComponent<ThirdPersonCharacter>()) character->Stop();
    }
    displayed() = this;
}

void GameplayTutorial::resumeAfterForceButtonUsage() {
    GameplayTutorialManager* t = tutorial.get();
    if (!t) return;
    // Locks and cancel settings are left alone here, because forceButtonUsage changes neither.
    t->SetTutorialHandVisibility(false);
    t->ResumeGameEnablePlayer();
    t->HideCinematicBars();
    displayed() = nullptr;
}

Coroutine GameplayTutorial::waitUntil(std::function<bool()> condition) {
    while (true) {
        GameplayTutorial* current = displayed().get();
        // The test comes before the first sleep, so a condition that already holds ends the wait
        // at once. Both halves must be true in the same poll: a condition that holds only briefly
        // during another script's lesson is missed. Sleeps follow game time, so at a time scale of
        // 0.1 the 0.05 s period lasts about 0.5 s.
        if (condition() && (!current || current == this)) co_return;
        co_await waitForSeconds(kWaitPeriod);
    }
}

// The texts are taken by value because the coroutine still reads them after it has been suspended,
// when a caller's temporaries would be gone.
Coroutine GameplayTutorial::objectiveStep(Ref<Objective> objective, std::string enterTheCircleText,
                                          std::string stayInTheCircleText, std::string findObjectiveText,
                                          std::string objectiveStartEvent, std::string objectiveFinishEvent) {
    objecteStepPaused = false;
    bool startPending = true;
    if (!objective) {
        Debug::logError("GameplayTutorial: the lesson's objective is missing; its guidance is skipped");
        co_return;
    }
    const float r = objective->GetIndicatorRange();
    while (true) {
        Objective* o = objective.get();
        GameplayTutorialManager* t = tutorial.get();
        if (!o || !t) co_return;
        // Checked ahead of the pause flag, so a paused step still notices completion, sends its
        // finish event and ends.
        if (o->IsObjectiveCompleted()) {
            t->ShowOverheadText(findObjectiveText);
            sendEvent(objectiveFinishEvent);
            co_return;
        }
        if (!objecteStepPaused) {
            const GameObject* hero = player.get();
            const Vector3 d = hero ? o->transform()->position() - hero->transform()->position() : Vector3();
            const float s = d.x * d.x + d.y * d.y + d.z * d.z;
            // Squared distances are compared, which spares a square root. With r = 5, below 25 he
            // is inside; below 156.25, which is 12.5 squared, he is told to enter; beyond that, to
            // find it.
            if (s < r * r) {
                t->ShowOverheadText(stayInTheCircleText);
                // The start event goes out once, on the first unpaused poll that finds him inside,
                // however often he leaves and returns.
                if (startPending) {
                    sendEvent(objectiveStartEvent);
                    startPending = false;
                }
            } else if (s < (r + kEnterCircleMargin) * (r + kEnterCircleMargin)) {
                t->ShowOverheadText(enterTheCircleText);
            } else {
                t->ShowOverheadText(findObjectiveText);
            }
        }
        co_await waitForSeconds(kObjectiveStepPeriod);
    }
}

} // namespace hm::game
