/*
 * Copies an object with its subtree in two stages. cloneHierarchy builds an inert copy in the
 * template store and records which copy belongs to which original; doInstantiate then redirects
 * refs, moves the copy to its parent or scene, sets its pose and activates it. g_ctx carries the
 * record through the recursion, and the public overloads differ only in how they choose parent and
 * pose.
 */
#include "engine/app/Debug.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace hm {

namespace {
// cloneHierarchy uses this without a null check, so it must be set before the call.
detail::CloneContext* g_ctx = nullptr;
}

struct InstantiateOps {
// Copies `src` and its subtree under `newParent` (or, with no parent, into the creation scene).
// Copies stay inert (not live) until the caller places them; refs are fixed up by the caller.
static GameObject* cloneHierarchy(const GameObject& src, GameObject* newParent) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(src.name()));
  GameObject* go = owned.get();
  g_ctx->map(const_cast<GameObject*>(&src), go);
  go->tag_ = src.tag_;
  go->layer_ = src.layer_;
  go->activeSelf_ = src.activeSelf_;
  go->isStatic = src.isStatic;
  go->hideInHierarchy = src.hideInHierarchy;
  // The transform (or its subclass) first, copied in place of the default one.
  {
    auto t = src.transform_->clone();
    std::unique_ptr<Transform> nt(static_cast<Transform*>(t.release()));
    nt->setOwner(go, nt.get());
    go->transform_ = nt.get();
    // Destroys the default transform made by the constructor; transform_ has already moved on to
    // the copy.
    go->components_[0] = std::move(nt);
    ++go->componentsVersion_;
    g_ctx->map(src.transform_, go->transform_);
  }
  // Components are pushed directly instead of through attachComponent, so no awake or enable runs
  // yet.
  for (size_t i = 1; i < src.components_.size(); ++i) {
    const Component* c = src.components_[i].get();
    // A skipped component is never mapped, so a copied ref to it keeps pointing at the original.
    if (c->isDestroyRequested()) continue;
    auto copy = c->clone();
    copy->setOwner(go, go->transform_);
    g_ctx->map(const_cast<Component*>(c), copy.get());
    go->components_.push_back(std::move(copy));
    ++go->componentsVersion_;
  }
  if (newParent) {
    go->parent_ = newParent;
    go->scene_ = newParent->scene_;
    newParent->children_.push_back(std::move(owned));
  } else {
    // Held in the template store (never live) until placed.
    go->scene_ = Engine::instance().templateScene();
    Engine::instance().templateScene()->roots.push_back(std::move(owned));
  }
  // The copy is not placed until this recursion has ended, so instantiating an object under itself
  // does not copy the copy.
  for (auto& ch : src.children_)
    if (!ch->isDestroyRequested()) cloneHierarchy(*ch, go);
  return go;
}

static GameObject* doInstantiate(const GameObject* original, Transform* parent, const Vector3* pos, const Quaternion* rot,
                          bool worldSpace) {
  if (!original) {
    Debug::logError("The object you want to instantiate is null.");
    return nullptr;
  }
  GameObject* copy = nullptr;
  {
    // Must exist before the first clone, because refs register with the current context as they
    // are copied.
    detail::CloneContext ctx;
    detail::CloneContext* previous = g_ctx;
    g_ctx = &ctx;
    copy = cloneHierarchy(*original, nullptr);
    g_ctx = previous;
    // Runs before activation so awake sees final refs: one to a child inside the original now
    // leads to the copied child, one to an outside object is unchanged.
    ctx.apply();
  }
  copy->setName(original->name() + "(Clone)");
  Engine& e = Engine::instance();
  // Move from the store to its place; this is where it becomes live (awake/onEnable run now).
  auto& store = e.templateScene()->roots;
  // The copy's root is the last entry in the store, as its descendants hang under it and are not
  // roots.
  std::unique_ptr<GameObject> owned = std::move(store.back());
  store.pop_back();
  Vector3 srcLocalPos = original->transform()->localPosition();
  Quaternion srcLocalRot = original->transform()->localRotation();
  Vector3 srcWorldPos = original->transform()->position();
  Quaternion srcWorldRot = original->transform()->rotation();
  if (parent && parent->gameObject()) {
    GameObject* p = parent->gameObject();
    copy->parent_ = p;
    // The whole subtree still names the template scene, so each object has to be updated.
    copy->setSceneRecursive(p->scene_);
    p->children_.push_back(std::move(owned));
  } else {
    detail::SceneData* s = e.creationScene();
    copy->setSceneRecursive(s);
    s->roots.push_back(std::move(owned));
  }
  Transform* t = copy->transform();
  // An explicit position wins over worldSpace. Otherwise, for a root original at x = 5 and an
  // unrotated, unscaled parent at x = 2, worldSpace keeps the copy at world 5 (local 3), while
  // local mode gives local 5, world 7.
  if (pos) {
    t->setPosition(*pos);
    t->setRotation(rot ? *rot : Quaternion::identity());
  } else if (worldSpace) {
    t->setPosition(srcWorldPos);
    t->setRotation(srcWorldRot);
  } else {
    t->setLocalPosition(srcLocalPos);
    t->setLocalRotation(srcLocalRot);
  }
  // Comes last so callbacks find the scene, parent and pose settled. Nothing runs if the copy is
  // switched off or its new place is not live.
  copy->refreshActive();
  return copy;
}
};

// Keeps the local pose without the original's parent: local x = 1 under a parent at 10 ends up at
// world 1, not 11.
GameObject* instantiate(const GameObject* original) { return InstantiateOps::doInstantiate(original, nullptr, nullptr, nullptr, false); }

GameObject* instantiate(const GameObject* original, Transform* parent, bool instantiateInWorldSpace) {
  return InstantiateOps::doInstantiate(original, parent, nullptr, nullptr, instantiateInWorldSpace);
}

GameObject* instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
  return InstantiateOps::doInstantiate(original, parent, &position, &rotation, false);
}

}  // namespace hm
