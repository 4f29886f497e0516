/*
 * Opens, locks and replaces files through the platform calls, and turns their errors into
 * Failures. The static functions build a File from a path and a role, try to open it, and lock it
 * if it is to be written. The try functions return false and leave the reason in errno, where
 * fail() picks it up, so nothing that may change errno can come between. replace() combines the
 * others: it fills a draft beside the old file, then renames it or copies it back.
 */
#include "records/file.h"

#include <cerrno>
#include <system_error>
#include <utility>
#include <vector>

#include "records/failure.h"

namespace quellborian {
namespace {

using platform::Access;

constexpr std::string_view kDraftName = "quellborian-unfinished.tmp";

/// As opposed to a disk that is full or failing, where writing in place would destroy the file.
bool isForbidden(int error) {
    return error == EACCES || error == EPERM || error == EROFS || error == EBUSY;
}

}  // namespace

std::string toText(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

// A path that does not exist makes equivalent() report an error and return false, so the answer is
// then no, without an exception.
bool isSameFile(const std::filesystem::path& one, const std::filesystem::path& other) {
    std::error_code ignored;
    return std::filesystem::equivalent(one, other, ignored);
}

File File::read(const std::filesystem::path& path, std::string_view role) {
    File file(path, role);
    if (!file.tryOpen(Access::Read)) file.fail("open");
    return file;
}

File File::rewrite(const std::filesystem::path& path, std::string_view role) {
    // Opening leaves the contents alone, so a file that is in use throws here before anything is
    // cut.
    File file = claim(path, role);
    if (!file.isDevice() && !platform::resize(file.stream_.get(), 0)) file.fail("write");
    return file;
}

File File::claim(const std::filesystem::path& path, std::string_view role) {
    File file(path, role);
    if (!file.tryOpen(Access::Write)) file.fail("open");
    file.lock();
    return file;
}

File File::createNumbered(const std::filesystem::path& path, std::string_view role) {
    File file(path, role);
    if (!file.tryCreateNumbered()) file.fail("create");
    file.lock();
    return file;
}

void File::replace(const std::filesystem::path& path, std::string_view role,
                   const std::function<void(File)>& write) {
    File old(path, role);
    const bool exists = old.tryOpen(Access::Change);
    if (!exists && errno != ENOENT) old.fail("open");
    if (exists && old.isDevice()) return write(std::move(old));
    if (exists) old.lock();  // Or a results file begun there meanwhile would vanish.

    // A rename onto a link would replace the link itself. The draft goes into the target's own
    // folder, which keeps the rename within one file system.
    const std::filesystem::path target = platform::followLinks(path);
    File draft(target.parent_path() / kDraftName, role);
    if (!draft.tryCreateNumbered()) {
        if (!isForbidden(errno)) old.fail("create");
        // Gives up the lock, which rewrite() would otherwise meet as FileInUse.
        old.stream_.reset();
        return write(rewrite(path, role));
    }

    // The draft's messages name the file that the user chose.
    const std::filesystem::path draftPath = std::exchange(draft.path_, path);
    std::error_code ignored;
    try {
        // A draft that cannot take over the old file's rights is not renamed; its bytes are copied
        // into the old file, which keeps them.
        const bool isHeir =
            !exists || platform::passOnRights(old.stream_.get(), draft.stream_.get());
        write(std::move(draft));
        // The lock has lasted while the draft was filled. It must go now, since claim() below
        // opens the same file again.
        old.stream_.reset();
        if (isHeir && platform::rename(draftPath, target)) return;
        if (isHeir && !isForbidden(errno)) old.fail("replace");
        claim(path, role).copyAndClose(read(draftPath, role));
    } catch (...) {
        std::filesystem::remove(draftPath, ignored);
        throw;
    }
    std::filesystem::remove(draftPath, ignored);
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
    // fclose() ends the stream even when it fails, so it is released first, or Closer would close
    // it a second time.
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

bool File::tryOpen(Access access) {
    stream_.reset(platform::open(path_, access));
    if (!stream_) return false;
    // Must come before any other use of the stream.
    std::setvbuf(stream_.get(), nullptr, _IONBF, 0);
    return true;
}

bool File::tryCreateNumbered() {
    const std::filesystem::path first = path_;
    // Each name is built from the first, so "a.txt" leads to "a-2.txt" and "a-3.txt", not
    // "a-2-3.txt". path_ ends as the name that was created.
    for (int number = 2; !tryOpen(Access::CreateNew); ++number) {
        if (errno != EEXIST) return false;
        path_.replace_filename(first.stem() += '-' + std::to_string(number)) += first.extension();
    }
    return true;
}

void File::lock() {
    if (isDevice() || platform::lock(stream_.get())) return;
    throw FileInUse("Cannot write the " + description() +
                    ": it is in use by a running Quellborian. Choose another name.");
}

/// The room is taken first, so that a full disk leaves this file as it was.
void File::copyAndClose(File source) {
    const auto length = source.size();
    // This also cuts a longer file: 300 bytes copied over 500 leave 300.
    if (!length || !platform::resize(stream_.get(), *length)) fail("write");

    std::vector<char> bytes(std::size_t{64} * 1024);
    while (const std::size_t count = source.readInto(bytes)) write({bytes.data(), count});
    close();
}

void File::fail(std::string_view action) const {
    const std::string reason = std::generic_category().message(errno);
    throw Failure("Cannot " + std::string(action) + " the " + description() + ": " + reason + '.');
}

}  // namespace quellborian
