#include "game/mission/tutorials/TutorialMedkitGameplay.h"

#include "game/combat/HealthHandler.h"
#include "game/core/Debug.h"
#include "game/core/GameData.h"
#include "game/mission/TargetAimJoystickHandler.h"
#include "game/mission/tutorials/GameplayTutorialManager.h"
#include "game/objectives/MissionController.h"

namespace hm::game {

Coroutine TutorialMedkitGameplay::routine() {
    if (GameObject* hero = player.get()) playerHealthHandler = hero->getComponent<HealthHandler>();
    GameData* gd = GameData::Instance();
    if (!gd) co_return;
    // 1. A run from the city map counts the lesson as done.
    if (gd->IsSessionStartedByCityMap()) {
        gd->tutorialMedkitGameplayCompleted(true);
        gd->savePlayerData();
        co_return;
    }
    // 2. The medkit stays hidden until the lesson shows it, in the mission that teaches it. The
    // mission's own start-up shows the filled slots first.
    co_await nextFrame();
    if (gd->getSessionLevel() + 1 <= 2)
        if (GameplayTutorialManager* t = tutorial.get()) t->SetButtonHidden(grenadeSlotId);

    // 3. He is hurt, and no objective is about to end.
    {
        Coroutine wait = waitUntil([this] {
            const HealthHandler* health = playerHealthHandler.get();
            if (!health) return false;
            const MissionController* missions = MissionController::Instance();
            const float progress = missions ? missions->getCurrentObjectiveProgress() : 0.0f;
            return health->getHealth() < kHurtShare * static_cast<float>(health->getMaxHealth()) &&
                   progress < kObjectiveNearlyDone;
        });
        co_await std::move(wait);
    }

    // 4. The forced medkit. Without one in its slot the lesson waits for a later mission: the
    // flag stays clear.
    GameplayTutorialManager* t = tutorial.get();
    if (!t) co_return;
    if (!slotHasGear(grenadeSlotId)) {
        Debug::logWarning("TutorialMedkitGameplay: no medkit in its slot; the lesson waits for a later mission");
        co_return;
    }
    sendEvent("tutorial.healthpackInfo");
    if (TargetAimJoystickHandler* stick = t->TargetAimJoystickHandler.get()) {
        stick->CancelAiming();
        stick->ResetSkillslotAimedButtons();
    }
    forceSkillUsage(grenadeSlotId, "TUTORIAL_USE_MEDKIT");
    {
        Coroutine wait = waitUntil([this] {
            const MissionController* missions = MissionController::Instance();
            return !tutorial || tutorial->GetSkillsUsageCount(grenadeSlotId) > 0 ||
                   (missions && missions->AreAllMandatoryObjectivesCompleted());
        });
        co_await std::move(wait);
    }

    // 5. Released.
    sendEvent("tutorial.healthpackTap");
    resumeAfterForceSkillUsage();
    if (GameData* data = GameData::Instance()) {
        data->tutorialMedkitGameplayCompleted(true);
        data->savePlayerData();
    }
}

} // namespace hm::game
