#pragma once

#include <stdexcept>
#include <string>

#include "support/script.h"

namespace quellborian {

using namespace resource;

/// Runs a script that must go through without a message.
inline void perform(const Script& script) {
    const Outcome outcome = runScript(script);
    if (!outcome.messages.empty()) throw std::runtime_error(outcome.messages.front());
}

/// Generates a square map of clumps, saves it as map.txt and imports it.
inline void importClumps(int size, const std::string& cutoff) {
    const std::string side = std::to_string(size);
    perform({menu(kResultsFileCommand), pick("results.txt"), menu(kSaveMapCommand), pick("map.txt"),
             menu(kClumpsCommand), ok(kMapSizeDialog, {{kRowsField, side}, {kColumnsField, side}}),
             ok(kCutoffDialog, {{kCutoffField, cutoff}}), menu(kImportCommand), pick("map.txt"),
             menu(kSignalCommand), ok(kSignalDialog)});
}

inline void runBatch(int runs) {
    perform({menu(kResultsFileCommand), pick("results.txt"), menu(kBatchCommand),
             ok(kBatchDialog, {{kRunCountField, std::to_string(runs)}})});
}

inline void generateVolume(int size) {
    const std::string side = std::to_string(size);
    perform({menu(kVolumeCommand),
             ok(kVolumeDialog,
                {{kVolumeXField, side}, {kVolumeYField, side}, {kVolumeDepthField, side}})});
}

}  // namespace quellborian
