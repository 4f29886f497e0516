#pragma once

#include <filesystem>

#include "records/recordwriter.h"

namespace quellborian {

/// The results file. If none is open, this creates quellborian-results.txt in the current folder,
/// or else quellborian-results-2.txt and so on, so that no line is lost and no file overwritten.
RecordWriter& results();

/// Closes the results file that is open, and starts `path` afresh in its place.
/// If another program holds `path`, throws FileInUse and changes nothing.
void openResults(const std::filesystem::path& path);

bool isOpenResultsFile(const std::filesystem::path& path);

/// Puts every line so far into the file. Due before each wait for the user.
void flushResults();

void closeResults();

}  // namespace quellborian
