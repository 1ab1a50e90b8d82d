#include "app/AppRunner.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneDump.h"
#include "engine/core/SceneManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/window/Window.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#ifdef HM_HAVE_CONTENT
#include "content/scenes/Scenes.h"
#include "content/templates/Templates.h"
#include "game/core/CoreServices.h"
#include "game/core/TransitionManager.h"
#include "game/devtools/ConsoleCommandManager.h"
#endif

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

// A bare scene (--scene Placeholder, or the first scene of a build without the game's content): a
// camera, a light, a ground and a marker, so a run has something alive in it and a window has
// something to show.
void buildPlaceholder(Scene) {
#ifdef HM_HAVE_CONTENT
  hm::game::createCoreServices();  // the profile and analytics live from the first scene on
#endif
  auto* cam = GameObject::create("Main Camera");
  cam->setTag("MainCamera");
  cam->addComponent<Camera>();
  cam->transform()->setPosition({-10, 12, -10});
  cam->transform()->lookAt({0, 0, 0});
  auto* sun = GameObject::create("Directional Light");
  sun->addComponent<Light>();
  sun->transform()->setRotation(Quaternion::euler(50, -30, 0));
  auto* ground = GameObject::createPrimitive(PrimitiveType::Plane);
  ground->setName("Ground");
  ground->transform()->setLocalScale({4, 1, 4});
  if (auto* r = ground->getComponent<MeshRenderer>()) r->material()->setColor(Color{0.35f, 0.4f, 0.33f, 1});
  auto* marker = GameObject::createPrimitive(PrimitiveType::Cube);
  marker->setName("Marker");
  marker->transform()->setPosition({0, 0.5f, 0});
  if (auto* r = marker->getComponent<MeshRenderer>()) r->material()->setColor(Color{0.85f, 0.2f, 0.15f, 1});
}

bool reachedScene(const std::string& name) {
  if (SceneManager::getActiveScene().name() != name) return false;
#ifdef HM_HAVE_CONTENT
  if (hm::game::TransitionManager* transitions = hm::game::TransitionManager::Instance())
    return !transitions->isTransitioning();
#endif
  return true;
}

}  // namespace

int run(const RunOptions& o) {
  if (!o.dataDir.empty()) Application::setDataFolder(o.dataDir);
  Debug::setLogFile(Application::persistentDataPath() + "/log.txt");
  const bool wantWindow = !o.headless && Window::displayAvailable();
  Engine::Options eo;
  eo.headless = !wantWindow;
  // Headless runs are simulated: a fixed frame time unless one is given. A window runs in real
  // time unless --fixed-dt asks for a deterministic one.
  eo.fixedFrameTime = o.fixedDt > 0 || !wantWindow;
  eo.frameTime = o.fixedDt > 0 ? o.fixedDt : 1.0f / 60.0f;
  Engine engine(eo);
  engine.service<RenderSystem>();
  Physics::installPrimitiveColliders();  // after the renderer's mesh hook, which it chains onto
  bool windowed = false;
  if (wantWindow) windowed = Window::open(WindowOptions{});
  if (!o.headless && !windowed) Debug::logWarning("No display: running headless");
  engine.service<AudioSystem>();  // picks SDL audio with a window, the null back end otherwise
  if (o.hasSeed) Random::initState(o.seed);

  if (!SceneManager::isRegistered("Placeholder")) SceneManager::registerScene("Placeholder", buildPlaceholder);
#ifdef HM_HAVE_CONTENT
  content::registerTemplates();
  content::registerScenes();
  content::setDirectStartMission(o.mission);
  const std::string defaultScene = content::kLoadingScene;  // the loading flow starts the game
#else
  const std::string defaultScene = "Placeholder";
#endif
  std::string first = o.scene.empty() ? defaultScene : o.scene;
  if (!SceneManager::isRegistered(first)) {
    std::fprintf(stderr, "hollowmarch: no scene named \"%s\"\n", first.c_str());
    return 2;
  }
  SceneManager::loadScene(first);

  std::vector<ExecLine> pending = o.exec;
  std::vector<ScriptedTouch> touches = o.touches;
  // A window runs until it is closed unless a frame count is given; a headless run has a length.
  const int frames = o.frames >= 0 ? o.frames : (windowed ? -1 : 600);
  int ran = 0;
  auto last = std::chrono::steady_clock::now();
  while ((frames < 0 || ran < frames) && !Application::isQuitRequested()) {
    float dt = -1;
    if (windowed && !eo.fixedFrameTime) {
      auto now = std::chrono::steady_clock::now();
      dt = std::chrono::duration<float>(now - last).count();
      last = now;
      if (ran == 0 || dt <= 0) dt = 1.0f / 60.0f;
    }
    engine.step(dt);
    if (windowed) Window::present();
    ++ran;
    deliverDueTouches(touches);
    if (!o.untilScene.empty() && reachedScene(o.untilScene)) break;
    for (auto it = pending.begin(); it != pending.end();) {
      if (it->atSeconds <= Time::time()) {
#ifdef HM_HAVE_CONTENT
        game::ConsoleCommandManager::CallConsoleCommand(it->line);
#else
        Debug::logWarning("No console is registered; ignoring \"" + it->line + "\"");
#endif
        it = pending.erase(it);
      } else {
        ++it;
      }
    }
  }
  int rc = 0;
  if (!o.screenshot.empty()) {
    if (engine.service<RenderSystem>().writeScreenshot(o.screenshot))
      std::printf("hollowmarch: screenshot written to %s\n", o.screenshot.c_str());
    else
      rc = 1;
  }
  if (!o.dumpScene.empty() && !SceneDump::write(o.dumpScene)) rc = 1;
  std::printf("hollowmarch: frames=%d simulated=%.2fs objects=%zu scene=%s\n", ran, Time::time(),
              engine.objectCount(), SceneManager::getActiveScene().name().c_str());
  if (windowed) Window::close();
  return rc;
}

}  // namespace hm::app
