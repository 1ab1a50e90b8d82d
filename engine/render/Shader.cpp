/*
 * Keeps a process-wide table of named shaders, a numbering of property names and a set of global
 * keywords. The first call that reaches the registry fills it with the built-in descriptions;
 * later registrations go through the same add(), which turns property names into ids before
 * storing the description, so that lookups compare integers rather than strings. The property
 * numbering lives apart from the registry under its own mutex, so asking for an id does not set
 * off the seeding. Shaders are never removed, and a pointer from find() stays with the same object
 * even when its description is replaced.
 */
#include "engine/render/Shader.h"

#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <unordered_map>

#include "engine/app/Debug.h"

namespace hm {

namespace {

// A name's id is its index in names, and ids maps the other way; both grow together under the
// mutex. Slot 0 is taken from the start, so real ids begin at 1 and the default id of 0 in a
// ShaderProperty matches no id that propertyToID gives out.
struct PropertyIds {
  std::mutex mutex;
  std::unordered_map<std::string, int> ids;
  std::deque<std::string> names{""};  // stable references for idToName
};

PropertyIds& propertyIds() {
  static PropertyIds p;
  return p;
}

ShaderProperty prop(const char* name, ShaderPropertyType type, Vector4 def = {}, const char* tex = "") {
  ShaderProperty p;
  p.name = name;
  p.type = type;
  p.defaultValue = def;
  p.defaultTexture = tex;
  return p;
}

ShaderProperty color(const char* name, Vector4 def) { return prop(name, ShaderPropertyType::Color, def); }
ShaderProperty texture(const char* name, const char* def = "white") {
  return prop(name, ShaderPropertyType::Texture, {}, def);
}
ShaderProperty number(const char* name, float def) { return prop(name, ShaderPropertyType::Float, {def, 0, 0, 0}); }

const Vector4 kWhite{1, 1, 1, 1};
const Vector4 kHalfGrey{0.5f, 0.5f, 0.5f, 0.5f};

// The order here fixes each built-in's index, since add() numbers them as they come: Standard gets
// 1, Unlit/Color 2, Unlit/ColorOnly 3. An entry inserted in the middle shifts the index of those
// after it.
std::vector<ShaderDesc> builtIns() {
  std::vector<ShaderDesc> out;
  {
    ShaderDesc d;
    d.name = "Standard";
    d.lit = d.textured = true;
    d.properties = {color("_Color", kWhite), texture("_MainTex"), number("_Glossiness", 0.5f), number("_Metallic", 0),
                    color("_EmissionColor", {0, 0, 0, 1})};
    out.push_back(d);
  }
  {
    ShaderDesc d;
    d.name = "Unlit/Color";
    d.properties = {color("_Color", kWhite)};
    out.push_back(d);
    d.name = "Unlit/ColorOnly";
    out.push_back(d);
  }
  {
    ShaderDesc d;
    d.name = "Unlit/Texture";
    d.textured = true;
    d.properties = {texture("_MainTex")};
    out.push_back(d);
  }
  {
    ShaderDesc d;
    d.name = "Unlit/Transparent";
    d.textured = true;
    d.blend = BlendMode::Alpha;
    d.zWrite = false;
    d.renderQueue = RenderQueue::Transparent;
    d.properties = {texture("_MainTex"), color("_Color", kWhite), number("_Alpha", 1)};
    out.push_back(d);
  }
  {
    ShaderDesc d;
    d.name = "Transparent/Diffuse";
    d.lit = d.textured = true;
    d.blend = BlendMode::Alpha;
    d.zWrite = false;
    d.renderQueue = RenderQueue::Transparent;
    d.properties = {color("_Color", kWhite), texture("_MainTex"), number("_Alpha", 1)};
    out.push_back(d);
  }
  {
    ShaderDesc d;
    d.name = "Particles/Additive";
    d.textured = d.vertexColors = d.tintColor = true;
    d.blend = BlendMode::Additive;
    d.cull = CullMode::Off;
    d.zWrite = false;
    d.renderQueue = RenderQueue::Transparent;
    d.properties = {color("_TintColor", kHalfGrey), texture("_MainTex")};
    out.push_back(d);
    // push_back stored a copy, so d can be edited and pushed again, and whatever is not reassigned
    // carries over. This variant keeps the properties, culling and tint of the additive one, and
    // the beam below has to set its blend back to Additive.
    d.name = "Particles/Alpha Blended";
    d.blend = BlendMode::Alpha;
    out.push_back(d);
    d.name = "Custom/Beam";
    d.blend = BlendMode::Additive;
    d.beamClip = true;
    d.properties = {color("_TintColor", kHalfGrey), texture("_MainTex"),
                    prop("_origin", ShaderPropertyType::Vector), number("_clippingDistance", 1e6f)};
    out.push_back(d);
  }
  {
    ShaderDesc d;
    d.name = "Sprites/Default";
    d.textured = d.vertexColors = true;
    d.blend = BlendMode::Alpha;
    d.cull = CullMode::Off;
    d.zWrite = false;
    d.renderQueue = RenderQueue::Transparent;
    d.properties = {texture("_MainTex"), color("_Color", kWhite), number("_Alpha", 1)};
    out.push_back(d);
    d.name = "UI/Default";
    // Only the depth test and the queue differ from Sprites/Default; UI/Grayscale then inherits
    // both changes.
    d.zTest = false;
    d.renderQueue = RenderQueue::Overlay;
    out.push_back(d);
    // Interface art drawn in greys while "_Grayscale" is above 0 (locked or preview-only views).
    d.name = "UI/Grayscale";
    d.properties = {texture("_MainTex"), color("_Color", kWhite), number("_Alpha", 1), number("_Grayscale", 1)};
    out.push_back(d);
  }
  {
    // Interface art that grows and shrinks about its own centre ("_Scale", 1 = as laid out) and
    // art whose texture scrolls on real time ("_UnscaledTime".x x "_ScrollSpeed").
    ShaderDesc d;
    d.name = "UI/Scalable";
    d.textured = d.vertexColors = true;
    d.blend = BlendMode::Alpha;
    d.cull = CullMode::Off;
    d.zWrite = false;
    d.zTest = false;
    d.renderQueue = RenderQueue::Overlay;
    d.properties = {texture("_MainTex"), color("_Color", kWhite), number("_Alpha", 1), number("_Scale", 1)};
    out.push_back(d);
    d.name = "UI/ScrollingUnscaled";
    d.properties = {texture("_MainTex"), color("_Color", kWhite), number("_Alpha", 1),
                    prop("_UnscaledTime", ShaderPropertyType::Vector), prop("_ScrollSpeed", ShaderPropertyType::Vector)};
    out.push_back(d);
  }
  {
    // A full-screen pass tinting the picture through a mask (vignettes, damage flashes).
    ShaderDesc d;
    d.name = "Hidden/MaskTint";
    d.textured = true;
    d.maskTint = true;
    d.cull = CullMode::Off;
    d.zWrite = d.zTest = false;
    d.properties = {texture("_MainTex"), texture("_MaskTex"), number("_MaskSize", 1),
                    color("_ColorItensity", {0, 0, 0, 0})};
    out.push_back(d);
  }
  {
    ShaderDesc d;
    d.name = "Hidden/BlitCopy";
    d.textured = true;
    d.cull = CullMode::Off;
    d.zWrite = d.zTest = false;
    d.properties = {texture("_MainTex")};
    out.push_back(d);
  }
  {
    ShaderDesc d;
    d.name = "Hidden/InternalError";
    d.properties = {color("_Color", {1, 0, 1, 1})};
    out.push_back(d);
  }
  return out;
}

}  // namespace

struct ShaderRegistry {
  std::unordered_map<std::string, std::unique_ptr<Shader>> byName;
  std::set<std::string> keywords;
  int nextIndex = 1;

