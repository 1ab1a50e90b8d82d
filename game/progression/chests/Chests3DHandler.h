#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace hm::game {

// Shows one chest model by name (the chest asset's name, or a live-event chest's) for the chest views.
class Chests3DHandler : public Behaviour {
    HM_COMPONENT(Chests3DHandler)

public:
    std::vector<Ref<GameObject>> chests;

    // Every other model goes off; the named one scales in. An unknown name logs and shows nothing.
    void Show(const std::string& name);
    GameObject* shown() const { return _shown.get(); }

protected:
    bool usesFrameUpdates() const override { return false; }

private:
    Ref<GameObject> _shown;
};

} // namespace hm::game
