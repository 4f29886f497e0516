#pragma once

namespace quellborian {

/// "3-D Random": like the commands of genmap.h, but it leaves the window as it is.
void genfoodvolume();

}  // namespace quellborian
