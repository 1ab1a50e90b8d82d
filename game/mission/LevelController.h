#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/time/Coroutine.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/TrackedEvent.h"
#include "game/enemies/CityEnemySpawner.h"
#include "game/enemies/EnemySpawner.h"
#include "game/menus/popups/PopupHandler.h"
#include "game/presentation/CrystalsGameplayHandler.h"
#include "game/presentation/CurrencyGameplayHandler.h"
#include "game/presentation/DurationElement.h"
#include "game/presentation/HealthBarElement.h"
#include "game/presentation/PauseScreenHandler.h"
#include "game/presentation/ResultsScreenHandler.h"

namespace hm::game {

class GameData;
class Mission;
class MissionController;
class TargetAimJoystickHandler;
class SkillSlot;

// The coordinator of one mission in the "Game" scene: it prepares the run when the scene starts,
// owns the running flag every combat component consults, pauses and resumes play and ends the
// mission (hero frozen, a delay by cause, the results screen, then the booking the results screen
// asks for). It is also the scene's hub of references other components read.
//
// One per "Game" scene, found there on first use; not kept across scene loads.
class LevelController : public Behaviour {
    HM_COMPONENT(LevelController)

public:
    // The mission-wide kill notifications. Tracked: a subscriber that is destroyed without
    // unsubscribing (a withdrawn ghost, a pooled object gone with its scene) is skipped and dropped.
    using AIKill = TrackedEvent<>;
    // (enemy, attacker, source id, damage came from gear)
    using EnemyDeathDelegate = TrackedEvent<GameObject*, GameObject*, const std::string&, bool>;

    // The id under which the coordinator's invulnerability requests are kept on the hero.
    static constexpr const char* kGodModeId = "LevelController.setPlayerGodMode";
    // Ends of mission by cause, in seconds of game time.
    static constexpr float kAllObjectivesDelay = 0.5f;
    static constexpr float kObjectiveFailedDelay = 2.0f;
    static constexpr float kHeroDeathDelay = 3.5f;
    static constexpr float kEvacuationFirstWait = 0.75f;
    static constexpr float kEvacuationSecondWait = 8.5f;

    // The scene's coordinator, looked up on first access (and again once the cached one is gone);
    // null when the scene has none.
    static LevelController* Instance();

    // ---- scene references (set by the scene builder) ----
    Ref<GameObject> player;
    Ref<PauseScreenHandler> pauseScreen;
    Ref<ResultsScreenHandler> resultsScreen;
    Ref<GameObject> tutorialMessageBox;
    Ref<HealthBarElement> healthBarElement;
    Ref<DurationElement> durationElement;
    Ref<CrystalsGameplayHandler> crystalsCounter;
    Ref<CurrencyGameplayHandler> hcCounter;
    Ref<CurrencyGameplayHandler> usableRevivesCounter;
    Ref<GameObject> rewardProgressbar;
    Ref<PopupHandler> popupScreen;
    Ref<Camera> uiCamera;
    Ref<Camera> mainCamera;
    Ref<GameObject> actionShotCamera;
    Ref<CityEnemySpawner> cityEnemySpawner;
    // Its descendants are the in-mission skill slots.
    Ref<GameObject> skillSlotsBase;
    // Materials whose "_Scale" swells while the hero stands in an objective area.
    std::vector<Ref<Material>> uiScalableMaterials;
    Ref<GameObject> directionalLightObject;
    Ref<GameObject> spotLightObject;
    Ref<GameObject> rainObject;
    Ref<GameObject> heavyRainObject;

    // ---- state ----
    // Play is running: false before the mission starts, while paused and once its end began.
    bool gameRunning = false;
    // A delayed end of mission is pending.
    bool EndResultsAlreadyActivated = false;
    // The hero's own wave spawner, taken when the mission starts.
    Ref<EnemySpawner> enemySpawner;

    // Raised by the enemy AI when an enemy whose last damage came from the hero dies.
    AIKill AIKillCallback;
    // Raised by HealthHandler after a hostile actor's death handling.
    EnemyDeathDelegate onEnemyDeath;

