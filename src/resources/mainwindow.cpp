/*
 * Describes the main window as data: its caption, its menu bar and an icon compiled into the
 * program. Bar entries with a nested list open a menu, and the others are commands themselves.
 */
#include "resources/mainwindow.h"

#include "resources/resource.h"

namespace quellborian::resource {
namespace {

// NOLINTNEXTLINE(modernize-avoid-c-arrays): only the compiler knows the length.
constexpr unsigned char kIcon[] = {
#include "icon.inc"
};

}  // namespace

kit::WindowTemplate windowTemplate() {
    // kExitCommand stands both in the File menu and on the bar, so one number serves both places.
    // kIcon has static storage and so outlives the template that is returned.
    return {
        .caption = "Quellborian",
        .menuBar =
            {
                {{"&File", kFileMenu},
                 {{"Results File", kResultsFileCommand},
                  {"Save Map File", kSaveMapCommand},
                  {"E&xit", kExitCommand}}},
                {{"Map Type", kMapTypeMenu},
                 {{"&Import", kImportCommand},
                  {"Even", kEvenMapCommand},
                  {"&Random 2-D", kRandomMapCommand},
                  {"Random Clumps", kClumpsCommand},
                  {"&Fractal 2-D", kFractalCommand},
                  {"Fractal 2-D Clumped", kClumpedFractalCommand},
                  {"3-D Random", kVolumeCommand}}},
                {{"Signal Properties", kSignalCommand}},
                {{"Run", kRunMenu},
                 {{"Single Run", kSingleRunCommand}, {"Multiple Runs", kBatchCommand}}},
                {{"Save as Bitmap", kSaveImageCommand}},
                {{"Exit", kExitCommand}},
            },
        .pngIcon = kIcon,
    };
}

}  // namespace quellborian::resource
