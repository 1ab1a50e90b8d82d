/*
 * Waits out the delay, hands the children over in one update and destroys the object in a later
 * one.
 */
#include "game/core/TimedDestroy.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace hm::game {

void TimedDestroy::start() { initializedTimestamp = Time::time(); }

void TimedDestroy::update() {
    if (_destroyed || !(Time::time() > initializedTimestamp + DestroyDelay)) return;
    Transform* own = transform();
    if (own->childCount() == 0) {
        _destroyed = true;
        destroy(gameObject());
        return;
    }
    // Walks backwards because each hand-over shortens the child list.
    for (int i = own->childCount() - 1; i >= 0; --i) own->getChild(i)->setParent(TargetParent.get(), false);
}

} // namespace hm::game
