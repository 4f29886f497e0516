#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "records/file.h"

namespace quellborian {

/// Writes free-format records: the lines of the results file and of the map files.
/// Lines are buffered, and reach the file whole.
class RecordWriter {
public:
    explicit RecordWriter(File file);

    /// Writes one line of texts, integers and floats: a blank in column 1, a blank between two
    /// items unless both are texts, and CR LF.
    template <typename... Items>
    void line(const Items&... items) {
        previous_ = Item::None;
        (append(items), ...);
        endLine();
    }

    void flush();

    /// Must end every writer's life: a destructor could not report a failure.
    void close();

    [[nodiscard]] const std::filesystem::path& path() const { return file_.path(); }

private:
    enum class Item { None, Text, Number };

    void append(std::string_view text);
    void append(std::int32_t number) { append(std::int64_t{number}); }
    void append(std::int64_t number);
    void append(float number);
    char* beginItem(Item kind, std::size_t longest);
    void endLine();

    File file_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
    Item previous_ = Item::None;
};

}  // namespace quellborian
