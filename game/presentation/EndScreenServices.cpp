#include "game/presentation/EndScreenServices.h"

#include "game/mission/LevelController.h"
#include "game/presentation/CurrencyGameplayHandler.h"

namespace hm::game::end_screens {

namespace {

struct StandIn {
    std::function<bool()> ready;
    std::function<void(const std::string&, std::function<void(bool)>)> show;
};

StandIn& standIn() {
    static StandIn s;
    return s;
}

} // namespace

bool rewardedVideoReady() {
    // A stand-in answers for the device and the ad controller alike.
    if (standIn().ready) return standIn().ready();
    // The ad framework offers no rewarded videos in this build yet.
    return false;
}

void showRewardedVideo(const std::string& placement, std::function<void(bool)> done) {
    if (!rewardedVideoReady() || !standIn().show) {
        if (done) done(false);
        return;
    }
    standIn().show(placement, std::move(done));
}

void standInRewardedVideo(std::function<bool()> ready,
                          std::function<void(const std::string&, std::function<void(bool)>)> show) {
    standIn() = StandIn{std::move(ready), std::move(show)};
}

// The heads-up counters are always in view for now; these become their slides when they can.
void showGemsCounter() {}
void hideGemsCounter() {}
void showLackOfGems() {}
void showRevivesCounter() {}
void hideRevivesCounter() {}

} // namespace hm::game::end_screens
