#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace hm::content {

// The frog's tongue drawn as a row of pieces strung between its mouth and the tongue tip the
// tongue handler moves: each frame they spread evenly along that line, and hide while the tip is
// in the mouth.
class TongueSegments : public Behaviour {
    HM_COMPONENT(TongueSegments)

public:
    Ref<Transform> mouth;
    Ref<Transform> tip;
    std::vector<Ref<Transform>> segments;

protected:
    void lateUpdate() override;
};

} // namespace hm::content
