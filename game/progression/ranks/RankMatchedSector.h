#pragma once

namespace hm::game {

// One strip of ranks: consecutive sectors share a rank (the last shown in one is the first shown
// in the next). The empty sector {0, 0, 0} stands for a level no sector holds.
struct RankMatchedSector {
    int index = 0;
    int min = 0;
    int max = 0;

    friend bool operator==(const RankMatchedSector& a, const RankMatchedSector& b) {
        return a.index == b.index && a.min == b.min && a.max == b.max;
    }
};

} // namespace hm::game
