/*
 * Creates scene nodes, keeps their components and children, and turns changes of active state into
 * awake, enable and disable calls. A new object is linked to its parent or scene first, and
 * refreshActive then works out whether it is live. That result is cached in activeInHierarchy_,
 * which children read from their parent, so a parent has to be updated before its children. The
 * transform sits in slot 0 of components_, and transform_ points at the same object.
 */
#include "engine/core/GameObject.h"

#include "engine/app/Debug.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace hm {

GameObject::GameObject(const std::string& name) : Object(name) {
  // The transform is its own owner's transform, hence t passed twice. The raw pointer is taken
  // before the move empties t.
  auto t = std::make_unique<Transform>();
  t->setOwner(this, t.get());
  transform_ = t.get();
  components_.push_back(std::move(t));
}

// Popping from the back leaves slot 0, the transform, until last, so the other components are
// destroyed while it still exists.
GameObject::~GameObject() {
  // Children first, then components in reverse order; liveness of each clears as it goes.
  children_.clear();
  while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::create(const std::string& name) { return create(name, nullptr); }

GameObject* GameObject::create(const std::string& name, Transform* parent) {
  Engine& e = Engine::instance();
  auto owned = std::unique_ptr<GameObject>(new GameObject(name));
  GameObject* go = owned.get();
  // A parent transform that belongs to no object is treated like no parent: the new object becomes
  // a root.
  if (parent && parent->gameObject()) {
    GameObject* p = parent->gameObject();
    go->parent_ = p;
    go->scene_ = p->scene_;
    p->children_.push_back(std::move(owned));
  } else {
    detail::SceneData* s = e.creationScene();
    go->scene_ = s;
    s->roots.push_back(std::move(owned));
  }
  // Has to follow the linking, since parentLive reads parent_ and scene_.
  go->refreshActive();
  return go;
}

GameObject* GameObject::createPrimitive(PrimitiveType type) {
  // Indexed by the enum value, so the order must match PrimitiveType: Cube is 3 and picks "Cube".
  static const char* names[] = {"Sphere", "Capsule", "Cylinder", "Cube", "Plane", "Quad", "Cone"};
  GameObject* go = create(names[static_cast<int>(type)]);
  if (primitiveBuilder) primitiveBuilder(*go, type);
  return go;
}

void GameObject::setLayerRecursively(int layer) {
  layer_ = layer;
  for (auto& c : children_) c->setLayerRecursively(layer);
}

Scene GameObject::scene() const { return Scene(scene_ ? scene_->handle : 0); }

// One step up is enough: the parent's cached flag already includes its own ancestors. A root
// depends on its scene being live.
bool GameObject::parentLive() const {
  if (parent_) return parent_->activeInHierarchy_;
  return scene_ && scene_->live;
}

// Under an inactive parent this only records the wish; the object comes on when the parent does.
void GameObject::setActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  refreshActive();
}

// An unchanged result ends the walk here. If a parent goes off, a child that was on follows, while
// a child already switched off by itself returns at once and its subtree is left alone.
void GameObject::refreshActive() {
  const bool now = activeSelf_ && parentLive();
  if (now == activeInHierarchy_) return;
  // Stored before any callback runs, because the children and any nested setActive read it.
  activeInHierarchy_ = now;
  if (now) {
    activateComponents();
    // Callbacks may have switched this object off again: children follow the current state.
    for (size_t i = 0; i < children_.size() && activeInHierarchy_; ++i) children_[i]->refreshActive();
  } else {
    // Reverse of activation: children are disabled while this object's own components are still
    // enabled.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActive();
    deactivateComponents();
  }
}

void GameObject::activateComponents() {
  // Index loop: awake/onEnable may add components, which then get their own calls in attach.
  const size_t n = components_.size();
  // The second bound covers a callback that shrinks the list.
  for (size_t i = 0; i < n && i < components_.size(); ++i) {
    auto* b = componentCast<Behaviour>(components_[i].get());
    if (!b || b->isDestroyRequested()) continue;
    if (!activeInHierarchy_) return;
    // Reached on every switch to active, so any once-only rule has to live inside runAwake.
    b->runAwake();
    if (activeInHierarchy_ && b->enabled()) b->runEnable();
  }
}

