#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace hm::game {

// The horde's wave number and enemies-left counters; each change punches its label.
class HordeWaveEnemiesIndicator : public Behaviour {
    HM_COMPONENT(HordeWaveEnemiesIndicator)

public:
    Ref<Text> WaveNumber;
    Ref<Text> EnemiesNumber;

    void SetWaveNumber(int number) { show(WaveNumber.get(), number); }
    void SetEnemiesNumber(int number) { show(EnemiesNumber.get(), number); }

protected:
    bool usesFrameUpdates() const override { return false; }

private:
    static void show(Text* label, int number);
};

} // namespace hm::game
