/*
 * Gives each test its own engine, log capture and temporary data folder, and takes them down in
 * reverse order so that nothing carries over to the next test.
 */
#include "tests/support/EngineFixture.h"

#include <atomic>
#include <mutex>
#include <unistd.h>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/Resources.h"

namespace hm::test {

namespace {
// One lock for all captures, because the listener may be called from another thread while a test
// searches the lines.
std::mutex g_logMutex;
}

LogCapture::LogCapture() {
  // The listener holds `this`, so the capture must stay at the same address until its destructor
  // removes the listener.
  id_ = Debug::addListener([this](const std::string& text, const std::string&, LogType type) {
    std::lock_guard<std::mutex> lock(g_logMutex);
    lines_.push_back({text, type});
  });
}

LogCapture::~LogCapture() { Debug::removeListener(id_); }

bool LogCapture::contains(const std::string& fragment, LogType type) const {
  std::lock_guard<std::mutex> lock(g_logMutex);
  for (auto& l : lines_)
    if (l.type == type && l.text.find(fragment) != std::string::npos) return true;
  return false;
}

size_t LogCapture::count(LogType type) const {
  std::lock_guard<std::mutex> lock(g_logMutex);
  size_t n = 0;
  for (auto& l : lines_) n += l.type == type ? 1 : 0;
  return n;
}

void EngineFixture::SetUp() {
  static std::atomic<int> counter{0};
  // The process id keeps parallel runs apart and the counter separates tests within one run, as in
  // hm-test-812-0 and hm-test-812-1.
  dataDir = std::filesystem::temp_directory_path() /
            ("hm-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dataDir);
  std::filesystem::create_directories(dataDir);
  // Global app state from an earlier test must not leak into this one.
  Application::resetForTests();
  Screen::resetForTests();
  SystemInfo::clearOverrides();
  Application::setDataFolder(dataDir.string());
  // Made before the engine, so lines logged during its construction are captured too.
  log = std::make_unique<LogCapture>();
  Engine::Options opts;
  opts.fixedFrameTime = true;
  opts.frameTime = frameTime();
  opts.headless = true;
  engine = std::make_unique<Engine>(opts);
}

void EngineFixture::TearDown() {
  // The engine goes first, while the capture still listens and the data folder still exists.
  engine.reset();
  log.reset();
  // With an error code, a failed removal does not throw out of the teardown.
  std::error_code ec;
  std::filesystem::remove_all(dataDir, ec);
}

void EngineFixture::stepFrames(int n) {
  for (int i = 0; i < n; ++i) engine->step();
}

void EngineFixture::stepSeconds(float seconds) { engine->runFor(seconds); }

}  // namespace hm::test
