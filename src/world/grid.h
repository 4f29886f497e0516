#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <concepts>
#include <cstddef>
#include <limits>
#include <span>
#include <vector>

namespace quellborian {

/// Indices, offsets or extents: x grows to the east, y to the north, and z is the depth.
template <std::size_t Rank>
using Cell = std::array<int, Rank>;

/// The cells from `lower` to `upper`, both included; none if they cross on any axis.
template <std::size_t Rank>
struct Box {
    Cell<Rank> lower;
    Cell<Rank> upper;

    /// From `lowest` to `highest` on every axis.
    static constexpr Box cube(int lowest, int highest) {
        Box box{};
        box.lower.fill(lowest);
        box.upper.fill(highest);
        return box;
    }

    /// From 1 to `size` on every axis.
    static constexpr Box upTo(const Cell<Rank>& size) { return {cube(1, 1).lower, size}; }

    [[nodiscard]] constexpr std::ptrdiff_t extent(std::size_t axis) const {
        return std::max<std::ptrdiff_t>(std::ptrdiff_t{upper[axis]} - lower[axis] + 1, 0);
    }

    /// A double, which no product of extents overflows.
    [[nodiscard]] constexpr double cellCount() const {
        double count = 1;
        for (std::size_t axis = 0; axis < Rank; ++axis) count *= static_cast<double>(extent(axis));
        return count;
    }

    [[nodiscard]] constexpr bool empty() const { return cellCount() == 0; }

    [[nodiscard]] constexpr bool contains(const Cell<Rank>& cell) const {
        for (std::size_t axis = 0; axis < Rank; ++axis) {
            if (cell[axis] < lower[axis] || cell[axis] > upper[axis]) return false;
        }
        return true;
    }
};

/// The order in which cells are visited. It decides ties, the order of draws and that of records.
enum class Order {
    Element,  ///< First index fastest, as cells are stored.
    Record,   ///< Last index fastest, as cells are generated and listed in a map file.
};

namespace detail {

template <Order order, std::size_t depth, std::size_t Rank, typename Visit>
void loopOver(const Box<Rank>& box, Cell<Rank> cell, Visit& visit) {
    if constexpr (depth == Rank) {
        visit(cell);
    } else {
        constexpr std::size_t axis = order == Order::Record ? depth : Rank - 1 - depth;
        for (int index = box.lower[axis]; index <= box.upper[axis]; ++index) {
            cell[axis] = index;
            loopOver<order, depth + 1>(box, cell, visit);
        }
    }
}

}  // namespace detail

/// Calls `visit(cell)` for every cell of the box.
template <Order order = Order::Element, std::size_t Rank, typename Visit>
void forEachCell(const Box<Rank> box, Visit visit) {
    if (!box.empty()) detail::loopOver<order, 0>(box, Cell<Rank>{}, visit);
}

/// An array with explicit bounds, stored first index fastest. Debug builds check every index.
template <typename Value, std::size_t Rank>
class Grid {
public:
    Grid() = default;

    explicit Grid(const Box<Rank>& bounds, Value value = {})
        : bounds_(bounds), values_(static_cast<std::size_t>(bounds.cellCount()), value) {
        for (std::size_t axis = 0; axis < Rank; ++axis) {
            strides_[axis] = axis == 0 ? 1 : strides_[axis - 1] * bounds.extent(axis - 1);
            origin_ -= bounds.lower[axis] * strides_[axis];
        }
    }

    [[nodiscard]] const Box<Rank>& bounds() const { return bounds_; }

    /// In element order.
    [[nodiscard]] std::span<Value> values() { return values_; }
    [[nodiscard]] std::span<const Value> values() const { return values_; }

    Value& operator[](const Cell<Rank>& cell) { return values_[placeOf(cell)]; }
    const Value& operator[](const Cell<Rank>& cell) const { return values_[placeOf(cell)]; }

    Value& operator()(std::same_as<int> auto... indices) { return (*this)[{indices...}]; }
    const Value& operator()(std::same_as<int> auto... indices) const {
        return (*this)[{indices...}];
    }

    /// `outside` for a cell beyond the bounds.
    [[nodiscard]] Value valueOr(const Cell<Rank>& cell, Value outside) const {
        return bounds_.contains(cell) ? (*this)[cell] : outside;
    }

    /// Where the cell stands in values().
    [[nodiscard]] std::size_t placeOf(const Cell<Rank>& cell) const {
        assert(bounds_.contains(cell));
        std::ptrdiff_t place = origin_ + cell[0];
        for (std::size_t axis = 1; axis < Rank; ++axis) place += cell[axis] * strides_[axis];
        return static_cast<std::size_t>(place);
    }

    /// The first cell in element order that holds the largest value.
    [[nodiscard]] Cell<Rank> firstLargest() const {
        const auto place = std::max_element(values_.begin(), values_.end()) - values_.begin();
        Cell<Rank> cell = bounds_.lower;
        for (std::size_t axis = 0; axis < Rank; ++axis) {
            cell[axis] += static_cast<int>(place / strides_[axis] % bounds_.extent(axis));
        }
        return cell;
    }

    [[nodiscard]] Value smallest() const {
        return *std::min_element(values_.begin(), values_.end());
    }

    [[nodiscard]] Value largest() const {
        return *std::max_element(values_.begin(), values_.end());
    }

    void fill(Value value) { std::fill(values_.begin(), values_.end(), value); }

    void fill(const Box<Rank>& part, Value value) {
        forEachCell(part, [&](const Cell<Rank>& cell) { (*this)[cell] = value; });
    }

private:
    Box<Rank> bounds_ = Box<Rank>::cube(1, 0);
    std::vector<Value> values_;
    std::array<std::ptrdiff_t, Rank> strides_{};
    std::ptrdiff_t origin_ = 0;  ///< The place that the cell with every index 0 would have.
};

/// The smallest and the largest of some values; crossed if there were none.
struct ValueRange {
    float min = std::numeric_limits<float>::max();
    float max = std::numeric_limits<float>::lowest();

    void include(float value) {
        min = std::min(min, value);
        max = std::max(max, value);
    }
};

}  // namespace quellborian
