#include "records/recordreader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "records/failure.h"
#include "records/numbertext.h"

namespace quellborian {
namespace {

constexpr std::size_t kBufferBytes = std::size_t{64} * 1024;

constexpr auto kSeparators = [] {
    std::array<bool, 256> table{};
    for (const char separator : {' ', '\t', ',', '\r', '\n'}) table[separator] = true;
    return table;
}();

bool isSeparator(char byte) {
    return kSeparators[static_cast<unsigned char>(byte)];
}

}  // namespace

RecordReader::RecordReader(File file)
    : file_(std::move(file)), buffer_(kBufferBytes), unread_(buffer_.data(), 0) {}

bool RecordReader::couldHold(double values) const {
    const auto bytes = file_.size();
    const double aDigitAndASeparatorEach = 2 * values - 1;
    return !bytes || static_cast<double>(*bytes) >= aDigitAndASeparatorEach;
}

void RecordReader::fail(std::string_view problem) const {
    throw Failure("The " + description() + ' ' + std::string(problem) + " at line " +
                  std::to_string(line_) + '.');
}

void RecordReader::readNumber(std::int32_t& number) {
    const auto parsed = parseNumber<std::int32_t>(nextWord());
    if (!parsed) fail("holds a malformed integer");
    number = *parsed;
}

void RecordReader::readNumber(float& number) {
    const auto parsed = parseNumber<float>(nextWord());
    if (!parsed) fail("holds a malformed number");
    number = *parsed;
}

/// The word is valid until the next refill.
std::string_view RecordReader::nextWord() {
    skipSeparators();
    std::size_t length = 0;
    do {
        while (length < unread_.size() && !isSeparator(unread_[length])) ++length;
        if (length == buffer_.size()) fail("holds a malformed number");
    } while (length == unread_.size() && refill());

    const std::string_view word(unread_.data(), length);
    unread_.remove_prefix(length);
    return word;
}

void RecordReader::skipSeparators() {
    do {
        for (; !unread_.empty(); unread_.remove_prefix(1)) {
            if (!isSeparator(unread_.front())) return;
            if (unread_.front() == '\n') ++line_;
        }
    } while (refill());
    fail("ends early");
}

/// Stops at the line feed, which skipSeparators() counts.
void RecordReader::skipRestOfLine() {
    do {
        for (; !unread_.empty(); unread_.remove_prefix(1)) {
            if (unread_.front() == '\n') return;
        }
    } while (refill());
}

/// Moves the unread bytes to the front and reads on behind them; false at the end of the file.
bool RecordReader::refill() {
    const std::size_t kept = unread_.size();
    std::memmove(buffer_.data(), unread_.data(), kept);
    const std::size_t added = file_.readInto(std::span(buffer_).subspan(kept));
    unread_ = {buffer_.data(), kept + added};
    return added > 0;
}

}  // namespace quellborian
