#pragma once

#include <optional>
#include <string>

#include "engine/text/Json.h"

namespace hm::game::internal {

// Small text and JSON helpers of the back-end client.
class Utils {
public:
    Utils() = delete;

    static std::string NotNullString(const std::optional<std::string>& text) { return text.value_or(std::string()); }
    static const std::string& NotNullString(const std::string& text) { return text; }
    // A text the library owns, copied at once; a null pointer reads as the empty text.
    static std::string CopyText(const char* text) { return text ? std::string(text) : std::string(); }
    // The same, keeping the difference: a null pointer reads as no text at all.
    static std::optional<std::string> CopyOptionalText(const char* text) {
        return text ? std::optional<std::string>(text) : std::nullopt;
    }

    // The text read as JSON into a plain record; none when it is not JSON (or of the wrong kind).
    template <class T>
    static std::optional<T> DeserializeData(const std::string& text) {
        return Json::read<T>(text);
    }
    template <class T>
    static std::string SerializeData(const T& value) {
        return Json::toJson(value);
    }
};

} // namespace hm::game::internal
