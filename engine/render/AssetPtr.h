#pragma once
#include <memory>
#include <type_traits>

namespace hm {

// Meshes, materials and textures are shared assets held by std::shared_ptr. Some are owned
// elsewhere for the whole process (Resources' cache, a static table); handing one of those to a
// renderer gives a non-owning pointer, so either kind can be assigned the same way.
template <class T>
std::shared_ptr<T> shareAsset(T* asset) {
  if (!asset) return nullptr;
  if constexpr (requires { asset->weak_from_this(); }) {
    if (auto owned = asset->weak_from_this().lock()) return std::static_pointer_cast<T>(owned);
  }
  return std::shared_ptr<T>(std::shared_ptr<void>(), asset);
}

}  // namespace hm
