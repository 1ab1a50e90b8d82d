#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/time/Coroutine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/tutorials/TalkingPortraits.h"
#include "game/menus/tutorials/TutorialHandHandler.h"
#include "game/mission/LevelController.h"
#include "game/mission/TargetAimJoystickHandler.h"
#include "game/mission/WeaponSwitchHandler.h"
#include "game/mission/tutorials/TutorialBasicGameplay.h"
#include "game/mission/tutorials/TutorialMedkitGameplay.h"
#include "game/mission/tutorials/TutorialSecondMission.h"
#include "game/presentation/IngameTextHandler.h"

namespace hm::game {

class GameplayTutorial;
class IngameTextHandler;
class LevelController;
class SkillSlot;
class TalkingPortraits;
class TargetAimJoystickHandler;
class TutorialBasicGameplay;
class TutorialHandHandler;
class TutorialMedkitGameplay;
class TutorialSecondMission;
class WeaponSwitchHandler;

// Stages the lessons of the first missions inside the mission scene: it decides at the start
// which lesson scripts run, and gives them slow motion, locked controls, the pointing hand, the
// film-stripe caption, the hint over the hero's head, the objectives tracker's slide and groups of
// plain enemies in front of the hero. Until the whole tutorial is done the hero keeps at least a
// quarter of his health in every mission.
class GameplayTutorialManager : public Behaviour {
    HM_COMPONENT(GameplayTutorialManager)

public:
    static constexpr float kMinHealthShare = 0.25f;
    static constexpr float kSlowTimeScale = 0.1f;
    static constexpr float kSlowDownTime = 2.0f;
    static constexpr float kSpeedUpTime = 0.25f;
    static constexpr int kSpawnAttempts = 50;
    // A forced group is tried this many rounds before the lesson goes on with the part of the
    // group that found room, so a cramped street can never hold the lesson up for good.
    static constexpr int kForceSpawnRounds = 30;
    static constexpr float kHintKeeperPeriod = 0.1f;

    // ---- scene set-up ----
    Ref<GameObject> HandIndicator;
    Ref<GameObject> JoystickTutorialArrow;
    Ref<GameObject> JoystickArrowImage;
    Ref<Button> PauseButton;
    Ref<RectTransform> ObjectivesTracker;
    Ref<game::TalkingPortraits> TalkingPortraits;
    Ref<game::WeaponSwitchHandler> WeaponSwitchHandler;
    Ref<GameObject> AttackButton;
    Ref<game::TargetAimJoystickHandler> TargetAimJoystickHandler;
    Ref<RectTransform> HoldDeviceIcon;
    Ref<game::TutorialBasicGameplay> TutorialBasicGameplay;
    Ref<game::TutorialMedkitGameplay> TutorialMedKitGameplay;
    Ref<game::TutorialSecondMission> TutorialSecondMission;

    // ---- set at start ----
    Ref<game::TutorialHandHandler> tutorialHand;
    Ref<GameObject> player;
    Ref<IngameTextHandler> ingameText;
    std::string currentOverheatText;
    Ref<LevelController> levelController;
    tween::TweenPtr timeScaleTween;
    std::vector<Ref<GameObject>> positionsCheckZombies;
    float plainZombieColliderRadius = 0.0f;
    Vector3 initialObjectivesTrackerPosition;

    void ShowCinematicBars();
    void HideCinematicBars();
    void ShowCinematicText(const std::string& text);
    void ShowLocalizedCinematicText(const std::string& textId);
    void ShowOverheadText(const std::string& text);
    void ShowLocalizedOverheadText(const std::string& textId);
    void SetJoystickLockState(bool interactable);
    void SetButtonLockState(int slot, bool interactable);
    void SetButtonsAndJoystickLockState(bool interactable);
    void SetButtonVisibile(int slot);
    void SetButtonHidden(int slot);
    void HideGearButtons();
    void SetButtonOnCancelEnabling(int slot, bool enabling);
    void SetButtonsOnCancelEnabling(bool enabling);
    void SetTutorialHandVisibility(bool visible);
    void SnapHandPositionToButton(int slot);
    void SnapHandPositionToObject(GameObject* object);
    void SetTutorialHandPosition(GameObject* object);
    game::TutorialHandHandler* GetTutorialHandHandler() const { return tutorialHand.get(); }
    bool IsCloseToObjective(int objectiveIndex, float triggerDistance) const;
    Vector3 GetObjectivePosition(int objectiveIndex) const;
    int GetSkillsUsageCount(int slot) const;
    void PauseGame();
    void PauseGameDisablePlayer();
    void ResumeGameEnablePlayer();
    void DisableWeaponSwapButton();
    void EnableWeaponSwapButton();
    void SpawnGroupedEnemies(int numEnemies, float distanceToPlayer, float radius);
    // All or nothing, retried every `attemptsInterval` s of game time (see kForceSpawnRounds).
    Coroutine ForceSpawnGroupedEnemies(int numEnemies, float distanceToPlayer, float radius, float attemptsInterval);
    void HideObjectivesTracker();
    void ShowObjectivesTracker();

    SkillSlot* slot(int index) const;
    bool isActiveManager() const { return _active; }

protected:
    void start() override;
    void onDestroy() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Coroutine hintKeeper();
    Vector3 groupCentre(float distanceToPlayer) const;
    bool tryPlace(Vector3 centre, float radius, std::vector<Ref<GameObject>>* placed);
    void tweenTimeScale(float to, float duration, bool easeOut);

    bool _active = false;
};

} // namespace hm::game
