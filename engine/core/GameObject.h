#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace hm {

class Transform;
class Behaviour;

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad, Cone };

// A named node of a scene: a transform, components and child objects (which it owns).
class GameObject final : public Object {
 public:
  // Creates an object at the root of the scene being built, or of the active scene.
  static GameObject* create(const std::string& name = "GameObject");
  static GameObject* create(const std::string& name, Transform* parent);
  // A mesh object of the given shape (collider added once physics is linked in).
  static GameObject* createPrimitive(PrimitiveType type);
  // Hook the render and physics layers set to give primitives their mesh and collider.
  static inline void (*primitiveBuilder)(GameObject&, PrimitiveType) = nullptr;

  ~GameObject() override;

  Transform* transform() const { return transform_; }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(const std::string& tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }
  // Sets the layer on this object and every descendant.
  void setLayerRecursively(int layer);
  bool isStatic = false;
  bool hideInHierarchy = false;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool value);

  Scene scene() const;

  // Components in the order they were added (the transform first).
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Moves on each time a component is added, copied in or removed: a summary a higher layer keeps
  // of the object's components (the UI's kinds) holds while this stays what it was.
  unsigned componentsVersion() const { return componentsVersion_; }
  // Such a summary and the version it was made at (kept here so the passes that use it reach it
  // without touching the components).
  mutable unsigned componentSummary = 0;
  mutable unsigned componentSummaryVersion = 0;

  template <class T, class... A>
  T* addComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    return attachComponent(std::move(c)) ? raw : nullptr;
  }
  // Attaches an already made component; returns false (and drops it) when the object refuses it.
  bool attachComponent(std::unique_ptr<Component> c);

  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (auto* t = componentCast<T>(c.get()); t && !c->isDestroyRequested()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = componentCast<T>(c.get()); t && !c->isDestroyRequested()) out.push_back(t);
    return out;
  }
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (auto& ch : children_)
      if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* getComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_)
      if (auto* t = g->getComponent<T>()) return t;
    return nullptr;
  }
  // Looks a component up by its type name (for data-driven lookups and the debug browser).
  Component* getComponentByTypeName(const std::string& typeName) const;

  // Calls the message registered under this name on every behaviour of the object.
  bool sendMessage(const std::string& method, const std::string& arg = {});

  // Hierarchy, owned here; Transform exposes it with the usual names.
  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

  // First active object with this name in the loaded scenes.
  static GameObject* find(const std::string& name);
  static GameObject* findWithTag(const std::string& tag);
  static std::vector<GameObject*> findGameObjectsWithTag(const std::string& tag);

 private:
  friend class Transform;
  friend class Engine;
  friend class SceneManager;
  friend struct SceneOps;
  friend class Resources;
  friend struct InstantiateOps;
  friend void dontDestroyOnLoad(GameObject* object);
  explicit GameObject(const std::string& name);

  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (auto* t = componentCast<T>(c.get()); t && !c->isDestroyRequested()) out.push_back(t);
    for (auto& ch : children_) ch->collectInChildren<T>(out, includeInactive);
  }

  // Recomputes activeInHierarchy below this object and runs the enable/disable callbacks.
  void refreshActive();
  void activateComponents();
  void deactivateComponents();
  bool parentLive() const;
  void setSceneRecursive(detail::SceneData* s);
  void replaceTransform(std::unique_ptr<Transform> t);

  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  unsigned componentsVersion_ = 1;
  std::vector<std::unique_ptr<GameObject>> children_;
  GameObject* parent_ = nullptr;
  detail::SceneData* scene_ = nullptr;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
};

template <class T>
T* Component::getComponent() const {
  return gameObject_ ? gameObject_->getComponent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::getComponents() const {
  return gameObject_ ? gameObject_->getComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::getComponentInChildren(bool includeInactive) const {
  return gameObject_ ? gameObject_->getComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::getComponentsInChildren(bool includeInactive) const {
  return gameObject_ ? gameObject_->getComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T>
T* Component::getComponentInParent() const {
  return gameObject_ ? gameObject_->getComponentInParent<T>() : nullptr;
}

}  // namespace hm
