#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

namespace hm::game {

// Scales the city map with the screen's shape: wide screens get the larger map.
class CityMapZoom : public Behaviour {
    HM_COMPONENT(CityMapZoom)

public:
    Ref<Camera> mainCamera;
    Ref<Transform> zoomTransform;
    Vector3 maxZoom{1.7f, 1.7f, 1};
    Vector3 minZoom{1.3f, 1.3f, 1};
    float maxAsp = 2;
    float minAsp = 1.7f;

    void ZoomMap();
    // The scale for a width-to-height ratio.
    Vector3 zoomFor(float aspect) const;

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
