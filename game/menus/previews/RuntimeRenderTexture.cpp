/*
 * Sizes one shared texture from the screen, once at awake; the camera and the image are each
 * optional.
 */
#include "game/menus/previews/RuntimeRenderTexture.h"

#include "engine/app/Screen.h"

namespace hm::game {

void RuntimeRenderTexture::awake() {
    tempTexture = RenderTexture::create(Screen::width(), Screen::height(), 16, RenderTextureFormat::ARGB32);
    if (RenderCamera) RenderCamera->setTargetTexture(tempTexture);
    if (outPutImage) outPutImage->setTexture(tempTexture);
}

} // namespace hm::game
