/*
 * Runs the basic lesson as one long coroutine, from the joystick to the evacuation, moving on when
 * a polled condition holds. Forced presses sit between a force call and a resume call of the base
 * class, with the wait for the press in between. Hints for the first objective's circle come from
 * a second coroutine that runs alongside and is paused for the turret. The manager can disappear
 * during a wait, so it is fetched again before its next use, and the routine ends if it is gone.
 */
#include "game/mission/tutorials/TutorialBasicGameplay.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/combat/SkillSlot.h"
#include "game/core/Debug.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/mission/TargetAimJoystickHandler.h"
#include "game/mission/tutorials/GameplayTutorialManager.h"
#include "game/objectives/Mission.h"
#include "game/objectives/Objective.h"

namespace hm::game {

Objective* TutorialBasicGameplay::objective(int index) const {
    GameData* gd = GameData::Instance();
    Mission* mission = gd ? gd->GetCurrentMission() : nullptr;
    // Null covers missing game data, no current mission and an index outside the list. The waits
    // below treat null as completed, so a mission with fewer objectives does not hold the lesson
    // up.
    if (!mission || index < 0 || index >= static_cast<int>(mission->ObjectivesData.size())) return nullptr;
    return mission->ObjectivesData[static_cast<std::size_t>(index)].Objective.get();
}

float TutorialBasicGameplay::arrowAngleToObjective(int objectiveIndex) const {
    const GameplayTutorialManager* t = tutorial.get();
    const GameObject* hero = player.get();
    if (!t || !hero) return 0.0f;
    Vector3 toObjective = t->GetObjectivePosition(objectiveIndex) - hero->transform()->position();
    // Height is dropped so that only the direction on the ground counts. The angle is measured
    // against world forward, not the hero's facing: an objective straight along +z gives 0
    // whichever way he looks.
    toObjective.y = 0.0f;
    return Vector3::signedAngle(toObjective, Vector3::forward(), Vector3::up());
}

Vector3 TutorialBasicGameplay::GetHandOffsetToObjective(int objectiveIndex) const {
    // The result has length 1, so the caller has to scale it. At an arrow angle of 0, up is turned
    // by 40 degrees to about (-0.64, 0.77, 0).
    return Quaternion::euler(0, 0, arrowAngleToObjective(objectiveIndex) + 40.0f) * Vector3(0, 1, 0);
}

void TutorialBasicGameplay::onDisable() {
    // The bobbing loops without end, so nothing but a Kill stops it if the script is disabled in
    // the middle of the lesson.
    if (_arrowBob) _arrowBob->Kill();
}

Coroutine TutorialBasicGameplay::routine() {
    // Let the mission's own start-up (the slots it fills and shows) finish first.
    co_await nextFrame();
    GameplayTutorialManager* t = tutorial.get();
    if (!t) co_return;

    // 1. Set-up.
    t->HideGearButtons();
    // Also saves the tracker's place, which ShowObjectivesTracker needs in step 8.
    t->HideObjectivesTracker();
    // The attack button stays hidden until forceButtonUsage activates it in step 6.
    if (GameObject* attack = t->AttackButton.get()) attack->setActive(false);
    if (RectTransform* hold = t->HoldDeviceIcon.get()) {
        hold->gameObject()->setActive(true);
        tween::DOPunchScale(hold, Vector3(0.4f, 0.4f, 0.4f), 0.5f, 10, 1.0f);
    }
    sendEvent("tutorial.startTutorial");
    // Read once, so the wording stays the same throughout the lesson.
    const std::string guidance = guidanceHint();
    co_await waitForSeconds(2.0f);
    t = tutorial.get();
    if (!t) co_return;

    // 2. Moving.
    t->ShowCinematicBars();
    t->ShowLocalizedCinematicText("TUTORIAL_MOVE_STICK");
    if (GameObject* arrow = t->JoystickTutorialArrow.get()) arrow->setActive(true);
    sendEvent("tutorial.walkingInfo");
    if (GameObject* image = t->JoystickArrowImage.get())
        _arrowBob = tween::DOLocalMove(image->transform(), Vector3(0, 50, 0), 0.5f)
                        ->SetEase(tween::Ease::InOutSine)
                        ->SetLoops(-1, tween::LoopType::Yoyo);
    _startPosition = player ? player->transform()->position() : Vector3();

    // 3. The arrow points the way until he has walked a few steps.
    while (true) {
        const GameObject* hero = player.get();
        t = tutorial.get();
        if (!hero || !t) co_return;
        // This is the straight distance from the start, not the length of the path: walking in a
        // small circle does not count as having moved.
        if (Vector3::distance(hero->transform()->position(), _startPosition) >= kMoveDistance) break;
        if (GameObject* arrow = t->JoystickTutorialArrow.get())
            arrow->transform()->setLocalEulerAngles(Vector3(0, 0, arrowAngleToObjective(0) + 45.0f));
        co_await waitForSeconds(0.1f);
    }

    // 4. He moved.
    if (RectTransform* hold = t->HoldDeviceIcon.get()) {
        // The callback runs after the fade, when the object may already be gone, so it holds a Ref
        // and tests it instead of keeping a bare pointer.
        Ref<GameObject> holdObject(hold->gameObject());
        if (Image* image = hold->gameObject()->getComponent<Image>())
            tween::DOColor(image, Color(1, 1, 1, 0), 0.5f)->OnComplete([holdObject] {
                if (GameObject* go = holdObject.get()) go->setActive(false);
            });
        else
            hold->gameObject()->setActive(false);
    }
    // The image shrinks first and its arrow object is switched off at the end. With no image there
    // is nothing to animate, so the arrow goes at once.
    if (GameObject* image = t->JoystickArrowImage.get()) {
        Ref<GameObject> arrowObject(t->JoystickTutorialArrow.get());
        if (_arrowBob) _arrowBob->Kill();
        tween::DOScale(image->transform(), 0.0f, 1.0f)->OnComplete([arrowObject] {
            if (GameObject* go = arrowObject.get()) go->setActive(false);
        });
    } else if (GameObject* arrow = t->JoystickTutorialArrow.get()) {
        arrow->setActive(false);
    }
    _arrowBob = nullptr;
    t->HideCinematicBars();
    sendEvent("tutorial.walkingStick");
    t->ShowOverheadText(guidance);
    {
        Coroutine wait = waitUntil([this] { return tutorial && tutorial->IsCloseToObjective(0, 30.0f); });
        co_await std::move(wait);
    }

    // 5. The first enemies.
    t = tutorial.get();
    if (!t) co_return;
    t->ShowOverheadText("");
    {
        // The circle is centred 1 unit ahead with radius 2, so enemies can appear beside or behind
        // him, up to 3 units away. Awaiting the spawn puts them there before the shooting lesson
        // slows the game.
        Coroutine spawn = t->ForceSpawnGroupedEnemies(3, 1.0f, 2.0f, 0.1f);
        co_await std::move(spawn);
    }

    // 6. Shooting.
    t = tutorial.get();
    if (!t) co_return;
    TargetAimJoystickHandler* stick = t->TargetAimJoystickHandler.get();
    if (stick) {
        stick->SetCurrentAimMode(EAimMode::AIM_MODE_SHOT_ONLY);
        // Only a press made for this lesson releases it, not shots fired on the way here.
        stick->ResetClickCount();
    }
    forceButtonUsage("TUTORIAL_TAP_ATTACK_BUTTON", t->AttackButton.get());
    {
        Coroutine wait = waitUntil([this] {
            const TargetAimJoystickHandler* s = tutorial ? tutorial->TargetAimJoystickHandler.get() : nullptr;
            // A missing stick counts as pressed, since no click could ever arrive to end the slow
            // motion.
            return !s || s->GetClickCount() > 0;
        });
        co_await std::move(wait);
    }

    // 7. Released.
    t = tutorial.get();
    if (!t) co_return;
    resumeAfterForceButtonUsage();
    // Undoes the shot-only mode set for the lesson, so that he can aim again.
    if (TargetAimJoystickHandler* s = t->TargetAimJoystickHandler.get()) s->SetCurrentAimMode(EAimMode::AIM_MODE_BOTH);
    t->ShowOverheadText(guidance);
    sendEvent("tutorial.shot");
    {
        // This ring lies 10 units outside the one that starts the turret lesson, so the tracker
        // and the circle's hints appear first. A trigger distance of 12 would open it at 22.
        Coroutine wait = waitUntil(
            [this] { return tutorial && tutorial->IsCloseToObjective(0, firstObjectiveTriggerDistance + 10.0f); });
        co_await std::move(wait);
    }

    // 8. The first objective's circle.
    t = tutorial.get();
    if (!t) co_return;
    t->ShowObjectivesTracker();
    // Started but not awaited: it has to go on giving hints while the steps below run, and it ends
    // by itself when the objective is completed.
    startCoroutine(objectiveStep(objective(0), Localizer::text("TUTORIAL_ENTER_THE_CIRCLE"),
                                 Localizer::text("TUTORIAL_STAY_IN_THE_CIRCLE"), guidance, "tutorial.objectiveCircle",
                                 "tutorial.objective1Done"));
    {
        Coroutine wait = waitUntil(
            [this] { return tutorial && tutorial->IsCloseToObjective(0, firstObjectiveTriggerDistance); });
        co_await std::move(wait);
    }

    // 9. The turret.
    t = tutorial.get();
    if (!t) co_return;
    // Without the pause, the parallel step would write its circle hint over the text cleared below
    // within a tenth of a second.
    pauseObjectiveStep();
    sendEvent("tutorial.turretInfo");
    // Any aiming is dropped before forceSkillUsage locks the stick.
    if (TargetAimJoystickHandler* s = t->TargetAimJoystickHandler.get()) s->CancelAiming();
    t->ShowOverheadText("");
    if (slotHasGear(turretSlotId)) {
        forceSkillUsage(turretSlotId, "TUTORIAL_TAP_TO_DEPLOY_TURRET");
        // Also ends when the manager is gone; the check after the wait then leaves the routine.
        Coroutine wait = waitUntil([this] { return !tutorial || tutorial->GetSkillsUsageCount(turretSlotId) >= 1; });
        co_await std::move(wait);
        t = tutorial.get();
        if (!t) co_return;
        resumeAfterForceSkillUsage();
    } else {
        Debug::logWarning("TutorialBasicGameplay: no gear in the turret slot; its lesson is skipped");
    }

    // 10. Released.
    sendEvent("tutorial.turretTap");
    // The parallel step picks up at its next poll and shows the circle hint again.
    resumeObjectiveStep();
    {
        Coroutine wait = waitUntil([this] {
            const Objective* o = objective(0);
            return !o || o->IsObjectiveCompleted();
        });
        co_await std::move(wait);
    }

    // 11. On toward the elite.
    {
        Coroutine wait = waitUntil([this] { return tutorial && tutorial->IsCloseToObjective(1, 35.0f); });
        co_await std::move(wait);
    }

    // 12. The grenade.
    t = tutorial.get();
    if (!t) co_return;
    sendEvent("tutorial.granadeInfo");
    // Up to five enemies, between 2 and 6 units from him. Unlike the first group this one is not
    // retried, so the lesson goes on with however many found room.
    t->SpawnGroupedEnemies(5, 4.0f, 2.0f);
    if (TargetAimJoystickHandler* s = t->TargetAimJoystickHandler.get()) {
        // Aiming left over from the fight is cleared before the grenade slot becomes the only one
        // that can be used.
        s->CancelAiming();
        s->ResetSkillslotAimedButtons();
    }
    t->ShowOverheadText("");
    if (slotHasGear(grenadeSlotId)) {
        forceSkillUsage(grenadeSlotId, "TUTORIAL_USE_GRENADE");
        Coroutine wait = waitUntil([this] { return !tutorial || tutorial->GetSkillsUsageCount(grenadeSlotId) >= 1; });
        co_await std::move(wait);
        t = tutorial.get();
        if (!t) co_return;
        resumeAfterForceSkillUsage();
    } else {
        Debug::logWarning("TutorialBasicGameplay: no gear in the grenade slot; its lesson is skipped");
    }

    // 13. Released.
    t->ShowOverheadText(guidance);
    sendEvent("tutorial.granadeTap");
    {
        Coroutine wait = waitUntil([this] { return tutorial && tutorial->IsCloseToObjective(1, 10.0f); });
        co_await std::move(wait);
    }

    // 14. The elite.
    t = tutorial.get();
    if (!t) co_return;
    t->ShowLocalizedOverheadText("TUTORIAL_KILL_THE_ELITE");
    sendEvent("tutorial.elite_info");
    {
        Coroutine wait = waitUntil([this] {
            const Objective* o = objective(1);
            return !o || o->IsObjectiveCompleted();
        });
        co_await std::move(wait);
    }

    // 15. The evacuation.
    t = tutorial.get();
    if (!t) co_return;
    t->ShowOverheadText(guidance);
    sendEvent("tutorial.objective2Done");
    {
        // This step is awaited, unlike the first, because nothing else is left to run beside it.
        // On completion it leaves the guidance hint showing, which is why the hint is emptied
        // afterwards.
        Coroutine step = objectiveStep(objective(2), Localizer::text("TUTORIAL_ENTER_FOR_RESCUE"),
                                       Localizer::text("TUTORIAL_WAIT_FOR_RESCUE"), guidance, "tutorial.evacuate_start",
                                       "tutorial.evacuate");
        co_await std::move(step);
    }

    // 16. Done.
    if (GameplayTutorialManager* m = tutorial.get()) m->ShowOverheadText("");
}

} // namespace hm::game
