#pragma once

namespace quellborian {

/// The 2-D run: walks the forager from its cell, which must be one of the current map's own, until
/// it senses or reaches the frame or is trapped. Eats the map, and writes and draws every step.
void foodfinder();

}  // namespace quellborian
