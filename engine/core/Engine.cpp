/*
 * Drives the frame loop and owns what it runs: scenes with their object trees, live behaviours,
 * phase hooks, delayed invokes, queued destroys and services. step() advances the clock, runs
 * starts, fixed steps, updates, coroutines, invokes and phases in a set order, and leaves scene
 * changes, queued destroys and list clean-up to the end. A behaviour stores its own index into the
 * live list, and leaving that list during a frame only blanks the entry, so a running pass keeps
 * its place. Queued work holds liveness handles, which tell whether a target has died in the
 * meantime.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <atomic>
#include <chrono>

#include "engine/app/Debug.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/time/CoroutineScheduler.h"
#include "engine/time/Time.h"

namespace hm {

Engine* Engine::instance_ = nullptr;

namespace {
// The steady clock has an arbitrary origin and never runs backwards, so only differences such as
// the one against realStart_ mean anything.
double wallSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Keeps one throwing callback from ending the pass that called it. Only std::exception and its
// subclasses are caught; anything else thrown passes through.
template <class F>
void guarded(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Debug::logException(e);
  }
}
}  // namespace

detail::SceneData::~SceneData() = default;

Engine::Engine(Options options) : options_(options) {
  if (instance_) Debug::logError("A second engine was created; the first one is no longer current");
  instance_ = this;
  Time::reset();
  realStart_ = wallSeconds();
  scheduler_ = std::make_unique<detail::CoroutineScheduler>();
  persistent_ = std::make_unique<detail::SceneData>();
  // Handles count up from 1: the persistent scene gets 1, the templates 2 and the first ordinary
  // scene 3.
  persistent_->handle = nextSceneHandle_++;
  persistent_->name = "DontDestroyOnLoad";
  persistent_->loaded = persistent_->live = persistent_->persistent = true;
  // Templates stay out of scenes_, so forEachObject, objectCount and sceneByHandle do not reach
  // them.
  templates_ = std::make_unique<detail::SceneData>();
  templates_->handle = nextSceneHandle_++;
  templates_->name = "__templates";
  // Start with an empty live scene so objects made before any load have somewhere to live.
  auto first = std::make_unique<detail::SceneData>();
  first->handle = nextSceneHandle_++;
  first->name = "Untitled";
  first->loaded = first->live = true;
  activeScene_ = first.get();
  scenes_.push_back(std::move(first));
}

Engine::~Engine() {
  shuttingDown_ = true;
  guarded([&] { sendApplicationQuit(); });
  // Objects go first (their onDestroy may still talk to services), then services, newest first.
  for (auto& s : scenes_)
    while (!s->roots.empty()) destroyObjectTree(s->roots.back().get());
  while (!persistent_->roots.empty()) destroyObjectTree(persistent_->roots.back().get());
  while (!templates_->roots.empty()) destroyObjectTree(templates_->roots.back().get());
  invokes_.clear();
  // Destroying a tree stops the coroutines of its behaviours, so the scheduler outlives the last
  // object.
  scheduler_.reset();
  // Settings changed without an explicit save still reach the disk when the app closes.
  if (PlayerPrefs::isDirty()) PlayerPrefs::save();
  // Each service leaves the lookup table before it dies, so a later service's destructor that asks
  // for it finds nothing instead of freed memory.
  while (!serviceOrder_.empty()) {
    EngineService* last = serviceOrder_.back().get();
    // findService keeps its last answer per thread under this serial; a new serial makes it look
    // in the table again instead of returning the service about to be freed.
    serial_ = nextSerial();
    for (auto it = services_.begin(); it != services_.end(); ++it)
      if (it->second == last) {
        services_.erase(it);
        break;
      }
    serviceOrder_.pop_back();
  }
  services_.clear();
  // A later engine may have taken over as the current one; its pointer must survive this
  // destructor.
  if (instance_ == this) instance_ = nullptr;
}

// Counting starts at 1 because a zeroed cache entry in findService holds serial 0 and must match
// no engine. Relaxed order is enough, since only uniqueness matters.
std::uint64_t Engine::nextSerial() {
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

Engine& Engine::instance() {
  if (!instance_) {
    Debug::logError("No engine is running");
    std::abort();
  }
  return *instance_;
}

int Engine::frameIndex() const { return Time::frameCount(); }

int Engine::addPhaseHook(FramePhase phase, std::function<void()> fn, int order) {
  auto& list = hooks_[static_cast<int>(phase)];
  // Ids are unique across all phases, which is why removePhaseHook needs no phase.
  int id = ++lastHookId_;
  list.push_back({id, order, std::move(fn)});
  // Stable, so hooks of equal order run as they were added: orders 0, 10, 0 run first, third,
  // second.
  std::stable_sort(list.begin(), list.end(), [](const Hook& a, const Hook& b) { return a.order < b.order; });
  return id;
}

void Engine::removePhaseHook(int id) {
  for (auto& list : hooks_) std::erase_if(list, [id](const Hook& h) { return h.id == id; });
}

void Engine::runPhase(FramePhase phase) {
  // Because of the copy, a hook removed during its phase still runs once more, and one added waits
  // for the next run of the phase.
  auto hooks = hooks_[static_cast<int>(phase)];  // hooks may add or remove hooks
  for (auto& h : hooks) guarded(h.fn);
}

void Engine::registerLive(Behaviour* b) {
  // Queued even when the type has no frame callbacks, since it still needs its start. One enabled
  // twice before starting may be queued twice; runStarts checks started_ again.
  if (!b->started_) pendingStart_.emplace_back(b, b->liveness());
  if (b->updateIndex_ >= 0 || !b->usesFrameUpdates()) return;
  b->updateIndex_ = static_cast<int>(live_.size());
  live_.push_back({b, b->frameCallbacks()});
}

void Engine::unregisterLive(Behaviour* b) {
  if (b->updateIndex_ < 0) return;
  // Blanked rather than erased: erasing would shift later entries under a running forLive and
  // falsify their stored indices.
  live_[static_cast<size_t>(b->updateIndex_)].behaviour = nullptr;
  b->updateIndex_ = -1;
  ++liveHoles_;
  // Outside a frame nobody iterates the list, so holes can go at once.
  if (!inFrame_ && liveHoles_ > 64 && liveHoles_ * 2 > live_.size()) compactLive();
}

// Keeps the order in which behaviours went live and rewrites every stored index. It must not run
// during a forLive pass, which relies on positions.
void Engine::compactLive() {
  if (liveHoles_ == 0) return;
  std::erase_if(live_, [](const LiveEntry& e) { return e.behaviour == nullptr; });
  for (size_t i = 0; i < live_.size(); ++i) live_[i].behaviour->updateIndex_ = static_cast<int>(i);
  liveHoles_ = 0;
}

size_t Engine::liveBehaviourCount() const { return live_.size() - liveHoles_; }

// Inactive objects count too; templates do not.
size_t Engine::objectCount() const {
  size_t n = 0;
  std::function<void(const GameObject&)> count = [&](const GameObject& g) {
    ++n;
    for (auto& c : g.children()) count(*c);
  };
  for (auto& s : scenes_)
    for (auto& r : s->roots) count(*r);
  for (auto& r : persistent_->roots) count(*r);
  return n;
}

// Behaviours that go live during a pass are reached by it from the next frame: the pass runs to
// the length the list had when it began.
template <class F>
void Engine::forLive(std::uint8_t callback, F&& call) {
  const size_t n = live_.size();
  // The behaviours lie apart in memory: the ones a few entries on are asked for ahead (the line of
  // the object's type and the one of its flags), so their misses overlap the calls before them.
  constexpr size_t kAhead = 8;
  for (size_t i = 0; i < n; ++i) {
    if (i + kAhead < n) {
      const LiveEntry& next = live_[i + kAhead];
      if ((next.callbacks & callback) && next.behaviour) {
        __builtin_prefetch(next.behaviour);
        __builtin_prefetch(&next.behaviour->started_);
      }
    }
    const LiveEntry& e = live_[i];
    // The callback bits sit beside the pointer, so behaviours without this callback are skipped
    // without touching their memory.
    if (!(e.callbacks & callback)) continue;
    // Copied out before the call, because a callback that makes behaviours live can grow live_ and
    // invalidate e. The pointer is null if the behaviour left earlier, even in this same pass.
    Behaviour* b = e.behaviour;
    if (b && b->started_) guarded([&call, b] { call(b); });
  }
}

void Engine::runStarts() {
  // Starting may enable more behaviours; they start in the same pass.
  for (int guard = 0; guard < 64 && !pendingStart_.empty(); ++guard) {
    auto pending = std::move(pendingStart_);
    pendingStart_.clear();
    // The liveness is checked before b is touched, as b may already be freed. A disabled behaviour
    // drops out here and is queued again by registerLive.
    for (auto& [b, life] : pending)
      if (life->object && b->liveEnabled_ && !b->started_) b->runStart();
  }
}

void Engine::runFixedSteps() {
  fixedAccumulator_ += Time::deltaTime_;
  const double fdt = Time::fixedDeltaTime_;
  int steps = 0;
  // Caps the work of one frame: a maximum frame time of 0.5 with steps of 0.25 allows 3 steps.
  const int maxSteps = std::max(1, static_cast<int>(Time::maximumDeltaTime_ / fdt) + 1);
  // The tiny tolerance lets a step run when rounding leaves the sum just short of it. The
  // remainder carries over: 0.05 with steps of 0.02 runs two and keeps 0.01.
  while (fixedAccumulator_ + 1e-9 >= fdt && steps < maxSteps) {
    fixedAccumulator_ -= fdt;
    ++steps;
    Time::inFixedStep_ = true;
    Time::fixedTime_ += fdt;
    forLive(kFixedUpdateCallback, [](Behaviour* b) { b->fixedUpdate(); });
    runPhase(FramePhase::FixedStep);
    runPhase(FramePhase::FixedMessages);
    Time::inFixedStep_ = false;
    // Behaviours that went live during this step are started before the next one, so its
    // fixedUpdate reaches them.
    runStarts();
  }
  // Drops the backlog beyond one step. In the case above, a time scale of 4 can give a delta of
  // 2.0: three steps use 0.75, and the remaining 1.25 is cut to 0.25.
  if (steps == maxSteps) fixedAccumulator_ = std::min(fixedAccumulator_, fdt);
}

void Engine::runInvokes() {
  const double now = Time::timeAsDouble();
  // Invokes scheduled by the functions called here wait for the next frame.
  const size_t n = invokes_.size();
  for (size_t i = 0; i < n && i < invokes_.size(); ++i) {
    // A copy, because the called function may schedule more and reallocate invokes_.
    auto inv = invokes_[i];
    if (inv.cancelled || !inv.hostLife->object || now + kTimeEpsilon < inv.due) continue;
    // Settled before the call, so the function can still cancel its own repeat. The next time
    // counts from due, not from now: due at 1.0, repeating every 0.5 and reached at 1.7, it runs
    // once, becomes due at 1.5 and runs again next frame.
    if (inv.repeat > 0)
      invokes_[i].due += inv.repeat;
    else
      invokes_[i].cancelled = true;
    if (inv.fn) {
      guarded(inv.fn);
      continue;
    }
    // The name is looked up at call time; one that is not registered does nothing.
    auto it = inv.host->invokables_.find(inv.name);
    if (it != inv.host->invokables_.end()) {
      auto fn = it->second;
      guarded(fn);
    }
  }
  std::erase_if(invokes_, [](const ScheduledInvoke& i) { return i.cancelled || !i.hostLife->object; });
}

void Engine::step(float dt) {
  if (options_.fixedFrameTime || dt < 0) dt = options_.frameTime;
  inFrame_ = true;
  Time::frameCount_++;
  Time::unscaledDeltaTime_ = dt;
  Time::unscaledTime_ += dt;
  // With a fixed frame time even the real-time clock advances by dt, so runs do not depend on the
  // speed of the machine.
  Time::realtime_ = options_.fixedFrameTime ? Time::realtime_ + dt : wallSeconds() - realStart_;
  // Clamped before scaling: a one-second hitch with a maximum of 0.1 and a time scale of 2 gives
  // 0.2. The unscaled times above keep the full second.
  const float scaled = std::min(dt, Time::maximumDeltaTime_) * Time::timeScale_;
  Time::deltaTime_ = scaled;
  Time::time_ += scaled;
  // The first frame seeds the average; after that, 0.010 followed by a frame of 0.020 gives 0.012.
  Time::smoothDeltaTime_ = Time::frameCount_ == 1 ? scaled : Time::smoothDeltaTime_ * 0.8f + scaled * 0.2f;

  runPhase(FramePhase::Input);
  // forLive skips behaviours that have not started, so starts come ahead of the passes.
  runStarts();
  runFixedSteps();
  runStarts();
  forLive(kUpdateCallback, [](Behaviour* b) { b->update(); });
  scheduler_->resume(false);
  runInvokes();
  runPhase(FramePhase::Animation);
  forLive(kLateUpdateCallback, [](Behaviour* b) { b->lateUpdate(); });
  runPhase(FramePhase::PostLateUpdate);
  runPhase(FramePhase::Render);
  runPhase(FramePhase::GUI);
  forLive(kGuiCallback, [](Behaviour* b) { b->onGUI(); });
  runPhase(FramePhase::GUIEnd);
  // The second resume serves the end-of-frame routines, once the GUI is finished; the one after
  // update serves the others.
  scheduler_->resume(true);
  runPhase(FramePhase::EndOfFrame);
  // From here on no pass walks the live list. inFrame_ is still set, so removals caused below
  // leave holes that compactLive collects in one go.
  SceneManager::processPending();
  processDestroys();
  compactLive();
  inFrame_ = false;
}

void Engine::runFor(float seconds) {
  // Measured in unscaled time, so it also ends when the time scale is 0. The epsilon avoids an
  // extra frame when the sum falls a hair short.
  double end = Time::unscaledTimeAsDouble() + seconds - kTimeEpsilon;
  while (Time::unscaledTimeAsDouble() < end) step();
}

void Engine::sendApplicationPause(bool paused) {
  forEachObject(
      [&](GameObject& g) {
        // Walks by index and reads the size each time, since a handler may add components to the
        // same object.
        for (size_t i = 0; i < g.components().size(); ++i)
          if (auto* b = componentCast<Behaviour>(g.components()[i].get()); b && b->liveEnabled_)
            guarded([&] { b->onApplicationPause(paused); });
      },
      false);
  appPaused_.invoke(paused);
}

void Engine::sendApplicationFocus(bool focused) {
  forEachObject(
      [&](GameObject& g) {
        for (size_t i = 0; i < g.components().size(); ++i)
          if (auto* b = componentCast<Behaviour>(g.components()[i].get()); b && b->liveEnabled_)
            guarded([&] { b->onApplicationFocus(focused); });
      },
      false);
  appFocused_.invoke(focused);
}

void Engine::sendApplicationQuit() {
  forEachObject(
      [&](GameObject& g) {
        for (size_t i = 0; i < g.components().size(); ++i)
          if (auto* b = componentCast<Behaviour>(g.components()[i].get()); b && b->liveEnabled_)
            guarded([&] { b->onApplicationQuit(); });
      },
      false);
}

// ---- destruction ----

void Engine::requestDestroy(Object* o, float delay) {
  if (!o) return;
  // Only an immediate request marks the object now: findObjectOfType then skips it, although it
  // lives until processDestroys. A delayed one stays findable until it is due.
  if (delay <= 0) o->markDestroyRequested();
  destroys_.push_back({o->liveness(), delay > 0 ? Time::timeAsDouble() + delay : 0.0});
}

void Engine::processDestroys() {
  const double now = Time::timeAsDouble();
  // onDestroy handlers may destroy more: they are handled in this same sweep.
  for (size_t i = 0; i < destroys_.size(); ++i) {
    auto& d = destroys_[i];
    if (d.dueTime > 0 && now + kTimeEpsilon < d.dueTime) continue;
    // The handle is taken out and the entry emptied before destroying, because onDestroy may queue
    // more and move the entries d refers to. An empty target also marks the entry as done.
    auto life = d.target;
    d.target.reset();
    if (life && life->object) destroyNow(life->object);
  }
  // Delayed requests whose target died some other way go too.
  std::erase_if(destroys_, [](const PendingDestroy& d) { return !d.target || !d.target->object; });
}

void Engine::destroyNow(Object* o) {
  if (auto* go = dynamic_cast<GameObject*>(o)) {
    destroyObjectTree(go);
  } else if (auto* c = dynamic_cast<Component*>(o)) {
    destroyComponent(c);
  } else {
    Debug::logError("destroy() of an object the engine does not own: " + o->name());
  }
}

void Engine::destroyObjectTree(GameObject* go) {
  // Disable callbacks first (as a deactivation would), then onDestroy for everything that woke.
  go->markDestroyRequested();
  if (go->activeInHierarchy_) {
    bool self = go->activeSelf_;
    // Switched off only while refreshActive runs; onDestroy handlers then see the object's own
    // flag as it was set.
    go->activeSelf_ = false;
    go->refreshActive();
    go->activeSelf_ = self;
  }
  std::function<void(GameObject&)> notify = [&](GameObject& g) {
    g.markDestroyRequested();
    // Children are notified before their parent's components, and nothing is freed until the whole
    // tree has been told.
    for (size_t i = 0; i < g.children_.size(); ++i) notify(*g.children_[i]);
    for (size_t i = 0; i < g.components_.size(); ++i) {
      auto* b = componentCast<Behaviour>(g.components_[i].get());
      if (b && b->awoken_) guarded([b] { b->onDestroy(); });
      if (b) coroutines::stopAll(b);
    }
  };
  notify(*go);
  // Unlink and free.
  auto& list = go->parent_ ? go->parent_->children_ : go->scene_->roots;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == go) {
      // Taken out of the list before it is freed, so destructors do not meet a half-destroyed
      // entry in it.
      auto owned = std::move(list[i]);
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      owned.reset();
      break;
    }
  }
}

void Engine::destroyComponent(Component* c) {
  GameObject* go = c->gameObject();
  if (!go) return;
  if (c == go->transform()) {
    Debug::logError("Destroying the transform would leave '" + go->name() + "' without one; destroy the object instead");
    return;
  }
  if (auto* b = componentCast<Behaviour>(c)) {
    // Disabling comes before onDestroy, the same order as for a whole tree.
    b->runDisable();
    if (b->awoken_) guarded([b] { b->onDestroy(); });
    coroutines::stopAll(b);
  }
  auto& comps = go->components_;
  for (size_t i = 0; i < comps.size(); ++i) {
    if (comps[i].get() == c) {
      auto owned = std::move(comps[i]);
      comps.erase(comps.begin() + static_cast<std::ptrdiff_t>(i));
      ++go->componentsVersion_;
      owned.reset();
      break;
    }
  }
}

// ---- hierarchy ----

void Engine::reparent(GameObject& go, GameObject* newParent) {
  // newParent must lie outside go's own subtree, or the tree would own itself.
  auto& from = go.parent_ ? go.parent_->children_ : go.scene_->roots;
  std::unique_ptr<GameObject> owned;
  for (size_t i = 0; i < from.size(); ++i) {
    if (from[i].get() == &go) {
      owned = std::move(from[i]);
      from.erase(from.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  }
  // If the expected list does not hold the object, nothing is changed.
  if (!owned) return;
  detail::SceneData* scene = go.scene_;
  if (newParent) {
    go.parent_ = newParent;
    go.setSceneRecursive(newParent->scene_);
    newParent->children_.push_back(std::move(owned));
  } else {
    go.parent_ = nullptr;
    // Without a parent the object becomes a root of the scene it was already in.
    go.setSceneRecursive(scene);
    scene->roots.push_back(std::move(owned));
  }
  // The new parent may be inactive where the old one was not, or the reverse.
  go.refreshActive();
}

detail::SceneData* Engine::sceneByHandle(int handle) const {
  if (persistent_->handle == handle) return persistent_.get();
  for (auto& s : scenes_)
    if (s->handle == handle) return s.get();
  return nullptr;
}

// While scenes are being built, the innermost build receives new roots.
detail::SceneData* Engine::creationScene() const { return buildStack_.empty() ? activeScene_ : buildStack_.back(); }

// ---- free functions ----

void destroy(Object* object, float delay) {
  if (!object) return;
  Engine::instance().requestDestroy(object, delay);
}

void destroyImmediate(Object* object) {
  if (!object) return;
  // Runs onDestroy and frees the object within the call, so pointers to it are dead on return.
  Engine::instance().destroyNow(object);
}

void dontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  GameObject* root = go->transform()->root()->gameObject();
  if (root != go) Debug::logWarning("dontDestroyOnLoad only works for root objects; applied to '" + root->name() + "'");
  Engine& e = Engine::instance();
  if (root->scene_ == e.persistentScene()) return;
  auto& from = root->scene_->roots;
  for (size_t i = 0; i < from.size(); ++i) {
    if (from[i].get() == root) {
      // Only the root changes lists; its children stay owned by it and just get their scene
      // updated.
      auto owned = std::move(from[i]);
      from.erase(from.begin() + static_cast<std::ptrdiff_t>(i));
      root->setSceneRecursive(e.persistentScene());
      e.persistentScene()->roots.push_back(std::move(owned));
      break;
    }
  }
}

void forEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) {
  Engine* e = Engine::tryInstance();
  if (!e) return;
  std::function<void(GameObject&)> walk = [&](GameObject& g) {
    // An inactive object hides its whole subtree, including children that are themselves switched
    // on.
    if (!includeInactive && !g.activeInHierarchy()) return;
    // fn must leave g alive, as its children are read afterwards. It may add children or roots;
    // the loops reread the sizes and reach those appended.
    fn(g);
    for (size_t i = 0; i < g.children().size(); ++i) walk(*g.children()[i]);
  };
  for (size_t s = 0; s < e->loadedScenes().size(); ++s) {
    auto* sd = e->loadedScenes()[s].get();
    if (!sd->loaded) continue;
    for (size_t i = 0; i < sd->roots.size(); ++i) walk(*sd->roots[i]);
  }
  auto* p = e->persistentScene();
  for (size_t i = 0; i < p->roots.size(); ++i) walk(*p->roots[i]);
}

}  // namespace hm
