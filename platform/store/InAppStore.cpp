/*
 * Simulates an app store: a product list with prices, a payment panel, signed receipts and a file
 * of purchases. Most listener calls are put in a queue that update() empties, so set-up and
 * purchase results arrive there and not inside the call that caused them. A bought item is first
 * saved as unconfirmed, then reported; once the listener completes or confirms it, it leaves that
 * list, and anything but a consumable moves to the owned list. Unconfirmed purchases are reported
 * again after each successful initialisation. The static calls work through one component, which
 * loads the saved state and builds the panel when it wakes.
 */
#include "platform/store/InAppStore.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <utility>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/Files.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/text/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/StandInPanels.h"

namespace hm::platform {

using stand_in::anchoredRect;
using stand_in::label;

namespace {

InAppStore* g_instance = nullptr;
// Not owned. Each delivery tests it when it runs, not when it is queued, so a listener must be
// removed before it is destroyed.
InAppStore::Listener* g_listener = nullptr;
std::vector<InAppStore::ProductDefinition> g_definitions;
// Answers given ahead of time; update() takes one from the front for each open purchase, in the
// order recorded.
std::deque<InAppStore::Answer> g_answers;

InAppStore::Settings& settingsStore() {
    static InAppStore::Settings s;
    return s;
}

const char* kStoreName = "HollowStore";

// Two lower-case digits per byte, high half first: the byte 63 (0x3f) gives "3f".
std::string hex(const unsigned char* bytes, std::size_t n) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(n * 2);
    for (std::size_t i = 0; i < n; ++i) {
        out.push_back(digits[bytes[i] >> 4]);
        out.push_back(digits[bytes[i] & 15]);
    }
    return out;
}

// Gives 64 hex digits, or an empty string when the HMAC call fails; validateReceipt treats empty
// as no match.
std::string hmacHex(const std::string& key, const std::string& message) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest, &size))
        return {};
    return hex(digest, size);
}

// The signing key is a setting, never a literal here; none configured means no receipt checks out.
std::string receiptKey() {
    // Read from the settings file on every call. A missing file, bad JSON or a value that is not a
    // string all give an empty key, which callers must handle.
    auto text = Resources::readContentFile(InAppStore::kSettingsFile);
    if (!text) return {};
    auto json = Json::parse(*text);
    if (!json || !json->is_object() || !json->contains("ReceiptKey") || !(*json)["ReceiptKey"].is_string()) return {};
    return (*json)["ReceiptKey"].get<std::string>();
}

// makeRecord and validateReceipt must sign the same text, so any change here makes receipts
// already issued fail. Product "gems", transaction "HS.1.ab" and time 1000 give
// "gems|HS.1.ab|1000".
std::string signedPart(const std::string& productId, const std::string& transactionId, long long time) {
    return productId + "|" + transactionId + "|" + std::to_string(time);
}

// The inverse of typeName; the two must stay in step, since saved purchases are read back through
// it. An unknown name gives nullopt, and loadState then skips the purchase.
std::optional<InAppStore::ProductType> typeFromName(const std::string& name) {
    if (name == "consumable") return InAppStore::ProductType::Consumable;
    if (name == "nonConsumable") return InAppStore::ProductType::NonConsumable;
    if (name == "subscription") return InAppStore::ProductType::Subscription;
    return std::nullopt;
}

} // namespace

InAppStore::Settings& InAppStore::settings() { return settingsStore(); }
void InAppStore::resetSettings() { settingsStore() = Settings(); }

// An unknown text returns false and leaves mode as it was.
bool InAppStore::parseTestMode(const std::string& text, TestMode& mode) {
    if (text == "normal") mode = TestMode::Normal;
    else if (text == "initfail") mode = TestMode::InitFailure;
    else if (text == "unavailable") mode = TestMode::Unavailable;
    else return false;
    return true;
}

const char* InAppStore::typeName(ProductType type) {
    switch (type) {
    case ProductType::Consumable: return "consumable";
    case ProductType::NonConsumable: return "nonConsumable";
    case ProductType::Subscription: return "subscription";
    }
    return "consumable";
}

const char* InAppStore::reasonName(FailureReason reason) {
    switch (reason) {
    case FailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case FailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case FailureReason::ProductUnavailable: return "ProductUnavailable";
    case FailureReason::SignatureInvalid: return "SignatureInvalid";
    case FailureReason::UserCancelled: return "UserCancelled";
    case FailureReason::PaymentDeclined: return "PaymentDeclined";
    case FailureReason::DuplicateTransaction: return "DuplicateTransaction";
    case FailureReason::Unknown: return "Unknown";
    }
    return "Unknown";
}

