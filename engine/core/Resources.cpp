/*
 * Finds resources by path and keeps what it has loaded. A lookup tries the cache first, then
 * registered builders and factories, then files under the content folder. Registrations sit in a
 * process-wide static, while loaded objects and queued requests sit in an engine service whose
 * end-of-frame hook runs the queued loaders. Callers get plain pointers and own none of them.
 */
#include "engine/core/Resources.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/app/Debug.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace hm {

namespace {

struct Registry {
  std::map<std::string, Resources::TemplateBuilder> templates;
  std::map<std::string, Resources::AssetFactory> assets;
  std::string contentRoot;
};

// A function-local static, so a registration made while another file's statics are being
// initialised still finds the maps constructed.
Registry& registry() {
  static Registry r;
  return r;
}

struct Cache : EngineService {
  std::map<std::string, Ref<Object>> templates;  // owned by the template store
  std::map<std::string, std::unique_ptr<Object>> assets;
  std::map<std::string, std::unique_ptr<Object>> texts;
  std::vector<std::pair<std::shared_ptr<ResourceRequest>, std::function<Object*()>>> pending;
  size_t lastReleased = 0;
  int hook = 0;
};

Cache& cache() {
  Engine& e = Engine::instance();
  Cache& c = e.service<Cache>();
  if (!c.hook) {
    // Requests are queued through cache(), so this hook is in place before the first one is added.
    c.hook = e.addPhaseHook(FramePhase::EndOfFrame, [] {
      auto& pc = Engine::instance().service<Cache>();
      // The queue is emptied before the loaders run: a loader that schedules another request
      // appends to a fresh list, handled at the next end of frame, and does not disturb this loop.
      auto pending = std::move(pc.pending);
      pc.pending.clear();
      for (auto& [req, loader] : pending) {
        req->asset = loader();
        req->finish();
      }
    });
  }
  return c;
}

}  // namespace

void Resources::registerTemplate(const std::string& path, TemplateBuilder builder) {
  registry().templates[path] = std::move(builder);
}

void Resources::registerAsset(const std::string& path, AssetFactory factory) {
  registry().assets[path] = std::move(factory);
}

bool Resources::isRegistered(const std::string& path) {
  return registry().templates.count(path) || registry().assets.count(path);
}

void Resources::setContentRoot(const std::string& dir) { registry().contentRoot = dir; }

std::string Resources::contentRoot() {
  auto& r = registry();
  // A root set in code wins over the environment, which wins over the built-in default. A variable
  // that is set but empty is passed over.
  if (!r.contentRoot.empty()) return r.contentRoot;
  if (const char* env = std::getenv("HM_CONTENT_DIR"); env && *env) return env;
#ifdef HM_DEFAULT_CONTENT_DIR
  return HM_DEFAULT_CONTENT_DIR;
#else
  return "content";
#endif
}

