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
constexpr std::size_t kLongestNumber = 2048;  // Any double fits, written out in full.

constexpr auto kSeparators = [] {
    std::array<bool, 256> table{};
    for (const char separator : {' ', '\t', ',', '\r', '\n'}) table[separator] = true;
    return table;
}();

bool isSeparator(char byte) {
    return kSeparators[static_cast<unsigned char>(byte)];
}

}  // namespace

RecordReader::RecordReader(File file) : file_(std::move(file)), buffer_(kBufferBytes) {}

bool RecordReader::couldHold(double values) const {
    const auto bytes = file_.size();
    const double aDigitAndASeparatorEach = 2 * values - 1;
    return !bytes || static_cast<double>(*bytes) >= aDigitAndASeparatorEach;
}

void RecordReader::fail(std::string_view problem) const {
    throw Failure("The " + description() + ' ' + std::string(problem) + " at line " +
                  std::to_string(line_) + '.');
}

template <typename Number>
void RecordReader::readNumber(Number& number) {
    skipSeparators();
    if (unread_.size() <= kLongestNumber) refill();

    const std::size_t length = scanNumber(unread_.substr(0, kLongestNumber), number);
    unread_.remove_prefix(length);
    if (length == 0 || !(unread_.empty() || isSeparator(unread_.front()))) {
        fail(std::is_integral_v<Number> ? "holds a malformed integer" : "holds a malformed number");
    }
}

template void RecordReader::readNumber(std::int32_t&);
template void RecordReader::readNumber(float&);

// Inline, like scanNumber(): the two calls for each number took a tenth of the reading time.
inline void RecordReader::skipSeparators() {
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
    if (atEnd_) return false;
    const std::size_t kept = unread_.size();
    if (kept > 0) std::memmove(buffer_.data(), unread_.data(), kept);
    const std::size_t added = file_.readInto(std::span(buffer_).subspan(kept));
    unread_ = {buffer_.data(), kept + added};
    atEnd_ = unread_.size() < buffer_.size();
    return added > 0;
}

}  // namespace quellborian
