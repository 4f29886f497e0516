/*
 * Carries out file operations through POSIX and Linux calls on the descriptor beneath a FILE,
 * mostly leaving errno as the system set it. Some of them fit together when a new file takes an
 * old one's place: followLinks() finds the name behind a link, passOnRights() copies mode, access
 * list and owner, and rename() makes the exchange.
 */
#include <cerrno>
#include <csignal>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <linux/limits.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "platform/platform.h"

namespace quellborian::platform {
namespace {

// The buffer has the largest size Linux allows for an attribute, so one read is enough. If no list
// can be read, the heir must not keep one either.
bool passOnAccessList(int file, int heir) {
    constexpr const char* kName = "system.posix_acl_access";
    std::vector<char> list(XATTR_SIZE_MAX);
    const ssize_t size = fgetxattr(file, kName, list.data(), list.size());
    if (size >= 0) return fsetxattr(heir, kName, list.data(), size, 0) == 0;
    fremovexattr(heir, kName);  // It may have one from its folder.
    return true;
}

}  // namespace

double physicalMemoryBytes() {
    return static_cast<double>(sysconf(_SC_PHYS_PAGES)) *
           static_cast<double>(sysconf(_SC_PAGESIZE));
}

void surviveFileSizeLimit() {
    std::signal(SIGXFSZ, SIG_IGN);
}

bool fileDialogKeepsNames() {
    return true;
}

std::FILE* open(const std::filesystem::path& path, Access access) {
    if (access == Access::Read) return std::fopen(path.c_str(), "rbe");

    int flags = O_WRONLY | O_CLOEXEC;
    if (access == Access::Write) flags |= O_CREAT;
    if (access == Access::CreateNew) flags |= O_CREAT | O_EXCL;
    const int descriptor = ::open(path.c_str(), flags, 0666);
    // Unlike fopen(), fdopen() does not empty the file for "w", which Access::Change relies on.
    return descriptor < 0 ? nullptr : fdopen(descriptor, "wb");
}

bool isDevice(std::FILE* file) {
    struct stat status {};
    return fstat(fileno(file), &status) == 0 && !S_ISREG(status.st_mode);
}

bool lock(std::FILE* file) {
    // The braces matter: F_OFD_SETLK requires l_pid to be zero, and a zero l_whence counts from
    // the start of the file.
    struct flock range {};
    range.l_type = F_WRLCK;
    range.l_start = kLockedByte;
    range.l_len = 1;
    // Not F_SETLK, whose lock would go when this process closes the same file after reading it.
    return fcntl(fileno(file), F_OFD_SETLK, &range) == 0 || (errno != EAGAIN && errno != EACCES);
}

bool resize(std::FILE* file, std::int64_t bytes) {
    struct stat old {};
    if (fstat(fileno(file), &old) != 0) return false;
    // An unchanged size must go this way too, since posix_fallocate() rejects a length of zero.
    if (bytes <= old.st_size) return ftruncate(fileno(file), bytes) == 0;

    // Growing from 100 to 250 bytes reserves 150 from offset 100. The error comes back as the
    // result, not in errno, so it is stored there once the old size is restored.
    const int error = posix_fallocate(fileno(file), old.st_size, bytes - old.st_size);
    if (error != 0 && ftruncate(fileno(file), old.st_size) == 0) errno = error;
    return error == 0;
}

std::filesystem::path followLinks(std::filesystem::path path) {
    for (std::error_code noLink;;) {
        const std::filesystem::path next = std::filesystem::read_symlink(path, noLink);
        if (noLink) return path;
        // A relative target counts from the link's folder: /a/b leading to ../c becomes /a/../c.
        // An absolute one replaces the whole path.
        path = path.parent_path() / next;
    }
}

bool passOnRights(std::FILE* file, std::FILE* heir) {
    // The list follows the mode, as fchmod() would alter its mask. The owner comes last, because
    // only the owner or a privileged process may change the rest. A false result can leave the
    // heir partly changed.
    struct stat old {};
    return fstat(fileno(file), &old) == 0 && fchmod(fileno(heir), old.st_mode & ACCESSPERMS) == 0 &&
           passOnAccessList(fileno(file), fileno(heir)) &&
           fchown(fileno(heir), old.st_uid, old.st_gid) == 0 && old.st_nlink == 1;
}

bool rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace quellborian::platform
