#include "game/presentation/EndScreenServices.h"

#include "game/mission/LevelController.h"
#include "game/presentation/CurrencyGameplayHandler.h"
#include "game/services/InternetConnectionManager.h"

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

bool online() {
    const InternetConnectionManager* connection = InternetConnectionManager::Instance();
    return connection && connection->isConnected();
}

} // namespace

bool rewardedVideoReady() {
    // The ad framework has no rewarded videos in this build; only a test's stand-in offers one.
    return online() && standIn().ready && standIn().ready();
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
