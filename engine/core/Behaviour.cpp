/*
 * Turns enabled and active state into lifecycle callbacks, and hosts the named members, coroutines
 * and timers of a component. Separate flags record what has already run, so awake and start happen
 * at most once, while enable and disable alternate. Exceptions derived from std::exception that
 * leave these callbacks are logged here instead of reaching the engine. Timers are not kept on the
 * behaviour but in the engine's shared list, where entries are matched by host pointer.
 */
#include "engine/core/Behaviour.h"

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace hm {

// Only the enabled flag is taken over; the awoken, started and live flags begin at false, as does
// the registration index at -1.
Behaviour::Behaviour(const Behaviour& o)
    : Component(o), enabled_(o.enabled_), invokables_(), routines_(), messages_() {
  markKind(kBehaviourKind);
  // Named members are bound to `this` by the subclass (usually in its constructor or awake), so
  // the copy must not keep handlers bound to the original.
}

Behaviour::~Behaviour() {
  if (auto* e = Engine::tryInstance()) {
    // Only leaves the engine's list; onDisable is not run from here, since the subclass part is
    // already destroyed and its override could no longer be reached.
    if (updateIndex_ >= 0) e->unregisterLive(this);
  }
  if (coroutineCount > 0) coroutines::stopAll(this);
  // What is left of the object from here on is no behaviour.
  unmarkKind(kBehaviourKind);
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && gameObject() && gameObject()->activeInHierarchy();
}

void Behaviour::setEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // On an inactive object just the flag changes, and no callback runs.
  if (!gameObject() || !gameObject()->activeInHierarchy()) return;
  if (value) {
    // Awake must precede onEnable. It does nothing if it ran before, so a behaviour that is first
    // enabled late still gets both in order.
    runAwake();
    runEnable();
  } else {
    runDisable();
  }
}

void Behaviour::runAwake() {
  if (awoken_) return;
  // Set before the call, so an awake that throws or leads back here is not run a second time.
  awoken_ = true;
  try {
    awake();
  } catch (const std::exception& e) {
    Debug::logException(e);
  }
}

void Behaviour::runEnable() {
  // The live flag, unlike enabled_, tells whether onEnable has been issued, so repeated requests
  // produce one callback.
  if (liveEnabled_ || isDestroyRequested()) return;
  liveEnabled_ = true;
  Engine::instance().registerLive(this);
  try {
    onEnable();
  } catch (const std::exception& e) {
    Debug::logException(e);
  }
}

void Behaviour::runDisable() {
  if (!liveEnabled_) return;
  liveEnabled_ = false;
  // Leaves the live list before onDisable runs, the reverse of runEnable, which registers first.
  if (auto* e = Engine::tryInstance()) e->unregisterLive(this);
  try {
    onDisable();
  } catch (const std::exception& e) {
    Debug::logException(e);
  }
}

void Behaviour::runStart() {
  if (started_) return;
  started_ = true;
  try {
    start();
  } catch (const std::exception& e) {
    Debug::logException(e);
  }
}

CoroutineHandle Behaviour::startCoroutine(Coroutine routine) {
  if (!gameObject() || !gameObject()->activeInHierarchy()) {
    Debug::logError("Coroutine couldn't be started because the game object '" +
                    (gameObject() ? gameObject()->name() : std::string("?")) + "' is inactive!");
    return {};
  }
  return coroutines::start(this, std::move(routine));
}

CoroutineHandle Behaviour::startCoroutine(const std::string& name) {
  auto it = routines_.find(name);
  if (it == routines_.end()) {
    Debug::logError("Coroutine '" + name + "' is not registered on " + typeName());
    return {};
  }
  if (!gameObject() || !gameObject()->activeInHierarchy()) {
    Debug::logError("Coroutine couldn't be started because the game object '" + gameObject()->name() + "' is inactive!");
    return {};
  }
  // The stored function is called on each start, so every start gets a new coroutine object. The
  // name goes along so that stopCoroutine(name) can find it.
  return coroutines::start(this, it->second(), name);
}

void Behaviour::stopCoroutine(const CoroutineHandle& h) { coroutines::stop(h); }
void Behaviour::stopCoroutine(const std::string& name) { coroutines::stopNamed(this, name); }
void Behaviour::stopAllCoroutines() { coroutines::stopAll(this); }

void Behaviour::registerInvokable(const std::string& name, std::function<void()> fn) { invokables_[name] = std::move(fn); }
void Behaviour::registerRoutine(const std::string& name, std::function<Coroutine()> fn) { routines_[name] = std::move(fn); }
void Behaviour::registerMessage(const std::string& name, std::function<void(const std::string&)> fn) {
  messages_[name] = std::move(fn);
}
bool Behaviour::hasMessage(const std::string& name) const { return messages_.count(name) || invokables_.count(name); }

// Message handlers take precedence over invokables of the same name; an invokable is called
// without the argument. False means that neither table has the name.
bool Behaviour::receiveMessage(const std::string& name, const std::string& arg) {
  if (auto it = messages_.find(name); it != messages_.end()) {
    // Calls a copy, because the handler may register the same name again and so replace the
    // function that is running.
    auto fn = it->second;
    fn(arg);
    return true;
  }
  if (auto it = invokables_.find(name); it != invokables_.end()) {
    auto fn = it->second;
    fn();
    return true;
  }
  return false;
}

// A rate of 0 marks a single run.
void Behaviour::invoke(const std::string& name, float delay) { invokeRepeating(name, delay, 0); }

void Behaviour::invokeRepeating(const std::string& name, float delay, float rate) {
  if (!invokables_.count(name)) {
    Debug::logError("Trying to Invoke method: " + std::string(typeName()) + "." + name + " couldn't be called.");
    return;
  }
  // The due time is absolute: at time 12 with a delay of 1.5 it is 13.5. The name is stored rather
  // than the function, along with the host's liveness record, which lets others see whether the
  // host still exists.
  Engine::instance().invokes().push_back({this, liveness(), name, Time::timeAsDouble() + delay, rate, false, {}, 0});
}

int Behaviour::invoke(float delay, std::function<void()> fn) {
  Engine& e = Engine::instance();
  // Carries its own function and an empty name, so it is cancelled by id or by the cancelInvoke
  // without arguments.
  Engine::ScheduledInvoke inv{this, liveness(), {}, Time::timeAsDouble() + delay, 0, false, std::move(fn), e.nextInvokeId()};
  e.invokes().push_back(std::move(inv));
  return e.invokes().back().id;
}

// Cancelling only marks entries and leaves the list's size and order alone.
void Behaviour::cancelInvoke(int id) {
  for (auto& i : Engine::instance().invokes())
    if (i.host == this && i.id == id) i.cancelled = true;
}

void Behaviour::cancelInvoke() {
  for (auto& i : Engine::instance().invokes())
    if (i.host == this) i.cancelled = true;
}

void Behaviour::cancelInvoke(const std::string& name) {
  for (auto& i : Engine::instance().invokes())
    if (i.host == this && i.name == name) i.cancelled = true;
}

bool Behaviour::isInvoking(const std::string& name) const {
  // Matching the pointer is not enough, so the liveness record must also still point to an object.
  for (auto& i : Engine::instance().invokes())
    if (i.host == this && !i.cancelled && i.name == name && i.hostLife->object) return true;
  return false;
}

bool Behaviour::isInvoking() const {
  for (auto& i : Engine::instance().invokes())
    if (i.host == this && !i.cancelled && i.hostLife->object) return true;
  return false;
}

}  // namespace hm
