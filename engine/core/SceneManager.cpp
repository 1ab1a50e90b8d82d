/*
 * Loads and unloads scenes, either at once or through a queue that processPending works through.
 * The public methods check the request and queue it, and SceneOps does the work on the engine's
 * scene list, raising the events as it goes. Scene handles hold just a number that is looked up
 * again on each call, so they can outlive the scene they name.
 */
#include "engine/core/SceneManager.h"

#include <deque>
#include <map>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace hm {

namespace {

std::map<std::string, SceneManager::Builder>& builders() {
  static std::map<std::string, SceneManager::Builder> b;
  return b;
}

// One queued request. An unload is identified by its handle, a load by name and mode; framesLeft
// counts down in processPending once the request reaches the front.
struct PendingOp {
  AsyncOperationPtr op;
  std::string name;
  int handle = 0;  // unloads
  LoadSceneMode mode = LoadSceneMode::Single;
  bool unload = false;
  int framesLeft = 0;
};

struct SceneState : EngineService {
  Event<Scene, LoadSceneMode> loaded;
  Event<Scene> unloaded;
  Event<Scene, Scene> activeChanged;
  Event<Scene> building;
  std::deque<PendingOp> pending;
  std::map<int, std::string> names;  // every scene ever loaded, for handles that outlive it
  int lastActive = 0;
};

SceneState& state() { return Engine::instance().service<SceneState>(); }

}  // namespace

struct SceneOps {
  static void setActive(detail::SceneData* s) {
    Engine& e = Engine::instance();
    detail::SceneData* old = e.activeScene_;
    if (old == s) return;
    // Switched before the event is raised, so a handler that asks for the active scene already
    // gets the new one.
    e.activeScene_ = s;
    state().activeChanged.invoke(Scene(old ? old->handle : 0), Scene(s ? s->handle : 0));
  }
  // After the old active scene is gone: the event still names it.
  // With no scene left (a single load in progress) the change is announced once the new scene is
  // active, naming the old one.
  static void replaceActive(int oldHandle, detail::SceneData* s) {
    Engine::instance().activeScene_ = s;
    if (!s) {
      // Kept for load(). When scene 3 is replaced by scene 4 in a single load, 3 is stored here
      // and the event later reports 3 to 4 in one step.
      state().lastActive = oldHandle;
      return;
    }
    state().activeChanged.invoke(Scene(oldHandle), Scene(s->handle));
  }

  static void unload(detail::SceneData* s) {
    Engine& e = Engine::instance();
    if (!s || s->persistent) return;
    // The loop below ends only when the root list is empty, so it relies on destroyObjectTree
    // taking each root out of it, and it also destroys roots added during the teardown.
    s->live = false;
    while (!s->roots.empty()) e.destroyObjectTree(s->roots.back().get());
    s->loaded = false;
    // Copied now because erasing the entry below frees s, while the events still need its handle.
    Scene handle(s->handle);
    bool wasActive = e.activeScene_ == s;
    if (wasActive) e.activeScene_ = nullptr;
    for (size_t i = 0; i < e.scenes_.size(); ++i)
      if (e.scenes_[i].get() == s) {
        e.scenes_.erase(e.scenes_.begin() + static_cast<std::ptrdiff_t>(i));
        break;
      }
    // The first scene left in the list takes over as the active one.
    if (wasActive) replaceActive(handle.handle(), e.scenes_.empty() ? nullptr : e.scenes_.front().get());
    // By now the handle is no longer valid, but its name() still answers from the names map.
    state().unloaded.invoke(handle);
  }

