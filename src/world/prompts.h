#pragma once

#include <optional>
#include <string_view>

#include "world/grid.h"

namespace quellborian {

/// A message box, after which the program goes on. The results so far are flushed first.
void warnUser(std::string_view message);

/// Shows a dialog and reads a map's extents from `fields`, one for each axis.
/// Gives nothing after Cancel, nor for an empty or negative size, which the user is told of.
template <std::size_t Rank>
std::optional<Cell<Rank>> askSize(int dialogNumber, const std::array<int, Rank>& fields);

/// Gives nothing after Cancel.
std::optional<float> askCutoff();

}  // namespace quellborian
