/*
 * Runs the hero's life cycle on top of components found on the same object. start() gathers the
 * links, puts the ragdoll away and builds the aim indicators; update() then feeds the animator and
 * the look target and watches for death. Death goes through disablePlayer() and setRagdoll(true)
 * to a delayed end of the mission, while respawnPlayer() walks the same steps back. _isDisabled
 * ties these together: it stops most of update() while the hero is frozen, and it guards the saved
 * preventAttacks value that enablePlayer() restores.
 */
#include "game/mission/PlayerController.h"

#include "game/liveevents/LiveEventModeController.h"

#include <charconv>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/text/Fields.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/combat/AttackTarget.h"
#include "game/core/GameData.h"
#include "game/core/WeaponSpecs.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/mission/LevelInfo.h"
#include "game/objectives/MissionController.h"
#include "game/presentation/AudioManager.h"

namespace hm::game {

// The names must match the animator's parameters letter for letter, the spelling of ShootContinous
// included; the hashes are taken once here instead of at each call.
const int PlayerController::IsShootingId = Animator::stringToHash("IsShooting");
const int PlayerController::ShootContinousId = Animator::stringToHash("ShootContinous");
const int PlayerController::FireId = Animator::stringToHash("Fire");
const int PlayerController::FireShotgunId = Animator::stringToHash("Fire_shotgun");
const int PlayerController::ForwardId = Animator::stringToHash("Forward");
const int PlayerController::TurnId = Animator::stringToHash("Turn");
const int PlayerController::IsReloadingId = Animator::stringToHash("IsReloading");
const int PlayerController::HelicopterPickupPartTwoId = Animator::stringToHash("HelicopterPickupPartTwo");

namespace {

constexpr const char* kGodModeId = "PlayerController.Start";
constexpr int kPlayingPriority = 8;
constexpr float kEvacuationPriorityDelay = 4.5f;
constexpr float kBackWeaponTweenTime = 0.1f;

// The test goes by type name, so renaming that component would make its carriers register the
// console commands in start().
bool hasGhostMover(const GameObject& go) {
    for (Component* c : go.getComponents<Component>())
        if (std::string(c->typeName()) == "GhostMovementHandler") return true;
    return false;
}

// Runs on the coordinator, which outlives the hero being switched off during a revive: waits for
// the hero to be active again, then puts the animator back on the held weapon.
Coroutine restoreAnimatorRoutine(Ref<GameObject> hero, Ref<Animator> animator, int weaponType) {
    // This first wait lets respawnPlayer() finish and switch the hero off; without it the activity
    // check below could pass before the revive effect has hidden him.
    co_await nextFrame();
    while (hero && !hero->activeInHierarchy()) co_await nextFrame();
    // The loop also ends when the hero is destroyed, so the animator has to be checked before it
    // is used.
    if (!animator) co_return;
    animator->setBool("isGrounded", true);
    animator->setInteger("WeaponType", weaponType);
    animator->setFloat("WeaponTypeFloat", static_cast<float>(weaponType));
    animator->setTrigger("ChangeWeapon");
}

// The developer console has no god-mode switch yet: the hero starts vulnerable.
bool developerGodMode() { return false; }

// A run without a mission (a test scene, the tutorial sandbox) counts as a campaign run.
MissionType currentMissionType() {
    if (GameData* gd = GameData::Instance())
        if (const Mission* mission = gd->GetCurrentMission()) return mission->MissionType;
    return MissionType::Campaign;
}

// The profile has no footstep sound choice yet.
SoundIds footstepsSound() { return SoundIds::SOUND_NONE; }

} // namespace

AimIndicator* PlayerController::aimIndicator(int index) const {
    if (index < 0 || index >= static_cast<int>(_aimIndicators.size())) return nullptr;
    return _aimIndicators[static_cast<size_t>(index)].get();
}

Animator* PlayerController::animator() const { return _animator.get(); }

void PlayerController::awake() {
    registerAnimationEvent("playerTookStep", [this](const AnimationEvent& e) { playerTookStep(e); });
    registerAnimationEvent("WeaponUnequippedEvent", [this](const AnimationEvent&) { WeaponUnequippedEvent(); });
}

void PlayerController::findLinks() {
    // An attack component given earlier through setAttackHandler() is kept, while the next links
    // are looked up afresh.
    if (!_attackHandler) _attackHandler = getComponent<AttackHandler>();
    _movementHandler = getComponent<MovementHandler>();
    _character = getComponent<ThirdPersonCharacter>();
    _statusEffectHandler = getComponent<StatusEffectHandler>();
    _healthHandler = getComponent<HealthHandler>();
    _mainCollider = getComponent<Collider>();
    _animator = getComponent<Animator>();
    if (!_animator) _animator = getComponentInChildren<Animator>();
    if (!levelController) levelController = LevelController::Instance();
}

void PlayerController::start() {
    if (!hasGhostMover(*gameObject())) {
        // The commands can be called after this hero is gone, so they hold a Ref and test it
        // rather than capturing a bare pointer.
        Ref<PlayerController> self(this);
        ConsoleCommandManager::RegisterConsoleCommand(
            "debugswitchcontrols",
            ConsoleCommandManager::NoArgHandler([self] {
                if (self) self->switchControls();
            }),
            "Switching player's controls");
        ConsoleCommandManager::RegisterConsoleCommand(
            "debugswitchcontrolstotype",
            ConsoleCommandManager::Handler([self](const std::string& text) {
                if (self) self->switchControlsToType(text);
            }),
            "Switchting player's controls to given type [1, 2 or 3]");
    }
    // The links come first because setRagdoll() and the health call below work through them. This
    // first setRagdoll(false) also records the rest poses, while the model still holds its parts
    // in place.
    findLinks();
    _isDisabled = false;
    setRagdoll(false);
    if (HealthHandler* health = _healthHandler.get())
        health->SetGodMode(developerGodMode(), kGodModeId, HealthHandler::kGodModeUnlimited);
    if (LevelController* level = levelController.get()) level->registerPlayer(gameObject());
    if (MissionController* missions = MissionController::Instance()) {
        missions->EvacuationStartedAction.add(this, &PlayerController::OnEvacuationStartedAction);
        _evacuationSubscribed = true;
    }
    // Taken once here; endAfterDeath() goes by this stored type, not by whatever mission is
    // current when the hero dies.
    _missionType = currentMissionType();
    createAimIndicators();
}

void PlayerController::createAimIndicators() {
    GameData* gd = GameData::Instance();
    // Index 0 is the main weapon and index 1 the melee weapon. SetAiming() picks by the same
    // order, so the two must change together.
    const WeaponSpecs* rows[2] = {gd ? gd->getActiveWeapon() : nullptr, gd ? gd->getActiveMeleeWeapon() : nullptr};
    const char* errors[2] = {"AimIndicator for main weapon not Instantiated for Weapon ",
                             "AimIndicator for melee not Instantiated for Weapon "};
    for (int i = 0; i < 2; ++i) {
        const WeaponSpecs* row = rows[i];
        const std::string path = row ? row->aimIndicatorPrefabPath : std::string();
        // A copied hero brings copies of the original's indicators; it makes its own.
        if (AimIndicator* old = _aimIndicators[static_cast<size_t>(i)].get()) destroy(old->gameObject());
        _aimIndicators[static_cast<size_t>(i)] = nullptr;
        // A path of three characters or fewer counts as no path. Nothing is loaded for it, and the
        // slot ends up in the error report below.
        if (path.size() > 3) {
            if (GameObject* prefab = Resources::load<GameObject>(path)) {
                GameObject* copy = instantiate(prefab, transform());
                if (copy) _aimIndicators[static_cast<size_t>(i)] = copy->getComponent<AimIndicator>();
            }
        }
        // Catches every way of ending without an indicator: no weapon row, a short path, a failed
        // load, or a copy that lacks the component. The mission goes on, since SetAiming() skips
        // an empty slot.
        if (!_aimIndicators[static_cast<size_t>(i)]) {
            const WeaponIds id = row ? row->id : WeaponIds::NOT_SET;
            const std::string weapon(enumToName(id).value_or(std::to_string(static_cast<int>(id))));
            Debug::logError(std::string(errors[i]) + weapon + ", WeaponSpecs PrefabPath used: '" + path + "'");
        }
    }
}

void PlayerController::update() {
    AttackHandler* attack = _attackHandler.get();
    Animator* anim = animator();
    const bool firing = attack && attack->isFiring();
    if (anim) {
        // isShootingSet mirrors the animator's flag, so IsShooting is written only when firing
        // starts or stops. This block stands above the _isDisabled return, so the flags follow the
        // attack component even while the hero is frozen.
        if (firing && !isShootingSet) {
            anim->setBool(IsShootingId, true);
            isShootingSet = true;
        } else if (!firing && isShootingSet) {
            anim->setBool(IsShootingId, false);
            isShootingSet = false;
        }
        anim->setBool(ShootContinousId, firing);
    }

    if (_isDisabled) return;

    ThirdPersonCharacter* character = _character.get();
    // Repeated each frame while the stagger lasts, so movement started in between is stopped
    // again.
    if (character && _statusEffectHandler && _statusEffectHandler->isEffectActive(StatusEffectIds::STATUS_STAGGERED))
        character->Stop();

    const float now = Time::time();
    GameObject* target = attack ? attack->getTarget() : nullptr;
    if (target) {
        if (character) character->setLookTarget(target);
        // Renewed each frame that has a target, which makes it the moment the target was last
        // seen. With a target lost at 10.0 s the hero keeps facing it until 10.2 s, so a brief gap
        // between two targets does not turn him away.
        _lastLookTargetTime = now;
    }
    const bool noTarget = !attack || !attack->enabled() || attack->preventAttacks || !target;
    if (noTarget && now - _lastLookTargetTime >= kLookTargetHoldTime && character) character->setLookTarget(nullptr);

    // Runs once per death: handleDeath() sets _isDisabled through disablePlayer(), and the return
    // above then keeps update() from getting here until enablePlayer() clears it.
    if (_healthHandler && _healthHandler->isDead()) handleDeath();
}

void PlayerController::handleDeath() {
    // Freezing comes before the ragdoll, so the animator's parameters are cleared while it is
    // still enabled. The push comes after it, because a body that is still kinematic does not
    // react to forces.
    disablePlayer(false);
    setRagdoll(true);
    if (!_ragdollBodyParts.empty())
        if (Rigidbody* body = _ragdollBodyParts.front().get())
            body->addForce(-transform()->forward() * kDeathPushForce, ForceMode::Impulse);
    if (_showEndResults) startCoroutine(endAfterDeath());
    playSound(SoundIds::SOUND_PLAYER_DEATH);
}

Coroutine PlayerController::endAfterDeath() {
    co_await waitForSeconds(kDeathEndDelay);
    if (_missionType == MissionType::LiveEvent) {
        // The live-event run decides on its own end screens.
        if (LiveEventModeController* controller = LiveEventModeController::Instance()) controller->PlayerDied();
        else Debug::logError("PlayerController: the hero died in a live-event run without its run controller");
        co_return;
    }
    LevelController* level = levelController.get();
    // Looks the coordinator up again if the stored link is empty by the time the delay has passed.
    if (!level) level = levelController = LevelController::Instance();
    if (level) level->endGame(0.0f);
    else Debug::logError("PlayerController: the hero died but the scene has no LevelController to end the mission");
}

void PlayerController::playSound(SoundIds id) {
    if (id == SoundIds::SOUND_NONE) return;
    if (AudioManager* audio = AudioManager::Instance())
        audio->playSoundAtPosition(id, transform()->position(), HealthHandler::kSoundMaxVolumeDistance,
                                   HealthHandler::kSoundMinVolumeDistance);
}

void PlayerController::disablePlayer(bool isTutorial) {
    if (AttackHandler* attack = _attackHandler.get()) {
        attack->setTarget(nullptr);
        // Saved only on the first freeze. With preventAttacks false, a second disablePlayer()
        // would otherwise save the true set just below, and enablePlayer() would leave the hero
        // unable to attack.
        if (!_isDisabled) _preventAttacksPreviousState = attack->preventAttacks;
        attack->preventAttacks = true;
    }
    if (MovementHandler* mover = _movementHandler.get()) {
        mover->setEnabled(false);
        mover->clearTarget();
    }
    if (StatusEffectHandler* effects = _statusEffectHandler.get()) effects->setEnabled(false);
    if (ThirdPersonCharacter* character = _character.get()) {
        character->Stop();
        Animator* anim = animator();
        // A tutorial freeze leaves the animator's parameters as they are. Any other freeze clears
        // them, so the hero does not stay in a firing, walking or reloading pose.
        if (!isTutorial && anim) {
            anim->setBool(IsShootingId, false);
            anim->setFloat(FireShotgunId, 0.0f);
            anim->setBool(ShootContinousId, false);
            anim->setFloat(ForwardId, 0.0f);
            anim->setFloat(TurnId, 0.0f);
            anim->setBool(IsReloadingId, false);
            // Must be cleared along with IsShooting, or update() would take the flag as already
            // set and not raise it at the next shot.
            isShootingSet = false;
        }
    }
    _isDisabled = true;
    PlayerDisabled.invoke();
}

void PlayerController::enablePlayer() {
    if (AttackHandler* attack = _attackHandler.get()) {
        attack->setEnabled(true);
        // Restored only after a real freeze. On a hero who was not frozen the saved value may be
        // stale, so preventAttacks is left alone, and _isDisabled may be cleared only after this
        // test.
        if (_isDisabled) attack->preventAttacks = _preventAttacksPreviousState;
    }
    if (MovementHandler* mover = _movementHandler.get()) mover->setEnabled(true);
    if (StatusEffectHandler* effects = _statusEffectHandler.get()) effects->setEnabled(true);
    if (AttackTarget* marker = getComponent<AttackTarget>()) marker->defaultPriority = kPlayingPriority;
    _isDisabled = false;
    PlayerEnabled.invoke();
}

void PlayerController::setRagdoll(bool on) {
    Animator* anim = animator();
    if (on) {
        if (anim) {
            // Read before the animator is switched off; respawnPlayer() hands it to
            // restoreAnimatorRoutine() to bring the held weapon's pose back.
            _animatorWeaponType = anim->getInteger("WeaponType");
            anim->setEnabled(false);
        }
    } else if (anim) {
        anim->setEnabled(true);
    }
    // The main collider and the part colliders are on in turn, so the hero's capsule does not push
    // against his own falling limbs.
    if (Collider* main = _mainCollider.get()) main->setEnabled(!on);
    if (Rigidbody* own = getComponent<Rigidbody>()) {
        if (on) own->setVelocity(Vector3::zero());
        own->setIsKinematic(on);
    }
    // Poses are taken again only when the number of parts differs from the number stored. An empty
    // part still gets an entry, which keeps both lists on the same index.
    if (_ragdollRestPoses.size() != _ragdollBodyParts.size()) {
        _ragdollRestPoses.clear();
        for (const Ref<Rigidbody>& part : _ragdollBodyParts) {
            Transform* t = part ? part->transform() : nullptr;
            _ragdollRestPoses.push_back({t ? t->localPosition() : Vector3::zero(),
                                         t ? t->localRotation() : Quaternion::identity()});
        }
    }
    for (size_t i = 0; i < _ragdollBodyParts.size(); ++i) {
        Rigidbody* part = _ragdollBodyParts[i].get();
        if (!part) continue;
        if (!on) {
            // Back from a ragdoll the body parts return to where the model holds them.
            part->setIsKinematic(true);
            part->transform()->setLocalPosition(_ragdollRestPoses[i].position);
            part->transform()->setLocalRotation(_ragdollRestPoses[i].rotation);
        }
        for (Collider* c : part->gameObject()->getComponents<Collider>()) c->setEnabled(on);
        part->setDetectCollisions(on);
        part->setIsKinematic(!on);
    }
}

void PlayerController::respawnPlayer(Vector3 position) {
    // Health is reset before enablePlayer() clears _isDisabled; if isDead() still held then, the
    // next update() would run handleDeath() again.
    if (HealthHandler* health = _healthHandler.get()) {
        health->setEnabled(true);
        health->reset();
        if (GameObject* bar = health->healthBarRoot.get()) bar->setActive(true);
    }
    if (AttackHandler* attack = _attackHandler.get()) attack->reset();
    setRagdoll(false);

    LevelController* level = levelController.get();
    // The coordinator hosts it so that it survives the hero being switched off for the effect.
    Behaviour* host = (level && level->isActiveAndEnabled()) ? static_cast<Behaviour*>(level) : static_cast<Behaviour*>(this);
    // Started before the hero is switched off below. The weapon type was stored when the ragdoll
    // took over.
    host->startCoroutine(restoreAnimatorRoutine(Ref<GameObject>(gameObject()), _animator, _animatorWeaponType));

    // Both the physics body and the transform get the position, so they agree at once and the body
    // does not pull the hero back to where he fell.
    if (Rigidbody* body = getComponent<Rigidbody>()) body->setPosition(position);
    transform()->setPosition(position);
    enablePlayer();

    if (GameObject* effect = respawnEffect.get()) {
        instantiate(effect, position, Quaternion::identity());
        // The hero is hidden only when the coordinator is there to bring him back. Without it he
        // stays visible beside the effect and a warning is logged.
        if (level && level->isActiveAndEnabled()) {
            level->activateObject(gameObject(), 1.0f, nullptr);
            gameObject()->setActive(false);
        } else {
            Debug::logWarning("PlayerController: no LevelController to show the hero again after the revive effect");
        }
    }
}

Coroutine PlayerController::respawnPlayer(float delay, Vector3 position) {
    co_await waitForSeconds(delay);
    respawnPlayer(position);
}

void PlayerController::SetAiming(bool state, float angle, float distance, bool canShoot) {
    if (ThirdPersonCharacter* character = _character.get()) character->SetAiming(state, angle, distance);
    AttackHandler* attack = _attackHandler.get();
    const WeaponSpecs* row = attack ? attack->GetSpecs() : nullptr;
    // Which weapon is in hand is read off the active attack component's row.
    const int index = (row && row->isMeleeAttack) ? 1 : 0;
    AimIndicator* indicator = aimIndicator(index);
    if (!indicator) return;
    if (!state) {
        indicator->Hide();
        return;
    }
    indicator->SetWeaponRange(row ? row->range : 0.0f);
    indicator->SetCanShoot(canShoot);
    indicator->SetDistance(distance);
    indicator->Show();
}

void PlayerController::SetSkillAiming(bool state, Vector2 direction, float placementRange, bool canShoot) {
    AimIndicator* indicator = AimIndicatorSkill.get();
    if (!indicator) return;
    if (!state) {
        indicator->Hide();
        return;
    }
    indicator->SetWeaponRange(placementRange);
    indicator->SetCanShoot(canShoot);
    indicator->SetDirection(Vector3(direction.x, direction.y, 0.0f));
    indicator->Show();
}

GameObject* PlayerController::findTarget() {
    LevelInfo* registry = LevelInfo::Instance();
    AttackHandler* attack = _attackHandler.get();
    if (!registry || !attack) return nullptr;
    Collider* collider = _mainCollider.get();
    // Measures from the middle of the collider when there is one; the object's own position is the
    // fallback.
    const Vector3 from = collider ? collider->bounds().center : transform()->position();
    return registry->findClosestPriorityAdjusted(from, true, HealthType::TYPE_HOSTILE, attack->getRange(), std::nullopt,
                                                 180.0f, false);
}

void PlayerController::switchControls() {
    GameData* gd = GameData::Instance();
    if (!gd) return;
    switch (gd->getControlsType()) {
        case ControlsType::CONTROLS_TAP: gd->setControlsType(ControlsType::CONTROLS_STICK_ATTACK_BUTTON); break;
        case ControlsType::CONTROLS_STICK_ATTACK_BUTTON: gd->setControlsType(ControlsType::CONTROLS_STICK_AUTO_ATTACK); break;
        default: gd->setControlsType(ControlsType::CONTROLS_TAP); break;
    }
}

bool PlayerController::switchControlsToType(const std::string& text) {
    int n = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, n);
    // The whole text must be the number: "2x", " 2", an empty text and a value too large for int
    // are all refused, as are 0 and 4.
    if (ec != std::errc() || ptr != end || n < 1 || n > 3) {
        Debug::logWarning("debugswitchcontrolstotype: expected 1, 2 or 3, got '" + text + "'");
        return false;
    }
    GameData* gd = GameData::Instance();
    if (!gd) return false;
    // The command counts from 1 and the enum from 0, so "2" becomes the value 1.
    gd->setControlsType(static_cast<ControlsType>(n - 1));
    return true;
}

