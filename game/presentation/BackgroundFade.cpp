/*
 * Two coroutines step the alpha of the material's _TintColor and pause in real time, so a stopped
 * game clock does not hold them up. FadeOut raises the alpha towards that of visibleColor, FadeIn
 * lowers it towards that of invisibleColor. Both work on the renderer found in awake.
 */
#include "game/presentation/BackgroundFade.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace hm::game {

int BackgroundFade::TintColorId() {
    static const int id = Shader::propertyToID("_TintColor");
    return id;
}

void BackgroundFade::awake() { currentMeshRenderer = getComponent<MeshRenderer>(); }

Coroutine BackgroundFade::FadeOut(float waitTime) {
    // Starts from 0 whatever the tint is now; up to an alpha of 1 that makes about a hundred
    // pauses, against about ten in FadeIn.
    float alpha = 0.0f;
    while (alpha < visibleColor.a) {
        alpha += 0.01f;
        // Looked up again at each step, as the renderer may be gone after a pause.
        if (currentMeshRenderer)
            if (auto m = currentMeshRenderer->material()) {
                Color c = m->getColor(TintColorId());
                c.a = alpha;
                m->setColor(TintColorId(), c);
            }
        auto wait = waitForSecondsRealtime(waitTime);
        co_await wait;
    }
}

Coroutine BackgroundFade::FadeIn(float waitTime) {
    if (!currentMeshRenderer) co_return;
    auto m = currentMeshRenderer->material();
    if (!m) co_return;
    Color c = m->getColor(TintColorId());
    while (c.a > invisibleColor.a) {
        c.a -= 0.1f;
        // Applied as it steps, so the backdrop really clears.
        if (currentMeshRenderer) m->setColor(TintColorId(), c);
        auto wait = waitForSecondsRealtime(waitTime);
        co_await wait;
    }
}

} // namespace hm::game
