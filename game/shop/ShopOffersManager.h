#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/shop/ShopCardsBundleOfferGenerator.h"
#include "game/shop/ShopOffer.h"
#include "game/shop/ShopSpecialOfferGroup.h"

namespace hm::game {

// The process-wide source of the shop's offers and keeper of the offer state in the profile: the
// special offers (random bundles of coins, gems and a chest priced by what the player has spent so
// far) and the card bundle. One instance, kept across scene loads.
class ShopOffersManager : public Behaviour {
    HM_COMPONENT(ShopOffersManager)

public:
    // The item lists and fixed offers authored with the build.
    static constexpr const char* kListsPath = "resources/Config/ShopOffers.json";
    static constexpr std::int64_t kDefaultSpecialOfferDuration = 86400;

    static ShopOffersManager* Instance();

    std::vector<ShopOffer::Item> CoinsItems;
    std::vector<ShopOffer::Item> GemsItems;
    std::vector<ShopOffer::Item> ChestsItems;
    std::vector<ShopOffer> ShopOffersList;
    std::int64_t specialOfferDuration = kDefaultSpecialOfferDuration;

    // Every offer tile's retirement of an expired offer.
    static Event<>& OnDiscardEvent();
    static void DiscardOldShopOffers();

    // Fills the lists from the authored file (false, logged, when it cannot be read).
    bool loadLists(const std::string& path = kListsPath);

    std::int64_t GetSpecialOfferRemainingTime() const;
    static void setSpecialOfferTimestampIfZeroAndTutorialFinished();
    // The welcome offer while it is due, else a new special offer (none when no band has any).
    std::optional<ShopOffer> GenerateSpecialOffer();
    bool IsWelcomeOfferAvailable();

    // The fixed one-time offers: found while their suffix is in none of the three profile lists.
    bool ShowWelcomeOffer(const std::vector<std::string>& seenOffers, const std::vector<std::string>& boughtOffers,
                          const std::vector<std::string>& restoredOffers, ShopOffer& shopOffer) const;
    bool ShowWelcomeOfferBig(const std::vector<std::string>& seenOffers, const std::vector<std::string>& boughtOffers,
                             const std::vector<std::string>& restoredOffers, ShopOffer& shopOffer) const;
    // The custom tile's offer: the big welcome offer, else the saved card bundle, else a new one.
    std::optional<ShopOffer> GenerateCustomOffer();
    std::optional<ShopOffer> GenerateCardsBundleOffer();
    ShopOffer LoadCardsBundleOffer() const;
    void SaveCardsBundleOffer(const ShopOffer& offer);
    // Forgets the saved card bundle so the next custom offer is made anew.
    void ClearShopCardsOffer();
    // An offer made entirely from the remote resource named by the id.
    ShopOffer GenerateAchievementOffer(const std::string& achievementOfferId) const;
    std::optional<ShopOffer> GenerateSubscriptionOffer() const;
    std::optional<ShopOffer> ShowSubscriptionOffer() const;
    std::optional<ShopOffer> GenerateNewSpecialOffer(bool moreExpensive);
    std::optional<ShopOffer> GenerateSpecialOfferRightTile() { return GenerateNewSpecialOffer(true); }
    ShopOffer LoadLastSpecialOffer() const;
    void RemovePurchasedDisplayedOffer();
    std::string GetOfferPercentageDiscount(const ShopOffer& offer) const;
    static bool IsOfferNonConsumable(const ShopOffer& offer);

    // The six bands with every coin x gem x chest combination placed by its value.
    std::vector<ShopSpecialOfferGroup> getSpecialOfferGroups() const;
    // The two neighbouring bands a spending in cents is offered.
    std::pair<std::string, std::string> getPossibleOfferGroupsIds(int averagePurchaseCostCents) const;
    std::optional<ShopOffer> getRandomSpecialOffer(int averagePurchaseCostCents, bool moreExpensive);
    bool wasFirstExpensive() const { return wasFirstExpensiveMethod; }

    ShopCardsBundleOfferGenerator* cardsBundleOfferGenerator() { return shopCardsBundleOfferGenerator.get(); }

protected:
    void awake() override;
    void onDestroy() override;
    bool usesFrameUpdates() const override { return false; }

private:
    bool findUntaken(const std::string& suffix, const std::vector<std::string>& seenOffers,
                     const std::vector<std::string>& boughtOffers, const std::vector<std::string>& restoredOffers,
                     ShopOffer& shopOffer) const;

    // Shared only so that the component stays copyable as components are.
    std::shared_ptr<ShopCardsBundleOfferGenerator> shopCardsBundleOfferGenerator;
    bool wasFirstExpensiveMethod = false;
    bool _isInstance = false;
    int _sceneChangedId = -1;
};

} // namespace hm::game
