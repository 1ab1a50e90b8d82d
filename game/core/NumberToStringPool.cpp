/*
 * Answers a number in one of three ways: a negative one gets the entry for 0, one from
 * kMaxCachedCount up is built anew in a rotating scratch slot, and the rest come from a list in
 * which each text stands at its own number. That match holds because the list grows only at its
 * end, one number at a time.
 */
#include "game/core/NumberToStringPool.h"

#include <algorithm>

#include "game/core/Debug.h"

namespace hm::game {

NumberToStringPool& NumberToStringPool::Get() {
    static NumberToStringPool pool;
    return pool;
}

NumberToStringPool::NumberToStringPool() {
    poolList.reserve(kPreparedCount);
    for (int i = 0; i < kPreparedCount; ++i) poolList.push_back(std::to_string(i));
}

const std::string& NumberToStringPool::operator[](int index) {
    if (index < 0) {
        Debug::logError("NumberToStringPool: no text for the negative number " + std::to_string(index) +
                        "; \"0\" stands in");
        return poolList[0];
    }
    if (index >= kMaxCachedCount) {
        // With 64 slots, the 65th such call overwrites the text of the first.
        std::string& slot = scratch_[nextScratch_];
        nextScratch_ = (nextScratch_ + 1) % kScratchCount;
        slot = std::to_string(index);
        return slot;
    }
    // From a capacity of 501, index 600 reserves max(1002, 601) = 1002 places, then appends 501 to
    // 600.
    const auto wanted = static_cast<std::size_t>(index);
    // Grown by doubling as usual, but never past the limit: the list's storage ends at it.
    if (wanted >= poolList.capacity())
        poolList.reserve(std::min(std::max(poolList.capacity() * 2, wanted + 1),
                                  static_cast<std::size_t>(kMaxCachedCount)));
    while (poolList.size() <= wanted) poolList.push_back(std::to_string(poolList.size()));
    return poolList[wanted];
}

} // namespace hm::game
