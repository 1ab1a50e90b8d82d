#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace hm::game {

// The key chest's models: one shown at a time, picked by object name.
class KeysRewardChestModelHandler : public Behaviour {
    HM_COMPONENT(KeysRewardChestModelHandler)

public:
    std::vector<Ref<GameObject>> AllModels;

    void EnableByName(const std::string& modelName) {
        for (const Ref<GameObject>& model : AllModels)
            if (GameObject* go = model.get()) go->setActive(go->name() == modelName);
    }

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
