#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace hm::game {

// Marks a spot with a wire box of `Size` in `DrawColor` (a level designer's aid).
class DebugGizmoBox : public Behaviour {
    HM_COMPONENT(DebugGizmoBox)

public:
    Color DrawColor = Color::white();
    Vector3 Size{1, 1, 1};

    // Draws the box's twelve edges for one frame at the object's position.
    void drawGizmo() const;

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
