#pragma once

namespace hm::game {

// The values of a city grid cell; combinable as bits (the bridge pass adds Bridge to sidewalk
// cells), though most passes assign whole values.
struct CellTypes {
    static constexpr int Sidewalk = 1;
    static constexpr int Water = 2;
    static constexpr int Road = 4;
    static constexpr int Bridge = 8;
    static constexpr int Wall = 16;
};

} // namespace hm::game
