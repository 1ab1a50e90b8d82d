#pragma once

#include "engine/audio/AudioSource.h"
#include "game/combat/HealthType.h"
#include "game/combat/ShootingHandler.h"
#include "game/enemies/AIHandler.h"

namespace hm::game {

// The player's deployable turret: it turns about looking for the nearest target of its side in
// range and sight, shoots it with its gun, plays its firing loop and drives a servo sound while
// turning toward a target.
class TurretAI : public AIHandler {
    HM_COMPONENT(TurretAI)

public:
    HealthType targetType = HealthType::TYPE_HOSTILE;
    SoundIds attackSoundLoop = SoundIds::SOUND_NONE;
    // Idle turning stops at the initial facing.
    bool lockRotation = false;
    // Degrees per second.
    float idleRotationSpeed = 90.0f;
    bool ActivateServoMechanismSound = false;
    Ref<AudioSource> ServoMovementAudioSourceRef;
    float ServoMechanismMovementPitchMultiplier = 1.5f;

    using AIHandler::kill;
    void findTarget() override;
    void kill() override;

    AudioSource* loopSource() const { return _audioSource.get(); }

protected:
    void start() override;
    void update() override;
    void lateUpdate() override;
    void onDisable() override;

    void stopLoop();

    float _servoMechanismReferencePitch = 1.0f;
    float _servoMechanismTargetPitch = 1.0f;
    Ref<ShootingHandler> _shootingHandler;
    Ref<AudioSource> _audioSource;
    Vector3 _initialRotation = Vector3::forward();
};

} // namespace hm::game
