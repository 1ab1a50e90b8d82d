#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "game/core/PoolIds.h"
#include "game/core/SoundIds.h"

namespace hm::game {

// The base of every gear item a skill slot places: the slot enables the item on its spot and calls
// activate with the end of its time window; the item runs its effect and, once the window has
// passed, deactivates itself exactly once. Shared here: the window, the activation sound, the
// pooled activation effect that follows the item, the duration ring and the owner.
class Activatable : public Behaviour {
public:
    Activatable() = default;
    Activatable(const Activatable&) = default;
    ~Activatable() override = default;

    // ---- authored ----
    // Container of the duration ring: hidden when the item first wakes, afterwards shown exactly
    // while the item is activated.
    Ref<GameObject> durationFillBase;
    // Its fill shows the share of the window still to run.
    Ref<Image> durationFill;
    // Pooled effect placed on the item at activation; POOLED_UNNASSIGNED for none.
    PoolIds activationEffect = static_cast<PoolIds>(0);
    // When set, the activation sound plays through this source instead of in the world.
    Ref<AudioSource> activatedSoundAudioSourceToUse;
    SoundIds activatedSound = static_cast<SoundIds>(0);
    // The slot drops the item from the sky onto its spot and marks the spot with a beacon.
    bool dropFromOrbit = false;
    // The slot resets every resettable component of the item before enabling it.
    bool resetOnDropComplete = true;

    // ---- the slot's calls, in the order it makes them ----
    virtual void setOwner(GameObject* owner) { _owner = owner; }
    virtual bool isBlockingOtherActivations() { return false; }
    // Candidate world positions, most preferred first.
    virtual std::vector<Vector3> getSpawnPosition(Vector3 spawnPosition, Vector3 manualTargetPosition) = 0;
    // Starts the item; end is the end of its window in game time (0 or less: no end).
    virtual void activate(float end);
    virtual void deactivate() = 0;
    // Moves the end of a running window.
    virtual void setEndTime(float endTime) { _endTime = endTime; }

    bool isActivated() const { return _isActivated; }
    float startTime() const { return _startTime; }
    float endTime() const { return _endTime; }
    GameObject* owner() const { return _owner.get(); }
    GameObject* effect() const { return _effect.get(); }
    bool poolCreated() const { return isPoolCreated; }

protected:
    // Creation: prepares the activation effect's pool.
    void awake() override;
    // First enable: the ring starts hidden.
    void start() override;
    // Ring, effect following, end of the window.
    void update() override;
    void onDestroy() override;

    float _startTime = 0.0f;
    float _endTime = 0.0f;
    Ref<GameObject> _effect;
    bool _isActivated = false;
    bool isPoolCreated = false;
    Ref<GameObject> _owner;
};

} // namespace hm::game
