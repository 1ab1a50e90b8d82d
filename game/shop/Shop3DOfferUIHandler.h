#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/shop/ShopOffer.h"

namespace hm::game {

// The header and item lines of an offer shown with its 3D scene; alike items may be merged into
// one line with their amounts summed.
class Shop3DOfferUIHandler : public Behaviour {
    HM_COMPONENT(Shop3DOfferUIHandler)

public:
    bool CanMergSameItems = false;
    // Width of a line without an icon (set to the layout's line width).
    float PlainLineWidth = 750;
    Ref<Text> HeaderText;
    // Each line's first child is its icon.
    std::vector<Ref<Text>> DescriptionTexts;

    void SetDisplayedOffer(const ShopOffer& displayedOffer);
    void SetOfferPermDisableStatus(bool permDisableStatus) { offerPermDisableStatus = permDisableStatus; }
    bool GetOfferPermDisableStatus() const { return offerPermDisableStatus; }

protected:
    bool usesFrameUpdates() const override { return false; }

private:
    bool offerPermDisableStatus = false;
};

} // namespace hm::game
