#pragma once

namespace quellborian {

/// Loads every dialog that asks for values, with its initial ones.
void loaddialogs();

/// Serves the user until "Exit", the close request or a fatal error, which it reports.
/// Closes the results file, and gives the program's exit code.
int runEventLoop();

}  // namespace quellborian
