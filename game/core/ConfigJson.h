#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/app/Debug.h"
#include "engine/math/Color.h"
#include "engine/text/Fields.h"
#include "engine/text/Json.h"

namespace hm::game {

// Reading authored configuration rows. Designers write ids and other enumeration values by name
// ("ENEMY_ZOMBIE_PLAIN"); numbers are accepted too. A value that cannot be read is logged with the
// row it belongs to and the field keeps its default, so one bad cell never loses a whole table.
class ConfigJson {
public:
    // An enumeration value written as its name or its number.
    template <class E>
    static std::optional<E> readEnum(const JsonValue& j) {
        if (j.is_string()) {
            if constexpr (EnumNames<E>::defined) return enumFromName<E>(j.get<std::string>());
            return std::nullopt;
        }
        E value{};
        if (Json::fromJsonValue(j, value)) return value;
        return std::nullopt;
    }

    // "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] with channels from 0 to 1.
    static std::optional<Color> readColor(const JsonValue& j);
    static void readColorField(const JsonValue& row, const char* key, Color& out, const std::string& where);
    // A resource path field; empty when absent or not text.
    static std::string readPath(const JsonValue& row, const char* key, const std::string& where);
    static std::vector<std::string> readPathList(const JsonValue& row, const char* key, const std::string& where);

    static void logBadValue(const std::string& where, const std::string& field, const JsonValue& value);

    // Reads one row: enumeration names become numbers, the row's field list is read, then a row
    // type with resource references (clips, templates, assets) resolves them in readResources.
    template <class Row>
    static bool readRow(const JsonValue& j, Row& row, const std::string& where) {
        if (!j.is_object()) {
            Debug::logError(where + ": a row must be a JSON object");
            return false;
        }
        JsonValue copy = j;
        namesToNumbers(copy, row, where);
        Json::fromJsonValue(copy, row);
        if constexpr (requires { row.readResources(copy, where); }) row.readResources(copy, where);
        return true;
    }

private:
    template <class T>
    struct IsVector : std::false_type {};
    template <class T, class A>
    struct IsVector<std::vector<T, A>> : std::true_type {
        using Element = T;
    };

    template <class Row>
    static void namesToNumbers(JsonValue& j, Row& row, const std::string& where) {
        visitFields(row, [&](const char* name, auto& field) {
            using F = std::remove_cvref_t<decltype(field)>;
            auto it = j.find(name);
            if (it == j.end()) return;
            if constexpr (std::is_enum_v<F>) {
                if (!it->is_string()) return;
                if (auto v = readEnum<F>(*it)) {
                    *it = static_cast<std::int64_t>(*v);
                } else {
                    logBadValue(where, name, *it);
                    j.erase(it);
                }
            } else if constexpr (IsVector<F>::value) {
                using E = typename IsVector<F>::Element;
                if constexpr (std::is_enum_v<E>) {
                    if (!it->is_array()) return;
                    for (auto& e : *it) {
                        if (!e.is_string()) continue;
                        if (auto v = readEnum<E>(e)) {
                            e = static_cast<std::int64_t>(*v);
                        } else {
                            logBadValue(where, name, e);
                            j.erase(it);
                            return;
                        }
                    }
                }
            }
        });
    }
};

} // namespace hm::game
