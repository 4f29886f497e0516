#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>

/// All that differs between Linux and Windows. What fails here leaves its reason in errno.
namespace quellborian::platform {

double physicalMemoryBytes();

/// Makes a limit on the size of files a failed write, which can be reported, not a silent death.
void surviveFileSizeLimit();

/// Whether the system's own file dialog gives a name as it was typed, without adding an ending.
bool fileDialogKeepsNames();

enum class Access {
    Read,
    Change,     ///< Writes from the start, without emptying the file. Fails with ENOENT if missing.
    Write,      ///< The same, but creates a missing file.
    CreateNew,  ///< Fails with EEXIST if the name is taken, even by another process just now.
};

/// In binary mode; null on failure.
std::FILE* open(const std::filesystem::path& path, Access access);

/// True of a pipe too.
bool isDevice(std::FILE* file);

/// Lies far beyond the end of any file, since on Windows a lock also keeps readers from its bytes.
inline constexpr std::int64_t kLockedByte = std::int64_t{1} << 62;

/// Locks the file until it is closed or the process ends. False only if it is locked already,
/// through whatever name; on a file system without locks it never is.
bool lock(std::FILE* file);

/// What is added takes its room on the disk at once. A failure leaves the file as it was.
bool resize(std::FILE* file, std::int64_t bytes);

/// The name that `path` leads to if it is a symbolic link. The links must not form a loop.
std::filesystem::path followLinks(std::filesystem::path path);

/// Gives `heir` the rights of `file`. False if it cannot, or if `file` has a second name, which
/// would keep the old contents if `heir` took its place.
bool passOnRights(std::FILE* file, std::FILE* heir);

/// In one step, replacing what `to` names. Neither file may be open in this process.
bool rename(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace quellborian::platform
