#pragma once

namespace quellborian {

/// The 3-D run: walks the forager from its cell, which must be one of the current volume's own, to
/// the fullest cell around it or else at random, until it senses the frame at a side of the volume.
/// Eats the volume, stores and writes every position, and draws the track at the end.
void foodfinder3d();

}  // namespace quellborian
