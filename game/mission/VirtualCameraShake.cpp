/*
 * Raises the noise gains of a virtual camera for a set time and returns them to rest.
 * SetCameraShake stores the request and starts one coroutine that writes the gains;
 * StopCameraShake and onDisable cut it short and restore the resting gains, which stay 0 here.
 * forCamera finds the component that shakes the camera a rig is showing.
 */
#include "game/mission/VirtualCameraShake.h"

#include "engine/app/Debug.h"
#include "engine/camerarig/RigBrain.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace hm::game {

void VirtualCameraShake::findNoise() {
    if (!virtualCamera) virtualCamera = getComponent<VirtualCamera>();
    if (virtualCamera && !_noise) _noise = virtualCamera->noise();
}

void VirtualCameraShake::start() { findNoise(); }

void VirtualCameraShake::onDisable() { StopCameraShake(); }

void VirtualCameraShake::applyGains(float amplitude, float frequency) {
    if (!_noise) return;
    _noise->amplitudeGain = amplitude;
    _noise->frequencyGain = frequency;
}

void VirtualCameraShake::SetCameraShake(float amplitude, float frequency, float time, bool fading) {
    // Looked up again, so a shake asked for before start has run still finds its noise.
    findNoise();
    if (!_noise) Debug::logWarning("VirtualCameraShake: the virtual camera has no noise component to shake");
    _shakeAmplitude = amplitude;
    _shakeFrequency = frequency;
    _shakeTime = time < 0.0f ? kUnlimitedShakeTime : time;
    _fading = fading;
    // Two routines at once would both write the gains.
    if (_routine) stopCoroutine(_routine);
    _routine = startCoroutine(shakeRoutine());
    _everStarted = _everStarted || static_cast<bool>(_routine);
}

Coroutine VirtualCameraShake::shakeRoutine() {
    _shaking = true;
    float elapsed = 0.0f;
    applyGains(_shakeAmplitude, _shakeFrequency);
    while (elapsed < _shakeTime) {
        co_await waitForEndOfFrame();
        elapsed += Time::deltaTime();
        if (_fading) {
            // Fading from amplitude 2 over 4 seconds: after 1 second k is 0.25 and the amplitude
            // 1.5. With a time of 0 the loop is not entered, so the divisor is above zero.
            float k = Mathf::clamp01(elapsed / _shakeTime);
            applyGains(Mathf::lerp(_shakeAmplitude, _restingAmplitude, k),
                       Mathf::lerp(_shakeFrequency, _restingFrequency, k));
        }
    }
    applyGains(_restingAmplitude, _restingFrequency);
    _shaking = false;
}

void VirtualCameraShake::StopCameraShake() {
    // Until a shake has started, disabling the component leaves the noise's own gains untouched.
    if (!_everStarted) return;
    if (_routine) stopCoroutine(_routine);
    _routine = CoroutineHandle();
    applyGains(_restingAmplitude, _restingFrequency);
    _shaking = false;
}

VirtualCameraShake* VirtualCameraShake::forCamera(const Camera* camera) {
    RigBrain* brain = RigBrain::forCamera(camera);
    if (!brain) return nullptr;
    VirtualCamera* vc = brain->activeVirtualCamera();
    if (!vc) vc = brain->liveVirtualCamera();
    if (!vc) return nullptr;
    if (auto* own = vc->getComponent<VirtualCameraShake>()) return own;
    // A shake component may sit elsewhere and name the camera it shakes.
    for (VirtualCameraShake* s : findObjectsOfType<VirtualCameraShake>())
        if (s->virtualCamera.get() == vc) return s;
    return nullptr;
}

} // namespace hm::game
