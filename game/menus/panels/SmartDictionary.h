#pragma once

#include <unordered_map>

namespace hm::game {

// A map whose lookup of a missing key yields the empty value instead of failing or inserting.
template <class K, class V>
class SmartDictionary {
public:
    V get(const K& key) const {
        auto it = internalDictionary.find(key);
        return it == internalDictionary.end() ? V{} : it->second;
    }
    void set(const K& key, V value) { internalDictionary[key] = std::move(value); }
    V operator[](const K& key) const { return get(key); }
    bool containsKey(const K& key) const { return internalDictionary.count(key) != 0; }
    std::size_t size() const { return internalDictionary.size(); }

    std::unordered_map<K, V> internalDictionary;
};

} // namespace hm::game
