#include "game/progression/maps/CityTileEffectView.h"

#include "engine/render/SpriteAtlas.h"
#include "engine/ui/RectTransform.h"

namespace hm::game {

void CityTileEffectView::SetEffectDefinition(CityMapTileEffect* effect) {
    effectDefinition = effect;
    if (image && effect) {
        // The menu's 3D flame and smoke have no picture of their own on the canvas: each kind
        // shows its painted sprite.
        image->setSprite(SpriteAtlas::get(effect->effect == MapEffect::FLAME ? "TileFlame" : "TileSmoke"));
    }
    OnPositionChanged();
}

void CityTileEffectView::OnPositionChanged() {
    CityMapTileEffect* effect = effectDefinition.get();
    if (!effect) return;
    if (auto* rect = dynamic_cast<RectTransform*>(transform()))
        rect->setAnchoredPosition(Vector2(static_cast<float>(effect->position.x), static_cast<float>(effect->position.y)));
}

} // namespace hm::game
