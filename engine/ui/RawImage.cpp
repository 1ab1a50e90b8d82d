#include "engine/ui/RawImage.h"

#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace hm {

void RawImage::setTexture(std::shared_ptr<Texture> t) {
  if (t == texture_) return;
  texture_ = std::move(t);
  setVerticesDirty();
}

void RawImage::setUvRect(Rect r) {
  uvRect_ = r;
  setVerticesDirty();
}

void RawImage::setNativeSize() {
  RectTransform* rt = rectTransform();
  if (!texture_ || !rt) return;
  rt->setAnchorMax(rt->anchorMin());
  rt->setSizeDelta(Vector2(texture_->width() * uvRect_.width, texture_->height() * uvRect_.height));
}

void RawImage::onPopulateMesh(VertexHelper& vh) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  const Rect r = rt->rect();
  vh.addRect(r.min(), r.max(), Color32(color()), uvRect_.min(), uvRect_.max());
}

}  // namespace hm
