#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/Image.h"
#include "game/combat/AssetRef.h"
#include "game/objectives/AreaObjective.h"
#include "game/objectives/CarriedItemsHandler.h"
#include "game/objectives/HeliObjectivePanelHandler.h"
// The guidance handler's header needs the controller complete wherever it is copied.
#include "game/objectives/MissionController.h"
#include "game/objectives/ObjectiveItems.h"
#include "game/presentation/PathToObjectivesArrowsHandler.h"

namespace hm {
class Sprite;
}

namespace hm::game {

// A timed delivery: a helicopter waits in the objective's circle, some enemies carry an item they
// drop when they die, and the hero carries a few at a time into the circle, where each is handed
// over by standing there. Enough deliveries send the helicopter off and complete the objective;
// when the time runs out first the helicopter leaves without the hero and the objective fails.
class BringItemsToHeliArea : public AreaObjective {
    HM_COMPONENT(BringItemsToHeliArea)

public:
    // The helicopter animator's trigger "HelicopterFlyOff".
    static const int FlyOff;
    static constexpr float kDeliveryFlySeconds = 2.0f;

    // ---- authored on the template ----
    Ref<Image> ItemsCollectingProgressImageRef;
    // Switched on, with its virtual camera, when the time runs out.
    Ref<GameObject> VirtualCameraFocusObjectiveFailedRef;
    Ref<Animator> HeliAnimatorRef;
    Ref<ParticleSystem> HeliDustParticlesRef;
    Ref<BoxCollider> HeliCollider;
    int ItemsToCollectToCompleteObjective = 10;
    float TimeToCollectSingleItem = 5.0f;
    int ObjectiveTimeInSeconds = 600;
    int NumberOfItemsPlayerCanCarryAtOnce = 3;
    // Enemies this close to the objective never carry an item.
    float MinimumDistanceOfItemsSpawning = 50.0f;
    // Put on a marked enemy that has no icon of its own; may be empty.
    AssetRef<GameObject> ItemIconTemplate;
    Ref<AudioSource> HeliAudioSource;
    Ref<AudioClip> HeliFlyOffAudioClip;
    PickupItemsFromEnemiesSpecificData pickupItemsFromEnemiesSpecificData;

    Vector3 GetIndicatorDestinationPosition() override;

    void AddGeneratedBurgerToList(GameObject* burger);
    // Game seconds until the helicopter leaves; the time the hero lay dead is added.
    float SecondsLeft() const;

    // ---- run state, for the heads-up display and tests ----
    int itemsCollected() const { return _itemsCollected; }
    int mainObjectiveItemsToCollect() const { return _mainObjectiveItemsToCollect; }
    bool collectingInProgress() const { return _collectingInProgress; }
    float collectingItemPassedTime() const { return _collectingItemPassedTime; }
    int spawnIndex() const { return _spawnIndex; }
    int carriedItemIndex() const { return _carriedItemIndex; }
    int lastSecondsLeft() const { return _lastSecondsLeft; }
    const std::vector<Ref<GameObject>>& itemObjects() const { return _items; }
    const std::vector<Ref<GameObject>>& enemiesThatHaveDrop() const { return _enemiesThatHaveDrop; }
    const std::vector<Ref<GameObject>>& burgers() const { return _listOfHamburgerAreaGeneratedObjects; }
    bool iconsShown() const { return _showItemsIcon; }

protected:
    void onPlayerDisabled() override;
    void onPlayerEnabled() override;
    void objectiveAwake() override;
    void objectiveStart() override;
    float updateObjectiveProgress() override;
    int getTrackerState() override;
    void updateTrackerStates(std::vector<std::string>& states) override;
    void onDestroy() override;

private:
    enum class ItemState { Waiting, Dropped, Delivered, Lost };

    void onActivated();
    void onEnemySpawned(GameObject* enemy);
    void onMarkedEnemyDied(GameObject* enemy);
    void onObjectiveCompleted();
    void dropItem(Vector3 position);
    // Makes one more item for the enemies to drop.
    bool addItem();
    // Dropped or carried items that were destroyed before delivery are made again, so the
    // objective can still be finished.
    void replaceLostItems();
    void handOver();
    void endHandOver();
    void deliverOne();
    void fail();
    void showRing(bool show);
    Coroutine flyOffRoutine();
    HeliObjectivePanelHandler* panel() const;
    CarriedItemsHandler* carried();
    int carriedCount();

    int _mainObjectiveItemsToCollect = 0;
    int _itemsCollected = 0;
    float _objectiveEndTime = 0.0f;
    bool _clockRunning = false;
    int _lastSecondsLeft = -1;
    bool _collectingInProgress = false;
    float _collectingItemPassedTime = 0.0f;
    std::vector<Ref<GameObject>> _items;
    std::vector<ItemState> _itemStates;
    std::vector<std::shared_ptr<Sprite>> _itemsIconSprites;
    std::vector<Ref<GameObject>> _enemiesThatHaveDrop;
    int _spawnIndex = 0;
    int _carriedItemIndex = 0;
    bool _showItemsIcon = false;
    Ref<CarriedItemsHandler> CarriedItemsHandlerRef;
    std::vector<Ref<GameObject>> _listOfHamburgerAreaGeneratedObjects;
    Ref<PathToObjectivesArrowsHandler> pathToObjectivesArrowsHandlerRef;
    int _spawnSubscription = 0;
    bool _ringShown = false;
    bool _flyingOff = false;
    bool _completionHandled = false;
};

} // namespace hm::game
