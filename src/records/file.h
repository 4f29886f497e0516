#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quellborian {

/// The path in UTF-8, whatever the platform and the locale.
std::string toText(const std::filesystem::path& path);

/// Whether both names lead to one existing file.
bool isSameFile(const std::filesystem::path& one, const std::filesystem::path& other);

/// An open, unbuffered file that reports every error as a Failure.
/// `role` says in messages which of the program's files it is: "results file".
class File {
public:
    static File read(const std::filesystem::path& path, std::string_view role);

    /// Creates the file, or empties it if it exists.
    static File rewrite(const std::filesystem::path& path, std::string_view role);

    /// Creates the file, or keeps what it holds if it exists.
    static File append(const std::filesystem::path& path, std::string_view role);

    /// Creates the file; gives nothing if the name is taken, even by another process just now.
    static std::optional<File> createNew(const std::filesystem::path& path, std::string_view role);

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
    static File open(const std::filesystem::path& path, std::string_view role, const char* mode);
    bool tryOpen(const char* mode);
    [[noreturn]] void fail(std::string_view action) const;

    std::filesystem::path path_;
    std::string role_;
    std::unique_ptr<std::FILE, Closer> stream_;
};

}  // namespace quellborian
