/*
 * Locks the player's controls for a time after a projectile strikes an object tagged Player.
 * collidedWith() stops a freeze in progress and starts freezeRoutine() on an active host; the
 * routine locks the controls, waits, then unlocks them. The running coroutine, ice effect and
 * countdown sit in one static state shared by all these projectiles, which is how a new hit takes
 * over from the last.
 */
#include "game/combat/FreezingBulletHandler.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/SkillSlot.h"
#include "game/mission/LevelController.h"
#include "game/mission/TapToMove.h"
#include "game/mission/TargetAimJoystickHandler.h"
#include "game/presentation/DurationElement.h"

namespace hm::game {

namespace {
struct FreezeState {
    Ref<GameObject> iceEffect;
    Ref<DurationElement> countdown;
    CoroutineHandle routine;
};
FreezeState& freeze() {
    static FreezeState s;
    return s;
}

// Looks at direct children only, so a slot nested deeper is not found. A null object gives an
// empty list.
std::vector<SkillSlot*> skillSlotsUnder(GameObject* buttons) {
    std::vector<SkillSlot*> out;
    if (!buttons) return out;
    Transform* t = buttons->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* slot = t->getChild(i)->gameObject()->getComponent<SkillSlot>()) out.push_back(slot);
    return out;
}
} // namespace

bool FreezingBulletHandler::isFreezing() { return freeze().routine.isRunning(); }
GameObject* FreezingBulletHandler::currentIceEffect() { return freeze().iceEffect.get(); }
DurationElement* FreezingBulletHandler::currentCountdown() { return freeze().countdown.get(); }

void FreezingBulletHandler::resetSharedState() {
    if (freeze().routine) coroutines::stop(freeze().routine);
    freeze() = FreezeState();
}

void FreezingBulletHandler::collidedWith(GameObject* obj) {
    BulletHandler::collidedWith(obj);
    if (!obj || obj->tag() != "Player") return;
    FreezeState& s = freeze();
    // Read before the stop below, which ends the very routine this asks about.
    const bool refreeze = s.routine.isRunning();
    // Stopping skips the old routine's clean-up, so the controls stay locked and the ice and
    // countdown remain for the new routine to take over.
    if (refreeze) coroutines::stop(s.routine);
    // Hosted on the coordinator, so the freeze outlives the projectile.
    Behaviour* host = LevelController::Instance();
    // Without a running coordinator the hero's own health hosts it (never the mover the freeze
    // switches off).
    if (!host || !host->isActiveAndEnabled()) host = obj->getComponent<HealthHandler>();
    if (host && host->isActiveAndEnabled())
        s.routine = host->startCoroutine(freezeRoutine(Ref<GameObject>(obj), FreezeEffect, freezeDuration, refreeze));
    gameObject()->setActive(false);
}

Coroutine FreezingBulletHandler::freezeRoutine(Ref<GameObject> hero, Ref<GameObject> effectTemplate, float duration,
                                               bool refreeze) {
    // This raw pointer is used only before the wait. What is needed afterwards is held in Refs and
    // checked again, since those objects may be gone by then.
    GameObject* target = hero.get();
    if (!target) co_return;
    Ref<TapToMove> move(target->getComponent<TapToMove>());
    LevelController* level = LevelController::Instance();
    // The stick and the skill buttons are the player's: only the hero himself freezes them.
    const bool isHero = !level || level->player.get() == target;
    Ref<TargetAimJoystickHandler> stick(isHero && level ? level->GetTargetAimJoystickHandler() : nullptr);
    Ref<GameObject> buttons(isHero ? GameObject::find("ActionButtons") : nullptr);
    for (SkillSlot* slot : skillSlotsUnder(buttons.get())) slot->setButtonInteractable(false);
    if (TargetAimJoystickHandler* s = stick.get()) s->SetInteractable(false);
    if (TapToMove* m = move.get()) {
        m->stop(true);
        m->setEnabled(false);
    }
    FreezeState& s = freeze();
    // A 2 s freeze hit again after 1.5 s, for 2 s more, ends at 3.5 s. The ice effect already on
    // the target is kept instead of adding a second.
    if (refreeze && s.countdown) {
        // A second hit counts again from now, for its own duration.
        s.countdown->SetDuration(duration);
        s.countdown->refreshStartTimestamp();
    } else {
        if (GameObject* tpl = effectTemplate.get()) {
            GameObject* ice = instantiate(tpl, target->transform());
            if (ice) ice->setActive(true);
            s.iceEffect = ice;
        }
        if (level) {
            if (DurationElement* countdown = level->RequestDurationElement()) {
                countdown->assignOwner(s.iceEffect ? s.iceEffect.get() : target);
                countdown->SetDuration(duration);
                countdown->StartCounting();
                s.countdown = countdown;
            }
        }
    }
    co_await waitForSeconds(duration);
    FreezeState& end = freeze();
    // Cleared so that the next hit counts as a fresh freeze and builds its own ice and countdown.
    end.routine = CoroutineHandle();
    if (GameObject* ice = end.iceEffect.get()) destroy(ice);
    end.iceEffect = nullptr;
    end.countdown = nullptr;
    if (TapToMove* m = move.get()) m->setEnabled(true);
    if (TargetAimJoystickHandler* st = stick.get()) st->SetInteractable(true);
    // The slots are collected anew, so buttons added or removed during the wait are handled as
    // they now stand.
    for (SkillSlot* slot : skillSlotsUnder(buttons.get())) slot->setButtonInteractable(true);
}

} // namespace hm::game
