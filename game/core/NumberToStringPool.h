#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace hm::game {

// The shared cache of the decimal texts of non-negative integers, so that counters redrawn every
// frame (health, ammunition, coins, damage numbers) take their text from here instead of building
// it. 0 to 500 are made with the cache; a larger number is added on first use (with every number
// below it that was missing).
class NumberToStringPool {
public:
    static constexpr int kPreparedCount = 501;
    // The list grows no further than this (about 320 kB of texts); larger numbers get their text
    // without being kept. Counters of that size are the player's purse, which only goes up: kept,
    // their texts would make the cache grow with every coin the player ever had.
    static constexpr int kMaxCachedCount = 10000;

    static NumberToStringPool& Get();

    // The decimal text of index. A negative index is a caller's error: logged, and "0" stands in.
    // Beyond kMaxCachedCount the text lives in a small ring of scratch texts (valid for the next
    // kScratchCount calls that reach it).
    const std::string& operator[](int index);

    std::size_t size() const { return poolList.size(); }

private:
    static constexpr std::size_t kScratchCount = 64;

    NumberToStringPool();

    std::vector<std::string> poolList;
    std::array<std::string, kScratchCount> scratch_;
    std::size_t nextScratch_ = 0;
};

} // namespace hm::game
