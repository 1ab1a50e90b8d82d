#pragma once
#include <memory>
#include <string>
#include <vector>

namespace hm {

class GameObject;

namespace detail {
struct SceneData {
  int handle = 0;
  std::string name;
  bool loaded = false;
  // Objects in a scene that is still being built (or in the template store) are not live: they
  // get awake/onEnable only when the scene goes live.
  bool live = false;
  bool persistent = false;
  std::vector<std::unique_ptr<GameObject>> roots;
  ~SceneData();
};
}  // namespace detail

// A value handle to a scene; stays valid (and reads as not loaded) after the scene is unloaded.
class Scene {
 public:
  Scene() = default;
  explicit Scene(int handle) : handle_(handle) {}
  bool isValid() const;
  bool isLoaded() const;
  std::string name() const;
  int handle() const { return handle_; }
  std::vector<GameObject*> getRootGameObjects() const;
  int rootCount() const;
  bool operator==(const Scene& o) const { return handle_ == o.handle_; }

 private:
  int handle_ = 0;
};

}  // namespace hm
