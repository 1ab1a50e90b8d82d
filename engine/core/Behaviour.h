#pragma once
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/time/Coroutine.h"

namespace hm {

class Collider;
class Collision;

// A component with an enabled flag and the frame lifecycle. Engine components that need to know
// when they become live (colliders, renderers, animators) are behaviours too.
class Behaviour : public Component {
 public:
  Behaviour() { markKind(kBehaviourKind); }
  // A copy starts its own life: it will get awake/onEnable/start again.
  Behaviour(const Behaviour& other);
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  void setEnabled(bool value);
  bool isActiveAndEnabled() const;

  // Lifecycle, called by the engine (see engine/README.md for the frame order).
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onGUI() {}
  virtual void onApplicationPause(bool /*paused*/) {}
  virtual void onApplicationFocus(bool /*focused*/) {}
  virtual void onApplicationQuit() {}
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerStay(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}
  virtual void onCollisionEnter(Collision& /*collision*/) {}
  virtual void onCollisionStay(Collision& /*collision*/) {}
  virtual void onCollisionExit(Collision& /*collision*/) {}
  // Engine components that never need update/lateUpdate/fixedUpdate return false to stay off the
  // per-frame lists.
  virtual bool usesFrameUpdates() const { return true; }

  // Coroutines hosted on this behaviour. They stop when its object is deactivated or destroyed.
  CoroutineHandle startCoroutine(Coroutine routine);
  // Starts a routine registered under this name with registerRoutine.
  CoroutineHandle startCoroutine(const std::string& name);
  void stopCoroutine(const CoroutineHandle& handle);
  void stopCoroutine(const std::string& name);
  void stopAllCoroutines();

  // Named members that invoke()/startCoroutine(name)/sendMessage can reach.
  void registerInvokable(const std::string& name, std::function<void()> fn);
  void registerRoutine(const std::string& name, std::function<Coroutine()> fn);
  void registerMessage(const std::string& name, std::function<void(const std::string&)> fn);
  bool hasMessage(const std::string& name) const;
  bool receiveMessage(const std::string& name, const std::string& arg);

  // Runs a registered member after `delay` seconds of scaled game time.
  void invoke(const std::string& name, float delay);
  void invokeRepeating(const std::string& name, float delay, float rate);
  // Runs `fn` after `delay` seconds of scaled time, unless cancelled with the returned id first.
  int invoke(float delay, std::function<void()> fn);
  void cancelInvoke(int id);
  void cancelInvoke();
  void cancelInvoke(const std::string& name);
  bool isInvoking(const std::string& name) const;
  bool isInvoking() const;

  // Engine bookkeeping.
  bool awoken() const { return awoken_; }
  bool started() const { return started_; }
  bool liveEnabled() const { return liveEnabled_; }
  int coroutineCount = 0;

 private:
  friend class GameObject;
  friend class Engine;
  void runAwake();
  void runEnable();
  void runDisable();
  void runStart();

  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool liveEnabled_ = false;
  int updateIndex_ = -1;
  std::unordered_map<std::string, std::function<void()>> invokables_;
  std::unordered_map<std::string, std::function<Coroutine()>> routines_;
  std::unordered_map<std::string, std::function<void(const std::string&)>> messages_;
};

template <>
struct ComponentKind<Behaviour> {
  static constexpr std::uint8_t bit = kBehaviourKind;
};

// Exposes destroy/instantiate/find to behaviours as the game code expects them.
}  // namespace hm
