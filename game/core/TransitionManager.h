#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/math/Color.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/Image.h"

namespace hm::game {

// The only way to change scenes after start-up. transitionTo fades a full-screen image in over
// real time while the listener volume falls, passes through the empty buffer scene, unloads the
// old scene, releases memory, loads the new scene additively and makes it active, then fades out.
// Around that it runs two kinds of one-shot hooks and the side effects of crossing between
// "MainMenu" and "Game".
//
// The very first load from the loading screen into a mission (first-time mode) skips the fade and
// the buffer scene. The first manager becomes the instance and survives scene loads; a later copy
// destroys its own object.
class TransitionManager : public Behaviour {
    HM_COMPONENT(TransitionManager)

public:
    static constexpr const char* SCENE_NAME = "EmptyTransitionScene";

    static TransitionManager* Instance();

    // Set on the object: seconds of each fade, the full-screen image, and the resource paths of
    // render textures released on every transition.
    float transitionTime = 0.35f;
    Ref<Image> fadeImage;
    std::vector<std::string> renderTexturesArray;

    // Only its alpha changes.
    Color color{0, 0, 0, 1};
    // The scene considered active.
    std::string activeScene;

    // One-shot hooks: each list runs once at its point of the next transition and is then emptied.
    // An action added after that point of a running transition waits for the next one.
    Event<> ActionsToPerformWhenSceneIsFaded;
    Event<> ActionsToPerformAfterNextSceneLoad;
    // Raised when a transition to "Game" begins, before anything loads: what only the menus use
    // (the campaign's tile pictures) is let go so the mission has the memory.
    static inline Event<> GameSceneRequested;

    // Ignored (and logged) while a transition runs, and for a scene that does not exist.
    void transitionTo(const std::string& scene);
    bool isTransitioning() const { return transitionInProgress; }
    void SetFirstTimeSceneLoading() { firstTimeSceneLoading = true; }
    void setBlackScreen(bool enabled);

    // State of the running transition (read by tests and the debug overlay).
    const std::string& getNextScene() const { return nextScene; }
    bool isFirstTimeSceneLoading() const { return firstTimeSceneLoading; }
    bool isBlackScreen() const { return _blackScreen; }
    float getTransitionProgressTime() const { return transitionProgressTime; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    Coroutine transitionRoutine();
    Coroutine fadeOutRoutine();
    void startFadeOut();
    void applyColor();
    void showFadeImage(bool visible);
    void onActiveSceneChanged(Scene oldScene, Scene newScene);
    static void runHook(Event<>& hook, const char* name);

    std::string nextScene;
    bool transitionInProgress = false;
    bool firstTimeSceneLoading = false;
    float transitionProgressTime = 0;
    bool _blackScreen = false;
    bool _isInstance = false;
    bool _sceneHookAdded = false;
    CoroutineHandle _fadeOut;
};

} // namespace hm::game
