#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/combat/AssetRef.h"
#include "game/progression/campaign/CityMapTileEffect.h"
#include "game/progression/campaign/RoadDecorationDefinition.h"

namespace hm {
class Material;
}

namespace hm::game {

// One building of the city map with its road decorations and its flames or smoke.
class CityTileView : public Behaviour {
    HM_COMPONENT(CityTileView)

public:
    Event<> onCityTileSelected;
    Ref<GameObject> decorationTemplate;
    Ref<Image> image;
    // The tile's press; bound when the view wakes, so every copy answers its own.
    Ref<Button> button;
    Ref<Transform> decorations;
    Ref<GameObject> effectTemplate;
    Ref<Transform> effects;
    std::shared_ptr<Material> glowRebuildMaterial;
    std::shared_ptr<Material> glowDestroyedMaterial;
    std::shared_ptr<Material> inactiveMaterial;

    // The tile's picture by sprite name, drawn over the tile's size; only its opaque part takes presses.
    void SetImage(const std::string& sprite, Vector2 size);
    void Init(bool isMissionComplete, bool isMissionPlayable);
    void AddDecorations(const std::optional<std::vector<AssetRef<RoadDecorationDefinition>>>& items, Vector2 tileSize,
                        float tileOffset);
    void AddEffects(const std::vector<AssetRef<CityMapTileEffect>>& items);
    static Vector2 GetDecorationPosition(int index, Vector2 tileSize, float tileOffset);
    void OnSelected() { onCityTileSelected.invoke(); }

    bool complete() const { return _complete; }
    bool playable() const { return _playable; }

protected:
    void awake() override;
    bool usesFrameUpdates() const override { return false; }

private:
    bool _complete = false;
    bool _playable = false;
};

} // namespace hm::game
