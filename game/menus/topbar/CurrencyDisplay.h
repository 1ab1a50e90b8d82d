#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hm::game {

// An amount with a coins or gems icon, drawn as told (a price on a panel).
class CurrencyDisplay : public Behaviour {
    HM_COMPONENT(CurrencyDisplay)

public:
    std::shared_ptr<Sprite> HCSprite;
    std::shared_ptr<Sprite> SCSprite;
    Ref<Text> AmountText;
    Ref<Image> Icon;

    // "HC" shows the gems icon, anything else the coins icon.
    void SetDisplayedCurrency(const std::string& currencyID, int currencyAmount);

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