  static bool load(const std::string& name, LoadSceneMode mode) {
    Engine& e = Engine::instance();
    // Looked up before anything is unloaded, so an unknown name leaves the current scenes as they
    // are.
    auto it = builders().find(name);
    if (it == builders().end()) {
      Debug::logError("Scene '" + name + "' couldn't be loaded because it has not been registered");
      return false;
    }
    if (mode == LoadSceneMode::Single) {
      while (!e.scenes_.empty()) unload(e.scenes_.back().get());
    }
    auto owned = std::make_unique<detail::SceneData>();
    detail::SceneData* s = owned.get();
    s->handle = e.nextSceneHandle_++;
    s->name = name;
    state().names[s->handle] = name;
    e.scenes_.push_back(std::move(owned));
    e.buildStack_.push_back(s);
    state().building.invoke(Scene(s->handle));
    // A builder that throws a std::exception does not cancel the load: the error is logged and the
    // scene goes live with whatever was created up to then.
    try {
      it->second(Scene(s->handle));
    } catch (const std::exception& ex) {
      Debug::logException(ex);
    }
    e.buildStack_.pop_back();
    s->loaded = true;
    s->live = true;
    // An additive load leaves the level time alone, and takes over as the active scene only when
    // there is none.
    if (mode == LoadSceneMode::Single) Time::levelLoadTime_ = Time::time_;
    if (mode == LoadSceneMode::Single || !e.activeScene_) {
      if (!e.activeScene_)
        replaceActive(state().lastActive, s);
      else
        setActive(s);
    }
    // Walk a copy: awake may move a root away (dontDestroyOnLoad) or destroy one.
    std::vector<Ref<GameObject>> roots;
    // Held as Ref so that a root destroyed by another one's awake reads as empty and is skipped.
    for (auto& r : s->roots) roots.emplace_back(r.get());
    for (auto& r : roots)
      if (r) r->refreshActive();
    // Raised after the roots have been refreshed, so handlers see objects that have already woken
    // up.
    state().loaded.invoke(Scene(s->handle), mode);
    return true;
  }
};

void SceneManager::registerScene(const std::string& name, Builder builder) { builders()[name] = std::move(builder); }
bool SceneManager::isRegistered(const std::string& name) { return builders().count(name) > 0; }
// Names come out in alphabetical order, as the map keeps them, not in order of registration.
std::vector<std::string> SceneManager::registeredScenes() {
  std::vector<std::string> out;
  for (auto& [n, b] : builders()) out.push_back(n);
  return out;
}

void SceneManager::loadScene(const std::string& name, LoadSceneMode mode) {
  Engine& e = Engine::instance();
  if (!e.inFrame()) {
    SceneOps::load(name, mode);
    return;
  }
  PendingOp p;
  // The caller never sees this operation, but processPending reads and finishes one for every
  // request.
  p.op = std::make_shared<AsyncOperation>();
  p.name = name;
  p.mode = mode;
  // With nothing to count down, it runs as soon as it reaches the front of the queue. An unknown
  // name is reported then, not here.
  p.framesLeft = 0;
  state().pending.push_back(std::move(p));
}

AsyncOperationPtr SceneManager::loadSceneAsync(const std::string& name, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  // Unlike loadScene, an unknown name is refused right away; the result is null, so callers must
  // check it before waiting on it.
  if (!isRegistered(name)) {
    Debug::logError("Scene '" + name + "' couldn't be loaded because it has not been registered");
    return nullptr;
  }
  PendingOp p;
  p.op = op;
  p.name = name;
  p.mode = mode;
  p.framesLeft = kAsyncFrames;
  state().pending.push_back(std::move(p));
  return op;
}

