/*
 * Keeps one persistent stack of back-key actions and copies its top into GameData after each
 * change made through its methods. Only the object that claimed the instance subscribes to scene
 * loads, and each load clears the stack.
 */
#include "game/core/AndroidBackButtonManager.h"

#include "engine/core/Engine.h"
#include "game/core/GameData.h"
#include "game/core/PersistentInstance.h"

namespace hm::game {

namespace {
Ref<AndroidBackButtonManager> g_instance;
}

AndroidBackButtonManager* AndroidBackButtonManager::Instance() { return g_instance.get(); }

void AndroidBackButtonManager::awake() {
    _isInstance = claimPersistentInstance(g_instance, this);
    if (!_isInstance) return;
}

void AndroidBackButtonManager::onEnable() {
    // The flag prevents a second subscription when the object is disabled and enabled again.
    if (!_isInstance || _subscribed) return;
    SceneManager::sceneLoaded().add(this, &AndroidBackButtonManager::onSceneLoaded);
    _subscribed = true;
}

void AndroidBackButtonManager::onApplicationQuit() { unsubscribe(); }

void AndroidBackButtonManager::onDestroy() {
    unsubscribe();
    // A duplicate being destroyed must not clear the reference to the real instance.
    if (g_instance.get() == this) g_instance = nullptr;
}

void AndroidBackButtonManager::unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    // The notification belongs to the engine, which may already be going away.
    if (Engine::tryInstance()) SceneManager::sceneLoaded().remove(this, &AndroidBackButtonManager::onSceneLoaded);
}

void AndroidBackButtonManager::onSceneLoaded(Scene, LoadSceneMode) { ClearAndroidBackButton(); }

void AndroidBackButtonManager::SetAndroidBackButton(Callback<> action) {
    if (action) {
        AndroidBackButtonQue.push_back(std::move(action));
    } else if (!AndroidBackButtonQue.empty()) {
        // With A and then B pushed, an empty action removes B and A is the back-key action again.
        AndroidBackButtonQue.pop_back();
    }
    mirrorTop();
}

void AndroidBackButtonManager::ClearAndroidBackButton() {
    AndroidBackButtonQue.clear();
    mirrorTop();
}

void AndroidBackButtonManager::mirrorTop() {
    GameData* gd = GameData::Instance();
    if (!gd) return;
    // An empty stack writes an empty callback, so no stale action is left in GameData.
    gd->setAndroidBackButtonAction(AndroidBackButtonQue.empty() ? Callback<>() : AndroidBackButtonQue.back());
}

} // namespace hm::game
