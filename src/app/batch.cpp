#include "app/batch.h"

#include <chrono>
#include <optional>

#include "forage/foodfinder.h"
#include "forage/startcell.h"
#include "kit/dialog.h"
#include "kit/window.h"
#include "records/results.h"
#include "resources/resource.h"
#include "world/mapblock.h"
#include "world/mapfile.h"
#include "world/prompts.h"

namespace quellborian {

void multipleRuns() {
    if (mapblock.files.InputMapFile.empty()) {
        warnUser("Import a map first: each of the multiple runs starts on the imported map file.");
        return;
    }
    kit::Dialog& dialog = kit::dialog(resource::kBatchDialog);
    if (!dialog.show()) return;

    const int RunCount = dialog.integer(resource::kRunCountField);
    std::chrono::steady_clock::time_point nextPicture;
    for (int run = 0; run < RunCount; ++run) {
        readmap();
        if (mapblock.map.MapDimension != 2 || mapCells(mapblock.map).empty()) {
            warnUser("Multiple runs need a 2-D map with cells, and the map input file \"" +
                     toText(mapblock.files.InputMapFile) + "\" holds none.");
            return;
        }

        // Drawing costs more than a short run, so no more runs are drawn than the screen can show.
        // Timed from the start of the last one drawn: runs that take longer are then all drawn.
        std::optional<kit::Canvas::Freeze> undrawn;
        const auto now = std::chrono::steady_clock::now();
        if (now >= nextPicture || run == RunCount - 1) {
            nextPicture = now + kit::kRefreshInterval;
        } else {
            undrawn.emplace(kit::canvas());
        }
        kit::canvas().clear();
        startbatch();
        foodfinder();
        flushResults();  // Killing a long batch then loses no finished run.
    }
}

}  // namespace quellborian
