#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace hm::game {

// A test shape: an inner sphere with a copy of `hex` on every point of a latitude-ring sphere
// around it, each turned to face the world origin.
class SphereMaker : public Behaviour {
    HM_COMPONENT(SphereMaker)

public:
    int numberOfPoints = 80;
    float scale = 3.0f;
    Ref<GameObject> hex;

    // Latitude rings of roughly even spacing from the south pole to the north pole (80 points:
    // rings of 6, 11, 14, 16, 14, 11 and 6 between the poles).
    static std::vector<Vector3> GetPointsOnSphere2(int n);
    // n points on a golden-angle spiral.
    static std::vector<Vector3> GetPointsOnSphere(int n);

protected:
    void start() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