  static ShaderRegistry& get() {
    static ShaderRegistry r;
    static bool seeded = false;
    // Seeding is done before the first caller gets the registry, so a project that registers a
    // built-in's name replaces it and is not overwritten later.
    if (!seeded) {
      seeded = true;
      for (auto& d : builtIns()) r.add(std::move(d));
    }
    return r;
  }

  Shader* add(ShaderDesc d) {
    // Ids are filled in before the branch below, so a replaced description has them as well as a
    // new one.
    for (auto& p : d.properties) p.id = Shader::propertyToID(p.name);
    auto it = byName.find(d.name);
    if (it != byName.end()) {
      // The Shader object and its index_ stay as they are; only the description changes, so
      // pointers held elsewhere see the new one.
      it->second->desc_ = std::move(d);
      return it->second.get();
    }
    // The key is copied first because d is moved from on the next line.
    std::string name = d.name;
    auto s = std::make_unique<Shader>(std::move(d));
    s->index_ = nextIndex++;
    Shader* raw = s.get();
    byName[name] = std::move(s);
    return raw;
  }
};

// The base is initialised before the members, so desc.name is still intact when Object reads it.
Shader::Shader(ShaderDesc desc) : Object(desc.name), desc_(std::move(desc)) {}

Shader* Shader::find(const std::string& name) {
  auto& r = ShaderRegistry::get();
  auto it = r.byName.find(name);
  if (it == r.byName.end()) {
    Debug::logWarning("Shader \"" + name + "\" not found");
    return nullptr;
  }
  return it->second.get();
}

Shader* Shader::errorShader() {
  auto& r = ShaderRegistry::get();
  // at() throws on a missing key, so the built-in list must keep an entry with exactly this name.
  return r.byName.at("Hidden/InternalError").get();
}

Shader* Shader::registerShader(ShaderDesc desc) {
  if (desc.name.empty()) {
    Debug::logError("A shader needs a name; not registered");
    return nullptr;
  }
  return ShaderRegistry::get().add(std::move(desc));
}

int Shader::propertyToID(const std::string& name) {
  auto& p = propertyIds();
  std::lock_guard<std::mutex> lock(p.mutex);
  auto it = p.ids.find(name);
  if (it != p.ids.end()) return it->second;
  // The id is the index the name is about to take: names starts with one element, so the first
  // name asked for gets 1 and the next new one 2.
  int id = static_cast<int>(p.names.size());
  p.names.push_back(name);
  p.ids.emplace(name, id);
  return id;
}

const std::string& Shader::idToName(int id) {
  auto& p = propertyIds();
  std::lock_guard<std::mutex> lock(p.mutex);
  // Zero, negative and unknown ids all give the placeholder in slot 0. The reference outlives the
  // lock, which holds because appending to a deque does not move its elements.
  if (id <= 0 || id >= static_cast<int>(p.names.size())) return p.names[0];
  return p.names[static_cast<size_t>(id)];
}

void Shader::enableKeyword(const std::string& keyword) { ShaderRegistry::get().keywords.insert(keyword); }
void Shader::disableKeyword(const std::string& keyword) { ShaderRegistry::get().keywords.erase(keyword); }
bool Shader::isKeywordEnabled(const std::string& keyword) { return ShaderRegistry::get().keywords.count(keyword) > 0; }
void Shader::resetKeywords() { ShaderRegistry::get().keywords.clear(); }

// A linear search by id. The result points into desc_, so registering the same shader name again
// leaves it dangling; look it up afresh rather than storing it.
const ShaderProperty* Shader::findProperty(int id) const {
  for (auto& p : desc_.properties)
    if (p.id == id) return &p;
  return nullptr;
}

}  // namespace hm
