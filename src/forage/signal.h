#pragma once

namespace quellborian {

/// "Signal Properties": asks for the settings, writes them to the results file and draws their
/// graph. False, with nothing changed, after Cancel or settings that give no usable weights.
/// After true, neighbor() is due.
[[nodiscard]] bool signaldecay();

}  // namespace quellborian
