/*
 * Throws body parts apart with an impulse taken from the killing hit, then shrinks them and
 * switches the object off. Enabling the object starts two coroutines, one for the push and one for
 * the shrinking. The hit must arrive through SetFatalHitPower in the same frame, before the push
 * reads it at the end of that frame. For reuse, reset restores the layout that awake recorded and
 * clears the hit.
 */
#include "game/presentation/AddExplosionForce.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/WeaponConfig.h"

namespace hm::game {

void AddExplosionForce::awake() {
    // Recorded once, from the template's layout: every reuse goes back to it.
    if (!DefaultPRS.empty()) return;
    DefaultPRS.reserve(BodyParts.size());
    for (const auto& part : BodyParts) {
        DefaultTransform d;
        if (part) {
            d.DefaultPosition = part->localPosition();
            d.DefaultRotation = part->localRotation();
            d.DefaultScale = part->localScale();
        }
        // An empty part still gets an entry, so index i means the same part in both lists.
        DefaultPRS.push_back(d);
    }
}

void AddExplosionForce::onEnable() { Blast(); }

void AddExplosionForce::Blast() {
    startCoroutine(shrinkRoutine(ScaleToZeroDelayTime));
    startCoroutine(pushRoutine());
}

void AddExplosionForce::SetFatalHitPower(Vector3 newFatalHitVector, const std::string& newFatalHitSource,
                                         WeaponIds newWeaponId) {
    fatalHitVector = newFatalHitVector;
    fatalHitSource = newFatalHitSource;
    fatalHitWeaponId = newWeaponId;
}

AddExplosionForce::Push AddExplosionForce::PushFor(Vector3 hitVector, const std::string& source, WeaponIds weaponId) {
    Push push;
    // The weapon id is tested before the source, so a launcher hit takes this branch whatever its
    // source says. A hit of (1000, 0, 0) gives (1, 1.2, 0) x 14 x 4 = (56, 67.2, 0).
    if (weaponId == WeaponIds::GRENADE_LAUNCHER) {
        push.vector = hitVector / 1000.0f + Vector3(0.0f, 1.2f, 0.0f);
        push.multiplier = 14.0f;
    } else if (source == "GRENADE") {
        push.vector = hitVector / 1000.0f + Vector3(0.0f, 2.0f, 0.0f);
        push.multiplier = 6.0f;
    } else {
        // Other hits get no added lift. A hit of (500, 0, 0) from a weapon with
        // FatalExplosionForce 1.5 gives 1 x 3 x 4 = 12 along x.
        push.vector = hitVector / 500.0f;
        push.multiplier = 2.0f;
        if (weaponId != WeaponIds::NOT_SET) {
            const WeaponSpecs* row = WeaponConfig::hasInstance() ? WeaponConfig::getSpecs(weaponId) : nullptr;
            // A weapon missing from the table pushes like an unknown one.
            push.multiplier = row ? 2.0f * row->FatalExplosionForce : 2.0f;
        }
    }
    return push;
}

Coroutine AddExplosionForce::pushRoutine() {
    // onEnable runs before the killer can call SetFatalHitPower; without this wait the push would
    // use an empty hit.
    co_await waitForEndOfFrame();
    const Push push = PushFor(fatalHitVector, fatalHitSource, fatalHitWeaponId);
    fatalHitVector = push.vector;
    fatalHitMultiplier = push.multiplier;
    // No hit was handed over, so the parts are only shrunk. Grenade pushes have their lift added
    // and so still act on a zero hit.
    if (push.vector == Vector3::zero()) co_return;
    const Vector3 impulse = push.impulse();
    for (const auto& body : bodyPartElements)
        if (body) body->addForce(impulse, ForceMode::Impulse);
}

Coroutine AddExplosionForce::shrinkRoutine(float delay) {
    auto wait = waitForSeconds(delay);
    co_await wait;
    float t = 0.0f;
    const float duration = ScaleToZeroAnimTime;
    while (true) {
        co_await waitForEndOfFrame();
        // A duration of 0 goes straight to switching off and never divides by it.
        if (t < duration) {
            t += Time::deltaTime();
            // Clamped because the last frame can overshoot the duration. With a duration of 1, t =
            // 0.25 gives a scale of 0.75.
            const float k = std::max(0.0f, 1.0f - t / duration);
            for (std::size_t i = 0; i < BodyParts.size() && i < DefaultPRS.size(); ++i)
                if (BodyParts[i]) BodyParts[i]->setLocalScale(DefaultPRS[i].DefaultScale * k);
        } else {
            gameObject()->setActive(false);
            co_return;
        }
    }
}

void AddExplosionForce::reset() {
    for (std::size_t i = 0; i < BodyParts.size(); ++i) {
        Transform* part = BodyParts[i].get();
        if (!part || i >= DefaultPRS.size()) continue;
        part->setLocalPosition(DefaultPRS[i].DefaultPosition);
        part->setLocalRotation(DefaultPRS[i].DefaultRotation);
        part->setLocalScale(DefaultPRS[i].DefaultScale);
        part->gameObject()->setActive(true);
        // The parts' own bodies still carry the last blast's motion otherwise.
        if (auto* body = part->getComponent<Rigidbody>()) {
            body->setVelocity(Vector3::zero());
            body->setAngularVelocity(Vector3::zero());
        }
        for (IResetable* r : part->gameObject()->getComponents<IResetable>()) r->reset();
    }
    transform()->setLocalScale(Vector3(1, 1, 1));
    // Leaves a zero vector, so a reuse without a new hit is not pushed by the old one.
    ResetFatalHitPower();
}

void AddExplosionForce::ResetFatalHitPower() {
    fatalHitWeaponId = WeaponIds::NOT_SET;
    fatalHitSource.clear();
    fatalHitVector = Vector3::zero();
    fatalHitMultiplier = 0.0f;
}

} // namespace hm::game
