#pragma once
#include <memory>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace hm {
class Texture;

// A texture (a picture or a render texture a camera draws into) shown in a rect.
class RawImage : public Graphic {
  HM_COMPONENT(RawImage)

 public:
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void setTexture(std::shared_ptr<Texture> t);
  // The part of the texture shown, in 0..1 texture coordinates.
  Rect uvRect() const { return uvRect_; }
  void setUvRect(Rect r);

  std::shared_ptr<Texture> mainTexture() const override { return texture_; }
  void setNativeSize() override;
  void onPopulateMesh(VertexHelper& vh) override;

 private:
  std::shared_ptr<Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace hm
