/*
 * Splits an amount over several icons and sends them off 0.1 s apart from a source to a target,
 * where the flight component on each icon does the moving. Each share comes back through
 * onIconArrived, either from the flight's completion event or directly when the icon cannot be
 * flown, so a failed setup still counts the share.
 */
#include "game/progression/KeysToLeftbarTransportHandler.h"

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "game/progression/ResourceFlyToTargetInMenuHandler.h"

namespace hm::game {

void KeysToLeftbarTransportHandler::StartAnimate(int amount) {
    const std::vector<int> shares = ResourceFlyToTargetInMenuHandler::splitShares(amount, NumberOfElements);
    for (int i = 0; i < static_cast<int>(shares.size()); ++i)
        startCoroutine(iconRoutine(i, shares[static_cast<std::size_t>(i)], 0.1f * static_cast<float>(i)));
}

Coroutine KeysToLeftbarTransportHandler::iconRoutine(int index, int share, float delay) {
    co_await waitForSeconds(delay);
    // Looked up after the wait, as the source, the target or the templates may have gone or
    // changed in the meantime.
    Transform* source = TransportSourcePosition.get();
    Transform* target = TransportTargetPosition.get();
    std::vector<GameObject*> templates;
    for (const Ref<GameObject>& prefab : FlyingPrefabs)
        if (prefab) templates.push_back(prefab.get());
    if (!source || !target || templates.empty()) {
        Debug::logWarning("KeysToLeftbarTransportHandler: no icon template, source or target");
        onIconArrived(share);
        co_return;
    }
    Vector3 start = source->position() + TransportPositionOffset;
    if (ZElementPositionStep != 0) start.z += ZElementPositionStep * static_cast<float>(index);
    GameObject* original = templates[static_cast<std::size_t>(Random::range(0, static_cast<int>(templates.size())))];
    const float angle = AngleSwing ? static_cast<float>(Random::range(-45, 45)) : 0.0f;
    GameObject* icon = instantiate(original, start, Quaternion::euler(0, 0, angle));
    icon->transform()->setParent(target, true);
    auto* flight = icon->getComponent<ResourceFlyToTargetInMenuHandler>();
    if (!flight) {
        Debug::logWarning("KeysToLeftbarTransportHandler: the icon template has no flight");
        destroy(icon);
        onIconArrived(share);
        co_return;
    }
    flight->SetCurrencyFlyTarget(target->gameObject());
    flight->SetNumberOfTransportedResource(share);
    flight->SetTransportPositionOffset(TransportPositionOffset);
    // The icon is an object of its own and can outlive this component, so the callback checks a
    // Ref instead of using a bare this.
    Ref<KeysToLeftbarTransportHandler> self(this);
    flight->OnTrasportCompleteAction.add([self](int amount) {
        if (self) self->onIconArrived(amount);
    });
    flight->Animate();
}

void KeysToLeftbarTransportHandler::onIconArrived(int share) {
    _landed += share;
    // A share of 3 emits 6 particles. Shares of 0 occur when the amount is smaller than the number
    // of icons, and emit none.
    if (ParticleSystem* particles = ReachTargetParticleVFXToEmit.get(); particles && share > 0) particles->emit(2 * share);
}

} // namespace hm::game
