#pragma once

namespace quellborian {

/// "Fractal 2-D", or "Fractal 2-D Clumped" by FractalType: a relief from 0 to 1, made by midpoint
/// displacement with successive random additions. Otherwise like the commands of genmap.h.
void fractalmap();

}  // namespace quellborian
