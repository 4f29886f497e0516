/*
 * Keeps the one results writer that the program shares, and opens it on first use if nobody has
 * chosen a file. Lines go through results() into the writer's buffer, and reach the file when that
 * fills, at flushResults() or at closeResults().
 */
#include "records/results.h"

#include <optional>
#include <system_error>
#include <utility>

namespace quellborian {
namespace {

constexpr std::string_view kRole = "results file";

// Empty while no results file is open. A reference from results() is good only until the next
// closeResults() or openResults().
std::optional<RecordWriter> openWriter;

File createFallbackFile() {
    // The folder only makes messages clearer: without it the name means the same file.
    std::error_code ignored;
    const std::filesystem::path folder = std::filesystem::current_path(ignored);
    return File::createNumbered(folder / "quellborian-results.txt", kRole);
}

}  // namespace

RecordWriter& results() {
    if (!openWriter) openWriter.emplace(createFallbackFile());
    return *openWriter;
}

void openResults(const std::filesystem::path& path) {
    // Starting the open file afresh would meet this program's own lock, so it is closed first.
    if (isOpenResultsFile(path)) closeResults();
    // Opened before the other file is closed, so that a failure here leaves that one in use.
    File file = File::rewrite(path, kRole);
    closeResults();
    openWriter.emplace(std::move(file));
}

bool isOpenResultsFile(const std::filesystem::path& path) {
    return openWriter && isSameFile(path, openWriter->path());
}

void flushResults() {
    if (openWriter) openWriter->flush();
}

void closeResults() {
    // openWriter is emptied before close(), which may throw; the next results() then starts a new
    // file and does not meet a writer whose stream is gone.
    if (auto writer = std::exchange(openWriter, std::nullopt)) writer->close();
}

}  // namespace quellborian
