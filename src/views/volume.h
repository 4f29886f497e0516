#pragma once

namespace quellborian {

/// Clears the window, and draws the current volume as cubes on its left, with the legend below.
void volplot();

/// Draws the stored 3-D track on the window's right, in the projection of the volume.
void pathmap3d();

}  // namespace quellborian