std::string InAppStore::statePath() { return Application::persistentDataPath() + "/" + kStateFileName; }

void InAppStore::ensureObject() {
    if (g_instance) return;
    GameObject* go = GameObject::create(kObjectName);
    go->addComponent<InAppStore>();
    dontDestroyOnLoad(go);
}

// Runs deliver from update(), in the order queued.
void InAppStore::queue(std::function<void()> deliver) { pending_.push_back(std::move(deliver)); }

// ---------------------------------------------------------------- set-up

void InAppStore::initialize(const std::vector<ProductDefinition>& products, Listener* listener) {
    g_listener = listener;
    g_definitions = products;
    ensureObject();
    InAppStore* store = g_instance;
    if (!store) return;
    // Until the queued step has run, product() gives null, products() is empty and purchases fail
    // as unavailable, even if the store was initialised before.
    store->initialized_ = false;
    // Capturing the raw pointer works because the queue belongs to this same store and is emptied
    // only by its own update().
    store->queue([store] {
        if (settings().testMode == TestMode::InitFailure || g_definitions.empty()) {
            // An empty definition list decides the reason even when the test mode also asks for a
            // failure.
            const InitializationFailure reason = g_definitions.empty() ? InitializationFailure::NoProductsAvailable
                                                                       : InitializationFailure::PurchasingUnavailable;
            Debug::logWarning("InAppStore: initialisation failed");
            if (g_listener) g_listener->OnInitializeFailed(reason);
            return;
        }
        store->loadConsole();
        // Pointers handed out earlier by product() dangle from here on.
        store->products_.clear();
        const Settings& s = settings();
        for (const ProductDefinition& d : g_definitions) {
            Product p;
            p.id = d.id;
            p.storeSpecificId = d.id;
            p.type = d.type;
            p.isoCurrencyCode = s.currencyCode;
            // A definition with no console entry still joins products_, but gets no price or title
            // and is not marked as purchasable here.
            auto it = std::find_if(store->console_.begin(), store->console_.end(),
                                   [&](const auto& e) { return e.first == d.id; });
            if (it != store->console_.end()) {
                // Rounds to whole cents: 4.99 dollars at a rate of 0.9 is 4.491, which becomes 449
                // cents and then 4.49.
                p.localizedPrice = std::round(it->second.dollars * s.dollarRate * 100.0) / 100.0;
                char buffer[64];
                std::snprintf(buffer, sizeof buffer, "%.2f", p.localizedPrice);
                p.localizedPriceString = s.currencySymbol + buffer;
                p.localizedTitle = it->second.title;
                p.availableToPurchase = true;
            }
            store->products_.push_back(std::move(p));
        }
        // Set before the listener hears of it, so that OnInitialized can already look up products
        // and start a purchase.
        store->initialized_ = true;
        if (g_listener) g_listener->OnInitialized();
        // What was bought and never confirmed comes back now.
        const std::vector<Record> again = store->unconfirmed_;
        // Loops over a copy, because report() may settle a record and erase it from unconfirmed_.
        for (const Record& r : again) store->report(r);
    });
}

void InAppStore::removeListener(Listener* listener) {
    // Compares first, so an old listener that unregisters late does not remove its successor.
    if (g_listener == listener) g_listener = nullptr;
}

bool InAppStore::isInitialized() { return g_instance && g_instance->initialized_; }

// The pointer leads into products_ and holds only until the next initialisation rebuilds that
// list; copy the product to keep it.
const InAppStore::Product* InAppStore::product(const std::string& id) {
    if (!isInitialized()) return nullptr;
    for (const Product& p : g_instance->products_)
        if (p.id == id) return &p;
    return nullptr;
}

std::vector<InAppStore::Product> InAppStore::products() {
    return isInitialized() ? g_instance->products_ : std::vector<Product>();
}

// Looks only at settled purchases, so an unconfirmed subscription does not count yet. It needs the
// store object but no finished initialisation, as owned_ is loaded when the object wakes.
bool InAppStore::isSubscribed(const std::string& productId) {
    if (!g_instance) return false;
    for (const Record& r : g_instance->owned_)
        if (r.productId == productId && r.type == ProductType::Subscription) return true;
    return false;
}

// ---------------------------------------------------------------- purchases

