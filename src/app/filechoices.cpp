/*
 * Carries out the commands that begin with a file dialog. The ones that save first compare the
 * chosen path with the open results file, the map file still waiting to be written, or both, and
 * refuse a clash with a warning. An accepted path goes into mapblock.files, where later commands
 * find it.
 */
#include "app/filechoices.h"

#include <string>
#include <system_error>

#include "kit/imagefile.h"
#include "kit/user.h"
#include "kit/window.h"
#include "records/failure.h"
#include "records/results.h"
#include "world/mapblock.h"
#include "world/mapfile.h"
#include "world/prompts.h"

namespace quellborian {
namespace {

using enum kit::FileRequest::Purpose;

constexpr std::string_view kResultsFolder = R"(C:\Brindlequays\Program\output\)";
constexpr std::string_view kMapsFolder = R"(C:\Brindlequays\Program\maps\)";
constexpr std::string_view kTextFilter = "Text (*.txt)";

/// Later file dialogs then start there.
void enterFolderOf(const std::filesystem::path& file) {
    // With an error code the call does not throw. If the folder cannot be entered, the old one
    // stays and the chosen file still counts.
    std::error_code ignored;
    std::filesystem::current_path(file.parent_path(), ignored);
}

/// Two writers of one file would ruin each other's work. Not every file system has locks.
bool refuseIf(bool inUse, const std::filesystem::path& path, std::string_view role) {
    if (inUse) {
        warnUser('"' + toText(path) + "\" is in use as the " + std::string(role) +
                 ". Choose another name.");
    }
    return inUse;
}

bool refuseResultsFile(const std::filesystem::path& path) {
    return refuseIf(isOpenResultsFile(path), path, "results file");
}

bool refuseWaitingMapFile(const std::filesystem::path& path) {
    // The output map's name is compared only while a map is waiting for it; otherwise no path is
    // refused here.
    const FileChoices& files = mapblock.files;
    return refuseIf(files.mapFileIsWaiting() && isSameFile(path, files.OutputMapFile), path,
                    "map output file");
}

}  // namespace

void chooseResultsFile() {
    const auto path =
        kit::user().chooseFile({Save, "Output file", kTextFilter, kResultsFolder, "output.txt"});
    if (!path || refuseWaitingMapFile(*path)) return;

    openResults(*path);
    // If openResults throws, neither the stored name nor the folder is changed here.
    mapblock.files.ResultsFile = *path;
    enterFolderOf(*path);
}

void chooseOutputMapFile() {
    const auto path = kit::user().chooseFile({Save, "Output map file", kTextFilter, kMapsFolder});
    if (!path || refuseResultsFile(*path)) return;

    reserveOutputMapFile(*path);
    enterFolderOf(*path);
}

void importMap() {
    const auto path = kit::user().chooseFile({Open, "Input Map file", kTextFilter, kMapsFolder});
    if (!path) return;

    // readmap takes no path, so the name must be stored first. It stays stored even if the
    // dimension is refused below; a batch reads this file again and makes its own check.
    mapblock.files.InputMapFile = *path;
    readmap();
    const int dimension = mapblock.map.MapDimension;
    if (dimension != 2 && dimension != 3) {
        warnUser("The map input file \"" + toText(*path) + "\" holds no map: its dimension is " +
                 std::to_string(dimension) + ", not 2 or 3.");
    }
}

void saveWindowImage() {
    // A reference: the last name used is offered in the dialog, and an accepted path replaces it
    // for the next time.
    std::filesystem::path& BitmapFile = mapblock.files.BitmapFile;
    const auto path = kit::user().chooseFile({Save, "Bitmap File", "Windows BMP Image (*.bmp)",
                                              BitmapFile.parent_path(), BitmapFile.filename()});
    if (!path || refuseResultsFile(*path) || refuseWaitingMapFile(*path)) return;

    BitmapFile = *path;
    // Caught here because carryOut lets a general Failure through, which would end the event loop.
    try {
        kit::saveImage(kit::canvas(), BitmapFile);
    } catch (const Failure& failure) {
        warnUser(failure.what());
    }
}

}  // namespace quellborian
