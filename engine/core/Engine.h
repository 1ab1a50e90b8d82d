#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace hm {

class Behaviour;
class Transform;
namespace detail {
class CoroutineScheduler;
}

// Points in the frame where engine subsystems hook in, in frame order.
enum class FramePhase {
  Input,           // read window events / scripted input
  FixedStep,       // after every fixedUpdate pass: physics step
  FixedMessages,   // after the physics step: trigger and collision messages
  Animation,       // after update and coroutines
  PostLateUpdate,  // tweens, layout
  Render,
  GUI,             // before onGUI of behaviours (GUI frame begins)
  GUIEnd,          // after onGUI (GUI frame ends and draws)
  EndOfFrame,      // after end-of-frame routines: saves, flushes
  Count
};

// Engine subsystems kept per engine instance (physics world, renderer, audio mixer...), made on
// first use and destroyed with the engine in reverse order of creation.
class EngineService {
 public:
  virtual ~EngineService() = default;
};

// One running engine: scenes, frame loop, timing. The app and the test fixture each own one.
class Engine {
 public:
  struct Options {
    bool fixedFrameTime = false;  // deterministic headless runs
    float frameTime = 1.0f / 60.0f;
    bool headless = true;
  };

  explicit Engine(Options options);
  Engine() : Engine(Options{}) {}
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& instance();
  static Engine* tryInstance() { return instance_; }
  const Options& options() const { return options_; }

  // Runs one frame. dt is the unscaled frame time; ignored (the fixed frame time is used) when
  // fixedFrameTime is on, or when negative.
  void step(float dt = -1.0f);
  // Runs frames until `seconds` of unscaled time have passed.
  void runFor(float seconds);
  int frameIndex() const;
  bool inFrame() const { return inFrame_; }

  int addPhaseHook(FramePhase phase, std::function<void()> fn, int order = 0);
  void removePhaseHook(int id);

  template <class S>
  S& service() {
    if (S* found = findService<S>()) return *found;
    auto owned = std::make_unique<S>();
    S* raw = owned.get();
    services_[std::type_index(typeid(S))] = raw;
    serviceOrder_.push_back(std::move(owned));
    return *raw;
  }
  template <class S>
  S* findService() {
    // Asked for hundreds of times a frame (sounds, particles, renderers): each type keeps the last
    // service it found with the serial of the engine it came from. An engine's serial is unique
    // and changes whenever one of its services leaves, so a kept answer is never stale.
    struct Found {
      std::uint64_t serial;
      S* service;
    };
    static thread_local Found last;
    if (last.serial == serial_) return last.service;
    auto it = services_.find(std::type_index(typeid(S)));
    if (it == services_.end()) return nullptr;
    last = {serial_, static_cast<S*>(it->second)};
    return last.service;
  }

  // Application messages to every live behaviour.
  void sendApplicationPause(bool paused);
  void sendApplicationFocus(bool focused);
  void sendApplicationQuit();
  Event<bool>& applicationPaused() { return appPaused_; }
  Event<bool>& applicationFocused() { return appFocused_; }

  // Object bookkeeping used by GameObject/Behaviour.
  static void reparent(GameObject& go, GameObject* newParent);
  void registerLive(Behaviour* b);
  void unregisterLive(Behaviour* b);
  void requestDestroy(Object* o, float delay);
  void destroyNow(Object* o);
  void processDestroys();
  size_t liveBehaviourCount() const;
  size_t objectCount() const;
  detail::CoroutineScheduler& coroutines() { return *scheduler_; }

  // Scenes.
  detail::SceneData* activeSceneData() const { return activeScene_; }
  detail::SceneData* persistentScene() { return persistent_.get(); }
  detail::SceneData* templateScene() { return templates_.get(); }
  detail::SceneData* sceneByHandle(int handle) const;
  const std::vector<std::unique_ptr<detail::SceneData>>& loadedScenes() const { return scenes_; }
  // Where GameObject::create puts new roots (a scene being built), or the active scene.
  detail::SceneData* creationScene() const;

 private:
  friend class SceneManager;
  friend struct SceneOps;
  friend class GameObject;
  friend class Behaviour;
  friend class Resources;
  void runFixedSteps();
  void runStarts();
  void runPhase(FramePhase phase);
  void runInvokes();
  void compactLive();
  void destroyObjectTree(GameObject* go);
  void destroyComponent(Component* c);

