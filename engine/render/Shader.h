#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector4.h"

namespace hm {

enum class ShaderPropertyType { Float, Color, Vector, Texture };
enum class BlendMode { Opaque, Alpha, Additive };
enum class CullMode { Off, Front, Back };

// Render queues, as familiar: opaque geometry first, then see-through things back to front.
struct RenderQueue {
  static constexpr int Background = 1000;
  static constexpr int Geometry = 2000;
  static constexpr int AlphaTest = 2450;
  static constexpr int Transparent = 3000;
  static constexpr int Overlay = 4000;
};

struct ShaderProperty {
  std::string name;
  ShaderPropertyType type = ShaderPropertyType::Float;
  Vector4 defaultValue;          // floats use x
  std::string defaultTexture;    // "white", "black" or empty
  int id = 0;                    // filled in by registerShader
};

// What a shader is: its render state and the features of the one program family every back end
// implements (lit or unlit, textured, vertex colours, tint, beam clipping).
struct ShaderDesc {
  std::string name;
  int renderQueue = RenderQueue::Geometry;
  BlendMode blend = BlendMode::Opaque;
  CullMode cull = CullMode::Back;
  bool zWrite = true;
  bool zTest = true;
  bool lit = false;
  bool textured = false;
  bool vertexColors = false;
  // The colour comes from "_TintColor" doubled (particle convention) instead of "_Color".
  bool tintColor = false;
  // Fragments farther than "_clippingDistance" from "_origin" are dropped.
  bool beamClip = false;
  // A full-screen tint through a mask: "_MaskTex" (its alpha, stretched about the centre by
  // "_MaskSize") says where the premultiplied colour "_ColorItensity" covers the picture.
  bool maskTint = false;
  std::vector<ShaderProperty> properties;
};

// A named shader. The engine's own are registered at first use; a project adds its own with
// registerShader (an image effect, a tint) built from the same features.
class Shader : public Object {
 public:
  explicit Shader(ShaderDesc desc);

  // Null (with a logged warning) when no shader has that name.
  static Shader* find(const std::string& name);
  // The magenta shader used when a material has none.
  static Shader* errorShader();
  // A later registration under the same name replaces the description in place, so materials
  // already made from it follow.
  static Shader* registerShader(ShaderDesc desc);
  // Process-wide ids; the same name always gives the same id.
  static int propertyToID(const std::string& name);
  static const std::string& idToName(int id);

  // Global keywords; shaders that have variants read them at draw time.
  static void enableKeyword(const std::string& keyword);
  static void disableKeyword(const std::string& keyword);
  static bool isKeywordEnabled(const std::string& keyword);
  static void resetKeywords();

  const ShaderDesc& desc() const { return desc_; }
  int renderQueue() const { return desc_.renderQueue; }
  bool hasProperty(int id) const { return findProperty(id) != nullptr; }
  const ShaderProperty* findProperty(int id) const;
  // A small number per registered shader, for sorting draws.
  int index() const { return index_; }

 private:
  friend struct ShaderRegistry;
  ShaderDesc desc_;
  int index_ = 0;
};

}  // namespace hm
