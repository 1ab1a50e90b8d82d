/*
 * Switches an icon image on and off and swaps its sprite, skipping the image when its reference is
 * empty; the sprite has to be set before Show, which otherwise returns with nothing changed.
 */
#include "game/objectives/CarriedItemIndicator.h"

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace hm::game {

void CarriedItemIndicator::SetCarriedItemImageSprite(std::shared_ptr<Sprite> sprite) {
    if (Image* image = CarriedItemImageRef.get()) image->setSprite(std::move(sprite));
}

void CarriedItemIndicator::Show(float imageScale) {
    Image* image = CarriedItemImageRef.get();
    if (!image || !image->sprite()) return;
    image->setEnabled(true);
    const float scale = imageScale <= 0.0f ? 1.0f : imageScale;
    image->transform()->setLocalScale(Vector3(scale, scale, scale));
    isShown = true;
}

void CarriedItemIndicator::Hide() {
    if (Image* image = CarriedItemImageRef.get()) image->setEnabled(false);
    isShown = false;
}

// Hiding comes first, so the image is already disabled when its sprite goes.
void CarriedItemIndicator::Clear() {
    Hide();
    if (Image* image = CarriedItemImageRef.get()) image->setSprite(nullptr);
}

} // namespace hm::game
