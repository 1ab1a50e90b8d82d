/*
 * Switches every listed model off, then turns on the first one whose object name matches and
 * scales it in; with no match all of them stay off and a warning is logged.
 */
#include "game/progression/chests/Chests3DHandler.h"

#include "engine/app/Debug.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace hm::game {

void Chests3DHandler::Show(const std::string& name) {
    _shown = Ref<GameObject>();
    for (const Ref<GameObject>& chest : chests)
        if (GameObject* go = chest.get()) go->setActive(false);
    for (const Ref<GameObject>& chest : chests) {
        GameObject* go = chest.get();
        if (!go || go->name() != name) continue;
        go->setActive(true);
        Transform* t = go->transform();
        // Ends a scale-in left from an earlier call, which would fight the reset to half size
        // below.
        tween::Tweens::kill(t);
        t->setLocalScale(Vector3(0.5f, 0.5f, 0.5f));
        tween::DOScale(t, 1.0f, 0.25f)->SetEase(tween::Ease::OutBack)->SetDelay(0.02f)->SetUpdate(true)->SetTarget(t);
        _shown = go;
        return;
    }
    Debug::logWarning("Chest " + name + " doesn't exist");
}

} // namespace hm::game
