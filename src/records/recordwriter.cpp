#include "records/recordwriter.h"

#include <array>
#include <charconv>
#include <utility>

#include "records/failure.h"
#include "records/numbertext.h"

namespace quellborian {
namespace {

constexpr std::size_t kFlushBytes = std::size_t{64} * 1024;

}  // namespace

RecordWriter::RecordWriter(File file) : file_(std::move(file)) {}

void RecordWriter::flush() {
    try {
        file_.write(buffer_);
    } catch (const Failure&) {
        // Some of it may be in the file: a second attempt would write those lines twice.
        buffer_.clear();
        throw;
    }
    buffer_.clear();
}

void RecordWriter::close() {
    flush();
    file_.close();
}

void RecordWriter::append(std::string_view text) {
    if (previous_ == Item::Number) buffer_ += ' ';
    previous_ = Item::Text;
    buffer_ += text;
}

void RecordWriter::append(std::int64_t number) {
    beginNumber();
    std::array<char, 20> digits{};
    const char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    buffer_.append(digits.data(), end - digits.data());
}

void RecordWriter::append(float number) {
    beginNumber();
    appendReal(buffer_, number);
}

void RecordWriter::beginNumber() {
    if (previous_ != Item::None) buffer_ += ' ';
    previous_ = Item::Number;
}

void RecordWriter::endLine() {
    buffer_ += '\r';
    buffer_ += '\n';
    if (buffer_.size() >= kFlushBytes) flush();
}

}  // namespace quellborian
