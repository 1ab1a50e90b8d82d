#pragma once
#include <string>
#include <vector>

#include "app/ScriptedTouches.h"

namespace hm::app {

struct ExecLine {
  float atSeconds = -1;  // < 0: as soon as a console exists
  std::string line;
};

struct RunOptions {
  bool headless = false;
  int frames = -1;  // < 0: until quit (a window) or a default length (headless)
  float fixedDt = -1;
  std::string dataDir;
  int seed = 0;
  bool hasSeed = false;
  std::vector<ExecLine> exec;
  std::string scene;
  // With --scene Game: the campaign mission to play (its id, e.g. C1_C4) instead of the first.
  std::string mission;
  std::string screenshot;
  std::vector<ScriptedTouch> touches;
  std::string dumpScene;
  // Stop at the end of the first frame in which this scene is active and no transition runs
  // (start-up timings: how long until the player is in the mission or the menu).
  std::string untilScene;
};

// Parses "[@T] console line".
bool parseExecLine(const std::string& text, ExecLine& out, std::string& error);

// Runs the game and returns the process exit code.
int run(const RunOptions& options);

}  // namespace hm::app
