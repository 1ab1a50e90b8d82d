/*
 * Turns the scene hierarchy into JSON by walking each scene's roots and descending through the
 * transforms. It only reads the scenes, and toJson builds the complete tree in memory before write
 * turns it into text.
 */
#include "engine/core/SceneDump.h"

#include "engine/app/Debug.h"
#include "engine/app/Files.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace hm {

namespace {

// Calls itself for each child, so the JSON nests as deeply as the hierarchy and keeps sibling
// order. Inactive objects are included, with their flags telling them apart.
JsonValue objectJson(const GameObject& go) {
  JsonValue o = JsonValue::object();
  o["name"] = go.name();
  o["tag"] = go.tag();
  o["layer"] = go.layer();
  o["layerName"] = LayerMask::layerToName(go.layer());
  o["active"] = go.activeSelf();
  o["activeInHierarchy"] = go.activeInHierarchy();
  const Vector3 p = go.transform()->position();
  o["position"] = JsonValue::array({p.x, p.y, p.z});
  JsonValue components = JsonValue::array();
  for (const auto& c : go.components())
    if (c) components.push_back(c->typeName());
  o["components"] = std::move(components);
  JsonValue children = JsonValue::array();
  const Transform* t = go.transform();
  for (int i = 0; i < t->childCount(); ++i) children.push_back(objectJson(*t->getChild(i)->gameObject()));
  o["children"] = std::move(children);
  return o;
}

// The name is passed in rather than read from the scene because the persistent one is listed under
// a fixed label.
JsonValue sceneJson(const std::string& name, const std::vector<GameObject*>& roots) {
  JsonValue s = JsonValue::object();
  s["name"] = name;
  JsonValue objects = JsonValue::array();
  for (const GameObject* go : roots)
    if (go) objects.push_back(objectJson(*go));
  s["objects"] = std::move(objects);
  return s;
}

}  // namespace

JsonValue SceneDump::toJson() {
  JsonValue out = JsonValue::object();
  out["activeScene"] = SceneManager::getActiveScene().name();
  JsonValue scenes = JsonValue::array();
  // Held back from the loop below so that it appears once at most, after the others, and not at
  // all when it has no roots.
  const Scene persistent = SceneManager::persistentScene();
  for (const Scene& scene : SceneManager::loadedScenes())
    if (!(scene == persistent)) scenes.push_back(sceneJson(scene.name(), scene.getRootGameObjects()));
  if (persistent.isValid() && persistent.rootCount() > 0)
    scenes.push_back(sceneJson("DontDestroyOnLoad", persistent.getRootGameObjects()));
  out["scenes"] = std::move(scenes);
  return out;
}

bool SceneDump::write(const std::string& path) {
  std::error_code ec;
  // The error code is optional detail: its message is added to the log only when it was set.
  if (Files::writeText(path, toJson().dump(2) + "\n", &ec)) return true;
  Debug::logError("Cannot write the scene dump to " + path + (ec ? ": " + ec.message() : std::string()));
  return false;
}

}  // namespace hm
