/*
 * Builds and copies shop offers and translates between product suffixes and enumeration values.
 * "subscription.vip" gets its own branch both ways, because its dot cannot be part of an
 * enumerator's name.
 */
#include "game/shop/ShopOffer.h"

#include "engine/text/Strings.h"

namespace hm::game {

// The deleter does nothing, so dropping the last reference leaves the asset alone; the asset must
// outlive every offer listing it. Null gives an empty Item, which itemNames skips.
ShopOffer::Item ShopOffer::shared(ShopItem* asset) {
    return asset ? Item(asset, [](ShopItem*) {}) : Item();
}

ShopOffer::Item ShopOffer::owned(std::unique_ptr<ShopItem> item) { return Item(std::move(item)); }

void ShopOffer::TransactionIdSuffix(const std::string& suffix) {
    transactionIdSuffix = suffix == "subscription" ? "subscription.vip" : suffix;
}

ShopOffer ShopOffer::Clone() const {
    ShopOffer copy;
    copy.TransactionIdSuffix(transactionIdSuffix);
    copy.AchievementOfferId = AchievementOfferId;
    copy.DiscountPercentage = DiscountPercentage;
    copy.Name = Name;
    copy.productTransactionIdSuffix = productTransactionIdSuffix;
    copy.Rendered3DPrefabName = Rendered3DPrefabName;
    copy.SendCurrencyGivenEvent = SendCurrencyGivenEvent;
    copy.ShopItems = ShopItems;
    return copy;
}

std::vector<std::string> ShopOffer::itemNames() const {
    std::vector<std::string> names;
    for (const Item& item : ShopItems)
        if (item && !item->name().empty()) names.push_back(item->name());
    return names;
}

std::optional<TransactionIDSuffix> ShopOffer::parseSuffix(const std::string& suffix) {
    // Case is ignored: "Subscription.VIP" becomes "subscription.vip" and yields subscription.
    // Plain "subscription" gets there through the enumerator's name.
    const std::string lower = Strings::toLower(suffix);
    if (lower == "subscription.vip") return TransactionIDSuffix::subscription;
    return enumFromName<TransactionIDSuffix>(lower);
}

std::string ShopOffer::suffixName(TransactionIDSuffix value) {
    if (value == TransactionIDSuffix::subscription) return "subscription.vip";
    const auto name = enumToName(value);
    return name ? std::string(*name) : std::string();
}

} // namespace hm::game
