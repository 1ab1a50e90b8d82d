#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"

namespace hm::test {

// Captures log lines while alive.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  struct Line {
    std::string text;
    LogType type;
  };
  const std::vector<Line>& lines() const { return lines_; }
  bool contains(const std::string& fragment, LogType type) const;
  bool containsError(const std::string& fragment) const { return contains(fragment, LogType::Error); }
  size_t count(LogType type) const;
  void clear() { lines_.clear(); }

 private:
  int id_;
  std::vector<Line> lines_;
};

// A headless engine with a fixed frame time and a private data folder, made fresh for each test.
class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Frames of the fixed frame time.
  void stepFrames(int n);
  // Frames until this much simulated time has passed.
  void stepSeconds(float seconds);
  void pause(bool paused) { engine->sendApplicationPause(paused); }
  void focus(bool focused) { engine->sendApplicationFocus(focused); }
  // Frame time in seconds for each step; defaults to 1/50 s so fixed steps line up with frames.
  virtual float frameTime() const { return 0.02f; }

  std::unique_ptr<Engine> engine;
  std::unique_ptr<LogCapture> log;
  std::filesystem::path dataDir;
};

}  // namespace hm::test
