/*
 * Runs a gear slot from the tap to the landed item, and draws its cooldown. init() copies the
 * gear's row into the slot; activated() checks the use, picks a spot, records it and starts
 * handleDropItem(), which hands over to onDropComplete() to switch the item on. Meanwhile update()
 * ages the records in _instances, gives expired uses back and feeds the cooldown images. Two
 * clocks run side by side: _timestamp for the slot's last use and one timestamp per record. The
 * list of blocked owners is shared by all slots.
 */
#include "game/combat/SkillSlot.h"

#include <algorithm>
#include <string>

#include "engine/app/Debug.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/devtools/ConsoleManager.h"
#include "game/combat/Activatable.h"
#include "game/combat/AttackHandler.h"
#include "game/combat/DrovanSkills.h"
#include "game/combat/ItemBeacon.h"
#include "game/combat/SkillSlotAimedButton.h"
#include "game/core/EquipmentConfig.h"
#include "game/core/GameData.h"
#include "game/core/IResetable.h"
#include "game/core/PoolConfig.h"
#include "game/mission/LevelController.h"
#include "game/mission/LevelInfo.h"

namespace hm::game {

namespace {

// Owners whose blocking item is out. Refs, so an owner destroyed with its scene drops out.
std::vector<Ref<GameObject>>& blockingOwners() {
    static std::vector<Ref<GameObject>> owners;
    return owners;
}

constexpr float kDropCastHeight = 3.0f;
constexpr float kDropCastLength = 5.0f;
constexpr float kDropCastRadius = 0.5f;

} // namespace

// ---------------------------------------------------------------------------------------------
// Blocking items

bool SkillSlot::isAnyItemActiveFor(const GameObject* owner) {
    // Destroyed owners are dropped before the search, so an empty Ref cannot match a null owner
    // and a null owner is reported as not blocked.
    auto& owners = blockingOwners();
    std::erase_if(owners, [](const Ref<GameObject>& o) { return !o; });
    return std::any_of(owners.begin(), owners.end(), [owner](const Ref<GameObject>& o) { return o.get() == owner; });
}

void SkillSlot::setAnyItemActive(GameObject* owner, bool active) {
    auto& owners = blockingOwners();
    // The owner's old entry goes first in both cases, so an owner is listed at most once and a
    // single call with false lifts the block, however often it was set. A null owner just prunes
    // dead entries.
    std::erase_if(owners, [owner](const Ref<GameObject>& o) { return !o || o.get() == owner; });
    if (active && owner) owners.emplace_back(owner);
}

void SkillSlot::clearAnyItemActive() { blockingOwners().clear(); }

void SkillSlot::SetAllSkillsInteractable(bool active) {
    for (SkillSlot* slot : heroSlots()) slot->setButtonInteractable(active);
}

// Empty when there is no level or no slot base, so SetAllSkillsInteractable() then does nothing.
// The stable sort keeps slots with equal indices in the order they were found.
std::vector<SkillSlot*> SkillSlot::heroSlots() {
    LevelController* level = LevelController::Instance();
    GameObject* base = level ? level->skillSlotsBase.get() : nullptr;
    if (!base) return {};
    std::vector<SkillSlot*> slots = base->getComponentsInChildren<SkillSlot>(true);
    std::stable_sort(slots.begin(), slots.end(), [](const SkillSlot* a, const SkillSlot* b) { return a->skillIndex < b->skillIndex; });
    return slots;
}

// ---------------------------------------------------------------------------------------------
// Life cycle

void SkillSlot::awake() {
    if (GameData* gd = GameData::Instance()) {
        gd->PlayerRevived.add(this, &SkillSlot::revived);
        _subscribed = true;
    }
}

void SkillSlot::start() {
    if (HealthHandler* health = playerHealthHandler.get()) {
        _playersShootingHandler = health->gameObject()->getComponentInChildren<AttackHandler>(true);
        _playerCollider = health->gameObject()->getComponent<Collider>();
    }
    _button = getComponent<SkillSlotAimedButton>();
    // A value set before the button was looked up reached no button, so it is applied again here.
    setButtonInteractable(_buttonInteractable);
    // A block left over from an earlier mission (an item destroyed with its scene) must not lock
    // the new mission's slots.
    if (GameObject* owner = ownerObject()) setAnyItemActive(owner, false);
}

void SkillSlot::onDestroy() {
    if (_subscribed)
        if (GameData* gd = GameData::Instance()) gd->PlayerRevived.remove(this, &SkillSlot::revived);
    // The fade from ChangeRegenerationValue() targets the image, not the slot, so it has to be
    // ended separately.
    if (Image* flasher = cooldownImageFlasher.get()) tween::Tweens::kill(flasher);
    stopAllCoroutines();
}

// ---------------------------------------------------------------------------------------------
// Set-up

void SkillSlot::init(const EquipmentSpecs* specs, GameObject* owner) {
    // A null row leaves the slot's settings as they are and just refreshes the counter and the
    // button.
    if (specs) {
        _skillOwner = owner;
        // The console's cooldown cheat makes every gear item ready again after a second.
        const ConsoleManager* console = ConsoleManager::Instance();
        _cooldownTime = console && console->cooldownCheat ? 1.0f : specs->GetCooldown();
        _skillDuration = specs->Duration;
        const Skill* skill = specs->Skill.get();
        DrovanSkills* registry = DrovanSkills::load();
        const SkillUpgradeType* durationType = registry ? registry->DurationIncreaseUpgrade.get() : nullptr;
        // A skill with the duration upgrade replaces the row's duration with its own value; the
        // two are not added.
        if (skill && durationType && skill->HasUpgradeType(durationType)) _skillDuration = skill->GetSkillValue(durationType);
        _skillDelay = specs->ActivationDelay;
        // At least one use: with a maximum of 0 the count of uses out would equal it from the
        // start, and applyInteractable() would keep the button off.
        _maxInstanceCount = std::max(1, specs->NumberOfUses);
        // Drops already under way hold their own shared record, so clearing the list does not pull
        // it from under them.
        _instances.clear();
        _currentInstanceCount = 0;
        if (GameObject* countBase = instanceCountBase.get()) countBase->setActive(_maxInstanceCount != 1);
        if (Image* icon = iconImage.get(); icon && skill) icon->setSprite(skill->GetIconSprite());
        // A last use this far back makes the new gear ready at once instead of starting in
        // cooldown.
        _timestamp = kLongAgo;
        id = specs->id;
        _aimable = specs->Aimable;
        _throwableFromTo = specs->ThrowableFromTo;
        _canBePlacedAtPlayerPosition = specs->CanBePlacedAtPlayerPosition;
        _findsClosestEnemyOnAutoAim = specs->FindsClosestEnemyOnAutoAim;
        _placementRange = specs->SkillPlacementRange;
        _cooldownReductionTime = 0.0f;
    }
    updateInstanceCount(0);
}

// Takes a change, not a total: 1 for a new use, -1 for an expired one, 0 to refresh the display.
// The text shows the uses left, so with a maximum of 3 and 1 out it reads 2.
void SkillSlot::updateInstanceCount(int amount) {
    _currentInstanceCount = std::max(0, _currentInstanceCount + amount);
    if (Text* text = instanceCountText.get()) text->setText(std::to_string(_maxInstanceCount - _currentInstanceCount));
    applyInteractable();
}

bool SkillSlot::isInCooldown() const { return Time::time() - _timestamp < getCurrentCooldown(); }

void SkillSlot::setButtonInteractable(bool interactable) {
    _buttonInteractable = interactable;
    applyInteractable();
}

// The button needs both the outside permission and a free use. They are kept apart, so a use
// coming back cannot switch on a button that was disabled for another reason.
void SkillSlot::applyInteractable() {
    if (SkillSlotAimedButton* b = _button.get())
        b->SetInteractable(_buttonInteractable && _currentInstanceCount != _maxInstanceCount);
}

void SkillSlot::setOnCancelButtonEnabling(bool enabling) {
    if (SkillSlotAimedButton* b = _button.get()) b->SetOnCancelButtonEnabling(enabling);
}

void SkillSlot::ChangeRegenerationValue(float valueToAdd) {
    // The cut is capped at the full cooldown, so the time to wait cannot fall below zero: with a
    // cooldown of 10 and 8 already cut, adding 5 gives 10, not 13.
    _cooldownReductionTime = std::min(_cooldownTime, _cooldownReductionTime + valueToAdd);
    Image* flasher = cooldownImageFlasher.get();
    // Tested with the new cut already counted, so a cut that finishes the cooldown gives no flash.
    if (!flasher || !isInCooldown()) return;
    // A fade still running from the previous cut would go on changing the colour set here.
    tween::Tweens::kill(flasher);
    flasher->setColor(Color(1, 0, 0, 0.85f));
    tween::DOFade(flasher, 0.0f, 0.5f);
}

void SkillSlot::OnPlayerRevived() {
    ResetCooldownTimer();
    ResetCooldownReductionTimer();
}

// The owner given to init() wins, then the object of the linked health handler, then the level's
// player. The result can be null, and callers have to allow for that.
GameObject* SkillSlot::ownerObject() const {
    if (GameObject* owner = _skillOwner.get()) return owner;
    if (HealthHandler* health = playerHealthHandler.get()) return health->gameObject();
    LevelController* level = LevelController::Instance();
    return level ? level->player.get() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Use

bool SkillSlot::spotIsOnTerrain(Vector3 candidate) const {
    const int terrain = LayerMask::nameToLayer("TerrainPlane");
    // For a candidate at height 0 the sphere's centre travels from 3 down to -2, so ground
    // slightly below the spot is found as well as anything standing on it.
    const std::vector<RaycastHit> hits =
        Physics::sphereCastAll(candidate + Vector3::up() * kDropCastHeight, kDropCastRadius, Vector3::down(), kDropCastLength,
                               Physics::kDefaultMask, QueryTriggerInteraction::Ignore);
    // Nothing below at all is the void beyond the map's edge: nothing may land there.
    if (hits.empty()) return false;
    // One hit on another layer is enough to refuse the spot, even with terrain beneath it; this
    // keeps drops off objects standing on the ground.
    return std::all_of(hits.begin(), hits.end(), [terrain](const RaycastHit& h) {
        const Collider* c = h.collider();
        return c && c->gameObject()->layer() == terrain;
    });
}

// The checks that can refuse come first; the block, the timestamp and the use count change once a
// spot is known. A false result therefore costs the player no use and starts no cooldown.
bool SkillSlot::activated(Vector3 targetPosition) {
    GameObject* owner = ownerObject();
    if (isAnyItemActiveFor(owner)) return false;
    // The cooldown is read from the overlay, which update() shows while progress is below 1. For a
    // slot without an overlay this function does not test the cooldown at all.
    if (GameObject* overlay = cooldownBase.get()) {
        if (overlay->activeSelf()) return false;
        HealthHandler* hero = playerHealthHandler.get();
        if (hero && hero->isDead()) return false;
        if (hero && !hero->gameObject()->activeInHierarchy()) return false;
    }
    if (!EquipmentConfig::hasInstance()) return false;
    GameObject* object = EquipmentConfig::getFromPool(id);
    if (!object) {
        Debug::logWarning("SkillSlot: no pooled item for gear " + std::string(enumToName(id).value_or("?")));
        return false;
    }
    // The item waits switched off until its drop. The drop coroutines rely on this: a prepared
    // item found active is taken to be in use elsewhere, and another is fetched from the pool.
    object->setActive(false);
    auto* item = object->getComponent<Activatable>();
    if (!item) {
        Debug::logError("SkillSlot: the pooled item " + object->name() + " is not a gear item");
        return false;
    }
    item->setOwner(owner);

    Transform* ownerTransform = owner ? owner->transform() : transform();
    std::vector<Vector3> candidates;
    // Throwable items get the target as the second argument of getSpawnPosition() and zero as the
    // first; other items get it the other way round.
    if (_throwableFromTo) {
        Vector3 target = targetPosition;
        // Automatic placement for gear that may not land on its owner: with a range of 8, an owner
        // at (2, 0, 3) facing along z gets the target (2, 0, 11). If landing on the owner is
        // allowed, the zero vector is passed on to the item.
        if (target == Vector3::zero() && !_canBePlacedAtPlayerPosition)
            target = ownerTransform->position() + ownerTransform->forward() * _placementRange;
        if (_findsClosestEnemyOnAutoAim) {
            Collider* collider = _playerCollider.get();
            if (!collider && owner) collider = owner->getComponent<Collider>();
            Vector3 origin = ownerTransform->position();
            if (collider) {
                const Bounds b = collider->bounds();
                origin = b.center + Vector3(0, 0, b.extents.z);
            }
            // When no hostile is found within the placement range, the target keeps the value it
            // had.
            if (LevelInfo* registry = LevelInfo::Instance())
                if (GameObject* best = registry->findClosestPriorityAdjusted(origin, true, HealthType::TYPE_HOSTILE, _placementRange,
                                                                             std::nullopt, 360.0f, true))
                    target = best->transform()->position();
        }
        candidates = item->getSpawnPosition(Vector3::zero(), target);
    } else {
        candidates = item->getSpawnPosition(targetPosition, Vector3::zero());
    }

    std::optional<Vector3> point;
    // Orbital items take the first candidate on clear terrain, so the order of the candidates is
    // their order of preference. Other items take the first one untested.
    if (item->dropFromOrbit) {
        for (const Vector3& c : candidates)
            if (spotIsOnTerrain(c)) {
                point = c;
                break;
            }
    } else if (!candidates.empty()) {
        point = candidates.front();
    }
    // No spot: the use never happened.
    if (!point) return false;

    // Set only once the use goes ahead, so a refused use never leaves the owner blocked.
    if (item->isBlockingOtherActivations()) setAnyItemActive(owner, true);

    // The slot and the record share one time value, so both clocks start together. Cuts earned
    // during the previous cooldown are dropped and do not shorten this one.
    const float now = Time::time();
    _timestamp = now;
    _cooldownReductionTime = 0.0f;
    updateInstanceCount(1);

    // The beacon gets the delay alone; the fall of kOrbitFallTime comes on top. With a delay of 2
    // seconds the item appears overhead at 2 and is activated at 2.5.
    if (item->dropFromOrbit && PoolConfig::hasInstance())
        if (GameObject* beaconObject = PoolConfig::getFromPool(PoolIds::POOLED_ITEM_BEACON)) {
            beaconObject->transform()->setPosition(*point);
            if (auto* beacon = beaconObject->getComponent<ItemBeacon>()) beacon->init(_skillDelay);
        }

    // Every use is listed, also of gear without a duration: a use frees its place when its
    // cooldown has run, so the slot's count of uses out always falls again.
    auto record = std::make_shared<SkillInstance>();
    record->timestamp = now;
    record->skillObject = object;
    _instances.push_back(record);

    startCoroutine(handleDropItem(_skillDelay, item->dropFromOrbit, *point, record));
    // Only the hero's own uses count for his mission record; an ally's slots do not.
    LevelController* level = LevelController::Instance();
    // With no level or no player to compare the owner with, the use is counted.
    if (GameData* gd = GameData::Instance(); gd && (!level || !level->player || level->player.get() == owner))
        gd->recordItemUsed(skillIndex);
    return true;
}

// Waits out the gear's delay, then starts the fall for orbital items. The record is shared because
// update() may remove it from the list while this coroutine still waits, and the parameters are
// taken by value so that they outlive the caller.
Coroutine SkillSlot::handleDropItem(float delay, bool dropFromOrbit, Vector3 point, std::shared_ptr<SkillInstance> record) {
    if (delay > 0.0f) co_await waitForSeconds(delay);
    Ref<GameObject> object;
    float settle = 0.0f;
    if (dropFromOrbit) {
        // The item prepared at the use, unless something else took it meanwhile.
        GameObject* prepared = record->skillObject.get();
        GameObject* go = prepared && !prepared->activeSelf() ? prepared : EquipmentConfig::getFromPool(id);
        if (go) {
            record->skillObject = go;
            go->setActive(true);
            go->transform()->setPosition(point + Vector3::up() * kOrbitHeight);
            tween::DOMove(go->transform(), point, kOrbitFallTime)->SetEase(tween::Ease::OutExpo);
            object = go;
        }
        settle = kOrbitFallTime;
    }
    // Items that do not fall pass an empty object and no settle time, so onDropComplete() picks
    // the item itself and places it without a further wait.
    startCoroutine(onDropComplete(settle, object, point, record));
}

// Finishes the drop: finds the item, puts it exactly on the point and activates it. The object
// arrives empty when nothing fell, when no item could be had or when the item was destroyed on its
// way; the prepared item or a fresh one from the pool is then used.
Coroutine SkillSlot::onDropComplete(float delay, Ref<GameObject> object, Vector3 point, std::shared_ptr<SkillInstance> record) {
    if (delay > 0.0f) co_await waitForSeconds(delay);
    GameObject* go = object.get();
    if (!go) {
        GameObject* prepared = record->skillObject.get();
        go = prepared && !prepared->activeSelf() ? prepared : EquipmentConfig::getFromPool(id);
        // The use is not given back here; its record stays listed until update() sees its cooldown
        // run out.
        if (!go) co_return;
        record->skillObject = go;
    }
    auto* item = go->getComponent<Activatable>();
    if (!item) co_return;
    // The fall's tween may still have a last step to make, which would move the item after it is
    // placed below.
    tween::Tweens::kill(go->transform());
    // The reset comes before activate(), so it cannot undo what the activation sets up.
    if (item->resetOnDropComplete)
        for (IResetable* r : go->getComponentsInChildren<IResetable>(true)) r->reset();
    go->transform()->setPosition(point);
    go->setActive(true);
    // The item is given a point in time, not a length: a duration of 5 at time 40 gives 45. Gear
    // without a duration passes -1.
    item->activate(_skillDuration > 0.0f ? Time::time() + _skillDuration : -1.0f);
    if (item->dropFromOrbit)
        if (auto* line = go->getComponent<LineRenderer>()) line->setEnabled(false);
}

// ---------------------------------------------------------------------------------------------
// Per frame

void SkillSlot::update() {
    const float now = Time::time();
    const float cooldown = _cooldownTime - _cooldownReductionTime;
    // A cut as long as the whole cooldown leaves nothing to wait: ready, not a division by zero.
    auto over = [](float elapsed, float span) { return span > 0.0f ? elapsed / span : 1.0f; };
    float p = 1.0f;
    const int active = static_cast<int>(_instances.size());
    // A single-use slot waits for its last use. With all uses out the oldest one decides, as it
    // comes back first. With some left there is just the short pause since the newest: 1.5 seconds
    // after it, with a pause of 3, progress is 0.5. With none out the slot is ready.
    if (_maxInstanceCount == 1) p = over(now - _timestamp, cooldown);
    else if (active >= _maxInstanceCount) p = over(now - _instances.front()->timestamp, cooldown);
    else if (active > 0) p = over(now - _instances.back()->timestamp, _durationBetweenUsages);
    p = std::min(p, 1.0f);
    _progress = p;

    // The images cover what is still to wait, so they shrink as progress grows.
    if (Image* img = cooldownImage.get()) img->setFillAmount(1.0f - p);
    if (Image* img = cooldownImageFlasher.get()) img->setFillAmount(1.0f - p);
    if (GameObject* overlay = cooldownBase.get()) {
        Image* icon = iconImage.get();
        if (p >= 1.0f) {
            if (overlay->activeSelf()) overlay->setActive(false);
            // The icon's own alpha is kept in both states, so a fade applied elsewhere is not
            // overwritten.
            if (icon) icon->setColor(Color(1, 1, 1, icon->color().a));
        } else {
            if (!overlay->activeSelf()) overlay->setActive(true);
            if (icon) icon->setColor(Color(cooldownIconColor.r, cooldownIconColor.g, cooldownIconColor.b, icon->color().a));
        }
    }

    // Runs from the back so that erasing an entry does not shift those still to be visited. The
    // cut cooldown applies to every record, so one kill can bring several uses back in the same
    // frame.
    for (int i = static_cast<int>(_instances.size()) - 1; i >= 0; --i) {
        if (now - _instances[static_cast<std::size_t>(i)]->timestamp <= cooldown) continue;
        _instances.erase(_instances.begin() + i);
        updateInstanceCount(-1);
        // The entry now at this index is the next younger use; its fill restarts from here over
        // the time it has left. With a cooldown of 10 and uses at 0 and 4, the first expires at
        // about 10 and the second gets about 4 seconds of its own.
        if (i < static_cast<int>(_instances.size())) {
            SkillInstance& next = *_instances[static_cast<std::size_t>(i)];
            next.tempStamp = now;
            next.ownCooldown = cooldown - (now - next.timestamp);
        }
    }

    if (Image* fill = instanceCountFill.get()) {
        float f = 1.0f;
        if (!_instances.empty()) {
            const SkillInstance& oldest = *_instances.front();
            // A negative tempStamp means no older use has expired ahead of this one, so its fill
            // runs over the whole cooldown from its own start.
            f = oldest.tempStamp >= 0.0f ? over(now - oldest.tempStamp, oldest.ownCooldown) : over(now - oldest.timestamp, cooldown);
        }
        _targetFillAmount = f;
        fill->setFillAmount(std::clamp(f, 0.0f, 1.0f));
    }
}

} // namespace hm::game
