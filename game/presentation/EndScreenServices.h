#pragma once

#include <functional>
#include <string>

namespace hm::game::end_screens {

// What the end-of-mission screens ask of the ad controller and of the heads-up counters, in one
// place, so that each screen reads as its rules and a test can stand in a rewarded video.

// A rewarded video can be shown now: the device is online and the ad controller has one (or a
// test's stand-in says so).
bool rewardedVideoReady();
// Shows a rewarded video for `placement`; `done` runs later, on the main thread, with whether it
// was watched to the end. Without a video `done` runs at once with false.
void showRewardedVideo(const std::string& placement, std::function<void(bool)> done);

// A test's rewarded video: `ready` answers availability, `show` plays one (it calls its
// callback when it likes). Cleared with nulls.
void standInRewardedVideo(std::function<bool()> ready,
                          std::function<void(const std::string&, std::function<void(bool)>)> show);

// The heads-up gems and usable-revives counters slide into view, out of it, or show a lack.
void showGemsCounter();
void hideGemsCounter();
void showLackOfGems();
void showRevivesCounter();
void hideRevivesCounter();

} // namespace hm::game::end_screens