std::optional<std::string> Resources::readContentFile(const std::string& relative) {
  if (relative.find("..") != std::string::npos) {
    Debug::logError("Refusing a content path that leaves the content folder: " + relative);
    return std::nullopt;
  }
  // Binary mode hands the bytes over as stored, with no line-ending translation.
  std::ifstream in(contentRoot() + "/" + relative, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::optional<std::string> Resources::readResourceFile(const std::string& path, const char* ext) {
  return readContentFile("resources/" + path + ext);
}

Object* Resources::findCached(const std::string& path) {
  Cache& c = cache();
  if (auto it = c.templates.find(path); it != c.templates.end()) {
    // An empty Ref means the template's object has been destroyed; dropping the entry lets the
    // next load run the builder again.
    if (it->second) return it->second.get();
    c.templates.erase(it);
  }
  if (auto it = c.assets.find(path); it != c.assets.end()) return it->second.get();
  if (auto it = c.texts.find(path); it != c.texts.end()) return it->second.get();
  return nullptr;
}

Object* Resources::loadRegistered(const std::string& path) {
  Engine& e = Engine::instance();
  Cache& c = cache();
  if (auto it = registry().templates.find(path); it != registry().templates.end()) {
    // Built inside the template store: never live, so nothing on it wakes up.
    e.buildStack_.push_back(e.templateScene());
    GameObject* root = nullptr;
    // A std::exception from the builder ends here, so the pop below still runs and later objects
    // are not created in the template store.
    try {
      root = it->second();
    } catch (const std::exception& ex) {
      Debug::logException(ex);
    }
    e.buildStack_.pop_back();
    if (!root) {
      Debug::logError("Template '" + path + "' failed to build");
      return nullptr;
    }
    c.templates[path] = Ref<Object>(root);
    return root;
  }
  if (auto it = registry().assets.find(path); it != registry().assets.end()) {
    std::unique_ptr<Object> obj;
    try {
      obj = it->second();
    } catch (const std::exception& ex) {
      Debug::logException(ex);
    }
    if (!obj) return nullptr;
    Object* raw = obj.get();
    // Cached before onLoaded runs, so an onLoaded that loads this same path finds the object
    // instead of calling the factory again.
    c.assets[path] = std::move(obj);
    if (auto* da = dynamic_cast<DataAsset*>(raw)) da->onLoaded();
    return raw;
  }
  return nullptr;
}

Object* Resources::storeDataAsset(const std::string& path, std::unique_ptr<DataAsset> asset, const std::string& text) {
  // Invalid JSON is not fatal: the asset is still cached and returned, so the file is neither read
  // nor reported again on the next load.
  if (!asset->loadFromJson(text)) {
    Debug::logError("Data asset '" + path + "' is not valid JSON; using its defaults");
  }
  auto slash = path.find_last_of('/');
  // The name is the last part of the path: "Items/Sword" becomes "Sword", and a path without a
  // slash is used whole.
  asset->setName(slash == std::string::npos ? path : path.substr(slash + 1));
  DataAsset* raw = asset.get();
  cache().assets[path] = std::move(asset);
  raw->onLoaded();
  return raw;
}

TextAsset* Resources::loadText(const std::string& path) {
  Cache& c = cache();
  if (auto it = c.texts.find(path); it != c.texts.end()) return static_cast<TextAsset*>(it->second.get());
  // When both files exist the .txt one wins. A miss is not remembered, so a file added later is
  // found by the next call.
  auto text = readResourceFile(path, ".txt");
  if (!text) text = readResourceFile(path, ".json");
  if (!text) return nullptr;
  auto slash = path.find_last_of('/');
  auto asset = std::make_unique<TextAsset>(slash == std::string::npos ? path : path.substr(slash + 1), *text);
  TextAsset* raw = asset.get();
  c.texts[path] = std::move(asset);
  return raw;
}

void Resources::scheduleAsync(std::shared_ptr<ResourceRequest> req, std::function<Object*()> loader) {
  cache().pending.emplace_back(std::move(req), std::move(loader));
}

AsyncOperationPtr Resources::unloadUnusedAssets() {
  auto op = std::make_shared<ResourceRequest>();
  scheduleAsync(op, [] {
    cache().lastReleased = collectGarbage();
    return static_cast<Object*>(nullptr);
  });
  return op;
}

size_t Resources::lastReleasedCount() { return cache().lastReleased; }

size_t Resources::collectGarbage() {
  Cache& c = cache();
  // Clearing the texts destroys them, so a TextAsset pointer obtained earlier must not be used
  // after this. With three texts cached and one template entry whose object is gone, the result is
  // 4.
  size_t n = c.texts.size();
  c.texts.clear();
  for (auto it = c.templates.begin(); it != c.templates.end();) {
    if (!it->second) {
      it = c.templates.erase(it);
      ++n;
    } else {
      ++it;
    }
  }
  return n;
}

}  // namespace hm
