#pragma once

#include "game/core/ListConfig.h"
#include "game/core/WeaponSpecs.h"

namespace hm::game {

// The weapons; the projectile pools of every row are made when a mission starts.
class WeaponConfig : public ListConfig<WeaponConfig, WeaponSpecs, WeaponIds> {
    HM_COMPONENT(WeaponConfig)

public:
    static constexpr const char* idTypeName = "WeaponIds";

    // The editing rule on every row.
    void OnValidate() {
        for (WeaponSpecs& row : specs) row.validate();
    }

protected:
    void onSpecsEdited() override { OnValidate(); }
};

} // namespace hm::game
