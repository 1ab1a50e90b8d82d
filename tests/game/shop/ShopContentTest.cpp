// The shop's authored data: every item reads whole, every offer names real items, and every
// product the game registers is sold by the store's console.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/text/Json.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopOffer.h"
#include "game/shop/ShopOffersManager.h"
#include "platform/store/InAppStore.h"

namespace hm::game {
namespace {

std::filesystem::path contentPath(const std::string& relative) {
    return std::filesystem::path(Resources::contentRoot()) / relative;
}

// A missing or malformed file is reported as a failure and an empty value is returned, so the
// caller runs on. EXPECT is used because googletest's ASSERT macros cannot be used in a function
// that returns a value.
JsonValue readJson(const std::string& relative) {
    auto text = Resources::readContentFile(relative);
    EXPECT_TRUE(text) << relative;
    auto json = text ? Json::parse(*text) : std::nullopt;
    EXPECT_TRUE(json) << relative;
    return json ? *json : JsonValue();
}

// Checks each file in two directions: the item must read without leaving anything in unread, and
// each key in the file must be the name of a ShopItem field. The second check catches a misspelt
// key that would otherwise have no effect.
TEST(ShopContent, EveryShopItemReadsWhole) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(contentPath("resources/Config/ShopItems"))) {
        const std::string file = entry.path().filename().string();
        const JsonValue json = readJson("resources/Config/ShopItems/" + file);
        ShopItem item;
        std::vector<std::string> unread;
        EXPECT_TRUE(Json::fromJsonValue(json, item, unread)) << file;
        EXPECT_TRUE(unread.empty()) << file << ": " << (unread.empty() ? "" : unread.front());
        std::set<std::string> fields;
        // Collects field names from the same visitor that describes ShopItem, so a new field is
        // accepted here without changing the test.
        hm::visitFields(item, [&](const char* name, auto&) { fields.insert(name); });
        for (auto it = json.begin(); it != json.end(); ++it) EXPECT_TRUE(fields.count(it.key())) << file << ": " << it.key();
        ++count;
    }
    // An empty directory would pass the loop without checking a single item.
    EXPECT_GT(count, 0);
    for (const char* required : {"CoinsL", "GemsPackMedium"})
        EXPECT_TRUE(std::filesystem::exists(contentPath(std::string("resources/Config/ShopItems/") + required + ".json")))
            << required;
}

TEST(ShopContent, OffersNameExistingItemsAndKnownProducts) {
    const JsonValue lists = readJson(ShopOffersManager::kListsPath);
    auto exists = [](const JsonValue& name) {
        // The type is tested first, so an entry that is not a string counts as missing and get is
        // not reached.
        return name.is_string() &&
               std::filesystem::exists(contentPath("resources/Config/ShopItems/" + name.get<std::string>() + ".json"));
    };
    for (const char* list : {"CoinsItems", "GemsItems", "ChestsItems"}) {
        ASSERT_TRUE(lists.contains(list)) << list;
        EXPECT_FALSE(lists[list].empty()) << list;
        for (const JsonValue& name : lists[list]) EXPECT_TRUE(exists(name)) << list << " " << name.dump();
    }
    for (const JsonValue& offer : lists["ShopOffersList"]) {
        EXPECT_TRUE(ShopOffer::parseSuffix(offer.value("productTransactionIdSuffix", std::string()))) << offer.dump();
        for (const JsonValue& name : offer["ShopItems"]) EXPECT_TRUE(exists(name)) << name.dump();
    }
}

// Compares ids by suffix in both directions: each product in the catalogue needs an entry in the
// console's file, and each suffix in the enum needs a product in the catalogue.
TEST(ShopContent, EveryCatalogueProductHasAConsolePrice) {
    const JsonValue catalogue = readJson(ShopManager::kCatalogPath);
    const JsonValue console = readJson(platform::InAppStore::kProductsFile);
    std::set<std::string> priced;
    for (const JsonValue& p : console["products"]) priced.insert(p.value("id", std::string()));
    std::set<std::string> suffixes;
    for (const JsonValue& p : catalogue["products"]) {
        // The prefix is cut off and the game's own prefix is put in front again for the lookup, so
        // the console's file must list the full id, while suffixes holds the short form that
        // suffixName returns.
        const std::string suffix = ShopManager::RemovePrefix(p.value("id", std::string()));
        suffixes.insert(suffix);
        EXPECT_TRUE(priced.count(ShopManager::GetProductIdPrefix() + suffix)) << suffix;
    }
    // Every suffix the game knows is a product, except the one no product id is built from.
    for (int v = 0; v <= static_cast<int>(TransactionIDSuffix::live_offer_1); ++v) {
        // Walks the enum by number from 0 to live_offer_1, so its values must be consecutive, and
        // a value added after live_offer_1 is covered only once the loop's bound is moved.
        const auto value = static_cast<TransactionIDSuffix>(v);
        if (value == TransactionIDSuffix::cheap_ofer) continue;
        EXPECT_TRUE(suffixes.count(ShopOffer::suffixName(value))) << ShopOffer::suffixName(value);
    }
    EXPECT_TRUE(suffixes.count("subscription.vip"));
}

} // namespace
} // namespace hm::game
