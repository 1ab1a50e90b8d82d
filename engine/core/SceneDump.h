#pragma once
#include <string>

#include "engine/text/Json.h"

namespace hm {

// The loaded scenes' hierarchy as plain data, for scripted runs and tools outside the test tree:
// {"activeScene": name, "scenes": [{"name", "objects": [object...]}...]}, the persistent scene last
// as "DontDestroyOnLoad" when it holds anything. Each object: "name", "tag", "layer" (number),
// "layerName", "active" (its own flag), "activeInHierarchy", "position" ([x, y, z] in the world),
// "components" (type names, in order) and "children".
class SceneDump {
 public:
  static JsonValue toJson();
  // Writes toJson() (indented) to `path`; false, and an error logged, when it cannot.
  static bool write(const std::string& path);
};

}  // namespace hm
