#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/LineRenderer.h"

namespace hm::game {

// A flat circle of 48 segments around its parent (a range ring); the radius can change while it
// shows and is redrawn once the change is worth it.
class ProceduralRing : public Behaviour {
    HM_COMPONENT(ProceduralRing)

public:
    static constexpr int outlineQuality = 48;

    float ReferenceRadius = 1.0f;
    float Radius = 1.0f;
    float Thickness = 0.1f;
    hm::Color Color = hm::Color::white();
    Ref<LineRenderer> lineRenderer;
    float prevRadius = 0.1f;

    void updateRadius(float value) { Radius = value; }

    void start() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;

private:
    void drawPositions(float radius);
};

} // namespace hm::game
