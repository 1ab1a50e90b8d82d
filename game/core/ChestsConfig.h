#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace hm::game {

class TokenCurrencyChest;

// Finds chest definitions by name. A process-wide single instance: the first one created stays
// for the whole process, later ones destroy their objects.
class ChestsConfig : public Behaviour {
    HM_COMPONENT(ChestsConfig)

public:
    static ChestsConfig* Instance();

    std::string pathToChestsFolder = "Config/TokenCurrencyChests/";

    // The chest asset at pathToChestsFolder + chestName; none when there is none.
    TokenCurrencyChest* GetChest(const std::string& chestName) const;

protected:
    void awake() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
