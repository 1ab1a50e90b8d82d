/*
 * Splits an amount of experience into shares and starts one coroutine per share, each of which
 * launches a token. When a token's flight completes, its callback passes the share to
 * TopBarHandler::AddFlyingXp(). Every share has to reach the bar, with or without a token, because
 * the bar stays in its delayed mode until its drawn values match the profile.
 */
#include "game/menus/topbar/XpToTopbarTransportHandler.h"

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "game/progression/ResourceFlyToTargetInMenuHandler.h"

namespace hm::game {

void XpToTopbarTransportHandler::awake() {
    if (!TopBar) TopBar = getComponent<TopBarHandler>();
}

void XpToTopbarTransportHandler::AnimateXp(int Amount, int PlayerLevel, int PlayerXP) {
    // The bar must be marked as delayed before any share arrives and before its next update() can
    // see the new profile values.
    if (TopBarHandler* bar = TopBar.get()) bar->AddDelayedXpAmount(Amount, PlayerLevel, PlayerXP);
    AnimateXps(Amount);
}

// Launches are staggered by 0.1 s: with ten shares the first starts without delay and the last
// after 0.9 s.
void XpToTopbarTransportHandler::AnimateXps(int Amount) {
    const std::vector<int> shares = ResourceFlyToTargetInMenuHandler::splitShares(Amount, NumberXpOfElements);
    for (int i = 0; i < static_cast<int>(shares.size()); ++i)
        startCoroutine(tokenRoutine(i, shares[static_cast<std::size_t>(i)], 0.1f * static_cast<float>(i)));
}

Coroutine XpToTopbarTransportHandler::tokenRoutine(int index, int share, float delay) {
    co_await waitForSeconds(delay);
    // The references are resolved after the wait, since these objects may be destroyed during it.
    Transform* source = XpTransportSourcePosition.get();
    Transform* target = XpTransportTargetPosition.get();
    GameObject* original = tokenTemplate.get();
    if (!source || !target || !original) {
        // The experience is in the profile already; without tokens the bar just catches up.
        Debug::logWarning("XpToTopbarTransportHandler: no token template, source or target; " +
                          std::to_string(share) + " experience drawn at once");
        XpReachTarget(share);
        co_return;
    }
    Vector3 start = source->position() + TransportPositionOffset;
    if (ZElementPositionStep != 0) start.z += ZElementPositionStep * static_cast<float>(index);
    const float angle = AngleSwing ? static_cast<float>(Random::range(-45, 45)) : 0.0f;
    GameObject* token = instantiate(original, start, Quaternion::euler(0, 0, angle));
    token->transform()->setParent(target, true);
    auto* flight = token->getComponent<ResourceFlyToTargetInMenuHandler>();
    if (!flight) {
        Debug::logWarning("XpToTopbarTransportHandler: the token template has no flight");
        destroy(token);
        // The share is still delivered here; dropping it would leave the bar short of the profile.
        XpReachTarget(share);
        co_return;
    }
    flight->SetCurrencyFlyTarget(target->gameObject());
    flight->SetNumberOfTransportedResource(share);
    flight->SetTransportPositionOffset(TransportPositionOffset);
    // The token can outlive this component, so the callback checks a Ref instead of using a raw
    // this.
    Ref<XpToTopbarTransportHandler> self(this);
    flight->OnTrasportCompleteAction.add([self](int amount) {
        if (self) self->XpReachTarget(amount);
    });
    // Started last, once the target, share and completion callback are in place.
    flight->Animate();
}

void XpToTopbarTransportHandler::XpReachTarget(int XpAmountTransported) {
    if (TopBarHandler* bar = TopBar.get()) bar->AddFlyingXp(XpAmountTransported);
}

} // namespace hm::game
