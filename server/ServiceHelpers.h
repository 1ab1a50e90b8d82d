#pragma once

// Argument readers shared by the request handlers of Service (its .cpp files only).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Json.h"
#include "engine/text/Utf8.h"
#include "server/Protocol.h"

namespace hm::server::service_detail {

inline JsonValue withError(std::uint32_t id, std::string_view code, std::string_view message) {
    return Protocol::errorReply(id, code, message);
}

// Optional text member: absent reads as empty, another type is an error.
inline bool optionalText(const JsonValue& req, const char* key, std::string& out) {
    auto it = req.find(key);
    if (it == req.end() || it->is_null()) {
        out.clear();
        return true;
    }
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

// A network type (0, none, to 255) named by a request: absent or null reads as 0 when `optional`;
// another type or a number out of range is an error (never cut down to a type that exists).
inline bool readNetworkType(const JsonValue& req, const char* key, std::int64_t& out, bool optional) {
    out = 0;
    auto it = req.find(key);
    if (it == req.end() || it->is_null()) return optional;
    std::int64_t v = 0;
    if (!json_detail::readInteger(*it, v) || v < 0 || v > 255) return false;
    out = v;
    return true;
}

// A list of 32-bit ids; false when it is not one or holds more than `max`.
inline bool readIds(const JsonValue& req, const char* key, std::vector<std::int64_t>& out,
                    std::size_t max = Protocol::kMaxIdsPerRequest) {
    out.clear();
    auto it = req.find(key);
    if (it == req.end() || it->is_null()) return true;
    if (!it->is_array() || it->size() > max) return false;
    for (const auto& e : *it) {
        std::int32_t v = 0;
        if (!json_detail::readInteger(e, v)) return false;
        out.push_back(v);
    }
    return true;
}

// A list of texts; false when it is not one, holds more than `max` or a text longer than
// `maxBytes` or not UTF-8.
inline bool readTexts(const JsonValue& req, const char* key, std::vector<std::string>& out, std::size_t max,
                      std::size_t maxBytes) {
    out.clear();
    auto it = req.find(key);
    if (it == req.end() || it->is_null()) return true;
    if (!it->is_array() || it->size() > max) return false;
    for (const auto& e : *it) {
        if (!e.is_string()) return false;
        std::string text = e.get<std::string>();
        if (text.size() > maxBytes || !Utf8::isValid(text)) return false;
        out.push_back(std::move(text));
    }
    return true;
}

} // namespace hm::server::service_detail
