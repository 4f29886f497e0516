#pragma once

namespace quellborian {

/// The 2-D run: walks the forager from its cell, which must be one of the current map's own, until
/// it senses or reaches the frame or is trapped. Eats the map, writes every step and draws the
/// track.
void foodfinder();

}  // namespace quellborian
