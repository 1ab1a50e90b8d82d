#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/UiEvent.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/TrackedEvent.h"
#include "game/objectives/ObjectiveGeneralData.h"

namespace hm::game {

class PlayerController;

// The root component of every mission objective. It owns what all kinds share: the notifications
// the controller, the heads-up display and the tutorials listen to, progress from 0 to 1 and the
// rule that turns it into completion, failure, the tracker texts (the last one is always the
// completed text), the colour given at activation, the objects the map builder places for it and
// the per-frame life cycle, which holds still while the hero lies dead. Kinds supply their
// behaviour through the overridable steps below.
//
// Made by ObjectiveData::CreateObjective under the run's controller; it waits inactive until the
// controller (or a composite parent) activates it.
class Objective : public Behaviour {
public:
    // Subscribers run in the order they subscribed; a destroyed subscriber is skipped.
    using ObjectiveEvent = TrackedEvent<>;

    ObjectiveEvent ObjectiveCompletedEvent;
    ObjectiveEvent ObjectiveFailedEvent;
    ObjectiveEvent ObjectiveStartedEvent;
    ObjectiveEvent ObjectiveActivatedEvent;
    TrackedEvent<const std::string&> TrackerStatusChangedEvent;

    // Guidance points at this objective while set; the kinds set it.
    bool ShouldShowIndicator = false;

    // ---- authored on the template ----
    ObjectiveGeneralData objectiveGeneralData;
    // What finishing does: as a rule the entry "StandardEndObjectiveCallback", or an evacuation
    // method whose name contains "Evacuate".
    UiEvent<> objectiveCompletedCallback;
    // Shown while the objective is active, hidden otherwise.
    std::vector<Ref<GameObject>> linkedStateObjects;

    // ---- the overridable steps ----
    virtual bool ShouldUseTypeWriter() const { return true; }
    virtual std::string LocalizedObjectiveName() const;
    virtual int GetRequiredPlacesCount() const { return 1; }
    virtual Vector3 GetIndicatorDestinationPosition();
    virtual void SetColor(Color color) { _objectiveColor = color; }
    virtual float GetIndicatorRange() const { return 0.0f; }

    // ---- properties ----
    bool IsObjectiveActive() const { return _isObjectiveActive; }
    void IsObjectiveActive(bool active);
    bool HasObjectiveStarted() const { return _hasObjectiveStarted; }
    void HasObjectiveStarted(bool started);
    float ObjectiveProgress() const { return _objectiveProgress; }
    void ObjectiveProgress(float progress);
    bool IsObjectiveCompleted() const { return _isObjectiveCompleted; }
    bool IsObjectiveFailed() const { return _isObjectiveFailed; }
    void IsObjectiveFailed(bool failed);
    int TrackerState() const { return _trackerState; }
    void TrackerState(int state);
    const std::string& ObjectiveName() const { return objectiveGeneralData.ObjectiveName; }
    int BaseObjectiveExp() const { return objectiveGeneralData.BaseObjectiveExp; }
    Color ObjectiveColor() const { return _objectiveColor; }
    const std::vector<std::string>& trackerStates() const { return _trackerStates; }

    // ---- operations ----
    // The usual completion: completed notification, inactive, and the report to the campaign's
    // controller.
    void StandardEndObjectiveCallback();
    // Raises the completed notification and nothing else (the live-event modes end through it).
    void callObjectiveCompletedEvent() { ObjectiveCompletedEvent.invoke(); }
    // Developer completion.
    void DebugFinish();
    // Drops the listeners added to objectiveCompletedCallback at run time; authored entries stay.
    void RemoveCompletedCallbacks() { objectiveCompletedCallback.removeAllListeners(); }
    void PassObjectiveObjectOnCreation(GameObject* object);
    // The objects the map builder places, one grid point each, in the order they were passed.
    std::vector<GameObject*> GetObjectiveObjects() const;
    bool CanSpawnAnywhere() const { return objectiveGeneralData.CanSpawnAnywhere; }
    // Scaled time during which the objective was active, not failed, and the hero lay dead.
    float GetPausedTime() const { return _pausedTime; }
    void ResetPausedTime() { _pausedTime = 0.0f; }
    // Shows the mission controller's top counter panel (a routine on this objective).
    void scaleTopDescriptionOnObjectiveActive();
    // Hides the top counter panel.
    static void scaleTopDescriptionOnObjectiveCompletedOrFail();
    // The hero invulnerable once every mandatory objective is done.
    void checkIfShouldSetGodMode();
    // Whether the hero's enabled / disabled notifications reach this objective.
    bool isSubscribedToPlayer() const { return static_cast<bool>(_subscribedPlayer); }

protected:
    Objective() = default;

    // The kinds' steps; the base does nothing in each.
    virtual void finishObjective();
    virtual void onPlayerDisabled() {}
    virtual void onPlayerEnabled() {}
    virtual void objectiveAwake() {}
    virtual void objectiveStart() {}
    virtual void objectiveUpdate() {}
    virtual void updateTopCounter() {}
    virtual float updateObjectiveProgress() = 0;
    virtual int getTrackerState() = 0;
    virtual void updateTrackerStates(std::vector<std::string>& states) = 0;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void updateLinkedObjectsState(bool state);
    void subscribePlayerEnabledDisabled();
    void unsubscribePlayerEnabledDisabled();
    void setPlayerEnemySpawnerState(bool state);
    // Takes the hero and his components from the scene's coordinator.
    void fetchPlayer();

    Ref<GameObject> playerObject;
    Ref<HealthHandler> playerHealthHandler;
    // The hero's top component (held as a behaviour: the hero's header reaches back to missions).
    Ref<Behaviour> playerControllerRef;
    PlayerController* playerController() const;

private:
    void onObjectiveFailedShared();
    void onActivatedSpawnerOff() { setPlayerEnemySpawnerState(false); }
    void onCompletedSpawnerOn() { setPlayerEnemySpawnerState(true); }
    void onPlayerEnabledHandler() { onPlayerEnabled(); }
    void onPlayerDisabledHandler() { onPlayerDisabled(); }
    Coroutine showTopDescription();

    Color _objectiveColor{1, 1, 1, 1};
    std::vector<Ref<GameObject>> _objectiveObjects;
    std::vector<std::string> _trackerStates;
    bool _isObjectiveActive = false;
    bool _hasObjectiveStarted = false;
    float _objectiveProgress = 0.0f;
    bool _isObjectiveCompleted = false;
    bool _isObjectiveFailed = false;
    int _trackerState = -1;
    float _pausedTime = 0.0f;
    // The hero controller whose notifications this objective is subscribed to (run state).
    Ref<Behaviour> _subscribedPlayer;
    friend class MissionController;
};

} // namespace hm::game
