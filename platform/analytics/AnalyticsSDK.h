#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"

namespace hm::platform {

// Stand-in for the analytics SDK with remote configuration. It runs as its own component (the
// game's facade sits beside it and never starts or configures it).
//
// Everything the game sends is appended, one JSON line per call, to <data folder>/analytics.jsonl:
//   {"seq":1,"kind":"start","userId":"..."}
//   {"seq":2,"kind":"event","name":"mission.start","payload":{"level":"3"}}
//   {"seq":3,"kind":"currencyGiven","currency":"SC","amount":100}
//   {"seq":4,"kind":"purchase","item":"...","currency":"HC","cost":10,"quantity":1}
//   {"seq":5,"kind":"iap","product":"...","price":0.99,"currency":"USD",...}
//   {"seq":6,"kind":"userUpdate","attributes":{"currentSC":"100"}}
//   {"seq":7,"kind":"push","enabled":true} / {"kind":"pushRegistration"} / {"kind":"flush"} /
//   {"kind":"pushRegistrationEvents","events":["custom_event"]} /
//   {"kind":"shutdown"}
// "seq" is the SDK's event sequence number; persistEventSequence() keeps it in
// <data folder>/analytics-seqnum.txt so that it goes on across runs.
//
// Remote resources (each a map of attribute name to text) come from <content>/remote/*.json, the
// build's defaults, overlaid by <data folder>/remote-config.json. Both have the form
//   {"Gameplay": {"Speed": "3", "UseVersioned": "false"}, "QUOR": {...}}
// (numbers and booleans are taken as their text). In the overlay an attribute set to null removes
// that attribute and a resource set to null removes the whole resource. Resources become
// available `remoteDelay` seconds (unscaled time) after the component woke, all at once; before
// that the store is empty, as a real device is before its first download. A file that is not
// valid JSON is reported and skipped.
//
// Error mode (for tests of the loading flow): no resource ever arrives and lastErrorCode() gives
// the code set.
class AnalyticsSDK : public Behaviour {
    HM_COMPONENT(AnalyticsSDK)

public:
    using Payload = std::vector<std::pair<std::string, std::string>>;
    using Attributes = std::map<std::string, std::string>;

    // What a store purchase granted.
    struct IAPRewards {
        std::vector<std::pair<std::string, long long>> currencies;
        std::vector<std::pair<std::string, long long>> items;
    };

    // Receives the in-app messages the SDK shows.
    class MessageListener {
    public:
        virtual ~MessageListener() = default;
        virtual void onShow() {}
        virtual void onShowing() {}
        virtual void onDismiss() {}
    };

    static constexpr float kDefaultRemoteDelay = 0.3f;
    static constexpr const char* kEventsFileName = "analytics.jsonl";
    static constexpr const char* kOverlayFileName = "remote-config.json";
    static constexpr const char* kSequenceFileName = "analytics-seqnum.txt";

    // The SDK in use, or null when none exists or it was shut down.
    static AnalyticsSDK* instance();
    // Delay given to every SDK made from now on (the app's command line can set it).
    static void setDefaultRemoteDelay(float seconds);
    static float defaultRemoteDelay();

    // Configuration of this SDK (set in the editor on a real device).
    float remoteDelay = defaultRemoteDelay();
    int appId = 0;
    std::string apiKey;

    // Analytics.
    void namedEvent(const std::string& name, const std::optional<Payload>& payload);
    void currencyGiven(const std::string& currency, double amount);
    void purchase(const std::string& item, const std::string& currency, int cost, int quantity);
    void iap(int quantity, const std::string& productId, float price, const std::string& currency,
             const IAPRewards& rewards, const std::string& receipt, const std::string& receiptSignature,
             const std::string& transactionId);
    void userUpdate(const Payload& attributes);
    void sendQueuedEvents();
    void persistEventSequence();
    long long eventSequence() const { return seq_; }
    std::string userId() const { return userId_; }

    // Remote push.
    void setPushEnabled(bool enabled);
    bool pushEnabled() const { return pushEnabled_; }
    void registerForPush();
    // The events after which the SDK asks the player for remote-push permission.
    void setPushRegistrationEvents(const std::vector<std::string>& events);
    const std::vector<std::string>& pushRegistrationEvents() const { return pushRegistrationEvents_; }

    // Remote configuration.
    bool resourcesArrived() const { return loaded_; }
    std::size_t resourceCount() const { return resources_.size(); }
    // Null when the resource is missing or nothing has arrived yet.
    const Attributes* resource(const std::string& name) const;
    const std::map<std::string, Attributes>& resources() const { return resources_; }
    // Reads the defaults and the overlay again at once (tests, a developer refresh).
    void reloadRemoteResources();
    void setErrorMode(int code, const std::string& message);
    void clearErrorMode();
    // -1 when there is no error.
    int lastErrorCode() const { return lastErrorCode_; }
    std::string lastErrorMessage() const { return lastErrorMessage_; }

    // In-app messages: the game installs one global listener; show/dismiss stand in for the
    // messages a campaign would deliver.
    void setGlobalMessageListener(std::shared_ptr<MessageListener> listener);
    MessageListener* globalMessageListener() const { return messageListener_.get(); }
    void showMessage();
    void dismissMessage();

    void shutdown();
    bool isShutDown() const { return shutDown_; }

    static std::string eventsFilePath();

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    long long nextSequence() { return ++seq_; }
    void appendLine(const std::string& json);
    void loadResources();

    bool loaded_ = false;
    bool shutDown_ = false;
    bool errorMode_ = false;
    bool pushEnabled_ = false;
    double startTime_ = 0;
    long long seq_ = 0;
    int lastErrorCode_ = -1;
    std::string lastErrorMessage_;
    std::string userId_;
    std::map<std::string, Attributes> resources_;
    std::shared_ptr<MessageListener> messageListener_;
    std::vector<std::string> pushRegistrationEvents_;
};

} // namespace hm::platform
