#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace hm::game {

// The crystal counter of the heads-up display. A mission hides four crystals; each one picked up in
// this run is marked here and credited when the mission is won.
class CrystalsGameplayHandler : public Behaviour {
    HM_COMPONENT(CrystalsGameplayHandler)

public:
    static constexpr int kCrystalsPerMission = 4;
    // The ledger source of the crystals a won mission credits.
    static constexpr const char* kSource = "Gameplay";

    Ref<Text> label;

    // How many crystals this mission's map hides (0 to 4): the label counts out of that many, and
    // its counter (the label's parent) is hidden when there are none.
    void setCrystalsInMission(int count);
    int crystalsInMission() const { return _inMission; }

    // A pick-up of crystal `index` (0..3; others are refused and logged).
    void collectCrystal(int index);
    bool isCollected(int index) const;
    int collectedCount() const;
    // Credits each crystal collected in this run once (and books it as collected for the level or
    // the mission); a second call credits nothing.
    // Returns how many were credited.
    int AddCrystalsIfCollected();

protected:
    void start() override { refresh(); }
    bool usesFrameUpdates() const override { return false; }

private:
    void refresh();
    int _inMission = kCrystalsPerMission;
    std::array<bool, kCrystalsPerMission> _collected{};
    std::array<bool, kCrystalsPerMission> _credited{};
};

} // namespace hm::game
