/*
 * Builds one map tile from data handed in by its caller and passes a press on through
 * onCityTileSelected. The picture, the completion state, the decorations and the effects are set
 * by separate calls that can be repeated. AddDecorations() and AddEffects() empty their container
 * before filling it, so a second call replaces the earlier copies instead of adding to them.
 */
#include "game/progression/maps/CityTileView.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/maps/CityTileDecorationView.h"
#include "game/progression/maps/CityTileEffectView.h"
#include "game/progression/maps/MissionEnemies.h"

namespace hm::game {

void CityTileView::awake() {
    if (button) button->onClick.addListener(this, &CityTileView::OnSelected);
}

void CityTileView::SetImage(const std::string& sprite, Vector2 size) {
    if (!image) return;
    image->gameObject()->setActive(!sprite.empty());
    if (sprite.empty()) return;
    image->setSprite(SpriteAtlas::get(sprite));
    image->rectTransform()->setSizeDelta(size);
    // The painted tile pictures fill their cell, so the whole cell takes presses; tiles nearer the
    // viewer are made later and win where cells overlap.
    image->alphaHitTestMinimumThreshold = 0.0f;
}

void CityTileView::Init(bool isMissionComplete, bool isMissionPlayable) {
    _complete = isMissionComplete;
    _playable = isMissionPlayable;
    if (!image) return;
    // Completion is tested first, so a mission that is both complete and playable gets
    // glowRebuildMaterial.
    image->setMaterial(isMissionComplete ? glowRebuildMaterial : isMissionPlayable ? glowDestroyedMaterial : inactiveMaterial);
}

// Spreads seven slots, 0 to 6, in a V across the tile, with slot 3 lowest in the middle. For a 120
// by 60 tile and an offset of 30, slot 0 lands at (-60, 10), slot 3 at (0, -20) and slot 6 at (60,
// 10).
Vector2 CityTileView::GetDecorationPosition(int index, Vector2 tileSize, float tileOffset) {
    return Vector2(tileSize.x * static_cast<float>(index - 3) / 6.0f,
                   tileSize.y * static_cast<float>(std::abs(index - 3)) / 6.0f - tileOffset * 2.0f / 3.0f);
}

void CityTileView::AddDecorations(const std::optional<std::vector<AssetRef<RoadDecorationDefinition>>>& items,
                                  Vector2 tileSize, float tileOffset) {
    if (auto* rect = dynamic_cast<RectTransform*>(transform())) rect->setSizeDelta(tileSize);
    MissionEnemies::clearChildren(decorations.get());
    if (!items || !decorationTemplate || !decorations) return;
    // GetDecorationPosition() has seven slots, so entries past the seventh are ignored. A null
    // entry is skipped but still uses up its slot, which keeps the later decorations in place.
    for (std::size_t i = 0; i < items->size() && i < 7; ++i) {
        RoadDecorationDefinition* decoration = (*items)[i].get();
        if (!decoration) continue;
        GameObject* view = instantiate(decorationTemplate.get(), decorations.get());
        view->setActive(true);
        // Slots 4 to 6 lie right of the middle, and only there does flipWhenOnSide take effect.
        if (auto* handler = view->getComponent<CityTileDecorationView>())
            handler->SetSprite(decoration->image, i > 3 && decoration->flipWhenOnSide);
        if (auto* rect = dynamic_cast<RectTransform*>(view->transform()))
            rect->setAnchoredPosition(GetDecorationPosition(static_cast<int>(i), tileSize, tileOffset));
    }
}

void CityTileView::AddEffects(const std::vector<AssetRef<CityMapTileEffect>>& items) {
    MissionEnemies::clearChildren(effects.get());
    if (!effectTemplate || !effects) return;
    for (const AssetRef<CityMapTileEffect>& ref : items) {
        CityMapTileEffect* effect = ref.get();
        if (!effect) continue;
        GameObject* view = instantiate(effectTemplate.get(), effects.get());
        view->setActive(true);
        if (auto* handler = view->getComponent<CityTileEffectView>()) handler->SetEffectDefinition(effect);
    }
}

} // namespace hm::game
