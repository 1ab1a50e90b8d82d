/*
 * Gives each texture, copies included, a render id freshly taken from RenderResources and reports
 * it released on destruction; a copy starts at version 1 instead of inheriting the count.
 */
#include "engine/render/Texture.h"

#include "engine/render/RenderResources.h"

namespace hm {

Texture::Texture(std::string name, Kind kind) : Object(std::move(name)), kind_(kind), renderId_(RenderResources::nextId()) {}

Texture::Texture(const Texture& other)
    : Object(other),
      std::enable_shared_from_this<Texture>(),
      width_(other.width_),
      height_(other.height_),
      kind_(other.kind_),
      filterMode_(other.filterMode_),
      wrapMode_(other.wrapMode_),
      renderId_(RenderResources::nextId()) {}

Texture::~Texture() { RenderResources::released(renderId_); }

}  // namespace hm