    // ---- the end of the mission ----
    // Ends a campaign mission after `delay` s of game time; ignored while an end is pending.
    virtual void endGame(float delay);
    // Hands the outcome to the results screen.
    virtual void displayEndResults();
    // Books the outcome and sends the end-of-mission events (called by the end screens).
    void endGameEvents();
    // The all-objectives-complete text and the tutorial flags (called by the mission controller).
    void AllObjectivesCompleted();
    void completeMission();
    // true: every objective completed and the mission ends; false: the hero dies.
    void debugEndGame(bool completed);
    void evacuateEndGame();
    // A delayed end of mission is waiting for its delay.
    bool isEndPending() const { return EndResultsAlreadyActivated; }
    // How often endGameEvents has booked an outcome in this scene.
    int endGameEventsCount() const { return _endGameEventsCount; }

    // ---- play state ----
    void pauseGame();
    void resumeGame();
    void stopGame();
    void StartGame();

    // ---- the hero ----
    void stopPlayer();
    void setPlayerGodMode(bool on, float duration);
    HealthHandler* getPlayerHealthHandler() const;
    void registerPlayer(GameObject* object);
    // Every hero-like object that registered and still exists, each once.
    std::vector<GameObject*> getPlayers() const;

    // Waits `delay` s of game time, activates the object if it still exists, then runs `then` to
    // its end when one is given. `then` is a factory so no routine is made before it is due.
    void activateObject(GameObject* object, float delay, std::function<Coroutine()> then = nullptr);
    HealthBarElement* requestHealthElement();
    DurationElement* RequestDurationElement();
    TargetAimJoystickHandler* GetTargetAimJoystickHandler() const;
    // The hero's skill slot with that index (0 grenade, 1 turret, 2 medkit in the lessons), or null.
    SkillSlot* getSlot(int index) const;
    // Forwarded to the shake of the camera rig's active virtual camera (nothing without one).
    void SetCameraShake(float amplitude, float frequency, float time, bool fading);
    void StopCameraShake();

    void ScalableMaterialsOnTriggerEnter();
    void ScalableMaterialsOnTriggerExit();
    void RestartScalableMaterialsScale();

    void CheckInFromAnotherDeviceDelegate();
    void AfterRestart();
    // RECONNECT of the other-device popup: the restart after a critical error, or a new check-in
    // of the device that was checked out. Once checked in the mission goes on; otherwise the
    // back-end error popup offers the retry. The mission never stays paused with nothing shown.
    void ReconnectAfterOtherDevice();
    static constexpr float kReconnectWaitSeconds = 10.0f;
    void toggleSpawner(const std::string& text);
    // Fills the skill slots again from the profile (the console's cooldown cheat takes effect).
    void populatePlayerSkills();
    void increaseMeshBounds(GameObject* object, float amount) {
        (void)object;
        (void)amount;
    }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;
    void onApplicationPause(bool pause) override;
    bool usesFrameUpdates() const override { return false; }

    // The mission-start step (skill slots, spawner, pools, running flag, events).
    virtual void missionStart();

private:
    Coroutine delayedEndRoutine(float delay);
    Coroutine evacuationRoutine();
    Coroutine reconnectRoutine();
    void showReconnectFailedPopup();
    // Takes only the entry's id: what it activates and runs stays in _pendingActivations, so a
    // routine stopped with the scene leaves nothing in its frame to tear down.
    Coroutine activateObjectRoutine(int id, float delay);
    void registerMissionCommands();
    void adjustMissionLightning();
    void animateScalableMaterials(float to);
    void sendMissionStart();
    void sendMissionEnd(bool success, const std::string& failReason, float fps);
    void bookSuccess(GameData& gd, MissionController* missions);
    void cleanupRegistry();

    // The run's state as the profile hub keeps it.
    static const Mission* currentMission();
    static bool isLiveEventRun();
    static bool isCityMapRun();
    static int runLevelIndex();
    static void recordDeath(GameData& gd);
    static void setEndHealth(GameData& gd, float fraction);

    Ref<HealthHandler> _playerHealthHandler;
    Ref<GameObject> _targetAimJoystickObject;
    std::vector<Ref<GameObject>> _players;
    struct PendingActivation {
        int id = 0;
        Ref<GameObject> object;
        std::function<Coroutine()> then;
    };
    // Run-time state: a copy of the coordinator starts without pending activations.
    struct PendingActivations {
        std::vector<PendingActivation> items;
        int lastId = 0;
        PendingActivations() = default;
        PendingActivations(const PendingActivations& /*other*/) {}
        PendingActivations& operator=(const PendingActivations&) = delete;
    };
    PendingActivations _pendingActivations;
    bool _initDone = false;
    int _endGameEventsCount = 0;
    CoroutineHandle _reconnect;
};

} // namespace hm::game
