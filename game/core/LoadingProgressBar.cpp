/*
 * Eases an image's fill toward the progress the loading flow reports, or toward full when no flow
 * is set.
 */
#include "game/core/LoadingProgressBar.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/core/LoadSceneChange.h"

namespace hm::game {

void LoadingProgressBar::start() {
    if (Image* fill = fillImage.get()) fill->setFillAmount(_shown);
}

void LoadingProgressBar::update() {
    const LoadSceneChange* flow = loadSceneChange.get();
    const float target = flow ? flow->loadingProgress() : 1.0f;
    // At the default speed, a 0.1 s frame adds at most 0.15.
    if (target > _shown) _shown = std::min(target, _shown + fillSpeed * Time::unscaledDeltaTime());
    if (Image* fill = fillImage.get()) fill->setFillAmount(_shown);
}

} // namespace hm::game