  struct Hook {
    int id;
    int order;
    std::function<void()> fn;
  };
  struct PendingDestroy {
    std::shared_ptr<detail::Liveness> target;
    double dueTime;  // scaled time; 0 = this frame
  };

  static Engine* instance_;
  Options options_;
  bool inFrame_ = false;
  bool shuttingDown_ = false;
  double fixedAccumulator_ = 0;
  double realStart_ = 0;
  std::vector<Hook> hooks_[static_cast<int>(FramePhase::Count)];
  int lastHookId_ = 0;
  // The live behaviours in the order they went live, each with the frame callbacks of its type:
  // a pass over the list reaches only the behaviours with that callback.
  struct LiveEntry {
    Behaviour* behaviour;
    std::uint8_t callbacks;
  };
  std::vector<LiveEntry> live_;
  // Calls `call` on every started live behaviour whose type has `callback`.
  template <class F>
  void forLive(std::uint8_t callback, F&& call);
  size_t liveHoles_ = 0;
  std::vector<std::pair<Behaviour*, std::shared_ptr<detail::Liveness>>> pendingStart_;
  std::vector<PendingDestroy> destroys_;
  std::unique_ptr<detail::CoroutineScheduler> scheduler_;
  Event<bool> appPaused_;
  Event<bool> appFocused_;

  std::vector<std::unique_ptr<detail::SceneData>> scenes_;
  std::unique_ptr<detail::SceneData> persistent_;
  std::unique_ptr<detail::SceneData> templates_;
  detail::SceneData* activeScene_ = nullptr;
  std::vector<detail::SceneData*> buildStack_;
  int nextSceneHandle_ = 1;

  std::unordered_map<std::type_index, EngineService*> services_;
  std::vector<std::unique_ptr<EngineService>> serviceOrder_;
  // Unique among every engine of the process (never 0); renewed when a service leaves.
  std::uint64_t serial_ = nextSerial();
  static std::uint64_t nextSerial();

 public:
  // Invokes scheduled by Behaviour::invoke.
  struct ScheduledInvoke {
    Behaviour* host;
    std::shared_ptr<detail::Liveness> hostLife;
    std::string name;
    double due;
    float repeat;  // <= 0: once
    bool cancelled = false;
    std::function<void()> fn;  // set for invokes of a function rather than a named member
    int id = 0;
  };
  std::vector<ScheduledInvoke>& invokes() { return invokes_; }
  int nextInvokeId() { return ++lastInvokeId_; }

 private:
  std::vector<ScheduledInvoke> invokes_;
  int lastInvokeId_ = 0;
};

// The object functions game code calls directly.
void destroy(Object* object, float delay = 0.0f);
void destroyImmediate(Object* object);
void dontDestroyOnLoad(GameObject* object);
GameObject* instantiate(const GameObject* original);
GameObject* instantiate(const GameObject* original, Transform* parent, bool instantiateInWorldSpace = false);
GameObject* instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
// Instantiates the object that holds `component` and returns the matching component of the copy.
template <class T>
T* instantiate(const T* component, Transform* parent = nullptr) {
  if (!component) return nullptr;
  const GameObject* go = component->gameObject();
  const auto& comps = go->components();
  size_t index = 0;
  for (; index < comps.size(); ++index)
    if (comps[index].get() == component) break;
  GameObject* copy = instantiate(go, parent);
  return copy && index < copy->components().size() ? dynamic_cast<T*>(copy->components()[index].get()) : nullptr;
}

// Every loaded scene's objects (persistent ones included), depth first.
void forEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive);

template <class T>
T* findObjectOfType(bool includeInactive = false) {
  T* found = nullptr;
  forEachObject(
      [&](GameObject& go) {
        if (found) return;
        for (auto& c : go.components())
          if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyRequested()) {
            found = t;
            return;
          }
      },
      includeInactive);
  return found;
}

template <class T>
std::vector<T*> findObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  forEachObject(
      [&](GameObject& go) {
        for (auto& c : go.components())
          if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyRequested()) out.push_back(t);
      },
      includeInactive);
  return out;
}

}  // namespace hm
