/*
 * Plays a melee attack once as a timed sequence on the hero. start() finds the hero's components,
 * locks him, puts the item in his hand and schedules EndAnimation() and EndPrefabSpawn(), with the
 * begin effect as a coroutine beside them. EndAnimation() hands control back, while
 * EndPrefabSpawn() makes the closing effect. Whichever of the two has the later delay calls
 * finishSequence(), which frees the slots' block and destroys the item.
 */
#include "game/combat/MaleeSkill.h"

#include "engine/core/Engine.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "game/combat/AttackHandler.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/SkillSlot.h"
#include "game/core/GameObjectExtension.h"
#include "game/mission/LevelController.h"
#include "game/mission/MovementHandler.h"
#include "game/mission/TapToMove.h"
#include "game/presentation/AudioManager.h"

namespace hm::game {

// Both arguments are ignored and one zero position is returned; start() places the item itself,
// relative to the hand.
std::vector<Vector3> MaleeSkill::getSpawnPosition(Vector3, Vector3) { return {Vector3::zero()}; }

void MaleeSkill::awake() {
    Activatable::awake();
    // invoke() in start() looks these callbacks up by name, so the strings here and there must
    // match.
    registerInvokable("EndAnimation", [this] { EndAnimation(); });
    registerInvokable("EndPrefabSpawn", [this] { EndPrefabSpawn(); });
}

// Only the sound belongs here; the end time is ignored because the sequence in start() runs on its
// own authored lengths.
void MaleeSkill::activate(float /*end*/) {
    if (activatedSound == SoundIds::SOUND_NONE) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->playSound(activatedSound);
}

void MaleeSkill::start() {
    LevelController* level = LevelController::Instance();
    GameObject* hero = level ? level->player.get() : nullptr;
    // Without a level or a player in it, the slot's owner takes the hero's part.
    if (!hero) hero = _owner.get();
    _playerObject = hero;
    if (hero) {
        Transform* root = hero->transform();
        playerMovement = hero->getComponentInChildren<MovementHandler>(true);
        RuntimeDrovanLeftHand = GameObjectExtension::FindDeepChild(root, DrovanLeftHandPivotName);
        RuntimeDrovanRightHand = GameObjectExtension::FindDeepChild(root, DrovanRightHandPivotName);
        // The hero's gun hand stands in for a "weapon" node where the body has none.
        Transform* node = GameObjectExtension::FindDeepChild(root, "weapon");
        if (!node) node = GameObjectExtension::FindDeepChild(root, "Gun");
        if (node) weapon = node->gameObject();
        playerAnimator = hero->getComponentInChildren<Animator>(true);
        attackHandler = hero->getComponentInChildren<AttackHandler>(true);
        tapToMoveHandler = hero->getComponentInChildren<TapToMove>(true);
        healthHandler = hero->getComponentInChildren<HealthHandler>(true);
    }

    // The id ties this protection to the skill; EndAnimation() must release it with the same one.
    if (HealthHandler* health = healthHandler.get()) health->SetGodMode(true, kGodModeId);
    if (AttackHandler* attack = attackHandler.get()) attack->preventAttacks = true;
    if (TapToMove* move = tapToMoveHandler.get()) {
        move->setInputEnabled(false);
        move->stop(true);
    }
    SkillSlot::SetAllSkillsInteractable(false);

    // Both and None leave the hand null, so the item keeps its present parent and the offsets
    // below apply relative to that.
    Transform* hand = nullptr;
    if (AttackFrom == MaleeHand::Left) hand = RuntimeDrovanLeftHand.get();
    if (AttackFrom == MaleeHand::Right) hand = RuntimeDrovanRightHand.get();
    if (hand) transform()->setParent(hand, false);
    transform()->setLocalPosition(WeaponOffset);
    transform()->setLocalScale(Vector3::one() * WeaponScale);
    transform()->setLocalRotation(Quaternion::euler(WeaponRotation));

    if (Animator* animator = playerAnimator.get()) {
        animator->setTrigger(AttackAnimationTriggerName);
        const int layer = animator->getLayerIndex("Hands");
        // Weight 0 takes the "Hands" layer out of the pose during the swing, and EndAnimation()
        // sets it back to 1. A negative index means the animator has no such layer.
        if (layer >= 0) animator->setLayerWeight(layer, 0.0f);
    }
    playingAnim = true;
    if (GameObject* gun = weapon.get()) gun->setActive(false);

    // With the default 2 s and 1 s, the end effect appears halfway through the swing and
    // EndAnimation() closes the sequence. With 1 s and 1.5 s, control returns first and
    // EndPrefabSpawn() closes it.
    invoke("EndAnimation", AnimationLengthSeconds);
    invoke("EndPrefabSpawn", SpawnEndPrefabAfterSeconds);
    if (PrefabSpawnedOnBegin) startCoroutine(SpawnBeginPrefab(BeginPrefabSpawnDelay));
}

Vector3 MaleeSkill::heroForward() const {
    if (GameObject* hero = _playerObject.get()) return hero->transform()->forward();
    return transform()->forward();
}

Coroutine MaleeSkill::SpawnBeginPrefab(float delay) {
    co_await waitForSeconds(delay);
    // The template is read only after the wait, as the reference may have emptied meanwhile.
    GameObject* tpl = PrefabSpawnedOnBegin.get();
    if (!tpl) co_return;
    GameObject* fx = ShouldParentBeginPrefab ? instantiate(tpl, transform())
                                             : instantiate(tpl, transform()->position(), tpl->transform()->rotation());
    if (!fx) co_return;
    if (ShouldParentBeginPrefab) fx->transform()->setLocalPosition(Vector3::zero());
    const Vector3 forward = heroForward();
    // The offset is in world space along the hero's view, even for a parented effect: from (2, 1,
    // 5) with forward (0, 0, 1) and offset 1, it lands at (2, 1, 6).
    fx->transform()->setPosition(fx->transform()->position() + forward * PrefabSpawnedOnBeginFrontOffset);
    Vector3 flat(forward.x, 0.0f, forward.z);
    // Only the heading is used, so the effect stays upright. A hero facing straight up or down has
    // no heading, and the effect then keeps its rotation.
    if (flat.sqrMagnitude() > 1e-8f) fx->transform()->setRotation(Quaternion::lookRotation(flat.normalized()));
}

void MaleeSkill::EndPrefabSpawn() {
    GameObject* tpl = PrefabSpawnedOnEnd.get();
    HealthHandler* health = healthHandler.get();
    // A dead hero gets no closing effect, but the check at the end of the method still runs so
    // that the item is removed.
    if (tpl && !(health && health->isDead())) {
        GameObject* fx = ShouldParentEndPrefab ? instantiate(tpl, transform())
                                               : instantiate(tpl, transform()->position(), tpl->transform()->rotation());
        if (fx) {
            if (ShouldParentEndPrefab) fx->transform()->setLocalPosition(Vector3::zero());
            fx->transform()->setPosition(fx->transform()->position() + heroForward() * PrefabSpawnedOnEndFrontOffset);
        }
    }
    // This test and the one in EndAnimation() are exact opposites, so just one of the two
    // callbacks finishes the sequence.
    if (AnimationLengthSeconds < SpawnEndPrefabAfterSeconds) finishSequence();
}

// Undoes the locks start() set, each behind its own null check, since a component may have been
// absent or have gone since.
void MaleeSkill::EndAnimation() {
    if (Animator* animator = playerAnimator.get()) {
        const int layer = animator->getLayerIndex("Hands");
        if (layer >= 0) animator->setLayerWeight(layer, 1.0f);
    }
    playingAnim = false;
    if (GameObject* gun = weapon.get()) gun->setActive(true);
    if (AttackHandler* attack = attackHandler.get()) attack->preventAttacks = false;
    if (HealthHandler* health = healthHandler.get()) health->SetGodMode(false, kGodModeId);
    if (TapToMove* move = tapToMoveHandler.get()) move->setInputEnabled(true);
    SkillSlot::SetAllSkillsInteractable(true);
    restoreTimeScale();
    if (AnimationLengthSeconds >= SpawnEndPrefabAfterSeconds) finishSequence();
}

void MaleeSkill::finishSequence() {
    // Guards against a second pass, so the slots are released and the item destroyed once.
    if (_finished) return;
    _finished = true;
    // The block was set for the slot's owner (the hero when the slot named none).
    SkillSlot::setAnyItemActive(_owner.get(), false);
    SkillSlot::setAnyItemActive(_playerObject.get(), false);
    destroy(gameObject());
}

void MaleeSkill::ChangeTimeScale(float val) {
    // Only the first change saves the old scale. Going from 1 to 0.3 and then 0.5 still restores
    // 1.
    if (!_timeScaleBefore) _timeScaleBefore = Time::timeScale();
    Time::setTimeScale(val);
}

void MaleeSkill::restoreTimeScale() {
    if (!_timeScaleBefore) return;
    Time::setTimeScale(*_timeScaleBefore);
    // Emptying the saved value makes the later call from onDestroy() do nothing, so it can't
    // overwrite a scale set by other code in between.
    _timeScaleBefore.reset();
}

void MaleeSkill::onDestroy() {
    // A sequence cut short (its scene unloaded) must not leave the game slowed down.
    restoreTimeScale();
    Activatable::onDestroy();
}

} // namespace hm::game
