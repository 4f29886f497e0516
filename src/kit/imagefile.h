#pragma once

#include <filesystem>

#include "kit/canvas.h"

namespace quellborian::kit {

/// Saves the whole picture as BMP or PNG where the name ends so, in either case of letters and
/// trailing blanks aside, and otherwise as PCX. Throws Failure if the file cannot be written.
void saveImage(const Canvas& canvas, const std::filesystem::path& path);

}  // namespace quellborian::kit
