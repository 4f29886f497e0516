#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace quellborian {

/// The path in UTF-8, whatever the platform and the locale.
std::string toText(const std::filesystem::path& path);

/// Whether both names lead to one existing file.
bool isSameFile(const std::filesystem::path& one, const std::filesystem::path& other);

/// An open, unbuffered file that reports every error as a Failure.
/// `role` says in messages which of the program's files it is: "results file".
/// While it is open for writing, opening it so again throws FileInUse, in any process.
class File {
public:
    static File read(const std::filesystem::path& path, std::string_view role);

    /// Creates the file, or empties it if it exists.
    static File rewrite(const std::filesystem::path& path, std::string_view role);

    /// Creates the file, or leaves it as it is if it exists.
    static File claim(const std::filesystem::path& path, std::string_view role);

    /// Creates "name.txt", or if that exists "name-2.txt", and so on.
    static File createNumbered(const std::filesystem::path& path, std::string_view role);

    /// Has `write` fill and close a draft, which then takes the file's place: whole or not at all.
    /// A file that can be written but not replaced, such as a device, is written where it is.
    static void replace(const std::filesystem::path& path, std::string_view role,
                        const std::function<void(File)>& write);

    /// Gives the number of bytes read, which is less than was asked for only at the file's end.
    std::size_t readInto(std::span<char> bytes);

    void write(std::string_view bytes);

    /// Some errors show only here, so a written file is not good until this has returned.
    void close();

    /// In bytes; unknown for a pipe or a device.
    [[nodiscard]] std::optional<std::uintmax_t> size() const;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

    /// The role and the path, to stand in a message.
    [[nodiscard]] std::string description() const;

private:
    struct Closer {
        void operator()(std::FILE* stream) const { std::fclose(stream); }
    };

    File(std::filesystem::path path, std::string_view role);
    bool tryOpen(platform::Access access);
    bool tryCreateNumbered();
    void lock();
    void copyAndClose(File source);
    [[nodiscard]] bool isDevice() const { return platform::isDevice(stream_.get()); }
    [[noreturn]] void fail(std::string_view action) const;

    std::filesystem::path path_;
    std::string role_;
    std::unique_ptr<std::FILE, Closer> stream_;
};

}  // namespace quellborian
