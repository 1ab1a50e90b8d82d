/*
 * Runs a coroutine on each enable that flickers the light twice at random intervals, plays a
 * thunder clip, waits and then deactivates the parent object.
 */
#include "game/mission/LightStateSwitcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"

namespace hm::game {

void LightStateSwitcher::awake() {
    if (!lightComponent) lightComponent = getComponentInChildren<Light>(true);
}

void LightStateSwitcher::onEnable() { startCoroutine(flash()); }

void LightStateSwitcher::setLight(bool on) {
    if (lightComponent) lightComponent->setEnabled(on);
}

Coroutine LightStateSwitcher::flash() {
    setLight(true);
    auto a = waitForSeconds(Random::range(0.05f, 0.12f));
    co_await a;
    setLight(false);
    auto b = waitForSeconds(Random::range(0.06f, 0.09f));
    co_await b;
    setLight(true);
    auto c = waitForSeconds(Random::range(0.011f, 0.07f));
    co_await c;
    setLight(false);
    auto d = waitForSeconds(Random::range(0.0f, 0.25f));
    co_await d;
    // The four waits before this add up to between 0.121 and 0.53 seconds, so the sound trails the
    // first flash.
    AudioSourceAndClips::PlaySound(ThunderAudioSourceAndCLips, _nextThunder, LastThunderAudioClipIndex);
    auto e = waitForSeconds(5.5f);
    co_await e;
    // Without a parent, nothing is switched off.
    if (Transform* parent = transform()->parent()) parent->gameObject()->setActive(false);
}

} // namespace hm::game
