/*
 * Answers the end screens' questions about rewarded videos, from a test's functions where they are
 * set and otherwise from the connection and ad managers. showRewardedVideo asks rewardedVideoReady
 * itself, so a caller need not have checked first. The counter functions do nothing.
 */
#include "game/presentation/EndScreenServices.h"

#include "game/services/AdvertisementManager.h"
#include "game/services/InternetConnectionManager.h"

namespace hm::game::end_screens {

namespace {

// The two functions are tested separately, and an empty one means the real service is used for
// that half.
struct StandIn {
    std::function<bool()> ready;
    std::function<void(const std::string&, std::function<void(bool)>)> show;
};

StandIn& standIn() {
    static StandIn s;
    return s;
}

// Without a connection manager the device counts as offline.
bool online() {
    const InternetConnectionManager* connection = InternetConnectionManager::Instance();
    return connection && connection->isConnected();
}

} // namespace

bool rewardedVideoReady() {
    // A stand-in answers for the device and the ad controller alike.
    if (standIn().ready) return standIn().ready();
    const AdvertisementManager* ads = AdvertisementManager::Instance();
    return online() && ads && ads->HasRewardedVideo();
}

void showRewardedVideo(const std::string& placement, std::function<void(bool)> done) {
    if (!rewardedVideoReady()) {
        // Calling an empty std::function throws, so a caller that passes no callback is allowed
        // for here.
        if (done) done(false);
        return;
    }
    if (standIn().show) {
        standIn().show(placement, std::move(done));
        return;
    }
    if (AdvertisementManager* ads = AdvertisementManager::Instance()) ads->ShowRewardedVideo(std::move(done), placement);
}

void standInRewardedVideo(std::function<bool()> ready,
                          std::function<void(const std::string&, std::function<void(bool)>)> show) {
    // Replaces both functions together, so passing nulls brings back the real services.
    standIn() = StandIn{std::move(ready), std::move(show)};
}

// The heads-up counters are always in view for now; these become their slides when they can.
void showGemsCounter() {}
void hideGemsCounter() {}
void showLackOfGems() {}
void showRevivesCounter() {}
void hideRevivesCounter() {}

} // namespace hm::game::end_screens
