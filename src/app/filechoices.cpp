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

/// Later file dialogs then start there. If the folder is gone, opening the file says so.
void enterFolderOf(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::current_path(file.parent_path(), ignored);
}

/// Two writers of one file would ruin each other's work, and neither would notice.
void refuse(const std::filesystem::path& path, std::string_view role) {
    warnUser('"' + toText(path) + "\" is in use as the " + std::string(role) +
             ". Choose another name.");
}

}  // namespace

void chooseResultsFile() {
    const auto path =
        kit::user().chooseFile({Save, "Output file", kTextFilter, kResultsFolder, "output.txt"});
    if (!path) return;
    FileChoices& files = mapblock.files;
    if (files.mapFileIsWaiting() && isSameFile(*path, files.OutputMapFile)) {
        return refuse(*path, "map output file");
    }

    files.ResultsFile = *path;
    enterFolderOf(*path);
    openResults(files.ResultsFile);
}

void chooseOutputMapFile() {
    const auto path = kit::user().chooseFile({Save, "Output map file", kTextFilter, kMapsFolder});
    if (!path) return;
    if (isOpenResultsFile(*path)) return refuse(*path, "results file");

    enterFolderOf(*path);
    reserveOutputMapFile(*path);
}

void importMap() {
    const auto path = kit::user().chooseFile({Open, "Input Map file", kTextFilter, kMapsFolder});
    if (!path) return;

    mapblock.files.InputMapFile = *path;
    readmap();
    const int dimension = mapblock.map.MapDimension;
    if (dimension != 2 && dimension != 3) {
        warnUser("The map input file \"" + toText(*path) + "\" holds no map: its dimension is " +
                 std::to_string(dimension) + ", not 2 or 3.");
    }
}

void saveWindowImage() {
    std::filesystem::path& BitmapFile = mapblock.files.BitmapFile;
    const auto path = kit::user().chooseFile({Save, "Bitmap File", "Windows BMP Image (*.bmp)",
                                              BitmapFile.parent_path(), BitmapFile.filename()});
    if (!path) return;
    if (isOpenResultsFile(*path)) return refuse(*path, "results file");

    BitmapFile = *path;
    try {
        kit::saveImage(kit::canvas(), BitmapFile);
    } catch (const Failure& failure) {
        warnUser(failure.what());
    }
}

}  // namespace quellborian
