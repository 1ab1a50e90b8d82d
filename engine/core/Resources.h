#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace hm {

// A text resource ("Localization/English", a names list...).
class TextAsset : public Object {
 public:
  TextAsset(std::string name, std::string text) : Object(std::move(name)), text(std::move(text)) {}
  std::string text;
};

// An authored record loaded once from content/resources/<path>.json and shared process-wide:
// a write at run time is seen by every holder.
class DataAsset : public Object {
 public:
  // Fills the fields from JSON; false when the text is not valid JSON.
  virtual bool loadFromJson(const std::string& json) = 0;
  // After loading; may subscribe to engine events and initialise derived state.
  virtual void onLoaded() {}
};

// Resources by path: object templates (built once by registered builders and kept inactive outside
// every scene), registered assets, and files under <content>/resources/.
class Resources {
 public:
  // The builder creates the template's root with GameObject::create and returns it.
  using TemplateBuilder = std::function<GameObject*()>;
  using AssetFactory = std::function<std::unique_ptr<Object>()>;

  static void registerTemplate(const std::string& path, TemplateBuilder builder);
  static void registerAsset(const std::string& path, AssetFactory factory);
  static bool isRegistered(const std::string& path);

  static void setContentRoot(const std::string& dir);
  static std::string contentRoot();
  // Reads <content>/<relative>; none when missing.
  static std::optional<std::string> readContentFile(const std::string& relative);

  // Typed: a resource of another type counts as missing and gives null.
  template <class T>
  static T* load(const std::string& path) {
    if (Object* cached = findCached(path)) return dynamic_cast<T*>(cached);
    if (isRegistered(path)) return dynamic_cast<T*>(loadRegistered(path));
    if constexpr (std::is_base_of_v<DataAsset, T> && std::is_default_constructible_v<T>) {
      auto text = readResourceFile(path, ".json");
      if (!text) return nullptr;
      auto asset = std::make_unique<T>();
      return static_cast<T*>(storeDataAsset(path, std::move(asset), *text));
    } else if constexpr (std::is_base_of_v<T, TextAsset>) {
      return loadText(path);
    } else {
      return nullptr;
    }
  }
  static GameObject* loadTemplate(const std::string& path) { return load<GameObject>(path); }
  static TextAsset* loadText(const std::string& path);

  // Completes in a later frame; `asset` is set (or null when missing).
  template <class T>
  static std::shared_ptr<ResourceRequest> loadAsync(const std::string& path) {
    auto req = std::make_shared<ResourceRequest>();
    scheduleAsync(req, [path] { return static_cast<Object*>(load<T>(path)); });
    return req;
  }

  // Drops cached assets that can be read again (texts); templates and data assets stay, since
  // their state is shared. Completes next frame; released() says how many went.
  static AsyncOperationPtr unloadUnusedAssets();
  static size_t lastReleasedCount();
  // Releases what the process no longer needs; reports how many cached items went.
  static size_t collectGarbage();

 private:
  static Object* findCached(const std::string& path);
  static Object* loadRegistered(const std::string& path);
  static std::optional<std::string> readResourceFile(const std::string& path, const char* ext);
  static Object* storeDataAsset(const std::string& path, std::unique_ptr<DataAsset> asset, const std::string& text);
  static void scheduleAsync(std::shared_ptr<ResourceRequest> req, std::function<Object*()> loader);
};

}  // namespace hm
