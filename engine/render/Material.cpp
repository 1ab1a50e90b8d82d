/*
 * Stores per-material overrides in a flat list keyed by property id, on top of the defaults its
 * shader declares. Number, colour and vector reads go through find and fall back to shaderDefault,
 * while textures fall back to null, scale to one and offset to zero. Writes go through slot, which
 * finds or creates the entry, and then raise version_ so that a holder of an older number can tell
 * the content moved on. The list is searched linearly by both paths.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <atomic>

#include "engine/app/Debug.h"
#include "engine/render/AssetPtr.h"

namespace hm {

namespace {
// Shared by all constructors, the copying one included, so two materials do not get the same
// number. Atomic, so materials may be constructed on several threads.
std::atomic<int> g_nextSortId{1};

Shader* orError(Shader* s, const std::string& what) {
  if (s) return s;
  Debug::logError("Material made without a shader" + what + "; it draws with the error shader");
  return Shader::errorShader();
}
}  // namespace

Material::Material(Shader* shader) : Object("Material"), shader_(orError(shader, "")), sortId_(g_nextSortId++) {}

Material::Material(const std::string& shaderName)
    : Object("Material"), shader_(orError(Shader::find(shaderName), " (\"" + shaderName + "\")")), sortId_(g_nextSortId++) {}

// Textures are shared with the source through their pointers, not duplicated. version_ is not
// copied and starts again at 1, so versions are comparable only within one material.
Material::Material(const Material& other)
    : Object(other),
      std::enable_shared_from_this<Material>(),
      shader_(other.shader_),
      values_(other.values_),
      keywords_(other.keywords_),
      renderQueue_(other.renderQueue_),
      sortId_(g_nextSortId++) {}

// Built on the first call and then handed out again, so a change made through the returned pointer
// shows for every holder. Use copy() for a private variant.
std::shared_ptr<Material> Material::defaultMaterial() {
  static std::shared_ptr<Material> m = [] {
    auto x = std::make_shared<Material>(Shader::find("Standard"));
    x->setName("Default-Material");
    x->setColor(Color(0.8f, 0.8f, 0.8f, 1));
    return x;
  }();
  return m;
}

std::shared_ptr<Material> Material::defaultSpriteMaterial() {
  static std::shared_ptr<Material> m = [] {
    auto x = std::make_shared<Material>(Shader::find("Sprites/Default"));
    x->setName("Sprites-Default");
    return x;
  }();
  return m;
}

std::shared_ptr<Material> Material::defaultLineMaterial() {
  static std::shared_ptr<Material> m = [] {
    auto x = std::make_shared<Material>(Shader::find("Particles/Alpha Blended"));
    x->setName("Default-Line");
    x->setColor(Shader::propertyToID("_TintColor"), Color(0.5f, 0.5f, 0.5f, 0.5f));
    return x;
  }();
  return m;
}

int Material::mainTexId() {
  static const int id = Shader::propertyToID("_MainTex");
  return id;
}

// Stored values stay as they are, including those the new shader lacks. Properties without an
// entry switch to the new shader's defaults at once.
void Material::setShader(Shader* shader) {
  if (!shader) {
    Debug::logError("Material \"" + name() + "\": a null shader is ignored");
    return;
  }
  shader_ = shader;
  ++version_;
}

const Material::Value* Material::find(int id) const {
  for (auto& v : values_)
    if (v.id == id) return &v;
  return nullptr;
}

// The returned reference points into values_ and is good only until another slot call appends an
// entry. An existing entry takes on the requested type, except for Texture, which the texture
// setters write themselves.
Material::Value& Material::slot(int id, ShaderPropertyType type) {
  for (auto& v : values_)
    if (v.id == id) {
      if (type != ShaderPropertyType::Texture) v.type = type;
      return v;
    }
  Value v;
  v.id = id;
  v.type = type;
  // Starting from the default matters when only a texture, scale or offset is set: the entry now
  // exists, so getVector reads v from it and would otherwise give zero. The default is the current
  // shader's and does not follow a later setShader.
  v.v = shaderDefault(id);
  values_.push_back(v);
  return values_.back();
}

Vector4 Material::shaderDefault(int id) const {
  if (shader_)
    if (auto* p = shader_->findProperty(id)) return p->defaultValue;
  return Vector4{};
}

Color Material::color() const {
  static const int id = Shader::propertyToID("_Color");
  return getColor(id);
}

void Material::setColor(Color c) {
  static const int id = Shader::propertyToID("_Color");
  setColor(id, c);
}

std::shared_ptr<Texture> Material::mainTexture() const { return getTexture(mainTexId()); }
void Material::setMainTexture(std::shared_ptr<Texture> t) { setTexture(mainTexId(), std::move(t)); }

float Material::getFloat(int id) const {
  if (auto* v = find(id)) return v->v.x;
  return shaderDefault(id).x;
}

void Material::setFloat(int id, float value) {
  Value& v = slot(id, ShaderPropertyType::Float);
  // All four components are replaced: after a vector (1, 2, 3, 4), setting the float 5 makes
  // getVector return (5, 0, 0, 0).
  v.v = Vector4(value, 0, 0, 0);
  ++version_;
}

Color Material::getColor(int id) const {
  if (auto* v = find(id)) return Color(v->v);
  return Color(shaderDefault(id));
}

void Material::setColor(int id, Color c) {
  slot(id, ShaderPropertyType::Color).v = Vector4(c);
  ++version_;
}

Vector4 Material::getVector(int id) const {
  if (auto* v = find(id)) return v->v;
  return shaderDefault(id);
}

void Material::setVector(int id, Vector4 value) {
  slot(id, ShaderPropertyType::Vector).v = value;
  ++version_;
}

std::shared_ptr<Texture> Material::getTexture(int id) const {
  if (auto* v = find(id)) return v->texture;
  return nullptr;
}

void Material::setTexture(int id, std::shared_ptr<Texture> t) {
  Value& v = slot(id, ShaderPropertyType::Texture);
  v.type = ShaderPropertyType::Texture;
  v.texture = std::move(t);
  // Set for a null texture too, which tells an explicit assignment from an entry that only has a
  // scale or offset.
  v.hasTexture = true;
  ++version_;
}

void Material::setTexture(const std::string& name, Texture* t) { setTexture(name, shareAsset(t)); }

Vector2 Material::getTextureOffset(int id) const {
  if (auto* v = find(id)) return {v->st.z, v->st.w};
  return Vector2::zero();
}

void Material::setTextureOffset(int id, Vector2 offset) {
  Value& v = slot(id, ShaderPropertyType::Texture);
  v.type = ShaderPropertyType::Texture;
  v.st.z = offset.x;
  v.st.w = offset.y;
  ++version_;
}

Vector2 Material::getTextureScale(int id) const {
  if (auto* v = find(id)) return {v->st.x, v->st.y};
  return Vector2::one();
}

void Material::setTextureScale(int id, Vector2 scale) {
  Value& v = slot(id, ShaderPropertyType::Texture);
  v.type = ShaderPropertyType::Texture;
  v.st.x = scale.x;
  v.st.y = scale.y;
  ++version_;
}

void Material::enableKeyword(const std::string& k) {
  if (!isKeywordEnabled(k)) keywords_.push_back(k);
  ++version_;
}

void Material::disableKeyword(const std::string& k) {
  std::erase(keywords_, k);
  ++version_;
}

bool Material::isKeywordEnabled(const std::string& k) const {
  return std::find(keywords_.begin(), keywords_.end(), k) != keywords_.end();
}

}  // namespace hm

namespace hm {

Vector4 Material::mainTextureDrawST() const {
  static const int idTime = Shader::propertyToID("_UnscaledTime");
  static const int idSpeed = Shader::propertyToID("_ScrollSpeed");
  Vector4 st = getTextureST(mainTexId());
  // Both names must be declared by the shader; values set on the material alone do not start the
  // scrolling. With offset 0.25, speed.x 0.5 and time 3, st.z becomes 0.25 + 1.5 = 1.75; it is not
  // wrapped to 0..1 here.
  if (hasProperty(idTime) && hasProperty(idSpeed)) {
    const float t = getVector(idTime).x;
    const Vector4 speed = getVector(idSpeed);
    st.z += speed.x * t;
    st.w += speed.y * t;
  }
  return st;
}

}  // namespace hm