AsyncOperationPtr SceneManager::unloadSceneAsync(Scene scene) {
  Engine& e = Engine::instance();
  auto* s = e.sceneByHandle(scene.handle());
  if (!s || s->persistent) {
    Debug::logError("Scene to unload is invalid");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  PendingOp p;
  p.op = op;
  // Only the handle is stored, since the scene may be gone when the request's turn comes. The
  // unload then does nothing and the operation still finishes.
  p.handle = scene.handle();
  p.unload = true;
  p.framesLeft = 1;
  state().pending.push_back(std::move(p));
  return op;
}

AsyncOperationPtr SceneManager::unloadSceneAsync(const std::string& name) {
  Scene s = getSceneByName(name);
  if (!s.isValid()) {
    Debug::logError("Scene '" + name + "' to unload is not loaded");
    return nullptr;
  }
  return unloadSceneAsync(s);
}

void SceneManager::processPending() {
  auto& st = state();
  // Operations complete one after another, in the order they were asked for.
  while (!st.pending.empty()) {
    PendingOp& p = st.pending.front();
    if (p.framesLeft > 0) {
      --p.framesLeft;
      // With kAsyncFrames at 2, a load reports 0.6 on its first call and 0.9 on its second, in
      // which it also completes if activation is allowed.
      p.op->setProgress(0.9f * (1.0f - static_cast<float>(p.framesLeft) / (kAsyncFrames + 1)));
      if (p.framesLeft > 0 || !p.op->allowSceneActivation) return;
    }
    // A held operation stays at the front with its count at zero, so everything queued behind it
    // waits as well.
    if (!p.op->allowSceneActivation) return;
    // Taken off the queue before it runs, because builders and event handlers may queue further
    // requests.
    PendingOp done = std::move(p);
    st.pending.pop_front();
    if (done.unload)
      SceneOps::unload(Engine::instance().sceneByHandle(done.handle));
    else
      SceneOps::load(done.name, done.mode);
    done.op->finish();
    // A request that still has frames to wait starts counting on the next call, so the frame that
    // finished this one is not charged to it. Requests with no wait run in this same call.
    if (done.framesLeft == 0 && !st.pending.empty() && st.pending.front().framesLeft > 0) return;
  }
}

Scene SceneManager::getActiveScene() {
  auto* s = Engine::instance().activeSceneData();
  return Scene(s ? s->handle : 0);
}

bool SceneManager::setActiveScene(Scene scene) {
  auto* s = Engine::instance().sceneByHandle(scene.handle());
  // A scene whose builder is still running is not loaded yet, so a builder cannot make its own
  // scene active this way.
  if (!s || !s->loaded || s->persistent) return false;
  SceneOps::setActive(s);
  return true;
}

Scene SceneManager::getSceneByName(const std::string& name) {
  // The same scene can be loaded additively more than once; the first match in the list is
  // returned.
  for (auto& s : Engine::instance().loadedScenes())
    if (s->name == name) return Scene(s->handle);
  return Scene();
}

int SceneManager::sceneCount() { return static_cast<int>(Engine::instance().loadedScenes().size()); }

Scene SceneManager::getSceneAt(int index) {
  auto& l = Engine::instance().loadedScenes();
  if (index < 0 || index >= static_cast<int>(l.size())) return Scene();
  return Scene(l[static_cast<size_t>(index)]->handle);
}

std::vector<Scene> SceneManager::loadedScenes() {
  std::vector<Scene> out;
  for (auto& s : Engine::instance().loadedScenes()) out.emplace_back(s->handle);
  return out;
}

Scene SceneManager::persistentScene() { return Scene(Engine::instance().persistentScene()->handle); }

Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() { return state().loaded; }
Event<Scene>& SceneManager::sceneUnloaded() { return state().unloaded; }
Event<Scene, Scene>& SceneManager::activeSceneChanged() { return state().activeChanged; }
Event<Scene>& SceneManager::sceneBuilding() { return state().building; }

// ---- Scene ----

bool Scene::isValid() const {
  // tryInstance lets a handle be queried when there is no engine; it then reads as invalid.
  auto* e = Engine::tryInstance();
  return e && e->sceneByHandle(handle_) != nullptr;
}
bool Scene::isLoaded() const {
  auto* e = Engine::tryInstance();
  auto* s = e ? e->sceneByHandle(handle_) : nullptr;
  // While its builder runs a scene is valid but not yet loaded.
  return s && s->loaded;
}
std::string Scene::name() const {
  auto* e = Engine::tryInstance();
  if (!e) return {};
  if (auto* s = e->sceneByHandle(handle_)) return s->name;
  auto& names = state().names;
  auto it = names.find(handle_);
  return it == names.end() ? std::string() : it->second;
}
std::vector<GameObject*> Scene::getRootGameObjects() const {
  // The list is a copy, so the caller can move or destroy roots while walking it, but the pointers
  // do not keep the objects alive.
  std::vector<GameObject*> out;
  auto* e = Engine::tryInstance();
  if (auto* s = e ? e->sceneByHandle(handle_) : nullptr)
    for (auto& r : s->roots) out.push_back(r.get());
  return out;
}
int Scene::rootCount() const { return static_cast<int>(getRootGameObjects().size()); }

}  // namespace hm
