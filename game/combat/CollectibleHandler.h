#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/core/CoinsSources.h"
#include "game/core/GameCurrency.h"
#include "game/core/IResetable.h"
#include "game/core/SoundIds.h"

namespace hm::game {

// One coin or gem pick-up: it hops to a free spot on the ground, spins, and flies to the hero once
// he is near enough (from anywhere, with automatic collection switched on remotely); arriving, it
// is credited to the run and shows its worth as a floating text.
class CollectibleHandler : public Behaviour, public IResetable {
    HM_COMPONENT(CollectibleHandler)

public:
    static constexpr int spreadTries = 4;
    static constexpr float kSpinSpeed = 180.0f;
    static constexpr float kHopTime = 1.0f;
    static constexpr float kHopHeight = 1.0f;
    static constexpr float kLandingHeight = 0.5f;
    static constexpr float kFlightTail = 0.15f;
    // Squared attraction distances that replace the running one.
    static constexpr float kAllObjectivesDoneSqrDistance = 100.0f;
    static constexpr float kMandatoryObjectiveSqrDistance = 150.0f;

    // Direction of the next hop in degrees, shared by every pick-up.
    static int jumpAngle;

    SoundIds pickupSoundId = SoundIds::SOUND_NONE;
    CoinsSources coinSource = CoinsSources::SOURCE_MANDATORY_OBJECTIVE;
    GameCurrency currencyType = GameCurrency::COINS;
    int currencyAmount = 1;
    // Set for pick-ups made from their resource template: they are destroyed instead of going back
    // to a pool.
    bool DestroyInsteadOfDisabling = false;
    std::string collectText;
    Color textColor = Color::white();
    Ref<GameObject> player;
    Vector3 attractionPosition = Vector3::zero();
    float attractionTimestamp = 0.0f;
    bool isJumpEnded = false;
    bool isAttracted = false;
    bool wasInitialized = false;
    // Base attraction distance in units (not squared, whatever the name says).
    float baseAttractionSqrDistance = 3.0f;
    float attractionSqrDistance = 9.0f;
    float attractionDuration = 0.25f;

    void reset() override;
    void collect();
    void onObjectivesStatusChanged();

    bool collected() const { return _collected; }

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void initialize();
    void startJump();
    void onJumpEnded();
    void startFlight();

    bool _subscribed = false;
    bool _collected = false;
};

} // namespace hm::game
