#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/Image.h"
#include "game/presentation/CurrencyGameplayHandler.h"

namespace hm::game {

// The crystals counter of the mission's heads-up display. A mission hides up to four crystal
// pick-ups; each one picked up flies from where it lay into the counter, which slides in, counts it
// and slides away again. They are held here for the mission and granted only when it is won.
class CrystalsGameplayHandler : public CurrencyGameplayHandler {
    HM_COMPONENT(CrystalsGameplayHandler)

public:
    static constexpr int kCrystalsPerMission = 4;
    // The ledger source of the crystals a won mission grants.
    static constexpr const char* kSource = "Gameplay";

    // The crystal that flies into the counter.
    Ref<Image> crystalsTween;

    // Crystal pick-up `crystalsId` (0..3) worth `crystalsAmount` was collected at the world point
    // `position`. Another id is refused and logged.
    void tweenCrystals(Vector3 position, int crystalsAmount, int crystalsId);
    // Grants the crystals collected in this run and books each pick-up as collected; a second call
    // grants nothing more. Returns how many crystals it granted.
    int AddCrystalsIfCollected();

    int getCrystalsCount() const { return crystalsCount; }
    int collectedAmount(int crystalsId) const;

protected:
    void start() override;

private:
    void onCrystalArrived();

    int crystalsCount = 0;
    CoroutineHandle crystalsTweenRoutine;
    std::array<int, kCrystalsPerMission> crystalsCollected{};
    std::array<bool, kCrystalsPerMission> _granted{};
    Vector3 destination{0, 0, 0};
};

} // namespace hm::game
