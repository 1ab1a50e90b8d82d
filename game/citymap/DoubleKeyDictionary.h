#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "game/citymap/DoubleKeyPairValue.h"

namespace hm::game::Utility {

// A dictionary that keeps its entries in the order their keys were first added.
template <class K, class V>
class InsertionOrderedDictionary {
public:
    using Entry = std::pair<K, V>;

    V* find(const K& key) {
        for (Entry& e : entries_)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    const V* find(const K& key) const {
        for (const Entry& e : entries_)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    bool ContainsKey(const K& key) const { return find(key) != nullptr; }
    // The value under `key`, made with its default when new.
    V& operator[](const K& key) {
        if (V* v = find(key)) return *v;
        entries_.emplace_back(key, V{});
        return entries_.back().second;
    }
    // A missing key raises std::out_of_range.
    const V& at(const K& key) const {
        if (const V* v = find(key)) return *v;
        throw std::out_of_range("The given key was not present in the dictionary");
    }
    V& at(const K& key) {
        if (V* v = find(key)) return *v;
        throw std::out_of_range("The given key was not present in the dictionary");
    }
    int Count() const { return static_cast<int>(entries_.size()); }
    bool ContainsValue(const V& value) const {
        return std::any_of(entries_.begin(), entries_.end(), [&value](const Entry& e) { return e.second == value; });
    }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

// A map addressed by a pair of keys: a dictionary of dictionaries, enumerated as
// (first key, second key, value) records, outer entries in order and inner ones within each.
template <class K, class T, class V>
class DoubleKeyDictionary {
public:
    using Inner = InsertionOrderedDictionary<T, V>;
    using Outer = InsertionOrderedDictionary<K, Inner>;

    DoubleKeyDictionary() = default;
    virtual ~DoubleKeyDictionary() = default;

    Outer OuterDictionary;

    void Add(const K& key1, const T& key2, const V& value) {
        Inner& inner = OuterDictionary[key1];
        inner[key2] = value;
        m_innerDictionary = key1;
    }

    // A missing first or second key raises std::out_of_range; test with ContainsKey first.
    const V& operator()(const K& index1, const T& index2) const { return OuterDictionary.at(index1).at(index2); }
    void set(const K& index1, const T& index2, const V& value) { Add(index1, index2, value); }

    bool ContainsKey(const K& key1, const T& key2) const {
        const Inner* inner = OuterDictionary.find(key1);
        return inner && inner->ContainsKey(key2);
    }

    // Fresh records, one per stored pair.
    virtual std::vector<DoubleKeyPairValue<K, T, V>> GetEnumerator() const {
        std::vector<DoubleKeyPairValue<K, T, V>> records;
        for (const auto& [key1, inner] : OuterDictionary)
            for (const auto& [key2, value] : inner) records.emplace_back(key1, key2, value);
        return records;
    }

    // The same pairs of keys, each holding an equal value; symmetric. Empty inner dictionaries
    // (possible only by replacing OuterDictionary) hold no pair and do not count.
    virtual bool Equals(const DoubleKeyDictionary& other) const { return holdsAllOf(other) && other.holdsAllOf(*this); }

private:
    bool holdsAllOf(const DoubleKeyDictionary& other) const {
        for (const auto& [key1, inner] : other.OuterDictionary) {
            for (const auto& [key2, value] : inner) {
                const Inner* mine = OuterDictionary.find(key1);
                const V* stored = mine ? mine->find(key2) : nullptr;
                if (!stored || !(*stored == value)) return false;
            }
        }
        return true;
    }

    // Which inner dictionary the last Add wrote to (by its key: a pointer would not survive the
    // outer dictionary growing or being copied).
    std::optional<K> m_innerDictionary;
};

} // namespace hm::game::Utility
