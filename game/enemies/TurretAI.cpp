/*
 * Adds idle turning, target search and sound to the base AI handler. findTarget hands the closest
 * match to the attack handler, and update reads the gun's state to drop targets out of range, bend
 * the servo pitch and start or stop the firing loop. lateUpdate turns the head while the gun has
 * no target. _audioSource doubles as the sign that the loop is playing, so stopLoop clears it, and
 * kill and onDisable both go through stopLoop.
 */
#include "game/enemies/TurretAI.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "game/core/SoundConfig.h"
#include "game/mission/LevelInfo.h"
#include "game/presentation/AudioManager.h"

namespace hm::game {

namespace {
constexpr float kServoPitchRate = 10.0f;
constexpr float kLockedFacingTolerance = 0.001f;
} // namespace

void TurretAI::start() {
    AIHandler::start();
    _shootingHandler = getComponent<ShootingHandler>();
    const AttackHandler* attack = _attackHandler.get();
    const Transform* head = attack ? attack->rotatedTransform.get() : nullptr;
    // Holds a facing direction, not a rotation; lateUpdate compares the head's forward vector with
    // it.
    _initialRotation = head ? head->forward() : transform()->forward();
    if (ActivateServoMechanismSound)
        if (AudioSource* servo = ServoMovementAudioSourceRef.get()) _servoMechanismReferencePitch = servo->pitch();
}

void TurretAI::update() {
    // The base update may end this object's life. The reference is tested before any member is
    // touched again.
    Ref<TurretAI> self(this);
    AIHandler::update();
    if (!self || !gameObject()->activeInHierarchy()) return;
    ShootingHandler* gun = _shootingHandler.get();
    // Dropping the target lets lateUpdate resume the idle turn.
    if (gun && gun->getTarget() && !gun->isInAttackRange()) gun->setTarget(nullptr);

    if (_audioSource && Time::timeScale() <= 0.0f) stopLoop();

    if (ActivateServoMechanismSound)
        if (AudioSource* servo = ServoMovementAudioSourceRef.get()) {
            if (!gun || !gun->getTarget()) _servoMechanismTargetPitch = _servoMechanismReferencePitch;
            else if (!gun->isFiring()) _servoMechanismTargetPitch = ServoMechanismMovementPitchMultiplier;
            // Closes a share of the gap each frame: at 60 frames per second 10 / 60, so a pitch of
            // 1.0 heading for 1.5 goes to about 1.083 first.
            servo->setPitch(Mathf::lerp(servo->pitch(), _servoMechanismTargetPitch, kServoPitchRate * Time::deltaTime()));
        }

    const bool firing = gun && gun->getTarget() && gun->isInAttackRange() && !gun->isReloading() &&
                        gun->isAllowedAttackAngle();
    if (firing) {
        // The empty _audioSource check keeps the loop from being started again every frame. If the
        // row, clip or source is missing it stays empty, and the next firing frame tries again.
        if (attackSoundLoop != SoundIds::SOUND_NONE && !_audioSource) {
            SoundSpecs* row = SoundConfig::getSpecs(attackSoundLoop);
            AudioClip* clip = row && !row->sounds.empty() ? row->sounds.front().get() : nullptr;
            AudioSource* source = row && clip ? row->getSource(clip) : nullptr;
            if (source) {
                source->loop = true;
                if (AudioManager* audio = AudioManager::Instance()) audio->playSound(source, 1.0f, 1.0f, 1.0f, row, false);
                else source->play();
                _audioSource = source;
            }
        }
    } else if (attackSoundLoop != SoundIds::SOUND_NONE && _audioSource) {
        stopLoop();
    }
}

void TurretAI::lateUpdate() {
    const ShootingHandler* gun = _shootingHandler.get();
    if (gun && gun->getTarget()) return;
    AttackHandler* attack = _attackHandler.get();
    Transform* head = attack ? attack->rotatedTransform.get() : nullptr;
    if (!head) head = transform();
    // The squared difference of 0.001 is a window of about 1.8 degrees to either side. A locked
    // turret outside it keeps turning until it comes round to its initial facing.
    if (lockRotation && (head->forward() - _initialRotation).sqrMagnitude() <= kLockedFacingTolerance) return;
    // Multiplying from the left turns the head about the world's up axis, even when the head is
    // tilted. At 90 degrees per second and 60 frames per second that is 1.5 degrees a frame.
    head->setRotation(Quaternion::angleAxis(idleRotationSpeed * Time::deltaTime(), Vector3::up()) * head->rotation());
}

void TurretAI::findTarget() {
    // Stamped like every other search: without it a turret with nothing in range would search
    // the registry every frame.
    _lastTargetCheckStamp = Time::time();
    AttackHandler* attack = _attackHandler.get();
    if (!attack) return;
    LevelInfo* info = LevelInfo::Instance();
    GameObject* target = info ? info->findClosestPriorityAdjusted(getCenter(), true, targetType, attack->getRange(),
                                                                  std::nullopt, 360.0f, true)
                              : nullptr;
    // A null result is passed on as well, so a search that finds nothing replaces the earlier
    // target.
    attack->setTarget(target);
}

void TurretAI::stopLoop() {
    if (AudioSource* source = _audioSource.get()) source->stop();
    _audioSource = nullptr;
}

void TurretAI::kill() {
    AIHandler::kill();
    stopLoop();
}

void TurretAI::onDisable() {
    AIHandler::onDisable();
    stopLoop();
}

} // namespace hm::game
