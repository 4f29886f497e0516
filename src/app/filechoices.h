#pragma once

namespace quellborian {

// The commands that begin with a file dialog. Cancel changes nothing.

/// "Results File".
void chooseResultsFile();

/// "Save Map File".
void chooseOutputMapFile();

/// "Import".
void importMap();

/// "Save as Bitmap". A file that cannot be written is reported, and the program goes on.
void saveWindowImage();

}  // namespace quellborian