void GameObject::deactivateComponents() {
  for (size_t i = 0; i < components_.size(); ++i) {
    if (auto* b = componentCast<Behaviour>(components_[i].get())) {
      b->runDisable();
      // Nothing here restarts these coroutines when the object becomes active again.
      coroutines::stopAll(b);
    }
  }
}

bool GameObject::attachComponent(std::unique_ptr<Component> c) {
  if (!c) return false;
  if (auto* t = dynamic_cast<Transform*>(c.get())) {
    // Only a transform subclass (RectTransform) may take the place of the transform.
    if (typeid(*t) == typeid(*transform_)) return false;
    std::unique_ptr<Transform> nt(static_cast<Transform*>(c.release()));
    replaceTransform(std::move(nt));
    return true;
  }
  // Compares exact types, so a derived class does not count as a duplicate, nor does a component
  // already waiting to be destroyed.
  if (c->disallowMultiple()) {
    for (auto& e : components_)
      if (typeid(*e) == typeid(*c) && !e->isDestroyRequested()) return false;
  }
  c->setOwner(this, transform_);
  // Stays valid even if awake adds components and the vector reallocates, since only the owning
  // pointers move.
  Component* raw = c.get();
  components_.push_back(std::move(c));
  ++componentsVersion_;
  // On an inactive object the calls wait for activateComponents.
  if (activeInHierarchy_) {
    if (auto* b = componentCast<Behaviour>(raw)) {
      b->runAwake();
      // Checked afresh because awake may switch off the object, disable the component or request
      // its destruction.
      if (activeInHierarchy_ && b->enabled() && !b->isDestroyRequested()) b->runEnable();
    }
  }
  return true;
}

void GameObject::replaceTransform(std::unique_ptr<Transform> t) {
  t->setOwner(this, t.get());
  // The children's matrices may be clean while the new transform starts dirty: made clean first,
  // it passes the change on to them like any move.
  (void)t->localToWorldMatrix();
  // The pose must be read before slot 0 is overwritten below, which destroys the old transform.
  t->setLocalPosition(transform_->localPosition());
  t->setLocalRotation(transform_->localRotation());
  t->setLocalScale(transform_->localScale());
  transform_ = t.get();
  components_[0] = std::move(t);
  // Every component was given the old transform's address, so all are pointed at the new one.
  for (auto& c : components_) c->setOwner(this, transform_);
  ++componentsVersion_;
}

Component* GameObject::getComponentByTypeName(const std::string& typeName) const {
  for (auto& c : components_)
    if (typeName == c->typeName() && !c->isDestroyRequested()) return c.get();
  return nullptr;
}

bool GameObject::sendMessage(const std::string& method, const std::string& arg) {
  bool any = false;
  // The |= does not short-circuit: each behaviour gets the message even after an earlier one
  // handled it.
  for (size_t i = 0; i < components_.size(); ++i)
    if (auto* b = componentCast<Behaviour>(components_[i].get())) any |= b->receiveMessage(method, arg);
  return any;
}

void GameObject::setSceneRecursive(detail::SceneData* s) {
  scene_ = s;
  for (auto& c : children_) c->setSceneRecursive(s);
}

GameObject* GameObject::find(const std::string& name) {
  GameObject* found = nullptr;
  forEachObject(
      [&](GameObject& g) {
        // The visitor cannot stop the walk, so the !found test is what keeps the first match.
        if (!found && g.name() == name) found = &g;
      },
      false);
  return found;
}

GameObject* GameObject::findWithTag(const std::string& tag) {
  GameObject* found = nullptr;
  forEachObject(
      [&](GameObject& g) {
        if (!found && g.tag_ == tag) found = &g;
      },
      false);
  return found;
}

std::vector<GameObject*> GameObject::findGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  forEachObject(
      [&](GameObject& g) {
        if (g.tag_ == tag) out.push_back(&g);
      },
      false);
  return out;
}

// Component convenience accessors live here to keep Component.h free of GameObject.
const std::string& Component::tag() const {
  // Static so that the returned reference outlives the call.
  static const std::string none;
  return gameObject_ ? gameObject_->tag() : none;
}
bool Component::compareTag(const std::string& t) const { return gameObject_ && gameObject_->compareTag(t); }

}  // namespace hm