void InAppStore::initiatePurchase(const std::string& productId) {
    InAppStore* store = g_instance;
    // Before the first initialize() there is no store, and the request ends here without telling
    // the listener.
    if (!store) return;
    const Product* found = product(productId);
    Product failed;
    failed.id = productId;
    std::optional<FailureReason> failure;
    // The order decides which reason is reported: an unavailable store hides an unknown product,
    // and an unknown product hides a purchase already in progress.
    if (!store->initialized_ || settings().testMode == TestMode::Unavailable) failure = FailureReason::PurchasingUnavailable;
    else if (!found || !found->availableToPurchase) failure = FailureReason::ProductUnavailable;
    else if (store->purchasing_) failure = FailureReason::ExistingPurchasePending;
    if (failure) {
        // The listener gets the full product when it is known, otherwise one that carries only the
        // id.
        if (found) failed = *found;
        const FailureReason reason = *failure;
        Debug::logWarning(std::string("InAppStore: purchase of ") + productId + " failed: " + reasonName(reason));
        store->queue([failed, reason] {
            if (g_listener) g_listener->OnPurchaseFailed(failed, reason);
        });
        return;
    }
    // Having a value here is what counts as an open panel, and it blocks a second purchase until
    // finishPurchase clears it.
    store->purchasing_ = *found;
    store->openPanel(*found);
}

void InAppStore::finishPurchase(Answer answer) {
    if (!purchasing_) return;
    const Product product = *purchasing_;
    // Cleared before anything else happens, so a second click finds no purchase. The copy above
    // keeps the product for the steps that follow.
    purchasing_.reset();
    closePanel();
    if (answer != Answer::Buy) {
        // Any answer other than Buy or Cancel is reported as a declined payment.
        const FailureReason reason = answer == Answer::Cancel ? FailureReason::UserCancelled : FailureReason::PaymentDeclined;
        queue([product, reason] {
            if (g_listener) g_listener->OnPurchaseFailed(product, reason);
        });
        return;
    }
    // Written down before anyone hears of it: a purchase the game never confirms is not lost.
    const Record record = makeRecord(product);
    unconfirmed_.push_back(record);
    saveState();
    // Takes the record by value, since unconfirmed_ may change before the delivery runs.
    queue([this, record] { report(record); });
}

InAppStore::Record InAppStore::makeRecord(const Product& product) {
    Record r;
    r.productId = product.id;
    r.type = product.type;
    unsigned char bytes[8] = {};
    // If the random generator fails, the bytes come from the counter instead: with counter_ at 2,
    // the first two are 262 & 255 = 6 and 279 & 255 = 23.
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        for (std::size_t i = 0; i < sizeof bytes; ++i) bytes[i] = static_cast<unsigned char>((counter_ * 131 + i * 17) & 255);
    // The counter is saved with the purchases, so numbering continues after a restart. From 0, the
    // first id is "HS.1." followed by 16 hex digits.
    ++counter_;
    r.transactionId = "HS." + std::to_string(counter_) + "." + hex(bytes, sizeof bytes);
    const long long time = static_cast<long long>(std::time(nullptr));
    const std::string key = receiptKey();
    // The purchase still goes through without a key, but its empty signature does not pass
    // validateReceipt.
    if (key.empty()) Debug::logError("InAppStore: no ReceiptKey in " + std::string(kSettingsFile) + "; the receipt is unsigned");
    JsonValue receipt = JsonValue::object();
    receipt["Store"] = kStoreName;
    receipt["ProductID"] = r.productId;
    receipt["TransactionID"] = r.transactionId;
    receipt["PurchaseTime"] = time;
    receipt["Signature"] = key.empty() ? std::string() : hmacHex(key, signedPart(r.productId, r.transactionId, time));
    r.receipt = Json::dump(receipt);
    return r;
}

// Joins the current product data with one purchase. The id, type, transaction and receipt come
// from the record, so a purchase whose product is no longer defined can still be reported, just
// without title and price.
InAppStore::Product InAppStore::productFor(const Record& record) const {
    Product p;
    for (const Product& known : products_)
        if (known.id == record.productId) p = known;
    p.id = record.productId;
    if (p.storeSpecificId.empty()) p.storeSpecificId = record.productId;
    p.type = record.type;
    p.transactionId = record.transactionId;
    p.receipt = record.receipt;
    return p;
}

