#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/text/Fields.h"
#include "game/combat/HealthHandler.h"
#include "game/objectives/AreaObjective.h"

namespace hm::game {

// The type keeps its designers' spelling.
struct DefendAreaSpeicifcData {
    float DefendTime = 30.0f;

    HM_FIELDS(DefendTime)
};

// Once the hero has first stepped into the circle, hold out for a time, wherever he goes after.
class DefendArea : public AreaObjective {
    HM_COMPONENT(DefendArea)

public:
    static constexpr float kBarDelay = 3.0f;

    DefendAreaSpeicifcData defendAreaSpecificData;
    // The defended things; their health bars swell when the area is held.
    std::vector<Ref<HealthHandler>> healthHandlers;

    float defendTimer() const { return _defendTimer; }

protected:
    void objectiveUpdate() override;
    float updateObjectiveProgress() override;
    void finishObjective() override;

private:
    float _defendTimer = 0.0f;
};

} // namespace hm::game
