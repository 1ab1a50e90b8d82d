/*
 * Drives an objective from waking to completion or failure and announces its state through events.
 * While it is active, update feeds the subclass's progress and tracker state into the setters;
 * progress of 1 or more completes it and invokes objectiveCompletedCallback.
 * StandardEndObjectiveCallback is the separate step that raises the completed event, deactivates
 * the objective and, in a campaign run, reports to the MissionController. Failure reaches the
 * controller through ObjectiveFailedEvent. The player references can go stale, so update fetches
 * them again when one is missing.
 */
#include "game/objectives/Objective.h"

#include "engine/app/Debug.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/HealthHandler.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/enemies/EnemySpawner.h"
#include "game/mission/LevelController.h"
#include "game/mission/PlayerController.h"
#include "game/objectives/Mission.h"
#include "game/objectives/MissionController.h"

namespace hm::game {

namespace {

bool isCampaignRun() {
    GameData* gd = GameData::Instance();
    const Mission* mission = gd ? gd->GetCurrentMission() : nullptr;
    return mission && mission->MissionType == MissionType::Campaign;
}

} // namespace

std::string Objective::LocalizedObjectiveName() const { return Localizer::text(objectiveGeneralData.ObjectiveName); }

Vector3 Objective::GetIndicatorDestinationPosition() { return transform()->position(); }

// ---------------------------------------------------------------------------------------------
// Life cycle

void Objective::awake() {
    registerMessage("StandardEndObjectiveCallback", [this](const std::string&) { StandardEndObjectiveCallback(); });
    registerMessage("DebugFinish", [this](const std::string&) { DebugFinish(); });
    _objectiveObjects.clear();
    _trackerStates.clear();
    // -1 matches no text, so the first state 0 counts as a change and is shown.
    _trackerState = -1;
    fetchPlayer();
    objectiveAwake();
    updateTrackerStates(_trackerStates);
    // Must come last: completion selects the final index, so with two subclass states the
    // completed text is number 2.
    _trackerStates.push_back(Localizer::text(objectiveGeneralData.ObjectiveCompletedText));
    ObjectiveCompletedEvent.add(this, &Objective::checkIfShouldSetGodMode);
    if (objectiveGeneralData.TurnOffPlayerEnemySpawnerWhenActive) {
        ObjectiveActivatedEvent.add(this, &Objective::onActivatedSpawnerOff);
        ObjectiveCompletedEvent.add(this, &Objective::onCompletedSpawnerOn);
    }
}

void Objective::start() {
    // Added before objectiveStart, so a failure raised there already reaches the shared handler.
    ObjectiveFailedEvent.add(this, &Objective::onObjectiveFailedShared);
    objectiveStart();
}

void Objective::update() {
    if (!_isObjectiveActive || _isObjectiveFailed) return;
    // While the hero is dead, progress stands still and the time goes into _pausedTime.
    if (HealthHandler* health = playerHealthHandler.get(); health && health->isDead()) {
        _pausedTime += Time::deltaTime();
        return;
    }
    if (!playerObject || !playerHealthHandler || !playerControllerRef) fetchPlayer();
    // A hero that turned up after the activation gets the subscription the activation could not make.
    if (_isObjectiveActive && !_subscribedPlayer) subscribePlayerEnabledDisabled();
    objectiveUpdate();
    // objectiveUpdate may have completed or deactivated the objective, so both flags are checked
    // again.
    if (!_isObjectiveCompleted && _isObjectiveActive) {
        ObjectiveProgress(updateObjectiveProgress());
        TrackerState(getTrackerState());
    }
}

void Objective::onDestroy() { unsubscribePlayerEnabledDisabled(); }

void Objective::fetchPlayer() {
    LevelController* level = LevelController::Instance();
    GameObject* hero = level ? level->player.get() : nullptr;
    playerObject = hero;
    // Without a hero only playerObject is cleared; the other two references keep what they had.
    if (!hero) return;
    playerHealthHandler = hero->getComponent<HealthHandler>();
    playerControllerRef = hero->getComponent<PlayerController>();
}

PlayerController* Objective::playerController() const { return dynamic_cast<PlayerController*>(playerControllerRef.get()); }

// ---------------------------------------------------------------------------------------------
// Properties

void Objective::IsObjectiveActive(bool active) {
    _isObjectiveActive = active;
    // Linked objects switch before the event, so its listeners find them in the new state.
    // Deactivation raises no event here.
    updateLinkedObjectsState(active);
    if (active) {
        subscribePlayerEnabledDisabled();
        ObjectiveActivatedEvent.invoke();
    } else {
        unsubscribePlayerEnabledDisabled();
    }
}

void Objective::HasObjectiveStarted(bool started) {
    _hasObjectiveStarted = started;
    if (started) ObjectiveStartedEvent.invoke();
}

void Objective::ObjectiveProgress(float progress) {
    _objectiveProgress = progress;
    if (progress < 1.0f || _isObjectiveCompleted) return;
    // Set before the calls below: TrackerState then lets only the completed text through, and a
    // repeated progress of 1 or more returns early, so finishing happens once.
    _isObjectiveCompleted = true;
    TrackerState(static_cast<int>(_trackerStates.size()) - 1);
    finishObjective();
}

void Objective::TrackerState(int state) {
    if (state == _trackerState) return;
    const int last = static_cast<int>(_trackerStates.size()) - 1;
    // A completed objective shows only its completed text.
    if (_isObjectiveCompleted && state != last) return;
    _trackerState = state;
    // A state outside the list is remembered but sends no text.
    if (state >= 0 && state < static_cast<int>(_trackerStates.size()))
        TrackerStatusChangedEvent.invoke(_trackerStates[static_cast<std::size_t>(state)]);
}

// Clearing the flag does nothing else here; an objective that is still active gets its player
// subscription back in a later update.
void Objective::IsObjectiveFailed(bool failed) {
    _isObjectiveFailed = failed;
    if (!failed) return;
    unsubscribePlayerEnabledDisabled();
    // Below 1, so nothing completes.
    ObjectiveProgress(0.0f);
    ObjectiveFailedEvent.invoke();
}

// ---------------------------------------------------------------------------------------------
// Operations

void Objective::finishObjective() { objectiveCompletedCallback.invoke(); }

void Objective::StandardEndObjectiveCallback() {
    // The event comes first, so its listeners, the god mode check among them, run while the
    // objective is still active and before the mission controller hears of it.
    ObjectiveCompletedEvent.invoke();
    IsObjectiveActive(false);
    if (!isCampaignRun()) return;
    if (MissionController* missions = MissionController::Instance())
        missions->ObjectiveCompleted(this, !objectiveGeneralData.SuppressCoinsSpawnOnCompletion,
                                     !objectiveGeneralData.SuppressObjectivePopupComplete);
}

void Objective::DebugFinish() {
    // Marked completed first, so that listeners see a finished objective and later progress cannot
    // finish it again. This path skips objectiveCompletedCallback.
    _isObjectiveCompleted = true;
    StandardEndObjectiveCallback();
}

void Objective::PassObjectiveObjectOnCreation(GameObject* object) {
    if (object) _objectiveObjects.emplace_back(object);
}

std::vector<GameObject*> Objective::GetObjectiveObjects() const {
    std::vector<GameObject*> out;
    out.reserve(_objectiveObjects.size());
    // Objects that are gone are left out, so the result can be shorter than the list and positions
    // can shift.
    for (const Ref<GameObject>& o : _objectiveObjects)
        if (o) out.push_back(o.get());
    return out;
}

void Objective::checkIfShouldSetGodMode() {
    MissionController* missions = MissionController::Instance();
    // Runs on each completion but acts only once no mandatory objective remains.
    if (!missions || !missions->AreAllMandatoryObjectivesCompleted()) return;
    if (!playerHealthHandler) fetchPlayer();
    if (HealthHandler* health = playerHealthHandler.get())
        health->SetGodMode(true, "AllMandatoryObjectivesCompleted", HealthHandler::kGodModeUnlimited);
}

void Objective::onObjectiveFailedShared() {
    if (!isCampaignRun()) return;
    if (MissionController* missions = MissionController::Instance()) missions->ObjectiveFailed(this);
}

void Objective::updateLinkedObjectsState(bool state) {
    for (const Ref<GameObject>& o : linkedStateObjects)
        if (o) o->setActive(state);
}

void Objective::subscribePlayerEnabledDisabled() {
    // One subscription per objective: a second activation must not make the handlers run twice.
    if (_subscribedPlayer) return;
    PlayerController* controller = playerController();
    if (!controller) return;
    controller->PlayerEnabled.add(this, &Objective::onPlayerEnabledHandler);
    controller->PlayerDisabled.add(this, &Objective::onPlayerDisabledHandler);
    _subscribedPlayer = controller;
}

void Objective::unsubscribePlayerEnabledDisabled() {
    // Works on the controller that was subscribed to, since playerControllerRef may point at
    // another hero by now.
    if (auto* controller = dynamic_cast<PlayerController*>(_subscribedPlayer.get())) {
        controller->PlayerEnabled.remove(this, &Objective::onPlayerEnabledHandler);
        controller->PlayerDisabled.remove(this, &Objective::onPlayerDisabledHandler);
    }
    _subscribedPlayer = nullptr;
}

void Objective::setPlayerEnemySpawnerState(bool state) {
    if (!playerObject) fetchPlayer();
    GameObject* hero = playerObject.get();
    if (!hero) return;
    if (auto* spawner = hero->getComponent<EnemySpawner>()) spawner->SetSpawnerActive(state);
}

// ---------------------------------------------------------------------------------------------
// The top counter panel

void Objective::scaleTopDescriptionOnObjectiveActive() {
    MissionController* missions = MissionController::Instance();
    if (!missions || !missions->TopObjectiveCounter) return;
    startCoroutine(showTopDescription());
}

Coroutine Objective::showTopDescription() {
    MissionController* missions = MissionController::Instance();
    Text* counter = missions ? missions->TopObjectiveCounter.get() : nullptr;
    Transform* panelTransform = counter ? counter->transform()->parent() : nullptr;
    if (!panelTransform) co_return;
    // Held weakly because the panel can be destroyed during the wait below.
    Ref<Transform> panel = panelTransform;
    panel->gameObject()->setActive(true);
    while (panel && tween::Tweens::isTweening(panel.get())) co_await nextFrame();
    if (!panel) co_return;
    // A closing tween ends by emptying the label and hiding the panel, so after the wait the panel
    // is shown again and the text written anew. The controller and label are looked up again
    // because frames may have passed.
    panel->gameObject()->setActive(true);
    updateTopCounter();
    missions = MissionController::Instance();
    counter = missions ? missions->TopObjectiveCounter.get() : nullptr;
    if (counter) {
        if (auto* rect = dynamic_cast<RectTransform*>(panel.get())) LayoutRebuilder::forceRebuildLayoutImmediate(rect);
        // Measured after the text is set: a preferred width of 50 gives a background 200 wide,
        // with its height kept.
        if (RectTransform* background = missions->TopObjectiveCounterBackground.get())
            background->setSizeDelta(Vector2(4.0f * counter->preferredWidth(), background->sizeDelta().y));
    }
    tween::DOScale(panel.get(), 1.0f, 1.0f)->SetEase(tween::Ease::InOutElastic);
}

void Objective::scaleTopDescriptionOnObjectiveCompletedOrFail() {
    MissionController* missions = MissionController::Instance();
    Text* counter = missions ? missions->TopObjectiveCounter.get() : nullptr;
    Transform* panel = counter ? counter->transform()->parent() : nullptr;
    if (!panel) return;
    // The callback runs when the one-second tween ends, by which time the scene may be gone, so it
    // holds weak references. Emptying and hiding wait until then so that the panel shrinks with
    // its text still on it.
    Ref<Text> label = counter;
    Ref<Transform> panelRef = panel;
    tween::DOScale(panel, 0.0f, 1.0f)->SetEase(tween::Ease::InCirc)->OnComplete([label, panelRef] {
        if (Text* t = label.get()) t->setText("");
        if (Transform* p = panelRef.get()) p->gameObject()->setActive(false);
    });
}

} // namespace hm::game
