/*
 * Places a banner on the canvas once, then plays its sound and starts its hide timer on every
 * activation.
 */
#include "game/presentation/ObjectivePopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/presentation/AudioManager.h"

namespace hm::game {

void ObjectivePopup::awake() {
    if (GameObject* canvas = GameObject::findWithTag("UICanvas")) {
        // Parented first, because the scale and position set next are relative to the canvas.
        transform()->setParent(canvas->transform(), false);
        transform()->setLocalScale(Vector3(1, 1, 1));
        transform()->setLocalPosition(Vector3(0, -250, 0));
    }
}

void ObjectivePopup::onEnable() {
    if (soundToPlay != SoundIds::SOUND_NONE)
        if (AudioManager* audio = AudioManager::Instance()) audio->playSound(soundToPlay);
    startCoroutine(hideLater());
}

Coroutine ObjectivePopup::hideLater() {
    // Counts from the activation that started it.
    co_await waitForSeconds(kShowSeconds);
    gameObject()->setActive(false);
}

} // namespace hm::game
