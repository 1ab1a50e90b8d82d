#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/time/Coroutine.h"
#include "game/combat/TrackedEvent.h"
#include "game/objectives/CarriedItemsHandler.h"
#include "game/core/SoundIds.h"

namespace hm::game {

// The pick-up behaviour of every item the hero walks over (ammunition, objective items, event
// drops): the item springs up and settles at hover height, spins and bobs, flies to the hero once
// he comes within 4 units, can respect the hero's carried-items capacity, and after a short punch
// runs its owners' callbacks and goes away. The owners decide what collecting means.
class CollectHandler : public Behaviour {
    HM_COMPONENT(CollectHandler)

public:
    using SimpleCallback = TrackedCallback<>;

    static constexpr float kHoverHeight = 1.0f;
    static constexpr float kMaxHeight = 10.0f;
    static constexpr float kGravity = 7.0f;
    static constexpr float kSpinDegreesPerSecond = 180.0f;
    static constexpr float kAttractionSqrDistance = 16.0f;
    static constexpr float kPickupSqrDistance = 1.3f;
    static constexpr float kFullCapacityWarningSqrDistance = 1.5f;
    static constexpr float kCollectDelay = 0.5f;

    // ---- authored on the template ----
    bool CheckCarriedItemsHandlerForCapacityBeforeCollecting = false;
    bool UpdateCarriedItemsHandlerOnCollecting = false;
    SoundIds CollectedSound = SoundIds::SOUND_NONE;
    // Plays the selected weapon's clip-in sound instead of CollectedSound.
    bool IsAmmoClip = false;
    Ref<AudioSource> AmmoClipAudioSource;
    float PickupDelayTime = 0.0f;
    float verticalForce = 3.0f;
    // Pooled items only go inactive.
    bool ShouldDestroyOnCollect = true;

    static constexpr float initialAttractionSpeed = 4.0f;
    static constexpr float attractionAcceleration = 12.0f;

    // Callbacks run in the order added, once per collection.
    void AddOnCollectCallback(SimpleCallback callback) { collectCallback.add(std::move(callback)); }
    // Starts the collection; nothing while one runs or before the pick-up delay has passed.
    void Pickup();
    // Ends the collection: callbacks, then the item goes.
    void DelayedCollect();

    bool isCollected() const { return collected; }
    bool hasStartedFloating() const { return startedFloating; }
    bool canBePickedUp() const { return _canBePickedUp; }
    float currentAttractionSpeed() const { return attractionSpeed; }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    Coroutine PickupDelayRoutine(float delay);
    Coroutine delayedCollectRoutine();
    void findHero();
    // The hero's counter, or null (logged once) when a carried-items flag is set without one.
    CarriedItemsHandler* carriedItems();
    void playCollectedSound();

    float initialVerticalForce = 3.0f;
    Ref<Transform> playerTransform;
    TrackedEvent<> collectCallback;
    bool collected = false;
    bool startedFloating = false;
    Vector3 initialScale = Vector3::one();
    float attractionSpeed = initialAttractionSpeed;
    bool _canBePickedUp = false;
    Ref<CarriedItemsHandler> _carriedItemsHandler;
    bool _reportedMissingCarriedItems = false;
};

} // namespace hm::game
