#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

namespace hm::game {

// Feeds real time to the materials of animated interface art ("_UnscaledTime"), which must keep
// moving while the game is paused.
class UnscaledTimeShaderHelper : public Behaviour {
    HM_COMPONENT(UnscaledTimeShaderHelper)

public:
    std::vector<std::shared_ptr<Material>> materials;

    static int UnscaledTimeId();

    void update() override;
};

} // namespace hm::game
