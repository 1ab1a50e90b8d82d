/*
 * Translates between layer names, layer numbers and bit masks through one shared name table.
 * Renaming a layer affects later lookups, while masks already built keep their bits.
 */
#include "engine/core/LayerMask.h"

#include <array>

namespace hm {

namespace {
std::array<std::string, LayerMask::kLayerCount>& names() {
  static std::array<std::string, LayerMask::kLayerCount> n = [] {
    std::array<std::string, LayerMask::kLayerCount> a{};
    a[0] = "Default";
    a[1] = "TransparentFX";
    a[2] = "Ignore Raycast";
    a[4] = "Water";
    a[5] = "UI";
    return a;
  }();
  return n;
}
}  // namespace

int LayerMask::nameToLayer(const std::string& name) {
  // Unnamed slots hold empty strings, so without this an empty name would match the first of them.
  if (name.empty()) return -1;
  auto& n = names();
  for (int i = 0; i < kLayerCount; ++i)
    if (n[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string LayerMask::layerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return names()[static_cast<size_t>(layer)];
}

int LayerMask::getMask(std::initializer_list<std::string> list) {
  int mask = 0;
  for (auto& name : list) {
    int l = nameToLayer(name);
    // Unknown names add nothing. "Water" and "UI" give 1 << 4 | 1 << 5 = 48.
    if (l >= 0) mask |= 1 << l;
  }
  return mask;
}

void LayerMask::setLayerName(int layer, const std::string& name) {
  if (layer < 0 || layer >= kLayerCount) return;
  names()[static_cast<size_t>(layer)] = name;
}

}  // namespace hm
