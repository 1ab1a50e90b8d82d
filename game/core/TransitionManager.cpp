/*
 * Runs scene changes as a pair of coroutines. transitionTo checks the request, does the side
 * effects of crossing between menu and mission, and starts transitionRoutine, which fades to
 * black, swaps the scenes and hands over to fadeOutRoutine. Both share the colour, the progress
 * time and the listener volume, so only one of them may drive these at a time.
 * transitionInProgress covers the first routine only; the _fadeOut handle lets a new transition
 * stop the second.
 */
#include "game/core/TransitionManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "engine/app/Debug.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderTexture.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/backend/QUORManager.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/core/PersistentInstance.h"
#include "game/enemies/SpawnerUtils.h"
#include "game/services/BackFromGameplayInterstitial.h"
#include "game/services/FBManager.h"

namespace hm::game {

namespace {

Ref<TransitionManager> g_instance;

// The profile goes up to the back end when the player crosses between the menu and a mission.
void requestProfileUpload() {
    QUORManager* manager = QUORManager::Instance();
    if (manager && FBManager::IsLoggedIn()) manager->SyncProfile();
}

} // namespace

TransitionManager* TransitionManager::Instance() { return g_instance.get(); }

void TransitionManager::awake() {
    _isInstance = claimPersistentInstance(g_instance, this);
    if (!_isInstance) return;
}

void TransitionManager::start() {
    if (!_isInstance) return;
    activeScene = SceneManager::getActiveScene().name();
    // The flag keeps the subscription single and tells onDestroy whether there is one to remove.
    if (!_sceneHookAdded) {
        SceneManager::activeSceneChanged().add(this, &TransitionManager::onActiveSceneChanged);
        _sceneHookAdded = true;
    }
}

void TransitionManager::onDestroy() {
    // The event is touched only while the engine still exists, since this can run during shutdown.
    if (_sceneHookAdded && Engine::tryInstance())
        SceneManager::activeSceneChanged().remove(this, &TransitionManager::onActiveSceneChanged);
    _sceneHookAdded = false;
    if (g_instance.get() == this) g_instance = nullptr;
}

void TransitionManager::onActiveSceneChanged(Scene, Scene) { Localizer::Instance()->flushUsedIds(); }

void TransitionManager::transitionTo(const std::string& requested) {
    if (transitionInProgress) {
        Debug::logWarning("TransitionManager: a transition to " + nextScene + " is running; the one to " + requested +
                          " is ignored");
        return;
    }
    std::string scene = requested;
    // "MainMenu" asks for the starting scene that GameData names; without a GameData the name is
    // taken literally.
    if (scene == "MainMenu")
        if (GameData* gd = GameData::Instance()) scene = gd->getStartingSceneName();
    if (!SceneManager::isRegistered(scene)) {
        // Fading to black towards a scene that cannot load would leave the player on a black screen.
        Debug::logError("TransitionManager: there is no scene named \"" + scene + "\"; the transition is ignored");
        return;
    }

    // These tests see the replaced name. If the starting scene is not "MainMenu", leaving "Game"
    // neither requests the interstitial nor uploads the profile.
    if (activeScene == "Game" && scene == "MainMenu") {
        BackFromGameplayInterstitial::RequestShow = true;
        requestProfileUpload();
    }
    if (scene == "Game" && activeScene == "MainMenu") requestProfileUpload();
    if (scene == "Game") {
        // Subscriptions made by one mission's objectives end with that mission.
        SpawnerUtils::ResetForNewMission();
        GameSceneRequested.invoke();
    }

    nextScene = scene;
    // A fade-out still running from the previous transition would fight this one over the image,
    // the volume and the progress time.
    if (_fadeOut.isRunning()) stopCoroutine(_fadeOut);
    startCoroutine(transitionRoutine());
}

void TransitionManager::setBlackScreen(bool enabled) {
    _blackScreen = enabled;
    color.a = enabled ? 1.0f : 0.0f;
    applyColor();
    showFadeImage(enabled);
}

void TransitionManager::applyColor() {
    if (Image* image = fadeImage.get()) image->setColor(color);
}

void TransitionManager::showFadeImage(bool visible) {
    if (Image* image = fadeImage.get()) image->gameObject()->setActive(visible);
}

void TransitionManager::runHook(Event<>& hook, const char* name) {
    // Taken out first: what the actions add goes to the next transition.
    Event<> actions;
    std::swap(actions, hook);
    // A std::exception stops here and is logged. Let through from the faded hook, it would cut
    // transitionRoutine short with the screen black and the sound off.
    try {
        actions.invoke();
    } catch (const std::exception& e) {
        Debug::logError(std::string("TransitionManager: an action of ") + name + " failed: " + e.what());
    }
}

Coroutine TransitionManager::transitionRoutine() {
    transitionInProgress = true;
    co_await nextFrame();

    transitionProgressTime = 0;
    const bool firstTime = firstTimeSceneLoading;
    if (!firstTime) {
        color.a = 0;
        applyColor();
        showFadeImage(true);
        // Unscaled time keeps the fade moving while the game is paused. A transitionTime of 0
        // skips the loop, so the division never meets a zero.
        while (transitionProgressTime < transitionTime) {
            transitionProgressTime += Time::unscaledDeltaTime();
            color.a = std::min(1.0f, transitionProgressTime / transitionTime);
            // Volume mirrors the alpha: 0.07 s into a 0.35 s fade the alpha is 0.2 and the volume
            // 0.8.
            AudioListener::setVolume(std::fabs(color.a - 1.0f));
            applyColor();
            co_await nextFrame();
        }
        color.a = 1;
        applyColor();
        AudioListener::setVolume(0);
        // These actions run behind the black image while the old scene is still loaded, so they
        // can still reach its objects.
        runHook(ActionsToPerformWhenSceneIsFaded, "ActionsToPerformWhenSceneIsFaded");
        // The buffer scene comes in before the old one goes, so a scene stays loaded during the
        // swap.
        if (auto load = SceneManager::loadSceneAsync(SCENE_NAME, LoadSceneMode::Additive)) co_await load;
    }

    Scene old = SceneManager::getSceneByName(activeScene);
    if (old.isLoaded())
        if (auto unload = SceneManager::unloadSceneAsync(old)) co_await unload;
    Resources::collectGarbage();
    if (auto release = Resources::unloadUnusedAssets()) co_await release;

    for (const std::string& path : renderTexturesArray) {
        if (auto* texture = Resources::load<RenderTexture>(path)) texture->release();
        else Debug::logWarning("TransitionManager: no render texture at " + path);
    }
    co_await nextFrame();

    if (firstTime) {
        // Single mode replaces whatever is loaded, so this path has no buffer scene to remove
        // afterwards.
        if (auto load = SceneManager::loadSceneAsync(nextScene, LoadSceneMode::Single)) co_await load;
        activeScene = nextScene;
    } else {
        if (auto load = SceneManager::loadSceneAsync(nextScene, LoadSceneMode::Additive)) co_await load;
        SceneManager::setActiveScene(SceneManager::getSceneByName(nextScene));
        // Updated only after the load, because the next transition uses this name to find the
        // scene it must unload.
        activeScene = nextScene;
        if (SceneManager::getSceneByName(SCENE_NAME).isLoaded())
            if (auto unload = SceneManager::unloadSceneAsync(SCENE_NAME)) co_await unload;
    }
    // Clears transitionInProgress before the after-load hook runs, so an action of that hook may
    // itself call transitionTo.
    startFadeOut();
    co_await nextFrame();

    Resources::unloadUnusedAssets();
    runHook(ActionsToPerformAfterNextSceneLoad, "ActionsToPerformAfterNextSceneLoad");
}

void TransitionManager::startFadeOut() {
    // From here the transition counts as finished: a new one may start while this fades out.
    firstTimeSceneLoading = false;
    transitionInProgress = false;
    // The first-time path never faded in, so the alpha is set to full here for both paths.
    color.a = 1;
    transitionProgressTime = 0;
    _fadeOut = startCoroutine(fadeOutRoutine());
}

Coroutine TransitionManager::fadeOutRoutine() {
    while (transitionProgressTime < transitionTime) {
        transitionProgressTime += Time::unscaledDeltaTime();
        const float progress = std::min(1.0f, transitionProgressTime / transitionTime);
        AudioListener::setVolume(progress);
        // With the black screen held, only the volume comes back and the image keeps its colour.
        if (!_blackScreen) {
            color.a = 1.0f - progress;
            applyColor();
        }
        co_await nextFrame();
    }
    AudioListener::setVolume(1);
    showFadeImage(_blackScreen);
}

} // namespace hm::game
