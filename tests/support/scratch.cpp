/*
 * Gives a test an empty current folder of its own and reads and writes whole files as raw bytes.
 * The constructor creates and enters the folder; the destructor returns to the earlier one and
 * deletes it with its contents. Binary mode keeps CR LF visible to the tests.
 */
#include "support/scratch.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace quellborian {

ScratchFolder::ScratchFolder() : before_(std::filesystem::current_path()) {
    const auto parent = std::filesystem::canonical(std::filesystem::temp_directory_path());
    // `create_directory` returns false for a folder that exists, so a name already taken leads to
    // another draw.
    do {
        path_ = parent / ("quellborian-" + std::to_string(std::random_device()()));
    } while (!std::filesystem::create_directory(path_));
    std::filesystem::current_path(path_);
}

ScratchFolder::~ScratchFolder() {
    // Leaving comes first, because some systems refuse to delete the current folder.
    std::filesystem::current_path(before_);
    std::filesystem::remove_all(path_);
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("Cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace quellborian
