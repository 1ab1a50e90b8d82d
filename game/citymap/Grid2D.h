#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

namespace hm::game {

// A two-dimensional array indexed [x, y]: width along the first index, height along the second.
// Bool grids keep one byte per cell so that a cell can be handed out by reference.
template <class T>
class Grid2D {
public:
    using Cell = std::conditional_t<std::is_same_v<T, bool>, unsigned char, T>;

    Grid2D() = default;
    Grid2D(int width, int height, T fill = T{})
        : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0),
          cells_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), static_cast<Cell>(fill)) {}

    int width() const { return width_; }
    int height() const { return height_; }
    // The length of dimension 0 (x) or 1 (y).
    int getLength(int dimension) const { return dimension == 0 ? width_ : height_; }
    bool empty() const { return cells_.empty(); }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    Cell& operator()(int x, int y) { return cells_[index(x, y)]; }
    const Cell& operator()(int x, int y) const { return cells_[index(x, y)]; }
    // The cell, or `fallback` outside the grid.
    T get(int x, int y, T fallback = T{}) const { return inside(x, y) ? static_cast<T>(cells_[index(x, y)]) : fallback; }

    void fill(T value) {
        for (Cell& c : cells_) c = static_cast<Cell>(value);
    }
    const std::vector<Cell>& cells() const { return cells_; }

    friend bool operator==(const Grid2D& a, const Grid2D& b) = default;

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(x) * static_cast<std::size_t>(height_) + static_cast<std::size_t>(y); }

    int width_ = 0;
    int height_ = 0;
    std::vector<Cell> cells_;
};

} // namespace hm::game
