/*
 * Lets the base image build its mesh, then shifts each vertex in proportion to its place in the
 * rect.
 */
#include "game/menus/animations/SkewedImage.h"

#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

namespace hm::game {

void SkewedImage::onPopulateMesh(VertexHelper& vh) {
    Image::onPopulateMesh(vh);
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    const Rect r = rt->rect();
    const float toRad = std::numbers::pi_v<float> / 180.0f;
    const float shiftX = r.height * std::tan(skewX * toRad);
    const float shiftY = r.width * std::tan(skewY * toRad);
    UIVertex v;
    for (int i = 0; i < vh.currentVertCount(); ++i) {
        vh.populateUIVertex(v, i);
        // The fractions run from 0 at the bottom or left to 1 at the top or right, and both are
        // read before the vertex moves. With height 100 and skewX 45, a vertex halfway up moves 50
        // sideways.
        const float ty = r.height != 0 ? Mathf::clamp01((v.position.y - r.y) / r.height) : 0;
        const float tx = r.width != 0 ? Mathf::clamp01((v.position.x - r.x) / r.width) : 0;
        v.position.x += shiftX * ty;
        v.position.y += shiftY * tx;
        vh.setUIVertex(v, i);
    }
}

} // namespace hm::game
