#include <CLI/CLI.hpp>
#include <iostream>

#include "app/AppRunner.h"

int main(int argc, char** argv) {
  CLI::App cli{"Hollow March"};
  hm::app::RunOptions opts;
  std::vector<std::string> execLines;
  cli.add_flag("--headless", opts.headless, "Run without a window (null renderer, audio and input)");
  cli.add_option("--frames", opts.frames, "Number of frames to run, then exit");
  cli.add_option("--fixed-dt", opts.fixedDt, "Fixed frame time in seconds (deterministic runs)");
  cli.add_option("--data-dir", opts.dataDir, "Folder for settings, the profile and logs");
  auto* seedOpt = cli.add_option("--seed", opts.seed, "Seed for the global random generator");
  cli.add_option("--exec", execLines, "\"[@T] console line\": run a developer console line at simulated time T");
  cli.add_option("--scene", opts.scene, "Scene to load first instead of the loading flow");
  cli.add_option("--screenshot", opts.screenshot, "Write a PNG of the last frame to this path");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e);
  }
  opts.hasSeed = seedOpt->count() > 0;
  for (auto& text : execLines) {
    hm::app::ExecLine line;
    std::string error;
    if (!hm::app::parseExecLine(text, line, error)) {
      std::cerr << "hollowmarch: bad --exec \"" << text << "\": " << error << "\n";
      return 2;
    }
    opts.exec.push_back(line);
  }
  return hm::app::run(opts);
}
