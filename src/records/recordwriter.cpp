#include "records/recordwriter.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "records/numbertext.h"

namespace quellborian {
namespace {

constexpr std::size_t kFlushBytes = std::size_t{64} * 1024;
constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

RecordWriter::RecordWriter(File file) : file_(std::move(file)), buffer_(2 * kFlushBytes) {}

void RecordWriter::flush() {
    // Emptied first: after a write that failed part-way, another would put lines there twice.
    file_.write({buffer_.data(), std::exchange(used_, 0)});
}

void RecordWriter::close() {
    flush();
    file_.close();
}

void RecordWriter::append(std::string_view text) {
    char* const out = beginItem(Item::Text, text.size());
    used_ = std::copy(text.begin(), text.end(), out) - buffer_.data();
}

void RecordWriter::append(std::int64_t number) {
    char* const out = beginItem(Item::Number, kLongestNumberText);
    used_ = std::to_chars(out, out + kLongestNumberText, number).ptr - buffer_.data();
}

void RecordWriter::append(float number) {
    char* const out = beginItem(Item::Number, kLongestNumberText);
    used_ = writeReal(out, number) - buffer_.data();
}

/// Gives the item's place, after its blank, with room for it and for the end of the line.
char* RecordWriter::beginItem(Item kind, std::size_t longest) {
    const std::size_t needed = used_ + 1 + longest + kLineEnd.size();
    if (needed > buffer_.size()) buffer_.resize(needed);

    char* out = &buffer_[used_];
    if (kind != Item::Text || previous_ != Item::Text) *out++ = ' ';
    previous_ = kind;
    return out;
}

void RecordWriter::endLine() {
    used_ += kLineEnd.copy(&buffer_[used_], kLineEnd.size());
    if (used_ >= kFlushBytes) flush();
}

}  // namespace quellborian