void InAppStore::report(const Record& record) {
    // With no listener the record stays unconfirmed and is offered again after the next
    // initialisation.
    if (!g_listener) return;
    const ProcessingResult result = g_listener->ProcessPurchase(productFor(record));
    // Any other result leaves the record waiting for confirmPendingPurchase().
    if (result == ProcessingResult::Complete) settle(record);
}

// Ends a purchase by its transaction id; a repeated call finds nothing and returns, for instance
// when the listener confirms inside ProcessPurchase and then returns Complete as well. The
// argument must not refer to an element of unconfirmed_, because it is read after the erase.
void InAppStore::settle(const Record& record) {
    auto it = std::find_if(unconfirmed_.begin(), unconfirmed_.end(),
                           [&](const Record& r) { return r.transactionId == record.transactionId; });
    if (it == unconfirmed_.end()) return;
    unconfirmed_.erase(it);
    // Consumables are simply forgotten, which allows buying them again. Other types are kept once
    // per product, with the first record winning.
    if (record.type != ProductType::Consumable) {
        const bool known = std::any_of(owned_.begin(), owned_.end(),
                                       [&](const Record& r) { return r.productId == record.productId; });
        if (!known) owned_.push_back(record);
    }
    // Both lists go out in one write, so the file does not show the purchase in neither or both of
    // them.
    saveState();
}

void InAppStore::confirmPendingPurchase(const Product& product) {
    InAppStore* store = g_instance;
    if (!store) return;
    for (const Record& r : store->unconfirmed_)
        if (r.transactionId == product.transactionId && r.productId == product.id) {
            // settle() erases the element r refers to, so it needs a copy of its own.
            const Record copy = r;
            store->settle(copy);
            return;
        }
}

void InAppStore::restoreTransactions(std::function<void(bool)> done) {
    InAppStore* store = g_instance;
    if (!store || !store->initialized_) {
        // Failure is answered at once, inside the call, while success arrives later through the
        // queue.
        if (done) done(false);
        return;
    }
    // A snapshot: something settled between this call and the delivery is not part of this
    // restore.
    const std::vector<Record> owned = store->owned_;
    store->queue([store, owned, done] {
        // The result is ignored because these purchases are already settled; unconfirmed ones are
        // not included.
        for (const Record& r : owned)
            if (g_listener) g_listener->ProcessPurchase(store->productFor(r));
        if (done) done(true);
    });
}

// Accepts a receipt only if its store, product and transaction match what the caller expects and
// its signature can be computed again from those values and the purchase time. Malformed text, a
// missing field or a missing key gives false.
bool InAppStore::validateReceipt(const std::string& receipt, const std::string& productId,
                                 const std::string& transactionId) {
    auto json = Json::parse(receipt);
    if (!json || !json->is_object()) return false;
    const JsonValue& j = *json;
    if (j.value("Store", std::string()) != kStoreName || j.value("ProductID", std::string()) != productId ||
        j.value("TransactionID", std::string()) != transactionId || !j.contains("PurchaseTime") ||
        !j["PurchaseTime"].is_number_integer())
        return false;
    const std::string key = receiptKey();
    if (key.empty()) {
        Debug::logError("InAppStore: no ReceiptKey configured; no receipt can be checked");
        return false;
    }
    const std::string expected = hmacHex(key, signedPart(productId, transactionId, j["PurchaseTime"].get<long long>()));
    const std::string given = j.value("Signature", std::string());
    // The sizes must be equal before the comparison, which reads expected.size() bytes from both
    // sides. CRYPTO_memcmp takes the same time wherever the first difference lies.
    return !expected.empty() && given.size() == expected.size() &&
           CRYPTO_memcmp(given.data(), expected.data(), expected.size()) == 0;
}

std::vector<InAppStore::Product> InAppStore::unconfirmedPurchases() {
    std::vector<Product> out;
    if (!g_instance) return out;
    for (const Record& r : g_instance->unconfirmed_) out.push_back(g_instance->productFor(r));
    return out;
}

// ---------------------------------------------------------------- state

