#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/menus/popups/PopupHandler.h"
#include "game/progression/TokenCurrencyChest.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"
#include "game/shop/PotentialPurchaseOffer.h"
#include "game/shop/ShopPurchaser.h"
#include "game/shop/ShopItem.h"
#include "platform/store/InAppStore.h"

namespace hm::game {

// The game's one front to the in-app purchase store: it registers the catalogue, answers price
// questions, starts purchases and turns each reported purchase into exactly one grant, recorded
// with its dollar price, saved, and only then confirmed to the store.
//
// It exists once the first gameplay tutorial is done and stays across scene loads.
class ShopManager : public Behaviour, public platform::InAppStore::Listener {
    HM_COMPONENT(ShopManager)

public:
    using Product = platform::InAppStore::Product;
    using ProductType = platform::InAppStore::ProductType;
    using FailureReason = platform::InAppStore::FailureReason;
    using ProcessingResult = platform::InAppStore::ProcessingResult;

    // The catalogue authored with the build: every product id with its store type.
    static constexpr const char* kCatalogPath = "resources/Config/StoreCatalog.json";
    // How many granted transaction ids the profile keeps.
    static constexpr std::size_t kKeptTransactionIds = 256;
    // Dollars per unit of local currency while the store gives no price for the medium gem pack
    // (remote "Shop"/"DefaultDollarRate" replaces it).
    static constexpr float kDefaultDollarRate = 1.0f;
    // Real time from a purchase's grant to the save that records it.
    static constexpr double kSaveDelaySeconds = 1.0;

    static ShopManager* Instance();

    // Set on the object.
    std::vector<std::string> sceneAssignedToTheShop = {"MainMenu"};
    Ref<ShopItem> MediumHCPack;
    std::vector<Ref<TokenCurrencyChest>> Chests;
    Ref<ChestOpeningPanelHandler> ChestOpeningPanel;
    Ref<PopupHandler> popupHandlerRef;

    bool IsPurchase = false;
    bool IsRestore = false;
    bool IsDeeplinkPurchase = false;

    Event<> InitializationCompleted;
    Event<> ProductCatalogCompleted;
    Event<const Product&> PurchaseCompleted;
    Event<const Product&, FailureReason> PurchaseFaild;
    Event<> VerifiedPurchase;

    // ---- life cycle ----
    bool IsInitialized() const;
    void ForceShopInitialize();
    virtual void Initialize();

    // ---- catalogue and prices ----
    static std::string GetProductIdPrefix();
    static std::string RemovePrefix(const std::string& productId);
    const Product* GetProduct(const std::string& productID) const;
    float GetProductLocalizedPrice(const std::string& productIdSuffix) const;
    std::string GetLocalizedPriceString(const std::string& productIdSuffix, const ShopPurchaser* activePurchaser) const;
    float GetLocalCurrencyToDollarConversionRate() const;
    float GetProductDollarPrice(const std::string& productId) const;
    // 0 for a player who never paid; else the mean of the five newest recorded prices (entries
    // that are not a finite price are left out).
    float GetAverageDollarPurchaseCost() const;
    // Whether the store reports this suffix's subscription active.
    bool IsSubscribed(const std::string& productIdSuffix) const;

    // ---- purchases ----
    void InitiatePurchaseOnShopManager(const Product& product);
    void GeneratePotencialPurchaseOffer(const std::string& productIdSuffix, const std::string& id,
                                        const ShopOffer* offer);
    void SavePotencialPurchaseOffer(const std::string& offerName, const std::vector<ShopOffer::Item>& offerItems);
    const PotentialPurchaseOffer* GetPotencialPurchaseOffer() const {
        return potentialPurchaseOffer ? &*potentialPurchaseOffer : nullptr;
    }
    void ResetPotencialPurchaseOffer(bool saveProfile);
    const std::optional<Product>& GetPurchaseArgs() const { return purchseEventArgs; }
    void SetPurchaseArgs(const Product& report) { purchseEventArgs = report; }
    // The grant of a real-money purchase: each item with the source (empty: "Purchase").
    void ConsumeItems(const Product& product, const std::vector<ShopOffer::Item>& items,
                      const std::string& purchaseSourceOverride);
    void ConsumeItems(const std::vector<ShopOffer::Item>& items, const std::string& purchaseSourceOverride,
                      bool fromSubscription);
    void ConsumeItem(const Product& product, const ShopOffer::Item& item);
    // Replays owned non-consumables and subscriptions (the options panel's restore); the restore
    // notice, or the failure popup, follows when the store is done.
    void RestorePurchases();
    void RestoreFinished(bool success);

    // The chest panel that chest grants open; found in the scene when not set.
    static void OpenChests(const std::vector<TokenCurrencyChest*>& chests);

    // ---- popups ----
    void ShowPopupShopIsNotInitialized();
    void ShowPopupShopPurchaseFailed();
    void ShowPopupShopOfferFinished();
    void ShowNoInternetPopup();
    void ShowRestorePopup();
    void ShowPopupRestoreFailed();
    void ClosePopup();

    // ---- store listener ----
    void OnInitializeFailed(platform::InAppStore::InitializationFailure reason) override;
    ProcessingResult ProcessPurchase(const Product& report) override;
    void OnPurchaseFailed(const Product& product, FailureReason reason) override;
    void OnInitialized() override;

    // Whether a delayed save is scheduled, and when it falls due (real time).
    bool isSaveScheduled() const { return _saveAt >= 0; }
    double saveDueAt() const { return _saveAt; }
    // Purchases granted and waiting for their save before the store hears they are done.
    std::size_t awaitingConfirmation() const { return _toConfirm.size(); }
    // Reports held back until a shop scene is loaded and remote configuration has arrived.
    std::size_t deferredReports() const { return _deferred.size(); }

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

private:
    enum class Outcome { Granted, NothingToGrant, LeftPending };
    Outcome ProcessPurchaseInternal(const Product& report, bool isRestored);
    void RestorePurchase(const Product& report);
    void GenerateShopPurchaser(const Product& report);
    void grant(const Product& report);
    void finish(const Product& report, bool save);
    bool isShopScene() const;
    bool wasGranted(const std::string& transactionId) const;
    void rememberGranted(const std::string& transactionId);
    void GenerateShopPopup(const std::string& header, const std::string& popupText, const std::string& popupTitle,
                           const std::string& popupButton, const std::string& errorCodeString);
    void registerCommands();
    bool popupShown() const;

    bool _initialized = false;
    bool _initializing = false;
    bool _isInstance = false;
    bool showNativePopup = false;
    bool isRestorePopupVisible = false;
    std::optional<PotentialPurchaseOffer> potentialPurchaseOffer;
    std::optional<Product> purchseEventArgs;
    Ref<PopupHandler> popupHandler;
    Ref<ShopPurchaser> recentlyUsedPurchaser;
    // The transaction whose grant is under way, and whether anything has granted it yet.
    std::string _grantingTransaction;
    bool _grantedNow = false;
    double _saveAt = -1;
    bool _awaitingWrite = false;
    std::vector<Product> _toConfirm;
    std::vector<Product> _deferred;
};

} // namespace hm::game
