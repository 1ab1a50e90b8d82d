/*
 * Reads colours, paths and path lists from configuration rows. An absent field is passed over
 * silently, while an unreadable one is logged through logBadValue and does not stop the rest of
 * the row.
 */
#include "game/core/ConfigJson.h"

#include <cmath>

namespace hm::game {

std::optional<Color> ConfigJson::readColor(const JsonValue& j) {
    if (j.is_string()) return Color::fromHex(j.get<std::string>());
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return std::nullopt;
    // Alpha starts at 1, so [1, 0.5, 0] gives an opaque colour.
    float c[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return std::nullopt;
        const double v = j[i].get<double>();
        if (!std::isfinite(v)) return std::nullopt;
        c[i] = static_cast<float>(v);
    }
    return Color{c[0], c[1], c[2], c[3]};
}

void ConfigJson::readColorField(const JsonValue& row, const char* key, Color& out, const std::string& where) {
    auto it = row.find(key);
    // An absent key leaves out as the caller set it, which is how a default survives.
    if (it == row.end()) return;
    if (auto c = readColor(*it)) out = *c;
    else logBadValue(where, key, *it);
}

std::string ConfigJson::readPath(const JsonValue& row, const char* key, const std::string& where) {
    auto it = row.find(key);
    // An explicit null counts as absent and is not logged.
    if (it == row.end() || it->is_null()) return {};
    if (it->is_string()) return it->get<std::string>();
    logBadValue(where, key, *it);
    return {};
}

std::vector<std::string> ConfigJson::readPathList(const JsonValue& row, const char* key, const std::string& where) {
    std::vector<std::string> out;
    auto it = row.find(key);
    if (it == row.end() || it->is_null()) return out;
    if (!it->is_array()) {
        logBadValue(where, key, *it);
        return out;
    }
    for (const auto& e : *it) {
        if (e.is_string()) out.push_back(e.get<std::string>());
        else logBadValue(where, key, e);
    }
    return out;
}

void ConfigJson::logBadValue(const std::string& where, const std::string& field, const JsonValue& value) {
    Debug::logError(where + ": cannot read " + field + " from " + Json::dump(value) + "; keeping its default");
}

} // namespace hm::game
