#include "game/mission/CameraMain.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace hm::game {

namespace {

Ref<Camera>& cached() {
    static Ref<Camera> camera;
    return camera;
}

Ref<CameraMain>& survivor() {
    static Ref<CameraMain> instance;
    return instance;
}

// One subscription to scene loads per engine, made the first time the class is used with it.
class CameraMainSceneHook : public EngineService {
public:
    CameraMainSceneHook() {
        _id = SceneManager::sceneLoaded().add([](Scene scene, LoadSceneMode) {
            if (scene.name() != "EmptyTransitionScene") CameraMain::refresh();
        });
    }
    ~CameraMainSceneHook() override { SceneManager::sceneLoaded().removeById(_id); }

private:
    int _id = 0;
};

void ensureSubscribed() {
    if (Engine* e = Engine::tryInstance()) e->service<CameraMainSceneHook>();
}

} // namespace

Camera* CameraMain::main() {
    ensureSubscribed();
    // A camera destroyed since the last refresh (its scene unloaded) is not handed out; the
    // engine's current main camera stands in until the next scene load refreshes the cache.
    if (!cached()) refresh();
    return cached().get();
}

void CameraMain::refresh() { cached() = Camera::main(); }

CameraMain* CameraMain::instance() { return survivor().get(); }

void CameraMain::awake() {
    ensureSubscribed();
    if (survivor() && survivor().get() != this) {
        destroy(gameObject());
        return;
    }
    survivor() = this;
    refresh();
    dontDestroyOnLoad(transform()->root()->gameObject());
}

void CameraMain::onDestroy() {
    if (survivor().get() == this) survivor() = nullptr;
}

} // namespace hm::game
