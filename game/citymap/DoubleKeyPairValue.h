#pragma once

#include <sstream>
#include <string>
#include <utility>

namespace hm::game::Utility {

// One stored pair of keys with its value.
template <class K, class T, class V>
struct DoubleKeyPairValue {
    K Key1;
    T Key2;
    V Value;

    DoubleKeyPairValue(K key1, T key2, V value) : Key1(std::move(key1)), Key2(std::move(key2)), Value(std::move(value)) {}

    // Both keys and the value; symmetric.
    friend bool operator==(const DoubleKeyPairValue& a, const DoubleKeyPairValue& b) {
        return a.Key1 == b.Key1 && a.Key2 == b.Key2 && a.Value == b.Value;
    }

    // "Key1 - Key2 - Value".
    std::string toString() const {
        std::ostringstream out;
        out << Key1 << " - " << Key2 << " - " << Value;
        return out.str();
    }
};

} // namespace hm::game::Utility
