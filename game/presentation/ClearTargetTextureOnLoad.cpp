/*
 * Remembers the camera's render target on the first enable and releases it when the component is
 * disabled or destroyed, or when the scene has faded. Releasing does not detach the texture from
 * the camera. _renderTexture holds on to it as well, so a later enable can attach it again should
 * the camera have none.
 */
#include "game/presentation/ClearTargetTextureOnLoad.h"

#include "engine/core/GameObject.h"
#include "game/core/TransitionManager.h"

namespace hm::game {

void ClearTargetTextureOnLoad::awake() {
    if (!_Camera) _Camera = getComponent<Camera>();
    if (TransitionManager* transitions = TransitionManager::Instance())
        transitions->ActionsToPerformWhenSceneIsFaded.add(this, &ClearTargetTextureOnLoad::clearCameraTargetTexture);
}

void ClearTargetTextureOnLoad::onEnable() {
    if (!_Camera) return;
    if (!_renderTexture)
        _renderTexture = _Camera->targetTexture();
    else if (!_Camera->targetTexture())
        _Camera->setTargetTexture(_renderTexture);
}

void ClearTargetTextureOnLoad::onDisable() { clearCameraTargetTexture(); }

void ClearTargetTextureOnLoad::onDestroy() {
    // Undoes the subscription made in awake, so the transition manager is not left calling a
    // destroyed object.
    if (TransitionManager* transitions = TransitionManager::Instance())
        transitions->ActionsToPerformWhenSceneIsFaded.remove(this, &ClearTargetTextureOnLoad::clearCameraTargetTexture);
    clearCameraTargetTexture();
}

void ClearTargetTextureOnLoad::setTargetTexture(std::shared_ptr<RenderTexture> texture) {
    _renderTexture = std::move(texture);
    if (_Camera) _Camera->setTargetTexture(_renderTexture);
}

void ClearTargetTextureOnLoad::clearCameraTargetTexture() {
    if (!_Camera) return;
    const auto& target = _Camera->targetTexture();
    if (!target) return;
    target->discardContents();
    target->release();
}

} // namespace hm::game
