/*
 * Loads a mode's preview scene in the background, shows it on request and tears it down again.
 * SetTournament picks the resource name and prepare starts loadRoutine, which stores a hidden
 * instance; ShowWhenReadyToUse starts showRoutine, which waits for that instance and then reveals
 * it. The two routines meet only in _instance, so they may be started in either order.
 * currentlyRenderedObjectPath tells a finishing load whether its scene is still wanted, and
 * Destroy3DScene resets all of this state.
 */
#include "game/liveevents/LiveEventRenderPanel.h"

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/text/Fields.h"
#include "game/core/GameData.h"

namespace hm::game {

std::string LiveEventRenderPanel::previewNameFor(TournamentGameMode mode) {
    switch (mode) {
    case TournamentGameMode::HORDE: return kHordeScene;
    case TournamentGameMode::KILLING_FEAST: return kKillingFeastScene;
    case TournamentGameMode::CHALLENGE_RUSH: return kChallengeRushScene;
    default: return {};
    }
}

void LiveEventRenderPanel::SetTournament(const Tournament& tournament) {
    if (tournament.gameMode == TournamentGameMode::NONE) return;
    const std::string name = previewNameFor(tournament.gameMode);
    if (name.empty()) {
        Debug::logError("LiveEventRenderPanel: no preview for game mode " +
                        std::to_string(static_cast<int>(tournament.gameMode)));
        return;
    }
    prepare(name);
}

void LiveEventRenderPanel::prepare(const std::string& name) {
    if (name.empty()) return;
    if (gameObject()->activeInHierarchy() && _instance) {
        currentlyRenderedObjectPath = name;
        destroy(_instance.get());
        _instance = nullptr;
    }
    // One load at a time: while one is running, a further request is dropped and the wanted name
    // stays as it is.
    if (_loadRoutine.isRunning()) return;
    // Set before the routine starts, because loadRoutine compares this name with its own once the
    // resource has arrived.
    currentlyRenderedObjectPath = name;
    if (GameData* gd = GameData::Instance()) _loadRoutine = gd->startCoroutine(loadRoutine(Ref<LiveEventRenderPanel>(this), name));
}

// Static and given a Ref, because the panel can be destroyed while the routine is suspended; that
// is why the Ref is tested again after the wait.
Coroutine LiveEventRenderPanel::loadRoutine(Ref<LiveEventRenderPanel> panel, std::string name) {
    if (!panel) co_return;
    auto request = Resources::loadAsync<GameObject>(panel->scenesPath + name);
    while (!request->isDone()) co_await waitForEndOfFrame();
    if (!panel) co_return;
    // The wanted name changed or was cleared meanwhile, so the result is discarded. The handle is
    // reset, or prepare would take the load for a running one.
    if (panel->currentlyRenderedObjectPath != name) {
        panel->_loadRoutine = {};
        co_return;
    }
    Transform* parent = panel->sceneContainer ? panel->sceneContainer->transform() : panel->transform();
    GameObject* instance = nullptr;
    if (auto* tpl = dynamic_cast<GameObject*>(request->asset)) instance = instantiate(tpl, parent);
    // Second attempt through the template loader when the asynchronous request gave no usable
    // object.
    if (!instance)
        if (GameObject* tpl = Resources::loadTemplate(panel->scenesPath + name)) instance = instantiate(tpl, parent);
    if (instance) {
        instance->transform()->setLocalPosition(Vector3(0, 0, 0));
        instance->transform()->setLocalRotation(Quaternion::identity());
        // Stays hidden until showRoutine activates it, so a preview that is loaded but not
        // requested is never seen.
        instance->setActive(false);
        panel->_instance = instance;
    } else {
        Debug::logError("LiveEventRenderPanel: preview '" + panel->scenesPath + name + "' could not be loaded");
    }
    panel->_loadRoutine = {};
}

void LiveEventRenderPanel::ShowWhenReadyToUse(std::function<void()> renderLoaded) {
    if (_showRoutine.isRunning()) return;
    if (GameData* gd = GameData::Instance())
        _showRoutine = gd->startCoroutine(showRoutine(Ref<LiveEventRenderPanel>(this), std::move(renderLoaded)));
}

// Polls once per frame until loadRoutine has stored an instance; Destroy3DScene ends the wait by
// stopping the routine.
Coroutine LiveEventRenderPanel::showRoutine(Ref<LiveEventRenderPanel> panel, std::function<void()> renderLoaded) {
    while (panel && !panel->_instance) co_await waitForEndOfFrame();
    if (!panel) co_return;
    panel->_instance->setActive(true);
    // The first camera that renders into a texture supplies the picture. The panel is activated
    // only after that, so it does not appear with an old image.
    if (RawImage* image = panel->previewImage.get())
        for (Camera* camera : panel->_instance->getComponentsInChildren<Camera>(true))
            if (camera->targetTexture()) {
                image->setTexture(camera->targetTexture());
                break;
            }
    panel->gameObject()->setActive(true);
    // Reset before the callback, so that the callback may itself ask for another show.
    panel->_showRoutine = {};
    if (renderLoaded) renderLoaded();
}

// Both routines are stopped before the instance goes, otherwise a finishing load could store a new
// one afterwards. Repeated calls are harmless, as every step accepts an empty state.
void LiveEventRenderPanel::Destroy3DScene() {
    currentlyRenderedObjectPath.clear();
    GameData* gd = GameData::Instance();
    if (_loadRoutine.isRunning() && gd) gd->stopCoroutine(_loadRoutine);
    if (_showRoutine.isRunning() && gd) gd->stopCoroutine(_showRoutine);
    _loadRoutine = {};
    _showRoutine = {};
    if (GameObject* instance = _instance.get()) destroy(instance);
    _instance = nullptr;
}

void LiveEventRenderPanel::onDisable() { Destroy3DScene(); }

} // namespace hm::game
