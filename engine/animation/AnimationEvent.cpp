#include "engine/animation/AnimationEvent.h"

#include <exception>

#include "engine/app/Debug.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace hm {

bool AnimationEventReceiver::receiveAnimationEvent(const AnimationEvent& e) {
  auto it = animationEvents_.find(e.functionName);
  if (it == animationEvents_.end()) return false;
  // Copy: the handler may unregister itself.
  Handler fn = it->second;
  fn(e);
  return true;
}

bool sendAnimationEvent(GameObject& target, const AnimationEvent& e) {
  if (e.functionName.empty()) return false;
  Ref<GameObject> alive(&target);
  bool any = false;
  // Index loop re-reading the size: a handler may add components to the object.
  for (size_t i = 0; alive && i < target.components().size(); ++i) {
    Component* c = target.components()[i].get();
    if (!c || c->isDestroyRequested()) continue;
    try {
      if (auto* r = dynamic_cast<AnimationEventReceiver*>(c); r && r->hasAnimationEvent(e.functionName)) {
        any |= r->receiveAnimationEvent(e);
      } else if (auto* b = dynamic_cast<Behaviour*>(c); b && b->hasMessage(e.functionName)) {
        any |= b->receiveMessage(e.functionName, e.stringParameter);
      }
    } catch (const std::exception& ex) {
      // A failing receiver must not stop the other receivers or the animator that fired it.
      Debug::logException(ex);
    }
  }
  return any;
}

}  // namespace hm
