#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace hm::game {

// Shows some objects when it is shown and hides others when it is hidden; the two lists are
// independent, so showing never hides and hiding never shows.
class EnableDisableOtherObjects : public Behaviour {
    HM_COMPONENT(EnableDisableOtherObjects)

public:
    std::vector<Ref<GameObject>> ObjectsToEnable;
    std::vector<Ref<GameObject>> ObjectsToDisable;

    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
