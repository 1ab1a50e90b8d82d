#pragma once

#include "engine/ui/Image.h"

namespace hm::game {

// An image drawn as a parallelogram: its top slides sideways by skewX degrees and its right side
// up by skewY degrees (slanted ribbons and tabs).
class SkewedImage : public Image {
    HM_COMPONENT(SkewedImage)

public:
    float skewX = 0;
    float skewY = 0;

    void onPopulateMesh(VertexHelper& vh) override;
};

} // namespace hm::game