void PlayerController::FireTrigger() {
    if (Animator* anim = animator()) anim->setTrigger(FireId);
}

void PlayerController::setPlayerName(const std::string& name) {
    // An empty name clears the text but leaves the billboard as it is, neither shown nor hidden.
    if (!name.empty())
        if (GameObject* billboard = playerNameBillboarder.get()) billboard->setActive(true);
    if (Text* text = playerNameText.get()) text->setText(name);
}

void PlayerController::setAttackHandler(AttackHandler* attackHandler) { _attackHandler = attackHandler; }

void PlayerController::playerTookStep(const AnimationEvent& event) {
    // When clips are blended, each can send its own step event. At weights 0.7 and 0.3 only the
    // first counts, so one step is not heard twice; at exactly 0.5 neither does.
    if (event.animatorClipInfo.weight <= 0.5f) return;
    playSound(footstepsSound());
}

void PlayerController::WeaponUnequippedEvent() {
    GameObject* weapon = backWeapon.get();
    Transform* back = PlayerBackTransform.get();
    AttackHandler* attack = _attackHandler.get();
    const WeaponSpecs* row = attack ? attack->GetSpecs() : nullptr;
    if (weapon && back) {
        // Keeps the weapon's world pose while changing its parent, so the short tween below starts
        // from where the hand held it. A weapon without an entry in the list simply stays in that
        // pose on the back.
        weapon->transform()->setParent(back, true);
        for (const PlayerBackWeaponTransform& entry : PlayerBackWeaponTransforms) {
            if (!row || entry.WeaponId != row->id) continue;
            tween::DOLocalMove(weapon->transform(), entry.Position, kBackWeaponTweenTime);
            tween::DOLocalRotate(weapon->transform(), entry.Rotation, kBackWeaponTweenTime);
        }
    }
    // The hero and the helicopter get the same trigger in the same call, so the second part of the
    // pick-up starts together on both.
    if (Animator* anim = animator()) anim->setTrigger(HelicopterPickupPartTwoId);
    if (Animator* heli = _heliAnimator.get()) heli->setTrigger(HelicopterPickupPartTwoId);
}

void PlayerController::OnEvacuationStartedAction() {
    if (HealthHandler* health = _healthHandler.get())
        if (GameObject* bar = health->healthBarRoot.get()) bar->setActive(false);
    startCoroutine(evacuationPriorityRoutine());
}

Coroutine PlayerController::evacuationPriorityRoutine() {
    co_await waitForSeconds(kEvacuationPriorityDelay);
    // Replaces the priority that enablePlayer() sets, so a later enablePlayer() would put
    // kPlayingPriority back.
    if (AttackTarget* marker = getComponent<AttackTarget>()) marker->defaultPriority = -1;
}

void PlayerController::onDestroy() {
    // start() may not have run, or may have found no MissionController, so only a subscription
    // that was really made is removed.
    if (_evacuationSubscribed)
        if (MissionController* missions = MissionController::Instance())
            missions->EvacuationStartedAction.remove(this, &PlayerController::OnEvacuationStartedAction);
}

} // namespace hm::game
