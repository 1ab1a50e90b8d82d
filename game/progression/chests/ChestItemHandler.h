#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/progression/TokenCurrencyChest.h"

namespace hm::game {

// A chest in a reward list: a tap opens the chest content popup with where the chest is found.
class ChestItemHandler : public Behaviour {
    HM_COMPONENT(ChestItemHandler)

public:
    Ref<Image> InfoIconImageRef;

    void OpenChestContentPopup(TokenCurrencyChest* chest);
    // An "all chests" entry shows no info icon.
    void SetIsAllChest(bool isAllChest);

protected:
    bool usesFrameUpdates() const override { return false; }

private:
    bool _isAllChest = false;
};

} // namespace hm::game
