#pragma once
#include <initializer_list>
#include <string>

namespace hm {

// 32 named layers. The first few names are the engine's own; the game names the rest at start.
class LayerMask {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr int kDefault = 0;
  static constexpr int kIgnoreRaycast = 2;
  static constexpr int kUI = 5;
  static constexpr int kAllLayers = ~0;
  // Every layer but "Ignore Raycast".
  static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycast);

  static int nameToLayer(const std::string& name);  // -1 when unknown
  static std::string layerToName(int layer);         // "" when unnamed
  static int getMask(std::initializer_list<std::string> names);
  static void setLayerName(int layer, const std::string& name);

  LayerMask() = default;
  LayerMask(int v) : value(v) {}
  operator int() const { return value; }
  bool contains(int layer) const { return layer >= 0 && layer < 32 && (value & (1 << layer)) != 0; }
  int value = 0;
};

}  // namespace hm
