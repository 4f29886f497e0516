#include "records/file.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include "records/failure.h"

namespace quellborian {

std::string toText(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

bool isSameFile(const std::filesystem::path& one, const std::filesystem::path& other) {
    std::error_code ignored;
    return std::filesystem::equivalent(one, other, ignored);
}

File File::read(const std::filesystem::path& path, std::string_view role) {
    return open(path, role, "rb");
}

File File::rewrite(const std::filesystem::path& path, std::string_view role) {
    return open(path, role, "wb");
}

File File::append(const std::filesystem::path& path, std::string_view role) {
    return open(path, role, "ab");
}

std::optional<File> File::createNew(const std::filesystem::path& path, std::string_view role) {
    File file(path, role);
    if (file.tryOpen("wbx")) return file;
    if (errno != EEXIST) file.fail("create");
    return std::nullopt;
}

std::size_t File::readInto(std::span<char> bytes) {
    const std::size_t count = std::fread(bytes.data(), 1, bytes.size(), stream_.get());
    if (std::ferror(stream_.get()) != 0) fail("read");
    return count;
}

void File::write(std::string_view bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), stream_.get()) != bytes.size()) fail("write");
}

void File::close() {
    if (std::fclose(stream_.release()) != 0) fail("close");
}

std::optional<std::uintmax_t> File::size() const {
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(path_, error);
    if (error) return std::nullopt;
    return bytes;
}

std::string File::description() const {
    return role_ + " \"" + toText(path_) + '"';
}

File::File(std::filesystem::path path, std::string_view role)
    : path_(std::move(path)), role_(role) {}

File File::open(const std::filesystem::path& path, std::string_view role, const char* mode) {
    File file(path, role);
    if (!file.tryOpen(mode)) file.fail("open");
    return file;
}

bool File::tryOpen(const char* mode) {
#ifdef _WIN32
    stream_.reset(_wfopen(path_.c_str(), std::filesystem::path(mode).c_str()));
#else
    stream_.reset(std::fopen(path_.c_str(), mode));
#endif
    if (!stream_) return false;
    std::setvbuf(stream_.get(), nullptr, _IONBF, 0);
    return true;
}

void File::fail(std::string_view action) const {
    const std::string reason = std::generic_category().message(errno);
    throw Failure("Cannot " + std::string(action) + " the " + description() + ": " + reason + '.');
}

}  // namespace quellborian
