#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace hm::platform {

// Stand-in for the platform's in-app purchase store.
//
// The store lives on a persistent object "InAppStore" made by the first initialize(). Products are
// what the game registers (id and type) matched against the store's console,
// content/resources/Platform/StoreProducts.json (dollar price and title per product id). Prices are
// shown in a local currency: dollars unless the settings name another currency and its rate.
//
// A purchase opens a store panel above every canvas with the product, its price and Buy / Cancel
// buttons ("StoreBuyButton", "StoreCancelButton"). An answer queued with recordAnswer() is given
// as soon as a panel opens (headless runs and tests); with none queued the panel waits for a
// press, as a player who has not tapped yet.
//
// A bought product gets a unique transaction id and a signed receipt. The receipt is signed with
// the key of the setting "ReceiptKey" (content/resources/Platform/StoreSettings.json) and anyone
// holding the key checks it with validateReceipt(). Until the game confirms it (the listener
// answers Complete, or confirmPendingPurchase later), a purchase stays in <data folder>/store.json
// and is reported again after the next initialisation. Non-consumables and subscriptions stay
// owned there too, and restoreTransactions() reports them again.
//
// Every listener call is made on the main thread from the store's frame update, never from inside
// the call that caused it.
class InAppStore : public Behaviour {
    HM_COMPONENT(InAppStore)

public:
    static constexpr const char* kStateFileName = "store.json";
    static constexpr const char* kProductsFile = "resources/Platform/StoreProducts.json";
    static constexpr const char* kSettingsFile = "resources/Platform/StoreSettings.json";
    static constexpr const char* kObjectName = "InAppStore";
    static constexpr const char* kBuyButtonName = "StoreBuyButton";
    static constexpr const char* kCancelButtonName = "StoreCancelButton";

    enum class ProductType { Consumable, NonConsumable, Subscription };
    enum class ProcessingResult { Complete, Pending };
    enum class FailureReason {
        PurchasingUnavailable,
        ExistingPurchasePending,
        ProductUnavailable,
        SignatureInvalid,
        UserCancelled,
        PaymentDeclined,
        DuplicateTransaction,
        Unknown
    };
    enum class InitializationFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
    // What the player answers on the store panel.
    enum class Answer { Buy, Cancel, Decline };
    enum class TestMode {
        Normal,
        InitFailure,  // every initialisation fails
        Unavailable,  // purchasing is switched off on the device: every purchase fails
    };

    struct ProductDefinition {
        std::string id;
        ProductType type = ProductType::Consumable;
    };

    struct Product {
        std::string id;
        std::string storeSpecificId;
        ProductType type = ProductType::Consumable;
        // Of the purchase being reported; empty otherwise.
        std::string transactionId;
        std::string receipt;
        double localizedPrice = 0;
        std::string localizedPriceString;
        std::string localizedTitle;
        std::string isoCurrencyCode;
        bool availableToPurchase = false;
    };

    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnInitializeFailed(InitializationFailure reason) = 0;
        virtual ProcessingResult ProcessPurchase(const Product& purchased) = 0;
        virtual void OnPurchaseFailed(const Product& product, FailureReason reason) = 0;
        virtual void OnInitialized() = 0;
    };

    struct Settings {
        std::string currencyCode = "USD";
        std::string currencySymbol = "$";
        // Local currency units per dollar.
        double dollarRate = 1.0;
        TestMode testMode = TestMode::Normal;
    };
    static Settings& settings();
    // "normal", "initfail", "unavailable"; false for any other text.
    static bool parseTestMode(const std::string& text, TestMode& mode);
    static void resetSettings();
    static const char* typeName(ProductType type);
    static const char* reasonName(FailureReason reason);

    // Registers the products and the listener; the answer (initialised or failed) comes at the next
    // frame. A second call replaces the listener and the products and answers again.
    static void initialize(const std::vector<ProductDefinition>& products, Listener* listener);
    // A listener going away must say so; the store then calls nobody.
    static void removeListener(Listener* listener);
    static bool isInitialized();
    // The registered product with this id, or null.
    static const Product* product(const std::string& id);
    static std::vector<Product> products();

    // Opens the store panel for the product; the result reaches the listener later.
    static void initiatePurchase(const std::string& productId);
    // Confirms a purchase the listener left pending: it leaves store.json and, for a
    // non-consumable or subscription, stays owned.
    static void confirmPendingPurchase(const Product& product);
    // Reports every owned non-consumable and subscription again, then calls back.
    static void restoreTransactions(std::function<void(bool success)> done);
    static bool isSubscribed(const std::string& productId);

    // Whether the receipt was signed with the configured key, and for this product and transaction.
    static bool validateReceipt(const std::string& receipt, const std::string& productId,
                                const std::string& transactionId);

    // ---- the panel (tests and scripted runs) ----
    static bool isPanelOpen();
    static std::string panelProductId();
    static void answer(Answer answer);
    static void recordAnswer(Answer answer);
    // Purchases still waiting for their confirmation (as store.json holds them).
    static std::vector<Product> unconfirmedPurchases();

    static std::string statePath();
    // Forgets the instance, listener, queued answers and settings (a new process as far as the
    // store goes); store.json stays.
    static void resetForTests();

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    struct Record {
        std::string productId;
        std::string transactionId;
        std::string receipt;
        ProductType type = ProductType::Consumable;
    };

    static void ensureObject();
    void queue(std::function<void()> deliver);
    void loadState();
    void saveState() const;
    void loadConsole();
    void buildPanel();
    void openPanel(const Product& product);
    void closePanel();
    void finishPurchase(Answer answer);
    void report(const Record& record);
    Product productFor(const Record& record) const;
    Record makeRecord(const Product& product);
    void settle(const Record& record);

    struct ConsoleEntry {
        double dollars = 0;
        std::string title;
    };

    std::vector<std::pair<std::string, ConsoleEntry>> console_;
    std::vector<Product> products_;
    std::vector<Record> unconfirmed_;
    std::vector<Record> owned_;
    std::vector<std::function<void()>> pending_;
    bool initialized_ = false;
    std::optional<Product> purchasing_;
    long long counter_ = 0;

    Ref<GameObject> panel_;
    Ref<Text> titleText_;
    Ref<Text> priceText_;
};

} // namespace hm::platform