void InAppStore::loadState() {
    // Starts from empty lists, so a missing or unreadable file means no purchases. The keys read
    // below must match those written by saveState.
    unconfirmed_.clear();
    owned_.clear();
    auto text = Files::readText(statePath());
    if (!text) return;
    auto json = Json::parse(*text);
    if (!json || !json->is_object()) {
        Debug::logError("InAppStore: " + statePath() + " is not a JSON object; the store starts with no purchases");
        return;
    }
    auto readList = [](const JsonValue& list, std::vector<Record>& into) {
        if (!list.is_array()) return;
        for (const JsonValue& e : list) {
            if (!e.is_object()) continue;
            Record r;
            r.productId = e.value("productId", std::string());
            r.transactionId = e.value("transactionId", std::string());
            r.receipt = e.value("receipt", std::string());
            // A missing type means consumable, whereas an unknown one rejects the entry. One bad
            // entry does not affect the others.
            const auto type = typeFromName(e.value("type", std::string("consumable")));
            if (r.productId.empty() || r.transactionId.empty() || !type) {
                Debug::logError("InAppStore: a purchase in store.json lacks its product, transaction or type; skipped");
                continue;
            }
            r.type = *type;
            into.push_back(std::move(r));
        }
    };
    if (json->contains("unconfirmed")) readList((*json)["unconfirmed"], unconfirmed_);
    if (json->contains("owned")) readList((*json)["owned"], owned_);
    counter_ = json->value("counter", 0LL);
}

// Writes the whole state each time. A failed write is only logged, and the purchases stay in
// memory until the next save.
void InAppStore::saveState() const {
    auto writeList = [](const std::vector<Record>& records) {
        JsonValue list = JsonValue::array();
        for (const Record& r : records) {
            JsonValue e = JsonValue::object();
            e["productId"] = r.productId;
            e["transactionId"] = r.transactionId;
            e["receipt"] = r.receipt;
            e["type"] = typeName(r.type);
            list.push_back(std::move(e));
        }
        return list;
    };
    JsonValue state = JsonValue::object();
    state["unconfirmed"] = writeList(unconfirmed_);
    state["owned"] = writeList(owned_);
    state["counter"] = counter_;
    std::error_code ec;
    if (!Files::writeText(statePath(), Json::dump(state), &ec))
        Debug::logError("InAppStore: cannot write " + statePath() + ": " + ec.message());
}

void InAppStore::loadConsole() {
    // Emptied first: after a failed read no product has a price, but initialisation still
    // succeeds.
    console_.clear();
    auto text = Resources::readContentFile(kProductsFile);
    if (!text) {
        Debug::logError(std::string("InAppStore: no product console at ") + kProductsFile + "; nothing can be bought");
        return;
    }
    auto json = Json::parse(*text);
    if (!json || !json->is_object() || !json->contains("products") || !(*json)["products"].is_array()) {
        Debug::logError(std::string("InAppStore: ") + kProductsFile + " has no product list; nothing can be bought");
        return;
    }
    for (const JsonValue& e : (*json)["products"]) {
        if (!e.is_object() || !e.contains("id") || !e["id"].is_string() || !e.contains("price") || !e["price"].is_number()) {
            Debug::logError(std::string("InAppStore: a product in ") + kProductsFile + " lacks its id or price; skipped");
            continue;
        }
        const double dollars = e["price"].get<double>();
        // Negative or non-finite prices are skipped without a log; a price of 0 is accepted.
        if (!std::isfinite(dollars) || dollars < 0) continue;
        console_.push_back({e["id"].get<std::string>(), ConsoleEntry{dollars, e.value("title", std::string())}});
    }
}

// ---------------------------------------------------------------- panel

bool InAppStore::isPanelOpen() { return g_instance && g_instance->purchasing_.has_value(); }

std::string InAppStore::panelProductId() { return isPanelOpen() ? g_instance->purchasing_->id : std::string(); }

void InAppStore::answer(Answer a) {
    // With no purchase open the answer is dropped, whereas recordAnswer keeps it for the next one.
    if (isPanelOpen()) g_instance->finishPurchase(a);
}

void InAppStore::recordAnswer(Answer a) { g_answers.push_back(a); }

