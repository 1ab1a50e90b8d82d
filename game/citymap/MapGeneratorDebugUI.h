#pragma once

#include "engine/core/Behaviour.h"

namespace hm::game {

// The developer test scene's control: builds a fresh city by reloading the scene.
class MapGeneratorDebugUI : public Behaviour {
    HM_COMPONENT(MapGeneratorDebugUI)

public:
    static constexpr const char* kSceneName = "MapGeneratorTest";

    void RestartMap();

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
