#pragma once

namespace quellborian::kit {

/// Where one is not installed, a font with like metrics stands in.
enum class Typeface { Arial, CourierNew, MsSansSerif, TimesNewRoman };

}  // namespace quellborian::kit
