/*
 * Carries out the same file operations through the Windows API, reaching the system's handle
 * beneath a FILE by way of the C library. Handles opened here are closed by their Handle, while
 * those from handleOf() still belong to the FILE. Where a call goes through succeeded(), the
 * Windows error is translated into errno.
 */
#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include "platform/platform.h"

namespace quellborian::platform {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr DWORD kLongestPath = 32768;

using Handle = std::unique_ptr<void, decltype(&CloseHandle)>;

// CreateFileW() and ReOpenFile() report failure as INVALID_HANDLE_VALUE, which is not null.
// Turning it into null lets a Handle be tested like a pointer and keeps CloseHandle() from being
// called on it.
Handle own(HANDLE handle) {
    return {handle == INVALID_HANDLE_VALUE ? nullptr : handle, &CloseHandle};
}

// The result is borrowed and must not go to own(), or it would be closed twice.
HANDLE handleOf(std::FILE* file) {
    return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
}

/// Passes the outcome of a call to Windows on, with the reason for a failure in errno.
bool succeeded(BOOL outcome) {
    if (outcome) return true;
    switch (GetLastError()) {
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION: errno = EACCES; break;
        case ERROR_DISK_FULL: errno = ENOSPC; break;
        default: errno = EIO;
    }
    return false;
}

/// Empty on a file system that has none.
std::vector<char> rightsOf(std::FILE* file) {
    // The first call has no buffer and only finds out the size that the second one needs.
    DWORD size = 0;
    GetKernelObjectSecurity(handleOf(file), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
    std::vector<char> rights(size);
    const bool known = GetKernelObjectSecurity(handleOf(file), DACL_SECURITY_INFORMATION,
                                               rights.data(), size, &size);
    return known ? rights : std::vector<char>();
}

}  // namespace

double physicalMemoryBytes() {
    MEMORYSTATUSEX status{};
    // The call fails unless the structure states its own size beforehand.
    status.dwLength = sizeof status;
    GlobalMemoryStatusEx(&status);
    return static_cast<double>(status.ullTotalPhys);
}

void surviveFileSizeLimit() {}

bool fileDialogKeepsNames() {
    return false;
}

std::FILE* open(const std::filesystem::path& path, Access access) {
    if (access == Access::Read) return _wfopen(path.c_str(), L"rb");

    // Not _wfopen(), which ignores the "x" of its mode.
    int flags = _O_WRONLY | _O_BINARY;
    if (access == Access::Write) flags |= _O_CREAT;
    if (access == Access::CreateNew) flags |= _O_CREAT | _O_EXCL;
    // Without _S_IWRITE, a newly created file would be read-only.
    const int descriptor = _wopen(path.c_str(), flags, _S_IREAD | _S_IWRITE);
    return descriptor < 0 ? nullptr : _fdopen(descriptor, "wb");
}

bool isDevice(std::FILE* file) {
    return GetFileType(handleOf(file)) != FILE_TYPE_DISK;
}

bool lock(std::FILE* file) {
    // LockFile() takes the offset in two halves: for 1 << 62, the low one is 0 and the high one 1
    // << 30.
    const auto low = static_cast<DWORD>(kLockedByte);
    const auto high = static_cast<DWORD>(kLockedByte >> 32);
    return LockFile(handleOf(file), low, high, 1, 0) || GetLastError() != ERROR_LOCK_VIOLATION;
}

bool resize(std::FILE* file, std::int64_t bytes) {
    // This sets the size directly, whether it grows or shrinks, without moving the file's
    // position.
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = bytes;
    return succeeded(
        SetFileInformationByHandle(handleOf(file), FileEndOfFileInfo, &end, sizeof end));
}

std::filesystem::path followLinks(std::filesystem::path path) {
    // Opening without FILE_FLAG_OPEN_REPARSE_POINT lets Windows follow the links itself. No access
    // is requested, since only the name is wanted. If the file cannot be opened, the name becomes
    // empty and `path` is returned as it came.
    const Handle file = own(CreateFileW(path.c_str(), 0, kShareAll, {}, OPEN_EXISTING, 0, {}));
    std::wstring name(kLongestPath, L'\0');
    name.resize(file ? GetFinalPathNameByHandleW(file.get(), name.data(), kLongestPath, 0) : 0);

    // The C library does not understand these prefixes.
    if (name.starts_with(LR"(\\?\UNC\)")) return L'\\' + name.substr(7);
    // The longer prefix has to be tested first, as it begins with this one. There,
    // \\?\UNC\server\share becomes \\server\share; here, \\?\C:\a becomes C:\a.
    if (name.starts_with(LR"(\\?\)")) return name.substr(4);
    return path;
}

bool passOnRights(std::FILE* file, std::FILE* heir) {
    BY_HANDLE_FILE_INFORMATION old{};
    if (GetFileInformationByHandle(handleOf(file), &old) && old.nNumberOfLinks > 1) return false;

    std::vector<char> rights = rightsOf(file);
    // Equal rights need no change, and so no handle that may make one.
    if (rights.empty() || rights == rightsOf(heir)) return true;
    // A handle opened for writing does not include WRITE_DAC, so the heir is opened again with
    // that right.
    const Handle changer = own(ReOpenFile(handleOf(heir), WRITE_DAC, kShareAll, 0));
    return changer &&
           SetKernelObjectSecurity(changer.get(), DACL_SECURITY_INFORMATION, rights.data());
}

bool rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Without this flag, the move would fail if `to` existed.
    return succeeded(MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING));
}

}  // namespace quellborian::platform
