#include "records/results.h"

#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace quellborian {
namespace {

constexpr std::string_view kRole = "results file";

std::optional<RecordWriter> openWriter;

File createFallbackFile() {
    // The folder only makes messages clearer: without it the name means the same file.
    std::error_code ignored;
    const std::filesystem::path folder = std::filesystem::current_path(ignored);

    for (int number = 1;; ++number) {
        const std::string suffix = number == 1 ? "" : '-' + std::to_string(number);
        auto file = File::createNew(folder / ("quellborian-results" + suffix + ".txt"), kRole);
        if (file) return std::move(*file);
    }
}

}  // namespace

RecordWriter& results() {
    if (!openWriter) openWriter.emplace(createFallbackFile());
    return *openWriter;
}

void openResults(const std::filesystem::path& path) {
    closeResults();
    openWriter.emplace(File::rewrite(path, kRole));
}

bool isOpenResultsFile(const std::filesystem::path& path) {
    return openWriter && isSameFile(path, openWriter->path());
}

void flushResults() {
    if (openWriter) openWriter->flush();
}

void closeResults() {
    if (auto writer = std::exchange(openWriter, std::nullopt)) writer->close();
}

}  // namespace quellborian
