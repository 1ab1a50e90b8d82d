#include "app/AppRunner.h"

#include <cstdio>
#include <cstdlib>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Random.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"

namespace hm::app {

bool parseExecLine(const std::string& text, ExecLine& out, std::string& error) {
  std::string s = text;
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  out.atSeconds = -1;
  if (i < s.size() && s[i] == '@') {
    size_t end = s.find(' ', i);
    std::string num = s.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
    auto t = Format::parseFloat(num);
    if (!t || *t < 0) {
      error = "the time after '@' is not a number of seconds";
      return false;
    }
    out.atSeconds = *t;
    i = end == std::string::npos ? s.size() : end + 1;
  }
  out.line = s.substr(i);
  while (!out.line.empty() && out.line.back() == ' ') out.line.pop_back();
  if (out.line.empty()) {
    error = "no console line";
    return false;
  }
  return true;
}

namespace {

// Until the loading flow exists the app opens this scene: a ground and a marker, so a run has
// something alive in it.
void buildPlaceholder(Scene) {
  GameObject::create("Main Camera")->setTag("MainCamera");
  GameObject::create("Ground");
  GameObject::create("Marker");
}

}  // namespace

int run(const RunOptions& o) {
  if (!o.dataDir.empty()) Application::setDataFolder(o.dataDir);
  Debug::setLogFile(Application::persistentDataPath() + "/log.txt");
  Engine::Options eo;
  eo.headless = true;  // the window back end arrives with the renderer
  eo.fixedFrameTime = o.fixedDt > 0 || o.headless;
  eo.frameTime = o.fixedDt > 0 ? o.fixedDt : 1.0f / 60.0f;
  Engine engine(eo);
  if (o.hasSeed) Random::initState(o.seed);
  if (!o.headless) Debug::logWarning("No window back end yet: running headless");

  if (!SceneManager::isRegistered("Placeholder")) SceneManager::registerScene("Placeholder", buildPlaceholder);
  std::string first = o.scene.empty() ? "Placeholder" : o.scene;
  if (!SceneManager::isRegistered(first)) {
    std::fprintf(stderr, "hollowmarch: no scene named \"%s\"\n", first.c_str());
    return 2;
  }
  SceneManager::loadScene(first);

  std::vector<ExecLine> pending = o.exec;
  const int frames = o.frames >= 0 ? o.frames : 600;
  int ran = 0;
  for (; ran < frames && !Application::isQuitRequested(); ++ran) {
    engine.step();
    for (auto it = pending.begin(); it != pending.end();) {
      if (it->atSeconds <= Time::time()) {
        Debug::logWarning("No console is registered; ignoring \"" + it->line + "\"");
        it = pending.erase(it);
      } else {
        ++it;
      }
    }
  }
  std::printf("hollowmarch: frames=%d simulated=%.2fs objects=%zu scene=%s\n", ran, Time::time(),
              engine.objectCount(), SceneManager::getActiveScene().name().c_str());
  return 0;
}

}  // namespace hm::app
