/*
 * Connects menu commands and window events to the code that serves them. The loop takes one event
 * at a time; a command goes through carryOut to dispatch, while exposing or resizing the window
 * redraws the current map. Errors have two levels: a file in use is reported and the loop goes on,
 * but a Failure or lack of memory that reaches the loop ends it. The dialogs must be loaded before
 * the loop starts.
 */
#include "app/shell.h"

#include <cstdlib>
#include <new>
#include <string>

#include "app/batch.h"
#include "app/filechoices.h"
#include "forage/foodfinder.h"
#include "forage/foodfinder3d.h"
#include "forage/neighbor.h"
#include "forage/signal.h"
#include "forage/startcell.h"
#include "kit/user.h"
#include "kit/window.h"
#include "records/failure.h"
#include "records/results.h"
#include "resources/dialogs.h"
#include "resources/resource.h"
#include "views/foodmap.h"
#include "views/volume.h"
#include "world/foodvolume.h"
#include "world/fractalmap.h"
#include "world/genmap.h"
#include "world/mapblock.h"
#include "world/prompts.h"

namespace quellborian {
namespace {

using namespace resource;

void makeFractalMap(Fractal type) {
    // fractalmap takes no argument, so the type is handed over through the current map.
    mapblock.map.FractalType = type;
    fractalmap();
}

void setSignalProperties() {
    // On false from signaldecay, neighbor is left out and its tables are not rebuilt here.
    if (signaldecay()) neighbor();
}

void singleRun() {
    kit::canvas().clear();
    // A start function that gives false ends the command without a run. With a dimension other
    // than 2 or 3, only the canvas is cleared.
    if (mapblock.map.MapDimension == 2 && start2d()) foodfinder();
    if (mapblock.map.MapDimension == 3 && start3d()) foodfinder3d();
}

void dispatch(int command) {
    switch (command) {
        case kResultsFileCommand: return chooseResultsFile();
        case kSaveMapCommand: return chooseOutputMapFile();
        case kImportCommand: return importMap();
        case kEvenMapCommand: return evenfoodmap();
        case kRandomMapCommand: return randomcontinuousfoodmap();
        case kClumpsCommand: return randompatchmap();
        case kFractalCommand: return makeFractalMap(Fractal::Plain);
        case kClumpedFractalCommand: return makeFractalMap(Fractal::Clumped);
        case kVolumeCommand: return genfoodvolume();
        case kSignalCommand: return setSignalProperties();
        case kSingleRunCommand: return singleRun();
        case kBatchCommand: return multipleRuns();
        case kSaveImageCommand: return saveWindowImage();
        // The exit command does not get this far, since serveUntilExit returns on it first.
        default: return;
    }
}

void carryOut(int command) {
    // Only FileInUse is handled here; other errors pass on to failureOf and end the loop.
    try {
        dispatch(command);
    } catch (const FileInUse& refusal) {
        warnUser(refusal.what());
    }
}

/// Shows the current map alone: no track is drawn again.
void repaint() {
    if (mapblock.map.MapDimension == 2) {
        kit::canvas().clear();
        drawFoodMapIn(MapArea);
    } else if (mapblock.map.MapDimension == 3) {
        volplot();
    }
}

void serveUntilExit() {
    using enum kit::Event::Kind;
    for (;;) {
        // Flushed before each wait, so that finished results do not sit in a buffer while the
        // program is idle.
        flushResults();
        const kit::Event event = kit::nextEvent();
        if (event.kind == Close || event.command == kExitCommand) return;
        if (event.kind == Command) carryOut(event.command);
        if (event.kind == Expose || event.kind == Resize) repaint();
    }
}

/// The file or storage error that ended `work`, followed by a blank line; empty if there was none.
std::string failureOf(void (*work)()) {
    try {
        work();
    } catch (const Failure& failure) {
        return failure.what() + std::string("\n\n");
    } catch (const std::bad_alloc&) {
        return "There is not enough memory.\n\n";
    }
    return {};
}

}  // namespace

void loaddialogs() {
    // Visits every number in the range, so the dialog numbers from kSignalDialog to kBatchDialog
    // must stay consecutive, each with a template.
    for (int number = kSignalDialog; number <= kBatchDialog; ++number) {
        kit::loadDialog(dialogTemplate(number));
    }
}

int runEventLoop() {
    // Whatever went wrong, the results are made safe before the user is kept waiting.
    std::string problems = failureOf(serveUntilExit);
    // Runs even if the loop has failed, and adds its own error to the text, so that one message
    // can report both.
    problems += failureOf(closeResults);
    if (problems.empty()) return EXIT_SUCCESS;

    kit::user().tell(kit::Severity::Fatal, problems + "The program will now end.");
    return EXIT_FAILURE;
}

}  // namespace quellborian
