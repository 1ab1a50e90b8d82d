#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace hm {

enum class LoadSceneMode { Single, Additive };

// Scenes are made by builder functions registered by name; a builder creates the scene's objects
// with GameObject::create, and they all wake up together once it returns.
class SceneManager {
 public:
  using Builder = std::function<void(Scene)>;
  static void registerScene(const std::string& name, Builder builder);
  static bool isRegistered(const std::string& name);
  static std::vector<std::string> registeredScenes();

  // Outside a frame the load happens at once; inside one it happens at the end of the frame (so
  // the caller's own objects are not torn down under it).
  static void loadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  // Completes over a few frames; the scene goes live in the frame the operation finishes.
  static AsyncOperationPtr loadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  static AsyncOperationPtr unloadSceneAsync(const std::string& name);
  static AsyncOperationPtr unloadSceneAsync(Scene scene);

  static Scene getActiveScene();
  static bool setActiveScene(Scene scene);
  static Scene getSceneByName(const std::string& name);
  static int sceneCount();
  static Scene getSceneAt(int index);
  static std::vector<Scene> loadedScenes();
  static Scene persistentScene();

  static Event<Scene, LoadSceneMode>& sceneLoaded();
  static Event<Scene>& sceneUnloaded();
  static Event<Scene, Scene>& activeSceneChanged();
  // Raised just before a scene's builder runs: scene-wide state that belongs to a scene (render
  // settings) goes back to its defaults here, so the scene starts from them whatever ran before.
  static Event<Scene>& sceneBuilding();

  // Called by the frame loop at the end of each frame.
  static void processPending();
  // Frames an asynchronous load takes before it completes.
  static constexpr int kAsyncFrames = 2;
};

}  // namespace hm
