#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/progression/KeysToLeftbarTransportHandler.h"
#include "game/shop/ShopItem.h"

namespace hm::game {

// A shop tile that exchanges gems for live-event keys of one kind, or of all three; the bought
// keys fly from the tile to the side bar.
class ShopKeysForGemsTileHandler : public Behaviour {
    HM_COMPONENT(ShopKeysForGemsTileHandler)

public:
    Ref<hm::game::ShopItem> ShopItem;
    Ref<Text> KeysText;
    Ref<Text> GemsText;
    Ref<KeysToLeftbarTransportHandler> TransportHandler;
    std::vector<Ref<GameObject>> FlyigKeyPrefabs;

    // The buy button. Short of gems nothing is spent and the menu hears the shortfall.
    void ExchangeCurrency();

    // How many key icons an exchange of this item sends flying.
    static int flyingCount(const hm::game::ShopItem& item);

protected:
    void awake() override;
    void start() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
