#pragma once

#include <filesystem>

namespace quellborian {

// A map file holds the dimension, the extents, and then a record for each cell with its indices and
// its food, last index fastest.

/// Makes `path` the file that the next generated map is written to. It is created if missing, and
/// otherwise keeps its contents until then. Throws Failure now if it cannot be written.
void reserveOutputMapFile(const std::filesystem::path& path);

/// Writes the map just generated, if a map output file is waiting for one.
/// After FileInUse the file goes on waiting.
void saveNewMap();

/// Notes InputMapFile in the results file, and makes its map current. After a file whose dimension
/// is neither 2 nor 3, no map is current. Throws Failure for a missing or damaged file.
void readmap();

}  // namespace quellborian
