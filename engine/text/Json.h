#pragma once

// JSON of plain records with the game's rules:
//  - written with fields in declaration order, no whitespace; nested records,
//    lists (vector, list, deque, array), maps with text or integer keys as
//    objects, enums as ints, floats as the shortest text that reads back to
//    the same float, an empty optional as null;
//  - read leniently: a missing key keeps the field's initial value, an unknown
//    key is ignored, a value of the wrong type (or out of range for the field)
//    keeps the initial value; only text that is not JSON, or a top level of the
//    wrong kind, fails the read. A reader that must not lose data in silence
//    asks for the list of fields that kept their initial value this way.
// Non-finite floats have no JSON form and are written as null (so they read
// back as the field's initial value).
//
// A type with its own form provides, in its namespace (found by ADL):
//   nlohmann::ordered_json toJsonCustom(const T&);
//   bool fromJsonCustom(const nlohmann::ordered_json&, T&);

#include "engine/text/Fields.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace hm {

using JsonValue = nlohmann::ordered_json;

namespace json_detail {

template <class T> struct IsSequence : std::false_type {};
template <class T, class A> struct IsSequence<std::vector<T, A>> : std::true_type {};
template <class T, class A> struct IsSequence<std::list<T, A>> : std::true_type {};
template <class T, class A> struct IsSequence<std::deque<T, A>> : std::true_type {};

template <class T> struct IsStdArray : std::false_type {};
template <class T, std::size_t N> struct IsStdArray<std::array<T, N>> : std::true_type {};

template <class T> struct IsMap : std::false_type {};
template <class K, class V, class C, class A> struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A> struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
concept HasCustom = requires(const T& t, const JsonValue& j, T& out) {
    { toJsonCustom(t) } -> std::convertible_to<JsonValue>;
    { fromJsonCustom(j, out) } -> std::convertible_to<bool>;
};

template <class T> inline constexpr bool kUnsupported = false;

// Floats go through their shortest decimal text so that 0.1f is written as
// 0.1, not as the double nearest to the float (0.10000000149011612).
double floatToNumber(float f);
// Whole numbers are written without a fraction ("30", not "30.0").
JsonValue numberValue(double d);
std::optional<float> numberToFloat(double d);
std::string keyText(std::int64_t k);
std::optional<std::int64_t> keyInt(const std::string& k);
std::optional<std::uint64_t> keyUInt(const std::string& k);

// std::in_range without its ban on char.
template <class I>
bool fitsIn(std::int64_t v) {
    if constexpr (std::is_signed_v<I>)
        return v >= static_cast<std::int64_t>(std::numeric_limits<I>::min()) &&
               v <= static_cast<std::int64_t>(std::numeric_limits<I>::max());
    else
        return v >= 0 && static_cast<std::uint64_t>(v) <= static_cast<std::uint64_t>(std::numeric_limits<I>::max());
}
template <class I>
bool fitsIn(std::uint64_t v) {
    return v <= static_cast<std::uint64_t>(std::numeric_limits<I>::max());
}

template <class I>
bool readInteger(const JsonValue& j, I& out) {
    if (j.is_number_unsigned()) {
        auto v = j.get<std::uint64_t>();
        if (!fitsIn<I>(v)) return false;
        out = static_cast<I>(v);
        return true;
    }
    if (j.is_number_integer()) {
        auto v = j.get<std::int64_t>();
        if (!fitsIn<I>(v)) return false;
        out = static_cast<I>(v);
        return true;
    }
    if (j.is_number_float()) {
        // 3.0 is an integer written by a tool that only has doubles; 3.5 is not.
        double d = j.get<double>();
        if (!std::isfinite(d) || d != std::trunc(d)) return false;
        if (d < static_cast<double>(std::numeric_limits<I>::min()) ||
            d >= static_cast<double>(std::numeric_limits<I>::max()) + 1.0)
            return false;
        out = static_cast<I>(d);
        return true;
    }
    return false;
}

template <class T>
JsonValue toValue(const T& v);
template <class T>
bool fromValue(const JsonValue& j, T& out);

// Where a lenient read notes the record fields it had to leave at their initial values (a value
// of the wrong type or out of range), as dotted paths; set for the length of one reporting read
// (Json::fromJsonValue with a list). A null is not noted: it is how a non-finite float is written.
struct UnreadFields {
    std::vector<std::string>* out = nullptr;
    std::string prefix;
};
inline thread_local UnreadFields* t_unreadFields = nullptr;

template <class K>
std::string mapKey(const K& k) {
    if constexpr (std::is_convertible_v<const K&, std::string_view>) return std::string(std::string_view(k));
    else if constexpr (std::is_enum_v<K>) return keyText(static_cast<std::int64_t>(k));
    else if constexpr (std::is_integral_v<K> && std::is_signed_v<K>) return keyText(static_cast<std::int64_t>(k));
    else if constexpr (std::is_integral_v<K>) return std::to_string(static_cast<std::uint64_t>(k));
    else static_assert(kUnsupported<K>, "JSON object keys must be text, integers or enums");
}

template <class K>
bool readMapKey(const std::string& s, K& out) {
    if constexpr (std::is_same_v<K, std::string>) {
        out = s;
        return true;
    } else if constexpr (std::is_enum_v<K>) {
        using U = std::underlying_type_t<K>;
        auto v = keyInt(s);
        if (!v || !fitsIn<U>(*v)) return false;
        out = static_cast<K>(static_cast<U>(*v));
        return true;
    } else if constexpr (std::is_integral_v<K> && std::is_signed_v<K>) {
        auto v = keyInt(s);
        if (!v || !fitsIn<K>(*v)) return false;
        out = static_cast<K>(*v);
        return true;
    } else if constexpr (std::is_integral_v<K>) {
        auto v = keyUInt(s);
        if (!v || !fitsIn<K>(*v)) return false;
        out = static_cast<K>(*v);
        return true;
    } else {
        static_assert(kUnsupported<K>, "JSON object keys must be text, integers or enums");
    }
}

template <class T>
JsonValue toValue(const T& v) {
    if constexpr (HasCustom<T>) {
        return toJsonCustom(v);
    } else if constexpr (std::is_same_v<T, JsonValue>) {
        return v;
    } else if constexpr (std::is_same_v<T, nlohmann::json>) {
        return JsonValue::parse(v.dump());
    } else if constexpr (std::is_same_v<T, bool>) {
        return JsonValue(v);
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        if constexpr (std::is_signed_v<U>) return JsonValue(static_cast<std::int64_t>(v));
        else return JsonValue(static_cast<std::uint64_t>(v));
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_signed_v<T>) return JsonValue(static_cast<std::int64_t>(v));
        else return JsonValue(static_cast<std::uint64_t>(v));
    } else if constexpr (std::is_same_v<T, float>) {
        return numberValue(floatToNumber(v));
    } else if constexpr (std::is_floating_point_v<T>) {
        return numberValue(static_cast<double>(v));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return JsonValue(std::string(std::string_view(v)));
    } else if constexpr (IsOptional<T>::value) {
        return v ? toValue(*v) : JsonValue(nullptr);
    } else if constexpr (IsSequence<T>::value || IsStdArray<T>::value) {
        JsonValue a = JsonValue::array();
        for (const auto& e : v) a.push_back(toValue(static_cast<const typename T::value_type&>(e)));
        return a;
    } else if constexpr (IsMap<T>::value) {
        JsonValue o = JsonValue::object();
        for (const auto& [k, e] : v) o[mapKey(k)] = toValue(e);
        return o;
    } else if constexpr (FieldRecord<T>) {
        JsonValue o = JsonValue::object();
        visitFields(v, [&o](const char* name, const auto& field) { o[name] = toValue(field); });
        return o;
    } else {
        static_assert(kUnsupported<T>, "no JSON form for this type: give it HM_FIELDS or toJsonCustom/fromJsonCustom");
    }
}

