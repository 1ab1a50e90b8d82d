#pragma once

// The analytics events the stand-in SDK wrote to its file, read back by the tests that check what
// the game reported.

#include <string>
#include <vector>

#include "engine/app/Files.h"
#include "engine/text/Json.h"
#include "engine/text/Strings.h"
#include "platform/analytics/AnalyticsSDK.h"

namespace hm::test {

// One analytics event as the stand-in SDK wrote it.
struct SentEvent {
    std::string name;
    JsonValue payload;
};

// Every event of that name, oldest first.
inline std::vector<SentEvent> sentEvents(const std::string& name) {
    std::vector<SentEvent> out;
    auto text = Files::readText(platform::AnalyticsSDK::eventsFilePath());
    if (!text) return out;
    for (const std::string& line : Strings::split(*text, '\n')) {
        if (Strings::trim(line).empty()) continue;
        auto json = Json::parse(line);
        if (!json || json->value("kind", std::string()) != "event" || json->value("name", std::string()) != name) continue;
        out.push_back({name, json->contains("payload") ? (*json)["payload"] : JsonValue::object()});
    }
    return out;
}

inline std::vector<JsonValue> sentPayloads(const std::string& name) {
    std::vector<JsonValue> out;
    for (SentEvent& e : sentEvents(name)) out.push_back(std::move(e.payload));
    return out;
}

// A payload field as text ("<absent>" when missing), whatever its JSON type.
inline std::string field(const JsonValue& payload, const char* key) {
    if (!payload.contains(key)) return "<absent>";
    const JsonValue& v = payload[key];
    return v.is_string() ? v.get<std::string>() : v.dump();
}

} // namespace hm::test
