#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Object.h"

namespace hm {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };

// Base of every texture a material can sample. Back ends mirror it on the GPU by renderId and
// re-upload when version() changes.
class Texture : public Object, public std::enable_shared_from_this<Texture> {
 public:
  enum class Kind { Texture2D, RenderTexture };

  Texture(std::string name, Kind kind);
  Texture(const Texture& other);
  ~Texture() override;

  Kind kind() const { return kind_; }
  int width() const { return width_; }
  int height() const { return height_; }
  FilterMode filterMode() const { return filterMode_; }
  void setFilterMode(FilterMode m) { filterMode_ = m; ++version_; }
  TextureWrapMode wrapMode() const { return wrapMode_; }
  void setWrapMode(TextureWrapMode m) { wrapMode_ = m; ++version_; }

  uint64_t renderId() const { return renderId_; }
  uint64_t version() const { return version_; }

 protected:
  int width_ = 0;
  int height_ = 0;
  uint64_t version_ = 1;

 private:
  Kind kind_;
  FilterMode filterMode_ = FilterMode::Bilinear;
  TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
  uint64_t renderId_;
};

}  // namespace hm