// Either leaves `out` untouched and returns false, or reads into it and
// returns true; a record reads every field it can and never fails half way.
template <class T>
bool fromValue(const JsonValue& j, T& out) {
    if constexpr (HasCustom<T>) {
        return fromJsonCustom(j, out);
    } else if constexpr (std::is_same_v<T, JsonValue>) {
        out = j;
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> u{};
        if (!readInteger(j, u)) return false;
        out = static_cast<T>(u);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return readInteger(j, out);
    } else if constexpr (std::is_same_v<T, float>) {
        if (!j.is_number()) return false;
        std::optional<float> f = j.is_number_float() ? numberToFloat(j.get<double>())
                                                     : std::optional<float>(j.is_number_unsigned()
                                                                                ? static_cast<float>(j.get<std::uint64_t>())
                                                                                : static_cast<float>(j.get<std::int64_t>()));
        if (!f) return false;
        out = *f;
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) return false;
        out = static_cast<T>(j.get<double>());
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) return false;
        out = j.get<std::string>();
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        typename T::value_type tmp = out ? *out : typename T::value_type{};
        if (!fromValue(j, tmp)) return false;
        out = std::move(tmp);
        return true;
    } else if constexpr (IsSequence<T>::value) {
        if (!j.is_array()) return false;
        T tmp;
        for (const auto& e : j) {
            typename T::value_type item{};
            if (!fromValue(e, item)) return false;
            tmp.push_back(std::move(item));
        }
        out = std::move(tmp);
        return true;
    } else if constexpr (IsStdArray<T>::value) {
        if (!j.is_array()) return false;
        T tmp = out; // entries the text does not have keep their values
        for (std::size_t i = 0; i < tmp.size() && i < j.size(); ++i)
            if (!fromValue(j[i], tmp[i])) return false;
        out = std::move(tmp);
        return true;
    } else if constexpr (IsMap<T>::value) {
        if (!j.is_object()) return false;
        T tmp;
        for (auto it = j.begin(); it != j.end(); ++it) {
            typename T::key_type key{};
            typename T::mapped_type value{};
            if (!readMapKey(it.key(), key) || !fromValue(it.value(), value)) return false;
            tmp.insert_or_assign(std::move(key), std::move(value));
        }
        out = std::move(tmp);
        return true;
    } else if constexpr (FieldRecord<T>) {
        if (!j.is_object()) return false;
        visitFields(out, [&j](const char* name, auto& field) {
            auto it = j.find(name);
            if (it == j.end()) return;
            UnreadFields* unread = t_unreadFields;
            if (!unread) {
                fromValue(*it, field);
                return;
            }
            std::string outer = unread->prefix;
            unread->prefix = outer.empty() ? std::string(name) : outer + "." + name;
            if (!fromValue(*it, field) && !it->is_null() && unread->out) unread->out->push_back(unread->prefix);
            unread->prefix = std::move(outer);
        });
        return true;
    } else {
        static_assert(kUnsupported<T>, "no JSON form for this type: give it HM_FIELDS or toJsonCustom/fromJsonCustom");
    }
}

} // namespace json_detail

