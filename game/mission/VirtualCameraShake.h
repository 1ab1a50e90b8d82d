#pragma once

#include "engine/camerarig/RigNoise.h"
#include "engine/camerarig/VirtualCamera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/time/Coroutine.h"

namespace hm::game {

// Shakes a virtual camera of the camera rig by raising its noise gains for a time (game time),
// optionally fading them back to rest. The coordinator forwards its shake requests to the
// VirtualCameraShake of the rig's live virtual camera (forCamera).
class VirtualCameraShake : public Behaviour {
    HM_COMPONENT(VirtualCameraShake)

public:
    static constexpr float kUnlimitedShakeTime = 60.0f;

    // The virtual camera shaken; this object's when left empty.
    Ref<VirtualCamera> virtualCamera;

    // A negative time shakes for 60 s (until stopped). Replaces a running shake.
    void SetCameraShake(float amplitude, float frequency, float time, bool fading);
    void StopCameraShake();

    bool isShaking() const { return _shaking; }
    RigNoise* noise() const { return _noise.get(); }

    // The shake component of the live virtual camera of the rig on `camera` (its RigBrain), or
    // null when there is no brain, no live virtual camera or no shake component on it.
    static VirtualCameraShake* forCamera(const Camera* camera);

    void start() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void findNoise();
    void applyGains(float amplitude, float frequency);
    Coroutine shakeRoutine();

    Ref<RigNoise> _noise;
    float _restingAmplitude = 0.0f;
    float _restingFrequency = 0.0f;
    float _shakeAmplitude = 0.0f;
    float _shakeFrequency = 0.0f;
    float _shakeTime = 0.0f;
    bool _fading = false;
    bool _shaking = false;
    bool _everStarted = false;
    CoroutineHandle _routine;
};

} // namespace hm::game
