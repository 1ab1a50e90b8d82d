/*
 * Turns the command line into a RunOptions and hands it to the runner. Options are first bound to
 * local variables and filled in by a single parse; values that need checking or conversion are
 * handled afterwards. Settings for the ad, store, attribution and leaderboard classes are applied
 * directly to those classes, before the engine starts. Malformed console lines, touches and modes
 * end the process with code 2 before any scene loads.
 */
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "app/AppRunner.h"
#include "game/liveevents/LeaderboardController.h"
#include "platform/ads/AdMediationSDK.h"
#include "platform/store/InAppStore.h"
#include "platform/attribution/AttributionSDK.h"

int main(int argc, char** argv) {
  CLI::App cli{"Hollow March"};
  // CLI11 keeps references to the bound variables and writes them during parse, so they must all
  // stay alive until then. An option that is not given leaves its variable's default in place.
  hm::app::RunOptions opts;
  std::vector<std::string> execLines;
  cli.add_flag("--headless", opts.headless, "Run without a window (null renderer, audio and input)");
  cli.add_option("--frames", opts.frames, "Number of frames to run, then exit");
  cli.add_option("--fixed-dt", opts.fixedDt, "Fixed frame time in seconds (deterministic runs)");
  cli.add_option("--data-dir", opts.dataDir, "Folder for settings, the profile and logs");
  // The option handle is kept because the value alone cannot tell "--seed 0" from no seed at all.
  auto* seedOpt = cli.add_option("--seed", opts.seed, "Seed for the global random generator");
  cli.add_option("--exec", execLines, "\"[@T] console line\": run a developer console line at simulated time T");
  cli.add_option("--scene", opts.scene, "Scene to load first instead of the loading flow");
  cli.add_option("--mission", opts.mission, "With --scene Game: the campaign mission to play, by id (e.g. C1_C4)");
  cli.add_option("--screenshot", opts.screenshot, "Write a PNG of the last frame to this path");
  std::vector<std::string> taps;
  std::vector<std::string> presses;
  cli.add_option("--tap", taps, "\"X,Y@T\": tap the screen at pixel X, Y (from the top left) at simulated time T");
  cli.add_option("--press", presses, "\"OBJECT@T\": tap the named object (a button) at simulated time T");
  cli.add_option("--until-scene", opts.untilScene,
                 "Stop after the first frame in which this scene is active and no transition runs");
  cli.add_option("--dump-scene", opts.dumpScene, "At exit, write the loaded scenes' hierarchy as JSON to this path");
  std::string adMode;
  std::string storeMode;
  // Negative means not given; the ad setting is then left untouched, while an explicit 0 is still
  // applied.
  float adSeconds = -1;
  cli.add_option("--ad-mode", adMode, "Ad SDK stand-in: normal, nofill, showfail, loadfail or earlyclose");
  cli.add_option("--store-mode", storeMode, "Store stand-in: normal, initfail or unavailable");
  cli.add_option("--ad-seconds", adSeconds, "Seconds of real time an ad plays before it can be closed (default 5)");
  bool offlineBoards = false;
  cli.add_flag("--offline-boards", offlineBoards,
               "Live-event tournaments and boards from generated offline data instead of the back end");
  std::string installLink;
  cli.add_option("--install-link", installLink,
                 "Attribution stand-in: the link this install came from (e.g. hollowmarch://campaignA); read on the first launch");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help arrives here too, as CLI11 reports it by exception. exit prints the help or the error
    // and returns the matching code, 0 for help.
    return cli.exit(e);
  }
  opts.hasSeed = seedOpt->count() > 0;
  hm::game::LeaderboardController::useFakeData = offlineBoards;
  // The empty check comes first so that a run without the option keeps the current test mode
  // instead of being rejected.
  if (!adMode.empty() && !hm::platform::AdMediationSDK::parseTestMode(adMode, hm::platform::AdMediationSDK::settings().testMode)) {
    std::cerr << "hollowmarch: bad --ad-mode \"" << adMode << "\": normal, nofill, showfail, loadfail or earlyclose\n";
    return 2;
  }
  hm::platform::AttributionSDK::setInstallLink(installLink);
  if (!storeMode.empty() && !hm::platform::InAppStore::parseTestMode(storeMode, hm::platform::InAppStore::settings().testMode)) {
    std::cerr << "hollowmarch: bad --store-mode \"" << storeMode << "\": normal, initfail or unavailable\n";
    return 2;
  }
  if (adSeconds >= 0) hm::platform::AdMediationSDK::settings().adSeconds = adSeconds;
  // Console lines are parsed up front, so a typo in the last one stops the run at once rather than
  // midway through a long simulation.
  for (auto& text : execLines) {
    hm::app::ExecLine line;
    std::string error;
    if (!hm::app::parseExecLine(text, line, error)) {
      std::cerr << "hollowmarch: bad --exec \"" << text << "\": " << error << "\n";
      return 2;
    }
    opts.exec.push_back(line);
  }
  // Taps and presses share this loop and differ only in the parser passed in. Parsed touches are
  // appended to opts.touches, and the first bad text stops the loop with a message naming its
  // option.
  const auto addTouches = [&](const std::vector<std::string>& texts, const char* option,
                              bool (*parse)(const std::string&, hm::app::ScriptedTouch&, std::string&)) {
    for (const auto& text : texts) {
      hm::app::ScriptedTouch touch;
      std::string error;
      if (!parse(text, touch, error)) {
        std::cerr << "hollowmarch: bad " << option << " \"" << text << "\": " << error << "\n";
        return false;
      }
      opts.touches.push_back(touch);
    }
    return true;
  };
  // All taps go into the list before all presses, whatever their order on the command line. A tap
  // and a press due in the same frame are therefore delivered tap first.
  if (!addTouches(taps, "--tap", &hm::app::parseTap) || !addTouches(presses, "--press", &hm::app::parsePress)) return 2;
  // Paths are the caller's: relative ones resolve against the folder the game was started from.
  for (std::string* path : {&opts.dataDir, &opts.screenshot, &opts.dumpScene})
    if (!path->empty()) *path = std::filesystem::absolute(*path).lexically_normal().string();
  // The runner's result becomes the exit code: 2 for an unknown scene, 1 when the screenshot or
  // scene dump could not be written, 0 otherwise.
  return hm::app::run(opts);
}
