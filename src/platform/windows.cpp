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

Handle own(HANDLE handle) {
    return {handle == INVALID_HANDLE_VALUE ? nullptr : handle, &CloseHandle};
}

HANDLE handleOf(std::FILE* file) {
    return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
}

}  // namespace

double physicalMemoryBytes() {
    MEMORYSTATUSEX status{};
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
    const int flags =
        _O_WRONLY | _O_CREAT | _O_BINARY | (access == Access::CreateNew ? _O_EXCL : 0);
    const int descriptor = _wopen(path.c_str(), flags, _S_IREAD | _S_IWRITE);
    return descriptor < 0 ? nullptr : _fdopen(descriptor, "wb");
}

bool isDevice(std::FILE* file) {
    return GetFileType(handleOf(file)) != FILE_TYPE_DISK;
}

bool lock(std::FILE* file) {
    const auto low = static_cast<DWORD>(kLockedByte);
    const auto high = static_cast<DWORD>(kLockedByte >> 32);
    return LockFile(handleOf(file), low, high, 1, 0) || GetLastError() != ERROR_LOCK_VIOLATION;
}

bool makeEmpty(std::FILE* file) {
    return _chsize(_fileno(file), 0) == 0;
}

std::filesystem::path followLinks(std::filesystem::path path) {
    if ((GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return path;

    const Handle file = own(CreateFileW(path.c_str(), 0, kShareAll, {}, OPEN_EXISTING, 0, {}));
    std::wstring name(kLongestPath, L'\0');
    if (!file || GetFinalPathNameByHandleW(file.get(), name.data(), kLongestPath, 0) == 0)
        return path;
    return name.c_str();
}

bool passOnRights(std::FILE* file, std::FILE* heir) {
    DWORD size = 0;
    GetKernelObjectSecurity(handleOf(file), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
    if (size == 0) return true;  // Not every file system has rights.

    std::vector<char> rights(size);
    const Handle changer = own(ReOpenFile(handleOf(heir), WRITE_DAC, kShareAll, 0));
    return changer &&
           GetKernelObjectSecurity(handleOf(file), DACL_SECURITY_INFORMATION, rights.data(), size,
                                   &size) &&
           SetKernelObjectSecurity(changer.get(), DACL_SECURITY_INFORMATION, rights.data());
}

bool rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
    const DWORD error = GetLastError();
    errno = error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION ? EACCES : EIO;
    return false;
}

}  // namespace quellborian::platform
