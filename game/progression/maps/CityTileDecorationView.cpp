#include "game/progression/maps/CityTileDecorationView.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteAtlas.h"

namespace hm::game {

void CityTileDecorationView::SetSprite(const std::string& sprite, bool flip) {
    if (!image) return;
    image->setSprite(SpriteAtlas::get(sprite));
    // Drawn at the size the view was laid out with: the painted pictures are all one cell.
    image->transform()->setLocalScale(Vector3(flip ? -1.0f : 1.0f, 1, 1));
}

} // namespace hm::game
