/*
 * Applies hits and heals to an actor's health and carries a lethal hit through to its death. A hit
 * passes the invulnerability flag and the stun multiplier, changes health and the damage stack,
 * informs listeners and only then tests for death. Each frame claims of invulnerability expire,
 * the stacked damage number is refreshed and the hit swing on the bone decays. Callbacks may
 * destroy the actor or ask for its death again, so the death path checks a tracked reference to
 * itself after running them and uses one flag to keep deaths from nesting. Being switched off ends
 * the subscriptions to death and disabling, and reset prepares the next life.
 */
#include "game/combat/HealthHandler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "game/combat/DrovanSkills.h"
#include "game/combat/ScaleableEffect.h"
#include "game/combat/Skill.h"
#include "game/combat/StatusEffectHandler.h"
#include "game/core/GameData.h"
#include "game/core/NumberToStringPool.h"
#include "game/core/PoolConfig.h"
#include "game/core/TransitionManager.h"
#include "game/core/WeaponSpecs.h"
#include "game/enemies/EliteEnemyHandler.h"
#include "game/mission/LevelController.h"
#include "game/mission/LevelInfo.h"
#include "game/presentation/AddExplosionForce.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/FloatingTextDisplayer.h"
#include "game/presentation/HealthBar.h"

namespace hm::game {

namespace {

// Game seconds that must pass before another hit restarts the bone swing, so rapid fire does not
// hold the bone at full tilt.
constexpr float kHitEffectInterval = 0.25f;
constexpr float kStaggerDuration = 0.2f;
constexpr float kChargeStunDuration = 1.0f;
constexpr float kDamageTextInterval = 0.1f;
// Seconds without a further hit after which the stacked number is let go and a new stack begins.
constexpr float kDamageStackWindow = 0.5f;
constexpr float kHitSwingDecay = 5.0f;

// Without game data the multiplier is 1, which leaves the authored base health unchanged.
float healthDifficultyMultiplier() {
    GameData* data = GameData::Instance();
    return data ? data->getHealthDifficultyMultiplier() : 1.0f;
}

void playSoundAt(SoundIds id, Vector3 position) {
    if (id == SoundIds::SOUND_NONE) return;
    if (AudioManager* audio = AudioManager::Instance())
        audio->playSoundAtPosition(id, position, HealthHandler::kSoundMaxVolumeDistance,
                                   HealthHandler::kSoundMinVolumeDistance);
}

// Null stands both for "no pool chosen" and for "no pool set up"; callers test the result and
// simply skip the effect.
GameObject* takeFromPool(PoolIds id) {
    if (id == PoolIds::POOLED_UNNASSIGNED || !PoolConfig::hasInstance()) return nullptr;
    return PoolConfig::getFromPool(id);
}

// The name of the hero's active gun, which the enemy-death notification reports as the source of
// every kill not made by gear.
std::string weaponSourceId(WeaponIds id) {
    // A value without a name is reported as its decimal number, so the source is never an empty
    // string for want of a name.
    if (auto name = enumToName(id)) return std::string(*name);
    return std::to_string(static_cast<int>(id));
}

std::string activeWeaponSourceId() {
    GameData* data = GameData::Instance();
    const WeaponSpecs* gun = data ? data->getActiveWeapon() : nullptr;
    return weaponSourceId(gun ? gun->id : WeaponIds::NOT_SET);
}

} // namespace

// ---- life cycle ----

void HealthHandler::awake() {
    // Must come before reset, which already sends the bar a maximum and a value.
    if (HealthBar* bar = healthBar.get()) bar->InitializeStartWidths();
    reset();
    _statusEffectHandler = getComponent<StatusEffectHandler>();
    _collider = getComponent<Collider>();
    _animator = getComponentInChildren<Animator>(true);
    if (_animator) _gotHitTriggerId = Animator::stringToHash("GotHit");
}

void HealthHandler::start() {
    // reset does not clear this flag, so a pooled actor counts as started in its later lives and
    // isDead depends on health alone.
    _hasStarted = true;
    if (LevelInfo* info = LevelInfo::Instance()) info->registerObject(gameObject());
}

void HealthHandler::update() {
    // Runs before the damage display and refreshes the flag that getHit reads; a timed claim
    // therefore ends with the first update at or after its end time, not in between.
    updateGodMode();
    if (displayDamage) displayStackedDamage(false);
}

void HealthHandler::lateUpdate() {
    if (hideBarAtFullHealth) {
        if (GameObject* root = healthBarRoot.get()) {
            // The exact comparison works because setMaxHealth and the ceiling in getHit store this
            // same converted integer.
            const bool full = _health == static_cast<float>(maxHealth);
            if (full && root->activeSelf()) root->setActive(false);
            else if (!full && !root->activeSelf()) root->setActive(true);
        }
    }

    // Unscaled time lets the swing settle even while game time is slowed or stopped. At 60 frames
    // a second each frame removes about 5/60, or 8 percent, of what is left.
    _hitRotation = Mathf::lerp(_hitRotation, 0.0f, kHitSwingDecay * Time::unscaledDeltaTime());

    Transform* bone = hitAnimationBone.get();
    if (!bone) return;
    StatusEffectHandler* status = _statusEffectHandler.get();
    // While the actor is stopped the bone keeps its pose, but the swing above has already decayed
    // for this frame.
    if (status && status->isStopped()) return;
    // The swing is an offset on the bone's pose: when nothing re-posed the bone since the last
    // frame, last frame's swing is taken off first so it never accumulates.
    const Quaternion current = bone->localRotation();
    const Quaternion base = (_boneSwingApplied && current == _boneSwungRotation) ? _boneBaseRotation : current;
    _boneBaseRotation = base;
    // Multiplying on the right turns the bone in its own frame: axis (0, 0, 1) with 12 degrees
    // left tilts it 12 degrees about its local z axis.
    _boneSwungRotation = base * Quaternion::euler(hitRotationAxis * _hitRotation);
    _boneSwingApplied = true;
    bone->setLocalRotation(_boneSwungRotation);
}

void HealthHandler::onDisable() {
    // Forced, because no later update will come to show or release the damage still stacked.
    if (displayDamage) displayStackedDamage(true);
    // Catches a text still held although displayDamage has been turned off since it was taken.
    if (FloatingTextDisplayer* text = _damageFloatingText.get()) {
        text->StartFloating();
        _damageFloatingText = nullptr;
    }
    TransitionManager* transitions = TransitionManager::Instance();
    // A scene transition only suppresses the call. Both lists below are emptied either way, so
    // holders must subscribe again for the actor's next life.
    if (!(transitions && transitions->isTransitioning())) onDisableCallback.invoke();
    onDisableCallback.clear();
    _onDeathCallbacks.items.clear();
}

void HealthHandler::onDestroy() {
    if (LevelInfo* info = LevelInfo::Instance()) info->remove(gameObject());
}

void HealthHandler::reset() {
    // A text still held from the last life is let go rather than left hanging over the pool.
    if (FloatingTextDisplayer* text = _damageFloatingText.get()) text->StartFloating();
    _damageFloatingText = nullptr;
    _damageToDisplay = 0.0f;
    _lastDisplayedDamage = 0.0f;
    _displayNextDamageTime = Time::time();

    // Goes through the virtual getInitialHealth, so the maximum is worked out anew for every life,
    // with the current difficulty and skill values, and health is refilled to it.
    setMaxHealth(getInitialHealth());

    // The order matters when both settings are on: the root ends up active here, and lateUpdate
    // hides it again while health is full.
    if (GameObject* root = healthBarRoot.get()) {
        if (hideBarAtFullHealth) root->setActive(false);
        if (hideHealthBarOnDeath) root->setActive(true);
    }
    _totalDamage = 0.0f;
    _totalDamageFromGear = 0.0f;
    InStunModeHitDamageMultiplier = 1.0f;
    if (ParticleSystem* ps = hitParticleEffect.get()) ps->stop();
}

LevelController* HealthHandler::levelController() { return LevelController::Instance(); }

Vector3 HealthHandler::groundPosition() const {
    const Vector3 p = transform()->position();
    return {p.x, 0.1f, p.z};
}

// ---- health ----

int HealthHandler::getInitialHealth() {
    const float m = healthScalesWithDifficulty ? healthDifficultyMultiplier() : 1.0f;
    const Skill* skill = healthIncreaseSkill.get();
    if (!skill) return Mathf::roundToInt(m * healthBase);
    const DrovanSkills* skills = DrovanSkills::load();
    const SkillUpgradeType* armour = skills ? skills->ArmourIncreaseUpgrade.get() : nullptr;
    GameData* data = GameData::Instance();
    // The skill value takes the place of the base while difficulty still applies: m = 1.5, base
    // 100 and v = 140 give 150 x 1.4 = 210. Without game data v is the base itself and the ratio
    // is 1.
    const float v = data ? data->getSkillValue(skill->Id, 0, armour) : healthBase;
    // (m x base) x (v / base) is m x v; without a base the ratio would be undefined.
    if (healthBase == 0.0f) return Mathf::roundToInt(m * v);
    return Mathf::roundToInt((m * healthBase) * (v / healthBase));
}

void HealthHandler::setHealth(float health) {
    _health = health;
    if (HealthBar* bar = healthBar.get()) bar->SetActualHealth(health);
}

void HealthHandler::setMaxHealth(int health) {
    maxHealth = health;
    _health = static_cast<float>(health);
    if (HealthBar* bar = healthBar.get()) {
        // A maximum of 0 or less is kept from the bar, while the current value is still passed on.
        if (health > 0) bar->SetMaxHealth(static_cast<float>(health));
        bar->SetActualHealth(static_cast<float>(health));
    }
}

void HealthHandler::increaseMaxHealth(float modifier) {
    const float grown = static_cast<float>(maxHealth) * modifier;
    // The fraction is cut off: 75 x 1.5 = 112.5 becomes 112. The clamp keeps the product inside
    // the range of int, outside which the conversion is undefined, and an infinite or NaN product
    // leaves the maximum as it was.
    maxHealth = std::isfinite(grown) ? static_cast<int>(std::clamp(grown, -2.0e9f, 2.0e9f)) : maxHealth;
    _health = static_cast<float>(maxHealth);
}

float HealthHandler::getHealthPercentage() const {
    if (maxHealth <= 0) return 0.0f;
    return _health / static_cast<float>(maxHealth);
}

// ---- hits ----

void HealthHandler::getHit(Vector3 force, float damage, DamageType damageType, GameObject* attacker,
                           bool isDamageFromGear, const std::string& sourceId, WeaponIds weaponId) {
    LevelController* lc = levelController();
    // A dead actor takes neither damage nor healing, so no heal can revive it through here. Before
    // the first frame isDead is false, and hits count even at 0 health.
    if (isDead() || !lc || !lc->gameRunning) return;

    const float now = Time::time();
    // Set before any listener runs, so callbacks of this hit can already read it.
    isLastDamageFromPlayer = attacker && attacker == lc->player.get() && !isDamageFromGear;

    if (damage > 0.0f) {
        // Poison does not swing the bone, though particles and the animator trigger below still
        // play. All of this uses the raw damage, so an invulnerable actor visibly reacts too.
        if (damageType != DamageType::TYPE_POISON && now - _hitEffectTimestamp > kHitEffectInterval) {
            _hitRotation = hitRotationAmount;
            _hitEffectTimestamp = now;
        }
        if (ParticleSystem* ps = hitParticleEffect.get()) ps->play();
        if (Animator* animator = _animator.get()) animator->setTrigger(_gotHitTriggerId);
    }

    // Invulnerability stops damage, never healing.
    const float d = (_godMode && damage >= 0.0f) ? 0.0f : damage;
    // The multiplier scales healing as well: at 2, a hit of 10 costs 20 and a heal of -10 restores
    // 20.
    const float e = StunModeHitDamageMultiplier() * d;

    // Tracked references, because the callbacks below may destroy the attacker or this actor;
    // after each of them self is tested before a member is touched.
    Ref<GameObject> attackerRef(attacker);
    Ref<HealthHandler> self(this);
    if (damageType != DamageType::TYPE_AOE) attackedCallback.invoke(attacker);
    if (!self) return;

    // Read after attackedCallback, which may itself have changed the health, so the bar is told
    // about this hit alone.
    const float oldHealth = _health;
    _health -= e;

    if (displayDamage) {
        const Collider* collider = _collider.get();
        const float halfHeight = collider ? collider->bounds().extents.y : 0.0f;
        // Places the number above the actor: a half height of 1 gives 3 units over its position,
        // and without a collider it is 0.5.
        _damageToDisplayYOffset = halfHeight * 2.5f + 0.5f;
        _damageTimestamp = now;
        // The stack takes the full effective damage, even the part beyond the remaining health,
        // and healing takes away from it.
        _damageToDisplay += e;
    }

    if (_health > static_cast<float>(maxHealth)) _health = static_cast<float>(maxHealth);
    // Applied after the ceiling, so the floor wins if the two conflict. A floor above 0 keeps the
    // actor alive: with floor 1 and health 5, a hit of 20 leaves 1 and the death test below fails.
    if (_health < _minHealth) _health = _minHealth;

    // The bar gets the change after clamping: health 30 and a hit of 50 with floor 0 report 30.
    // The change is negative for a heal.
    if (HealthBar* bar = healthBar.get(); bar && _health != oldHealth) bar->ChangeHealth(oldHealth - _health);

    if (e > 0.0f) {
        // Totals count the effective damage before clamping and leave healing out.
        _totalDamage += e;
        if (isDamageFromGear) _totalDamageFromGear += e;
    }

    StatusEffectHandler* status = _statusEffectHandler.get();
    // Only a hit that carries a force can stagger; area blows that pass a zero force never reach
    // the draw.
    if (status && force != Vector3::zero()) {
        if (Random::value() <= getStaggerChance())
            status->applyStatusEffect(StatusEffectIds::STATUS_STAGGERED, kStaggerDuration, 0.0f, nullptr);
    }
    if (damageType == DamageType::TYPE_CHARGE && status)
        status->applyStatusEffect(StatusEffectIds::STATUS_STUNNED, kChargeStunDuration, 0.0f, nullptr);

    // Listeners run before the death test, so one that raises health above 0 averts the death.
    onHitAction.invoke(e);
    if (!self) return;

    if (_health > 0.0f || _deathInProgress) return;

    // ---- death ----
    _deathInProgress = true;
    _killRequested = false;
    if (auto* elite = getComponent<EliteEnemyHandler>()) elite->restartScale();
    // A negative floor could have left health below 0; death callbacks find exactly 0.
    _health = 0.0f;
    if (hideHealthBarOnDeath)
        if (GameObject* root = healthBarRoot.get()) root->setActive(false);
    // Stored before the death steps, since callbacks can read these fields and the pooled
    // explosion is given them.
    fatalHitWeaponId = weaponId;
    fatalHitSource = sourceId;
    fatalHitVector = force;

    if (useGenericDeath) {
        killSteps();
    } else {
        deathSteps();
        // An actor that finishes its own death gets effects and deactivation here only if one of
        // its death callbacks called kill.
        if (self && _killRequested) deathEffectsAndDeactivation();
    }
    if (!self) return;
    // Lowered again so that the same object can die in its next life from the pool.
    _deathInProgress = false;

    // A kill goes to what made it: gear by its source id, a weapon (the gun, the melee weapon, a
    // ghost's gun) by its own id; only a hit that names neither falls back to the hero's gun.
    std::string reportedSource;
    if (isDamageFromGear) reportedSource = sourceId;
    else if (weaponId != WeaponIds::NOT_SET) reportedSource = weaponSourceId(weaponId);
    else if (!sourceId.empty()) reportedSource = sourceId;
    else reportedSource = activeWeaponSourceId();
    // Sent last: after a generic death the actor is already inactive by now, and the attacker is
    // null if it was destroyed meanwhile.
    if (type == HealthType::TYPE_HOSTILE)
        if (LevelController* coordinator = levelController())
            coordinator->onEnemyDeath.invoke(gameObject(), attackerRef.get(), reportedSource, isDamageFromGear);
}

// ---- death ----

void HealthHandler::kill() {
    // Asked from inside a running death (a death callback finishing its actor's death): the
    // callbacks are not run again; the effects and the deactivation follow once the walk is done.
    if (_deathInProgress) {
        _killRequested = true;
        return;
    }
    _deathInProgress = true;
    _killRequested = false;
    Ref<HealthHandler> self(this);
    // Neither health nor the fatal-hit fields are touched on this path, so the explosion receives
    // the values stored by the last lethal hit, or the defaults.
    killSteps();
    if (self) _deathInProgress = false;
}

void HealthHandler::onDeath() {
    // A call from inside a running death is dropped, which keeps a callback from restarting the
    // walk it belongs to.
    if (_deathInProgress) return;
    _deathInProgress = true;
    _killRequested = false;
    Ref<HealthHandler> self(this);
    deathSteps();
    if (self && _killRequested) deathEffectsAndDeactivation();
    if (self) _deathInProgress = false;
}

void HealthHandler::deathSteps() {
    Ref<HealthHandler> self(this);
    GameObject* dying = gameObject();
    // By index, reading the list afresh each step: callbacks added meanwhile run in this walk, a
    // callback that drops the list ends it.
    for (std::size_t i = 0; i < _onDeathCallbacks.items.size(); ++i) {
        // A copy, because the callback may add to or clear the list and so move or destroy the
        // stored element while it is running.
        DeathCallback callback = _onDeathCallbacks.items[i];
        callback(dying);
        if (!self) return;
    }
    // Each registration serves one death; without this a reused actor would call the holders of
    // its former life.
    _onDeathCallbacks.items.clear();
    // Read after the callbacks, so the sounds follow an actor that one of them has moved.
    const Vector3 position = transform()->position();
    playSoundAt(BasicDeathSound, position);
    playSoundAt(AdditionalDeathSound, position);
}

void HealthHandler::killSteps() {
    Ref<HealthHandler> self(this);
    deathSteps();
    if (self) deathEffectsAndDeactivation();
}

void HealthHandler::deathEffectsAndDeactivation() {
    // The request is used up here, before the effects, so it cannot carry over into a later death.
    _killRequested = false;
    if (GameObject* effect = takeFromPool(deathEffect)) {
        // This effect lies near the ground under the actor, whereas the explosion below starts at
        // the actor's own position.
        effect->transform()->setPosition(groundPosition());
        if (deathEffectScale != 1.0f)
            if (auto* scaleable = effect->getComponent<ScaleableEffect>()) scaleable->setScale(deathEffectScale);
    }
    if (GameObject* explosion = takeFromPool(PooledZombieExplosion)) {
        explosion->transform()->setPosition(transform()->position());
        if (auto* blast = explosion->getComponent<AddExplosionForce>())
            blast->SetFatalHitPower(fatalHitVector, fatalHitSource, fatalHitWeaponId);
        if (auto* elite = getComponent<EliteEnemyHandler>())
            explosion->transform()->setLocalScale(explosion->transform()->localScale() * elite->ScaleModifier);
    }
    onHitAction.clear();
    // Comes last because switching the object off leads to onDisable, which runs the disable
    // callbacks and may hand the actor back to its pool.
    gameObject()->setActive(false);
}

// ---- callbacks ----

void HealthHandler::addOnDeathCallback(DeathCallback callback) {
    auto& items = _onDeathCallbacks.items;
    // Callbacks of destroyed holders are dead weight: clear them out while we are here.
    std::erase_if(items, [](const DeathCallback& c) { return c.expired(); });
    // Comparing object and member function keeps a holder that registers twice from being called
    // twice in one death.
    if (std::find(items.begin(), items.end(), callback) != items.end()) return;
    items.push_back(std::move(callback));
}

void HealthHandler::removeOnDeathCallback(const DeathCallback& callback) {
    auto& items = _onDeathCallbacks.items;
    auto it = std::find(items.begin(), items.end(), callback);
    if (it != items.end()) items.erase(it);
}

void HealthHandler::removeOnDeathCallbacks() { _onDeathCallbacks.items.clear(); }

// ---- invulnerability ----

void HealthHandler::SetGodMode(bool enable, const std::string& id, float timeAmount) {
    // Only the explicit "no limit" is unlimited: a timed claim of 0 or less has already run out.
    const bool unlimited = timeAmount == kGodModeUnlimited;
    // Written as a negation so that a NaN time also counts as run out.
    if (enable && !unlimited && !(timeAmount > 0.0f)) enable = false;
    // A negative end marks the entry as unlimited, and updateGodMode passes over it. Otherwise 3
    // seconds claimed at time 12 end at 15.
    const float endTime = unlimited ? -1.0f : Time::time() + timeAmount;

    auto it = std::find_if(_godModeTimedElements.begin(), _godModeTimedElements.end(),
                           [&](const GodModeTimedElement& e) { return e.ElementId == id; });
    if (it != _godModeTimedElements.end()) {
        // The new end replaces the old one even if it is earlier: a claim until 20, renewed at 12
        // for 3 seconds, ends at 15.
        if (enable) it->EndTime = endTime;
        else _godModeTimedElements.erase(it);
    } else if (enable) {
        _godModeTimedElements.emplace_back(id, endTime);
    }
    // Refreshes the cached flag at once, so a hit later in the same frame already obeys the
    // change.
    updateGodMode();
}

void HealthHandler::updateGodMode() {
    const float now = Time::time();
    // Walks backwards so that erasing an entry does not shift those still to be visited.
    for (std::size_t i = _godModeTimedElements.size(); i-- > 0;) {
        const float end = _godModeTimedElements[i].EndTime;
        if (end > 0.0f && end <= now) _godModeTimedElements.erase(_godModeTimedElements.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Claims are independent: the actor stays invulnerable until the last holder's entry is gone.
    _godMode = !_godModeTimedElements.empty();
}

// ---- presentation ----

bool HealthHandler::playBulletHitSound() {
    if (bulletHitSound != SoundIds::SOUND_NONE) {
        playSoundAt(bulletHitSound, transform()->position());
        return true;
    }
    if (BulletHitSoundMethodToCall.empty()) return false;
    BulletHitSoundMethodToCall.invoke();
    return true;
}

void HealthHandler::playMeleeHitSound() {
    if (meleeHitSound != SoundIds::SOUND_NONE) {
        playSoundAt(meleeHitSound, transform()->position());
        return;
    }
    MeleeHitSoundMethodToCall.invoke();
}

void HealthHandler::displayStackedDamage(bool forceDisplay) {
    const float now = Time::time();
    const bool releaseDue = forceDisplay || now - _damageTimestamp > kDamageStackWindow;
    if (_damageToDisplay <= 0.0f) {
        // Healing can cancel a stack that already shows: let its text go in due time anyway.
        if (_damageFloatingText && releaseDue) {
            if (FloatingTextDisplayer* text = _damageFloatingText.get()) text->StartFloating();
            _damageFloatingText = nullptr;
            // A stack above 0 can never equal -1, so the next one is shown even if it matches the
            // last in size.
            _lastDisplayedDamage = -1.0f;
            _damageToDisplay = 0.0f;
        }
        return;
    }

    // Skips redrawing an unchanged sum and limits changes to one per interval; a forced call
    // ignores both limits, since it is the last chance to show the sum.
    if (forceDisplay || (_damageToDisplay != _lastDisplayedDamage && now >= _displayNextDamageTime)) {
        if (!_damageFloatingText && PoolConfig::hasInstance()) _damageFloatingText = FloatingTextDisplayer::takeFromPool();
        if (FloatingTextDisplayer* text = _damageFloatingText.get()) {
            // Shown at ten times its value and never as 0: damage of 0.03 rounds to 0 and appears
            // as 1.
            const int shown = std::max(1, Mathf::roundToInt(_damageToDisplay * 10.0f));
            const Vector3 at = transform()->position() + Vector3::up() * _damageToDisplayYOffset;
            text->ShowText(at, NumberToStringPool::Get()[shown], Color::red(), false);
        }
        // Advances even when no text could be taken from the pool, so a failed attempt is not
        // repeated every frame.
        _displayNextDamageTime = now + kDamageTextInterval;
        _lastDisplayedDamage = _damageToDisplay;
    }

    if (!releaseDue) return;
    // Letting go of the reference after StartFloating makes the next stack take a fresh text
    // instead of rewriting the one drifting away.
    if (FloatingTextDisplayer* text = _damageFloatingText.get()) text->StartFloating();
    _damageFloatingText = nullptr;
    _lastDisplayedDamage = -1.0f;
    _damageToDisplay = 0.0f;
}

} // namespace hm::game
