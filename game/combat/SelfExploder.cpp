/*
 * Carries one explosion from set-up to clean-up. start collects the components, resets the per-use
 * state and computes the damage values once; after that the frame step, react and collisions all
 * lead to explode. explode copies the current values into an ExplosionBlast, applies it and
 * switches the object off. _isActive decides whether the timer, the death check and the circles
 * run, and _hasExploded lets only one blast through until reset clears it.
 */
#include "game/combat/SelfExploder.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/time/Time.h"
#include "game/combat/DrovanSkills.h"
#include "game/combat/ExplosionBlast.h"
#include "game/core/GameData.h"
#include "game/core/Utils.h"
#include "game/enemies/AISoundSource.h"
#include "game/enemies/ChaseAIAction.h"
#include "game/mission/LevelController.h"
#include "game/mission/LevelInfo.h"
#include "game/presentation/AudioManager.h"

namespace hm::game {

namespace {

void hideCircle(LineRenderer* line) {
    if (line) line->setEnabled(false);
}

void drawCircle(LineRenderer* line, Vector3 centre, float radius) {
    if (!line) return;
    line->setPositions(Utils::getCirclePoints(centre, radius, SelfExploder::kCirclePoints - 1));
    line->setEnabled(true);
}

} // namespace

// One list serves all exploders and each start empties it, so nothing may be kept in it between
// blasts.
std::vector<ObjectInfo>& SelfExploder::sharedQueryList() {
    static std::vector<ObjectInfo> list;
    return list;
}

// ---- one-time set-up ----

void SelfExploder::init() {
    // The flag goes up before the work because getDamage and getDamageRadius call init themselves;
    // set any later, they would recurse without end. The authored radius is also saved before
    // dmgRadius is overwritten with the skill's value.
    if (_initDone) return;
    _initDone = true;
    _baseDmg = ExplosionBlast::difficultyFactor(damageScalesWithDifficulty) * damageBase;
    _baseDmgRadius = dmgRadius;
    effectDps = ExplosionBlast::difficultyFactor(dpsScalesWithDifficulty) * dpsBase;
    _baseEffectDuration = effectDuration;
    dmg = getDamage();
    dmgRadius = getDamageRadius();
    effectDuration = _baseEffectDuration;
}

float SelfExploder::getDamage() {
    init();
    // A skill's value replaces the base damage, it is not added to it.
    if (weaponDamageSkill) return ExplosionBlast::skillValue(weaponDamageSkill, &DrovanSkills::WeaponDamage);
    // Reached only without a weapon damage skill, which wins when both are assigned.
    if (damageSkill) return ExplosionBlast::skillValue(damageSkill, &DrovanSkills::DamageIncreaseUpgrade);
    return _baseDmg;
}

float SelfExploder::getDamageRadius() {
    init();
    if (radiusSkill) return ExplosionBlast::skillValue(radiusSkill, &DrovanSkills::RadiusIncreaseUpgrade);
    return _baseDmgRadius;
}

// Gives the duration saved by init, not the public effectDuration, which other code may have
// changed since.
float SelfExploder::getEffectDurration() {
    init();
    return _baseEffectDuration;
}

void SelfExploder::start() {
    sharedQueryList().clear();
    sharedQueryList().reserve(20);
    _healthHandler = getComponent<HealthHandler>();
    _aiSoundSource = getComponent<AISoundSource>();
    _lineRenderer = getComponent<LineRenderer>();
    if (!_lineRenderer) _lineRenderer = getComponentInChildren<LineRenderer>(true);
    _levelController = LevelController::Instance();
    if (LineRenderer* line = _lineRenderer.get()) {
        line->setEnabled(false);
        line->setPositionCount(kCirclePoints);
        if (drawAtTarget) _movementHandler = getComponent<MovementHandler>();
    }
    if (LineRenderer* life = lifeLineRenderer.get()) {
        life->setEnabled(false);
        life->setPositionCount(kCirclePoints);
    }
    // Needs the line renderers found above, since it hides them. The call is virtual, so a derived
    // exploder's own reset runs here as well.
    reset();
    init();
    if (!isPoolCreated && explodeEffect != PoolIds::POOLED_UNNASSIGNED)
        isPoolCreated = ExplosionBlast::preparePool(explodeEffect);
}

// Restores the state of one use; the computed damage and radius stay. The collision and ticking
// fields are not touched here, explode clears those.
void SelfExploder::reset() {
    _hasExploded = false;
    _lifeStart = Time::time();
    _lineRadius = 0.0f;
    _isActive = !triggerOnCollision;
    hideCircle(_lineRenderer.get());
    hideCircle(lifeLineRenderer.get());
}

// The mover is looked up only with drawAtTarget and a line renderer present; otherwise the circles
// stay centred on the object itself.
Vector3 SelfExploder::circleCentre() {
    if (MovementHandler* mover = _movementHandler.get(); mover && mover->movementVector) return *mover->movementVector;
    return transform()->position();
}

// ---- the frame step ----

void SelfExploder::update() {
    const float now = Time::time();
    const float elapsed = now - _lifeStart;
    // The radius shows the share of life used and reaches dmgRadius as time runs out: with a life
    // of 4 seconds and a radius of 6, it is 1.5 after one second.
    if (LineRenderer* life = lifeLineRenderer.get(); life && elapsed > 0.0f && _isActive && lifeTime > 0.0f)
        drawCircle(life, circleCentre(), elapsed / lifeTime * dmgRadius);

    const HealthHandler* health = ownHealth();
    // A lifeTime of 0 goes off as soon as any time has passed. A negative one turns the timer off
    // and leaves the death check working.
    if (_isActive && ((lifeTime >= 0.0f && elapsed > lifeTime) || (explodeOnDeath && health && health->isDead()))) {
        explode();
        // Put away (or refused at a stopped mission and put away all the same): nothing more.
        if (!gameObject()->activeInHierarchy()) return;
    }

    if (_isActive)
        if (LineRenderer* line = _lineRenderer.get()) {
            if (_lineRadius < dmgRadius) _lineRadius = std::min(dmgRadius, _lineRadius + dmgRadius * Time::deltaTime() * 2.0f);
            drawCircle(line, circleCentre(), _lineRadius);
        }

    // NextTick stays 0, and the ticking silent, until a first collision. With the default gaps of
    // 0.5 start, divider 2 and minimum 0.1, the waits after successive ticks are 0.25, 0.125 and
    // then 0.1 seconds. Subtracting the lateness counts each wait from the planned time, so frame
    // length does not add up.
    if (PreBlowUpTickingSound != SoundIds::SOUND_NONE && NextTick > 0.0f && now > NextTick) {
        const float late = now - NextTick;
        if (NextTickGap == 0.0f) NextTickGap = PreBlowUpTickingSoundStartGapTime;
        NextTickGap = std::max(NextTickGap / PreBlowUpTickingSoundGapDivider, PreBlowUpTickingSoundMinimumGapTime);
        NextTick = now + NextTickGap - late;
        if (AudioManager* audio = AudioManager::Instance()) audio->playSound(PreBlowUpTickingSound);
    }
}

// ---- contacts ----

void SelfExploder::react(GameObject* /*target*/) { explode(); }

void SelfExploder::onCollisionEnter(Collision& collision) {
    GameObject* other = collision.gameObject();
    if (!other || other->compareTag("Player")) return;
    if (explodeOnCollision) {
        explode();
        // The object went back to its pool: the steps of a live exploder do not run on it.
        if (!gameObject()->activeInHierarchy()) return;
    }
    const float now = Time::time();
    // Until this contact the timer and circles were idle; life is counted from now, not from the
    // throw.
    if (triggerOnCollision && !_isActive) {
        _isActive = true;
        _lifeStart = now;
    }
    if (OnCollisionSoundId != SoundIds::SOUND_NONE && (!OnCollisionSoundWasPlayed || !CollisionSoundPlayerOnFirstCollisionOnly)) {
        if (AudioManager* audio = AudioManager::Instance()) audio->playSound(OnCollisionSoundId);
        OnCollisionSoundWasPlayed = true;
    }
    if (!FirstCollisionTookPlace) {
        FirstCollisionTookPlace = true;
        NextTick = now + NextTickGap;
    }
    // Hosted on the profile service, so the alert outlives this exploder's explosion.
    if (GameData* data = GameData::Instance())
        data->startCoroutine(alertAround(Ref<SelfExploder>(this), other->transform()->position()));
}

// Static and given a Ref because the exploder may be gone by the end of the frame, in which case
// nobody is alerted. The search reaches twice the damage radius: 8 units for a radius of 4.
Coroutine SelfExploder::alertAround(Ref<SelfExploder> exploder, Vector3 origin) {
    co_await waitForEndOfFrame();
    SelfExploder* self = exploder.get();
    LevelInfo* info = LevelInfo::Instance();
    if (!self || !info) co_return;
    GameObject* owner = self->_owner.get();
    for (const ObjectInfo& entry : info->getObjectsInArea(origin, 2.0f * self->dmgRadius)) {
        GameObject* obj = entry.obj.get();
        if (!obj) continue;
        if (auto* chase = obj->getComponent<ChaseAIAction>()) chase->SetTarget(owner);
    }
}

// ---- the explosion ----

void SelfExploder::explode() {
    if (_hasExploded) return;
    LevelController* lc = _levelController ? _levelController.get() : LevelController::Instance();
    if (!lc || !lc->gameRunning) {
        // A mission that has stopped gets no explosion, and the object does not linger in the
        // street: it goes back to its pool.
        gameObject()->setActive(false);
        return;
    }
    if (AISoundSource* noise = _aiSoundSource.get()) noise->GenerateAISoundSource(transform()->position());
    // Set before the blast is applied, so a call that comes back into explode during it returns at
    // once.
    _hasExploded = true;

    ExplosionBlast blast;
    blast.position = transform()->position();
    blast.radius = dmgRadius;
    blast.damage = dmg * damageModifier;
    blast.damageType = DamageType::TYPE_AOE;
    blast.targetTypes = targetTypes;
    blast.friendlyFireReduction = friendlyFireReduction;
    blast.attacker = _owner.get();
    blast.isDamageFromGear = isDamageFromGear;
    blast.sourceId = sourceId;
    blast.weaponId = damageSourceWeaponId;
    blast.effect = effect;
    blast.effectDuration = effectDuration;
    blast.effectDps = effectDps;
    blast.cameraShakeStrength = cameraShakeStrength;
    blast.explodeEffect = explodeEffect;
    blast.effectPoolReady = isPoolCreated;
    blast.scaleExplodeEffect = scaleExplodeEffect;
    blast.soundEffect = soundEffect;
    Ref<SelfExploder> self(this);
    blast.apply(sharedQueryList());
    // Applying the blast can destroy this object; the Ref then reads empty and no member may be
    // touched.
    if (!self) return;

    OnCollisionSoundWasPlayed = false;
    FirstCollisionTookPlace = false;
    NextTick = 0.0f;
    NextTickGap = 0.0f;
    gameObject()->setActive(false);
}

} // namespace hm::game
