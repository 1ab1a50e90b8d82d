#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace hm {

// A shader with values for its properties, looked up by name or by Shader::propertyToID. Values
// may be set for properties the shader does not have (they are kept, and used if the shader is
// switched to one that has them); hasProperty asks the shader.
class Material : public Object, public std::enable_shared_from_this<Material> {
 public:
  // A null shader is logged and replaced by the error shader, so the material still draws.
  explicit Material(Shader* shader);
  // Shader by name; an unknown name gives the error shader.
  explicit Material(const std::string& shaderName);
  // A copy: same name, shader and values, its own identity.
  Material(const Material& other);

  static std::shared_ptr<Material> create(Shader* shader) { return std::make_shared<Material>(shader); }
  static std::shared_ptr<Material> create(const std::string& shaderName) { return std::make_shared<Material>(shaderName); }
  static std::shared_ptr<Material> copy(const Material& other) { return std::make_shared<Material>(other); }
  // The grey lit material new primitives and mesh renderers get.
  static std::shared_ptr<Material> defaultMaterial();
  // The material sprite renderers and debug lines get.
  static std::shared_ptr<Material> defaultSpriteMaterial();
  static std::shared_ptr<Material> defaultLineMaterial();

  Shader* shader() const { return shader_; }
  void setShader(Shader* shader);

  // "_Color".
  Color color() const;
  void setColor(Color c);
  // "_MainTex" and its offset and scale.
  std::shared_ptr<Texture> mainTexture() const;
  void setMainTexture(std::shared_ptr<Texture> t);
  Vector2 mainTextureOffset() const { return getTextureOffset(mainTexId()); }
  void setMainTextureOffset(Vector2 o) { setTextureOffset(mainTexId(), o); }
  Vector2 mainTextureScale() const { return getTextureScale(mainTexId()); }
  void setMainTextureScale(Vector2 s) { setTextureScale(mainTexId(), s); }

  bool hasProperty(int id) const { return shader_ && shader_->hasProperty(id); }
  bool hasProperty(const std::string& name) const { return hasProperty(Shader::propertyToID(name)); }

  float getFloat(int id) const;
  float getFloat(const std::string& name) const { return getFloat(Shader::propertyToID(name)); }
  void setFloat(int id, float v);
  void setFloat(const std::string& name, float v) { setFloat(Shader::propertyToID(name), v); }
  void setInt(const std::string& name, int v) { setFloat(name, static_cast<float>(v)); }
  Color getColor(int id) const;
  Color getColor(const std::string& name) const { return getColor(Shader::propertyToID(name)); }
  void setColor(int id, Color c);
  void setColor(const std::string& name, Color c) { setColor(Shader::propertyToID(name), c); }
  Vector4 getVector(int id) const;
  Vector4 getVector(const std::string& name) const { return getVector(Shader::propertyToID(name)); }
  void setVector(int id, Vector4 v);
  void setVector(const std::string& name, Vector4 v) { setVector(Shader::propertyToID(name), v); }
  std::shared_ptr<Texture> getTexture(int id) const;
  std::shared_ptr<Texture> getTexture(const std::string& name) const { return getTexture(Shader::propertyToID(name)); }
  void setTexture(int id, std::shared_ptr<Texture> t);
  void setTexture(const std::string& name, std::shared_ptr<Texture> t) { setTexture(Shader::propertyToID(name), std::move(t)); }
  void setTexture(const std::string& name, Texture* t);
  Vector2 getTextureOffset(int id) const;
  Vector2 getTextureOffset(const std::string& name) const { return getTextureOffset(Shader::propertyToID(name)); }
  void setTextureOffset(int id, Vector2 offset);
  void setTextureOffset(const std::string& name, Vector2 offset) { setTextureOffset(Shader::propertyToID(name), offset); }
  Vector2 getTextureScale(int id) const;
  void setTextureScale(int id, Vector2 scale);
  void setTextureScale(const std::string& name, Vector2 scale) { setTextureScale(Shader::propertyToID(name), scale); }
  // Scale in xy, offset in zw, as the shaders take it.
  Vector4 getTextureST(int id) const {
    Vector2 s = getTextureScale(id), o = getTextureOffset(id);
    return {s.x, s.y, o.x, o.y};
  }

  // The main texture's scale and offset as drawn: a shader with "_UnscaledTime" and "_ScrollSpeed"
  // moves its texture by speed x "_UnscaledTime".x (interface art that must move while paused).
  Vector4 mainTextureDrawST() const;

  // -1 follows the shader.
  int renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : (shader_ ? shader_->renderQueue() : 2000); }
  void setRenderQueue(int q) { renderQueue_ = q; }

  void enableKeyword(const std::string& k);
  void disableKeyword(const std::string& k);
  bool isKeywordEnabled(const std::string& k) const;

  // Bumped on every change; a small per-material number for sorting draws.
  uint64_t version() const { return version_; }
  int sortId() const { return sortId_; }

 private:
  struct Value {
    int id = 0;
    ShaderPropertyType type = ShaderPropertyType::Float;
    Vector4 v;
    std::shared_ptr<Texture> texture;
    bool hasTexture = false;
    Vector4 st{1, 1, 0, 0};  // texture scale (xy) and offset (zw)
  };
  static int mainTexId();
  const Value* find(int id) const;
  Value& slot(int id, ShaderPropertyType type);
  Vector4 shaderDefault(int id) const;

  Shader* shader_;
  std::vector<Value> values_;
  std::vector<std::string> keywords_;
  int renderQueue_ = -1;
  int sortId_;
  uint64_t version_ = 1;
};

}  // namespace hm
