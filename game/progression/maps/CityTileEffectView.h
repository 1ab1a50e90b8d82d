#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/progression/campaign/CityMapTileEffect.h"

namespace hm::game {

// A flame or smoke over a city tile, placed where its effect record says.
class CityTileEffectView : public Behaviour {
    HM_COMPONENT(CityTileEffectView)

public:
    Ref<Image> image;
    Ref<CityMapTileEffect> effectDefinition;

    void SetEffectDefinition(CityMapTileEffect* effect);
    // Moves the view to its effect's position again (after the record was edited).
    void OnPositionChanged();

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
