#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/text/Fields.h"
#include "game/services/CultureText.h"
#include "platform/analytics/AnalyticsSDK.h"

namespace hm::game {

// The one door between the game and the analytics SDK: named events, currency and purchase
// events, user properties and remote configuration. Nothing analytic leaves the device without the
// player's analytics consent; user properties go out only when they changed. Remote reads never
// fail toward the caller: a missing resource, attribute or value (or a read before the first
// resources arrived) gives the caller's default.
//
// The component sits on a persistent object of the loading scene next to the SDK's own component.
class SWRVE : public Behaviour {
    HM_COMPONENT(SWRVE)

public:
    // Currency labels of currency and purchase events.
    struct Currency {
        static constexpr const char* HC = "HC";  // gems
        static constexpr const char* SC = "SC";  // coins
        static constexpr const char* Crystals = "Crystals";
        static constexpr const char* KEYSA = "KEYSA";
        static constexpr const char* KEYSB = "KEYSB";
        static constexpr const char* KEYSC = "KEYSC";
    };

    // Payload values are text from the moment they are added: integers in decimal, floating point
    // in the culture's general format, booleans "True"/"False", an absent value as "", text as is.
    template <class T>
    static std::string payloadText(const T& v) {
        using U = std::decay_t<T>;
        if constexpr (std::is_array_v<T>) return std::string(std::string_view(v));
        else if constexpr (std::is_same_v<U, std::nullptr_t> || std::is_same_v<U, std::nullopt_t>) return {};
        else if constexpr (std::is_same_v<U, bool>) return v ? "True" : "False";
        else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) return v ? std::string(v) : std::string();
        else if constexpr (std::is_convertible_v<const U&, std::string_view>) return std::string(std::string_view(v));
        else if constexpr (std::is_same_v<U, float> || std::is_same_v<U, double>) return CultureText::generalNumber(v);
        else if constexpr (std::is_enum_v<U>) {
            if (auto name = enumToName(v)) return std::string(*name);
            return std::to_string(static_cast<long long>(v));
        } else if constexpr (std::is_same_v<U, char>) return std::string(1, v);
        else if constexpr (std::is_integral_v<U>) return std::to_string(v);
        else if constexpr (requires { v.has_value(); *v; }) return v.has_value() ? payloadText(*v) : std::string();
        else static_assert(sizeof(U) == 0, "no analytics text for this type");
    }

    // The payload of one event, in the order the keys were added.
    class EventBuilder {
    public:
        // A key may be added once: a second value for it is refused (logged); the first stays.
        template <class T>
        EventBuilder& AddParam(const std::string& key, const T& val) {
            return addText(key, payloadText(val));
        }
        const std::vector<std::pair<std::string, std::string>>& payload() const { return payload_; }

    private:
        EventBuilder& addText(const std::string& key, std::string text);
        std::vector<std::pair<std::string, std::string>> payload_;
    };

    // A user-property value as collected: absent, or an integer, float, double, boolean or text.
    using PropertyValue = std::variant<std::monostate, int, long long, float, double, bool, std::string>;

    // The memory behind the changed-only rule; lives in memory only, so after every start each
    // property counts as new once.
    class UserPropertiesBuilder {
    public:
        std::vector<std::pair<std::string, PropertyValue>> userPropertiesDictionary;
        std::vector<std::string> propertiesMarkedToSend;

        void SetUserPropertiesToSendIfChanged(const std::string& propertyName, const PropertyValue& propertyValue,
                                              const std::optional<PropertyValue>& ignoreValue = std::nullopt);
        std::vector<std::pair<std::string, std::string>> GetUserPropertiesToSend() const;
        void RemoveMarkedProperties() { propertiesMarkedToSend.clear(); }
        const PropertyValue* stored(const std::string& name) const;
    };

    static SWRVE* Instance();
    // Made with the first SWRVE component; none before.
    static UserPropertiesBuilder* userPropertiesBuilder();
    // A new application start as far as user properties go (tests).
    static void resetUserPropertiesForTests();

    // ---- analytics ----
    static void SendEvent(const std::string& eventName, const EventBuilder* eventParameters = nullptr);
    static void SendEvent(const std::string& eventName, const EventBuilder& eventParameters) {
        SendEvent(eventName, &eventParameters);
    }
    static void SendCurrencyGiven(const std::string& givenCurrency, double currencyAmount, const std::string& sourceWhere,
                                  int highestCompletedLevel);
    static void SendPurchase(std::string item, const std::string& spentCurrency, int costPerItem, int quantity);
    static void SendIAPEvent(int quantity, const std::string& productID, float productCost, const std::string& currency,
                             const std::string& receipt, const std::string& receiptSignature,
                             const std::string& transactionID, const platform::AnalyticsSDK::IAPRewards& reward);
    static void SendUserAttributes(bool sendIAPProperties);
    static void CollectUserProperties(bool collectIAPProperties);
    static void CollectUserIAPProperties();
    static std::string GetUserId();
    static void SetPushNotificationsEnabledState();
    static void Destroy();

    // ---- remote configuration ----
    // T is bool, int, std::int64_t, float or std::string.
    template <class T>
    static T GetResourceAttribute(const std::string& resourceUID, const std::string& attributeName, T defaultValue);
    static std::string GetResourceAttribute(const std::string& resourceUID, const std::string& attributeName,
                                            const char* defaultValue) {
        return GetResourceAttribute<std::string>(resourceUID, attributeName, defaultValue ? defaultValue : "");
    }
    // Reads resourceUID + "_Android".
    template <class T>
    static T GetPlatformSpecificResourceAttribute(const std::string& resourceUID, const std::string& attributeName,
                                                  T defaultValue) {
        return GetResourceAttribute<T>(resourceUID + "_Android", attributeName, std::move(defaultValue));
    }
    template <class T>
    static T GetTierAndPlatformSpecificResourceAttribute(const std::string& resourceUID,
                                                         const std::string& attributeName, T defaultValue, bool useTier);
    // T is int, float or std::string: a comma-separated list; any piece that does not convert
    // gives the whole default.
    template <class T>
    static std::vector<T> GetResourceAttributeArray(const std::string& resourceUID, const std::string& attributeName,
                                                    std::vector<T> defaultValue);

    // The resource name a read of resourceUID uses ("Gameplay_1.4.2" when "UseVersioned" is true).
    static std::string versionedResourceName(const std::string& resourceUID);

protected:
    void awake() override;
    void start() override;
    void onApplicationFocus(bool focused) override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;
    void onDestroy() override;

private:
    void onSceneLoaded(Scene scene, LoadSceneMode mode);
    static bool hasConsent();
    static std::optional<std::string> rawAttribute(const std::string& resource, const std::string& attribute);

    bool _isInstance = false;
};

} // namespace hm::game
