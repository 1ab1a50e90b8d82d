#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace hm::game {

// The illustrations of the planet popup's hint: one child per hint id, named like it.
class Hints3DPreview : public Behaviour {
    HM_COMPONENT(Hints3DPreview)

public:
    Ref<Transform> ObjectsParent;

    // Shows the illustration named hintId (none when there is no such child) and hides the rest.
    void SetMission(const std::string& hintId);

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