class Json {
public:
    template <class T>
    static JsonValue toJsonValue(const T& value) {
        return json_detail::toValue(value);
    }
    template <class T>
    static bool fromJsonValue(const JsonValue& j, T& out) {
        return json_detail::fromValue(j, out);
    }
    // The same read; the record fields left at their initial values because their value could
    // not be converted are added to `unreadFields` as dotted paths ("stats.coins").
    template <class T>
    static bool fromJsonValue(const JsonValue& j, T& out, std::vector<std::string>& unreadFields) {
        json_detail::UnreadFields scope{&unreadFields, {}};
        json_detail::UnreadFields* outer = json_detail::t_unreadFields;
        json_detail::t_unreadFields = &scope;
        const bool ok = json_detail::fromValue(j, out);
        json_detail::t_unreadFields = outer;
        return ok;
    }

    template <class T>
    static std::string toJson(const T& value) {
        return dump(toJsonValue(value));
    }

    // False (with the reason in *error) when the text is not JSON or its top
    // level is of the wrong kind; `out` is then untouched.
    template <class T>
    static bool fromJson(std::string_view text, T& out, std::string* error = nullptr) {
        auto j = parse(text, error);
        if (!j) return false;
        if (!fromJsonValue(*j, out)) {
            if (error) *error = "JSON value has the wrong type at the top level";
            return false;
        }
        return true;
    }

    // The record read over a default one, or none.
    template <class T>
    static std::optional<T> read(std::string_view text, std::string* error = nullptr) {
        T value{};
        if (!fromJson(text, value, error)) return std::nullopt;
        return value;
    }

    static std::optional<JsonValue> parse(std::string_view text, std::string* error = nullptr);
    // Compact, UTF-8 kept as is (bad bytes written as U+FFFD); never throws.
    static std::string dump(const JsonValue& value);
    static std::string dumpPretty(const JsonValue& value, int indent = 2);
};

} // namespace hm
