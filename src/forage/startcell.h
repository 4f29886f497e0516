#pragma once

namespace quellborian {

/// Draws the 2-D map and puts the forager in its middle. The map must have cells.
void startbatch();

/// Draws the 2-D map and asks for the start cell until it is one of the map's own.
/// False, with the forager where it was, after Cancel or for a map without cells.
[[nodiscard]] bool start2d();

/// The same for a volume.
[[nodiscard]] bool start3d();

}  // namespace quellborian