// Built once when the store wakes and then only shown or hidden; openPanel fills in the two empty
// texts.
void InAppStore::buildPanel() {
    GameObject* canvasObject = GameObject::create("StoreCanvas", gameObject()->transform());
    auto* canvas = canvasObject->addComponent<Canvas>();
    canvas->setSortingOrder(30001);
    auto* scaler = canvasObject->addComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = Vector2(1280, 720);
    scaler->matchWidthOrHeight = 0.5f;
    canvasObject->addComponent<GraphicRaycaster>();

    RectTransform* shade = RectTransform::create("StorePanel", canvasObject->transform());
    // Anchors at opposite corners and a zero size delta make the shade cover the whole canvas at
    // any resolution.
    shade->setAnchors(Vector2(0, 0), Vector2(1, 1));
    shade->setSizeDelta(Vector2(0, 0));
    shade->gameObject()->addComponent<Image>()->setColor(Color(0, 0, 0, 0.6f));

    // A sheet rising from the bottom edge, as the platform's payment sheet does.
    RectTransform* sheet = anchoredRect("StoreSheet", shade, Vector2(0.5f, 0), Vector2(0, 190), Vector2(760, 360));
    sheet->gameObject()->addComponent<Image>()->setColor(Color(0.95f, 0.95f, 0.97f, 1));
    label(anchoredRect("StoreName", sheet, Vector2(0.5f, 1), Vector2(0, -36), Vector2(700, 40)), "Hollow Store", 26,
          Color(0.35f, 0.38f, 0.45f, 1));
    titleText_ = label(anchoredRect("StoreProduct", sheet, Vector2(0.5f, 1), Vector2(0, -100), Vector2(700, 60)), "", 36,
                       Color(0.08f, 0.09f, 0.12f, 1));
    priceText_ = label(anchoredRect("StorePrice", sheet, Vector2(0.5f, 1), Vector2(0, -165), Vector2(700, 56)), "", 40,
                       Color(0.05f, 0.45f, 0.20f, 1));

    auto button = [&](const char* name, const char* caption, Vector2 position, Color color, Answer answer) {
        RectTransform* r = anchoredRect(name, sheet, Vector2(0.5f, 0), position, Vector2(300, 84));
        auto* image = r->gameObject()->addComponent<Image>();
        image->setColor(color);
        auto* b = r->gameObject()->addComponent<Button>();
        b->setTargetGraphic(image);
        // Goes through the static answer(), which checks for an open purchase, so a late click has
        // no effect.
        b->onClick.addListener([answer] { InAppStore::answer(answer); });
        label(anchoredRect("Label", r, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(300, 84)), caption, 34, Color(1, 1, 1, 1));
    };
    button(kCancelButtonName, "Cancel", Vector2(-170, 70), Color(0.55f, 0.57f, 0.62f, 1), Answer::Cancel);
    button(kBuyButtonName, "Buy", Vector2(170, 70), Color(0.10f, 0.50f, 0.95f, 1), Answer::Buy);

    // The shade is the parent of the sheet, so switching this one object shows or hides the whole
    // panel.
    panel_ = shade->gameObject();
    shade->gameObject()->setActive(false);
}

void InAppStore::openPanel(const Product& product) {
    // A product without a title is shown by its id.
    if (Text* t = titleText_.get()) t->setText(product.localizedTitle.empty() ? product.id : product.localizedTitle);
    if (Text* t = priceText_.get()) t->setText(product.localizedPriceString);
    if (GameObject* p = panel_.get()) p->setActive(true);
}

void InAppStore::closePanel() {
    if (GameObject* p = panel_.get()) p->setActive(false);
}

// ---------------------------------------------------------------- lifecycle

void InAppStore::resetForTests() {
    g_listener = nullptr;
    g_definitions.clear();
    g_answers.clear();
    resetSettings();
    // The old component goes idle, as its update() compares itself with this pointer. The purchase
    // file is left alone, so the next store reads it again.
    g_instance = nullptr;
}

void InAppStore::awake() {
    // A second component loads no state and builds no panel, so the two cannot overwrite each
    // other's purchases.
    if (g_instance && g_instance != this) {
        Debug::logWarning("InAppStore: a second store object was made; the first stays in use");
        return;
    }
    g_instance = this;
    loadState();
    buildPanel();
}

void InAppStore::onDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void InAppStore::update() {
    if (g_instance != this) return;
    // Comes before the queue is emptied, so the outcome of a recorded answer reaches the listener
    // in the same update.
    if (purchasing_ && !g_answers.empty()) {
        const Answer a = g_answers.front();
        g_answers.pop_front();
        finishPurchase(a);
    }
    std::vector<std::function<void()>> batch;
    // Listener calls may queue more work. Swapping keeps the loop valid and leaves the new work
    // for the next update.
    batch.swap(pending_);
    for (auto& deliver : batch) {
        // One failing delivery does not stop the rest. If ProcessPurchase throws, settle() is not
        // reached and the purchase stays unconfirmed.
        try {
            deliver();
        } catch (const std::exception& e) {
            Debug::logError(std::string("InAppStore: a listener call failed: ") + e.what());
        }
    }
}

} // namespace hm::platform
