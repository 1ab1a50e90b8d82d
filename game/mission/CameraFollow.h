#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/RandomGenerator.h"
#include "engine/math/Vector3.h"
#include "engine/time/Coroutine.h"
#include "game/combat/HealthHandler.h"

namespace hm::game {

// The top-down follow behaviour of the mission camera: it stands at an offset above and behind
// the hero, eases from a close intro view to the play view at the start, leads the hero's facing,
// descends once the hero is dead, zooms along its view and shakes on request (not while the game
// is paused; shakes end on real time).
class CameraFollow : public Behaviour {
    HM_COMPONENT(CameraFollow)

public:
    static constexpr float INTRO_OFFSET_X = -4.0f;
    static constexpr float INTRO_OFFSET_Y = 10.0f;
    static constexpr float GAME_OFFSET_X = -12.0f;
    static constexpr float GAME_OFFSET_Y = 17.5f;
    // No shake reaches the camera from an origin this far from the hero or farther.
    static constexpr float kShakeFalloffDistance = 25.0f;

    // ---- settings ----
    // Camera position relative to the followed point; x and y are overwritten at start.
    float xOffset = INTRO_OFFSET_X;
    float yOffset = INTRO_OFFSET_Y;
    float zOffset = -12.0f;
    // The lowest height reached after the hero's death.
    float yEndOffset = 8.0f;
    // How far the view leads along the hero's facing.
    float forwardOffset = 2.0f;
    float endDescendPerSecond = 1.0f;
    Ref<Transform> player;
    // Current shake amplitude.
    float shaking = 0.0f;
    // Seed of the shake's jitter.
    int shakeSeed = 0;

    void shake(float time, float amount, std::optional<Vector3> origin);
    void shake(float time, float amount) { shake(time, amount, std::nullopt); }
    // Ends the shake after `delay` s of real time (a running stop stays).
    void stopShake(float delay);
    void setCameraZoom(float zoom) { _cameraZoom = zoom; }
    // Follows the hero's position plus `offset` instead of the hero itself.
    void setLookAtPosition(Vector3 offset);
    void setLookAtPlayer();

    bool isIntroFinished() const { return _isIntroFinished; }
    std::optional<Vector3> shakeOrigin() const { return _shakeOrigin; }
    float cameraZoom() const { return _cameraZoom; }
    Vector3 limitedOffset() const { return _limitedOffset; }
    Vector3 wantedOffset() const { return _wantedOffset; }
    bool isLookingAtPlayer() const { return _lookAtPlayer; }
    // The amplitude the camera would jitter with now (after the origin's falloff and the pause).
    float effectiveShake() const;

    void start() override;
    void lateUpdate() override;

private:
    Coroutine introRoutine();
    Coroutine stopShakeRoutine(float delay);
    bool isPlayerDead() const;

    bool _isIntroFinished = false;
    std::optional<Vector3> _shakeOrigin;
    CoroutineHandle _stopShakeRoutine;
    Ref<HealthHandler> _playerHealth;
    Vector3 _wantedOffset;
    Vector3 _limitedOffset;
    bool _lookAtPlayer = true;
    Vector3 _lookAtPosition;
    float _cameraZoom = 0.0f;
    RandomGenerator _random;
    bool _randomSeeded = false;
};

} // namespace hm::game
