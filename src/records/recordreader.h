#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/file.h"

namespace quellborian {

/// Reads free-format records through a fixed buffer. Values are separated by blanks, tabs or
/// commas, and lines end in LF or CR LF.
class RecordReader {
public:
    explicit RecordReader(File file);

    /// Reads one record of integers and floats. It starts on a new line and goes on to the next
    /// while it needs more values; what is left of its last line is ignored.
    template <typename... Numbers>
    void read(Numbers&... numbers) {
        if (inLine_) skipRestOfLine();
        inLine_ = true;
        (readNumber(numbers), ...);
    }

    /// False if the whole file is too short for so many values, however they are written.
    [[nodiscard]] bool couldHold(double values) const;

    /// Throws the Failure that says `problem` of the file at its current line.
    [[noreturn]] void fail(std::string_view problem) const;

    [[nodiscard]] std::string description() const { return file_.description(); }

private:
    template <typename Number>
    void readNumber(Number& number);
    void skipSeparators();
    void skipRestOfLine();
    bool refill();

    File file_;
    std::vector<char> buffer_;
    std::string_view unread_;  ///< The end of what `buffer_` holds.
    std::int64_t line_ = 1;
    bool inLine_ = false;
    bool atEnd_ = false;  ///< The file has no more than what is unread.
};

}  // namespace quellborian
