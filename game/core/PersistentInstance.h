#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace hm::game {

// The process-wide single instance of a behaviour kept across scene loads (call it when the
// behaviour wakes): the first to wake takes `slot` and moves its object to the persistent scene; a
// later copy (a scene that builds one again) destroys its own object. True for the instance.
template <class T>
bool claimPersistentInstance(Ref<T>& slot, T* self) {
    if (slot && slot.get() != self) {
        destroy(self->gameObject());
        return false;
    }
    slot = self;
    dontDestroyOnLoad(self->gameObject());
    return true;
}

} // namespace hm::game
