#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/shop/ShopItem.h"
#include "game/shop/TransactionIDSuffix.h"

namespace hm::game {

// One offer the shop shows or sells: shop items under a store product named by its suffix.
class ShopOffer {
public:
    // Authored items are shared assets (held, never owned); run-time items are owned by the offers
    // that list them.
    using Item = std::shared_ptr<ShopItem>;
    static Item shared(ShopItem* asset);
    static Item owned(std::unique_ptr<ShopItem> item);

    std::vector<Item> ShopItems;
    TransactionIDSuffix productTransactionIdSuffix = TransactionIDSuffix::welcome_offer;
    std::string Name;
    int DiscountPercentage = 0;
    std::string Rendered3DPrefabName;
    std::string AchievementOfferId;
    bool isDoubled = false;
    // Whether the grant of this offer reports its currencies to analytics (special offers do).
    bool SendCurrencyGivenEvent = false;

    const std::string& TransactionIdSuffix() const { return transactionIdSuffix; }
    // "subscription" is stored as "subscription.vip"; anything else as given.
    void TransactionIdSuffix(const std::string& suffix);

    // Same fields and the same item objects; never the doubled flag.
    ShopOffer Clone() const;

    // The asset names of the items (run-time items have none and are left out).
    std::vector<std::string> itemNames() const;

    // The enumeration value of a suffix ("subscription.vip" is the subscription); none when the
    // suffix names no value.
    static std::optional<TransactionIDSuffix> parseSuffix(const std::string& suffix);
    // The product suffix of an enumeration value.
    static std::string suffixName(TransactionIDSuffix value);

private:
    std::string transactionIdSuffix;
};

} // namespace hm::game
