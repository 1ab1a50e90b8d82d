#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/text/Fields.h"
#include "game/services/CultureText.h"

namespace hm::game {

// The one way the game leaves facts for crash analysis: breadcrumb lines, typed keys and the
// player's name, handed to the crash-reporting SDK. Never fails toward its callers.
//
// Values become text as crash keys expect them: booleans "True"/"False", integers in decimal,
// floats in the culture's general format, enumerations by name, texts unchanged. An absent value
// (std::nullopt, a null text) is the empty text in a log line and sets no key.
class CrashlyticsHelper {
public:
    CrashlyticsHelper() = delete;

    // One line: every parameter as text, joined by single blanks.
    template <class... A>
    static void Log(const A&... messageParams) {
        std::string line;
        [[maybe_unused]] bool first = true;
        ((line += (first ? "" : " "), line += textOf(messageParams).value_or(std::string()), first = false), ...);
        writeLog(line);
    }

    template <class T>
    static void SetKeyValue(const std::string& key, const T& value) {
        if (auto text = textOf(value)) writeKey(key, *text);
    }

    static void SetUserName(const std::string& name);
    static void SetUserIdentifier(const std::string& id);

    // The text a value is sent as; none for an absent value.
    template <class T>
    static std::optional<std::string> textOf(const T& v) {
        using U = std::decay_t<T>;
        if constexpr (std::is_array_v<T>) {
            return std::string(std::string_view(v));
        } else if constexpr (std::is_same_v<U, std::nullptr_t> || std::is_same_v<U, std::nullopt_t>) {
            return std::nullopt;
        } else if constexpr (std::is_same_v<U, bool>) {
            return std::string(v ? "True" : "False");
        } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
            if (!v) return std::nullopt;
            return std::string(v);
        } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
            return std::string(std::string_view(v));
        } else if constexpr (std::is_same_v<U, float> || std::is_same_v<U, double>) {
            return CultureText::generalNumber(v);
        } else if constexpr (std::is_enum_v<U>) {
            if (auto name = enumToName(v)) return std::string(*name);
            return std::to_string(static_cast<long long>(v));
        } else if constexpr (std::is_same_v<U, char>) {
            return std::string(1, v);
        } else if constexpr (std::is_integral_v<U>) {
            return std::to_string(v);
        } else if constexpr (requires { v.has_value(); *v; }) {
            if (!v.has_value()) return std::nullopt;
            return textOf(*v);
        } else if constexpr (requires { v.toString(); }) {
            return std::string(v.toString());
        } else {
            static_assert(sizeof(U) == 0, "no crash-report text for this type");
        }
    }

private:
    static void writeLog(const std::string& line);
    static void writeKey(const std::string& key, const std::string& value);
};

} // namespace hm::game
