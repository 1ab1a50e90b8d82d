#include "game/menus/panels/WorkInProgressText.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace hm::game {

void WorkInProgressText::start() {
    // Only a root can survive a scene load; a nested marker takes its whole branch along.
    dontDestroyOnLoad(transform()->root()->gameObject());
}

} // namespace hm::game
