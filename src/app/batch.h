#pragma once

namespace quellborian {

/// "Multiple Runs": 2-D runs from the middle of the imported map, which is read afresh for each.
void multipleRuns();

}  // namespace quellborian
