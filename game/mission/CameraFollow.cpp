/*
 * Positions the mission camera in lateUpdate from the followed point, an offset, a lead along the
 * hero's facing and shake jitter. The intro coroutine runs alongside and writes xOffset and
 * yOffset, which lateUpdate reads. Shake requests store an amplitude and origin, and a coroutine
 * clears the amplitude later.
 */
#include "game/mission/CameraFollow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/mission/LevelController.h"

namespace hm::game {

namespace {
constexpr float kOrthographicSize = 10.0f;
constexpr float kFieldOfView = 32.5f;
constexpr float kIntroHold = 0.5f;
constexpr float kIntroSpeed = 0.8f;
// Exponential approach of the lead, per second.
constexpr float kLeadRate = 2.0f;
// At or below this time scale the game counts as paused: no jitter.
constexpr float kPausedTimeScale = 0.1f;
} // namespace

void CameraFollow::start() {
    if (auto* cam = getComponent<Camera>()) {
        cam->orthographicSize = kOrthographicSize;
        cam->fieldOfView = kFieldOfView;
    }
    xOffset = INTRO_OFFSET_X;
    yOffset = INTRO_OFFSET_Y;
    if (!player)
        if (LevelController* level = LevelController::Instance(); level && level->player)
            player = level->player->transform();
    if (player) _playerHealth = player->getComponent<HealthHandler>();
    // Seeding once keeps a repeated start from replaying the same jitter sequence.
    if (!_randomSeeded) {
        _random.initState(shakeSeed);
        _randomSeeded = true;
    }
    _lookAtPlayer = true;
    startCoroutine(introRoutine());
}

Coroutine CameraFollow::introRoutine() {
    co_await waitForSecondsRealtime(kIntroHold);
    // The intro uses the facing sampled here; lateUpdate follows later turns once _isIntroFinished
    // is set.
    if (player) _wantedOffset = player->forward() * forwardOffset;
    float t = 0.0f;
    // The loop ends on height. t grows by 0.8 per second of game time, so 17.5 is reached after
    // about 1.25 s; the holds before and after run on real time.
    while (yOffset < GAME_OFFSET_Y) {
        xOffset = Mathf::lerp(INTRO_OFFSET_X, GAME_OFFSET_X, t);
        yOffset = Mathf::lerp(INTRO_OFFSET_Y, GAME_OFFSET_Y, t);
        t += kIntroSpeed * Time::deltaTime();
        co_await nextFrame();
    }
    co_await waitForSecondsRealtime(kIntroHold);
    _isIntroFinished = true;
}

bool CameraFollow::isPlayerDead() const { return _playerHealth && _playerHealth->isDead(); }

float CameraFollow::effectiveShake() const {
    if (Time::timeScale() <= kPausedTimeScale) return 0.0f;
    float s = shaking;
    if (_shakeOrigin && player) {
        float d = Vector3::distance(player->position(), *_shakeOrigin);
        // Quadratic falloff: an amplitude of 0.4 with the origin 15 away becomes 0.4 x (1 - 225 /
        // 625) = 0.256. Without an origin the full amplitude applies.
        float falloff = kShakeFalloffDistance * kShakeFalloffDistance;
        s *= std::max(1.0f - d * d / falloff, 0.0f);
    }
    return s;
}

void CameraFollow::lateUpdate() {
    if (!player) return;
    Vector3 p = player->position();
    if (!_lookAtPlayer) p = p + _lookAtPosition;

    const float dt = Time::deltaTime();
    if (isPlayerDead()) {
        // Clearing the lead lets the view drift back onto the dead hero. With the defaults the
        // camera sinks 2 units per second, taking about 4.75 s from 17.5 to 8.
        forwardOffset = 0.0f;
        if (yOffset > yEndOffset) yOffset -= 2.0f * endDescendPerSecond * dt;
    }

    float s = effectiveShake();
    float jx = 0.0f;
    float jz = 0.0f;
    if (s > 0.0f) {
        jx = _random.range(-s, s);
        jz = _random.range(-s, s);
    }

    if (_isIntroFinished) _wantedOffset = player->forward() * forwardOffset;
    float gap = Vector3::distance(_limitedOffset, _wantedOffset);
    // The step scales with the gap, so the lead slows as it closes in: at a smoothed frame time of
    // 0.02 s it covers 4% of what remains.
    _limitedOffset = Vector3::moveTowards(_limitedOffset, _wantedOffset, kLeadRate * Time::smoothDeltaTime() * gap);

    Transform* t = transform();
    t->setPosition({p.x + xOffset + jx + _limitedOffset.x, p.y + yOffset, p.z + zOffset + jz + _limitedOffset.z});
    // The target leaves out the jitter, so a shake also tilts the view slightly. Aiming must
    // follow placement, and the zoom below needs the resulting forward axis.
    t->lookAt(Vector3(p.x + _limitedOffset.x, p.y, p.z + _limitedOffset.z));
    if (_cameraZoom != 0.0f) t->setPosition(t->position() + t->forward() * _cameraZoom);
}

void CameraFollow::shake(float time, float amount, std::optional<Vector3> origin) {
    _shakeOrigin = origin;
    shaking = amount;
    // Without this, the timer of an earlier shake would cut the new one short.
    if (_stopShakeRoutine) stopCoroutine(_stopShakeRoutine);
    _stopShakeRoutine = startCoroutine(stopShakeRoutine(time));
}

void CameraFollow::stopShake(float delay) { _stopShakeRoutine = startCoroutine(stopShakeRoutine(delay)); }

Coroutine CameraFollow::stopShakeRoutine(float delay) {
    co_await waitForSecondsRealtime(delay);
    shaking = 0.0f;
}

void CameraFollow::setLookAtPosition(Vector3 offset) {
    _lookAtPosition = offset;
    _lookAtPlayer = false;
}

void CameraFollow::setLookAtPlayer() { _lookAtPlayer = true; }

} // namespace hm::game
