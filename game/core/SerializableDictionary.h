#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Debug.h"
#include "engine/text/Fields.h"
#include "engine/text/Json.h"

namespace hm::game {

// A map saved as two parallel arrays, {"keys":[...],"values":[...]}. In memory it is the map
// (`dictionary`, enumerated in the order keys were first added); `keys` and `values` are only the
// saved form: filled by onBeforeSerialize, turned back into the map by onAfterDeserialize.
template <class K, class V>
class SerializableDictionary {
public:
    using Entry = std::pair<K, V>;

    std::vector<K> keys;
    std::vector<V> values;
    std::vector<Entry> dictionary;

    HM_FIELDS(keys, values)

    std::size_t size() const { return dictionary.size(); }
    bool empty() const { return dictionary.empty(); }
    bool containsKey(const K& key) const { return find(key) != nullptr; }

    V* find(const K& key) {
        for (auto& e : dictionary)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    const V* find(const K& key) const {
        for (const auto& e : dictionary)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    // Adds or replaces; a replaced value keeps its place in the order.
    void set(const K& key, V value) {
        if (V* v = find(key)) *v = std::move(value);
        else dictionary.emplace_back(key, std::move(value));
    }
    // False (and nothing changed) when the key is present.
    bool add(const K& key, V value) {
        if (find(key)) return false;
        dictionary.emplace_back(key, std::move(value));
        return true;
    }
    V& getOrAdd(const K& key) {
        if (V* v = find(key)) return *v;
        dictionary.emplace_back(key, V{});
        return dictionary.back().second;
    }
    bool remove(const K& key) {
        return std::erase_if(dictionary, [&](const Entry& e) { return e.first == key; }) > 0;
    }
    void clear() { dictionary.clear(); }

    auto begin() { return dictionary.begin(); }
    auto end() { return dictionary.end(); }
    auto begin() const { return dictionary.begin(); }
    auto end() const { return dictionary.end(); }

    void onBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [k, v] : dictionary) {
            keys.push_back(k);
            values.push_back(v);
        }
    }

    // The writer never makes arrays of unequal length or repeated keys; a hand-edited or damaged
    // text may: the pairs both arrays have are kept, the first of a repeated key wins, and the
    // rest is reported rather than failing the whole profile.
    void onAfterDeserialize() {
        dictionary.clear();
        if (keys.size() != values.size())
            Debug::logWarning("SerializableDictionary: " + std::to_string(keys.size()) + " keys but " +
                              std::to_string(values.size()) + " values; the unpaired entries are dropped");
        const std::size_t n = std::min(keys.size(), values.size());
        for (std::size_t i = 0; i < n; ++i) {
            if (!add(keys[i], values[i])) Debug::logWarning("SerializableDictionary: repeated key dropped");
        }
        keys.clear();
        values.clear();
    }

    friend bool operator==(const SerializableDictionary& a, const SerializableDictionary& b) {
        return a.dictionary == b.dictionary;
    }
};

template <class K, class V>
JsonValue toJsonCustom(const SerializableDictionary<K, V>& d) {
    JsonValue keys = JsonValue::array();
    JsonValue values = JsonValue::array();
    for (const auto& [k, v] : d.dictionary) {
        keys.push_back(Json::toJsonValue(k));
        values.push_back(Json::toJsonValue(v));
    }
    JsonValue o = JsonValue::object();
    o["keys"] = std::move(keys);
    o["values"] = std::move(values);
    return o;
}

template <class K, class V>
bool fromJsonCustom(const JsonValue& j, SerializableDictionary<K, V>& d) {
    if (!j.is_object()) return false;
    SerializableDictionary<K, V> read;
    auto readArray = [](const JsonValue& o, const char* name, auto& into) {
        auto it = o.find(name);
        if (it == o.end() || it->is_null()) return;
        if (!it->is_array()) {
            Debug::logWarning(std::string("SerializableDictionary: \"") + name + "\" is not an array");
            return;
        }
        for (const auto& e : *it) {
            typename std::decay_t<decltype(into)>::value_type item{};
            if (!Json::fromJsonValue(e, item)) {
                // Keep the arrays parallel: a bad entry would shift every later pair.
                Debug::logWarning(std::string("SerializableDictionary: unreadable entry in \"") + name + "\"");
            }
            into.push_back(std::move(item));
        }
    };
    readArray(j, "keys", read.keys);
    readArray(j, "values", read.values);
    read.onAfterDeserialize();
    d = std::move(read);
    return true;
}

} // namespace hm::game
