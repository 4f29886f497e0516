/*
 * Builds the whole image file in memory as a string and only then hands it to File::replace, so
 * encoding is over before the file is touched. The end of the name picks the encoder: Qt makes BMP
 * and PNG, and the code here makes PCX. A PCX is a header of 128 bytes, then for each row of the
 * canvas a red, a green and a blue plane, each packed on its own.
 */
#include "kit/imagefile.h"

#include <QBuffer>
#include <algorithm>
#include <new>
#include <string>
#include <string_view>

#include "kit/qt/convert.h"
#include "records/file.h"

namespace quellborian::kit {
namespace {

std::string encodeWithQt(const Canvas& canvas, const char* format) {
    QBuffer buffer;
    // With a built-in format and no disk involved, only memory can run out.
    if (!toQImage(canvas).save(&buffer, format)) throw std::bad_alloc();
    return buffer.data().toStdString();
}

/// Version 5, run-length encoded, with three planes of 8 bits.
std::string pcxHeader(int width, int height, int bytesPerPlane) {
    std::string header(128, '\0');
    const auto putWord = [&](int offset, int value) {
        header[offset] = static_cast<char>(value & 0xFF);
        header[offset + 1] = static_cast<char>(value >> 8);
    };
    header[0] = 10;  // signature
    header[1] = 5;   // version
    header[2] = 1;   // encoding
    header[3] = 8;   // bits in a plane
    // Stored as the last column and row, not as counts: a width of 640 becomes 639, the bytes 0x7F
    // and 0x02.
    putWord(8, width - 1);
    putWord(10, height - 1);
    putWord(12, 96);  // dots per inch, across
    putWord(14, 96);  // and down
    header[65] = 3;   // planes
    putWord(66, bytesPerPlane);
    putWord(68, 1);  // colour, not grey
    return header;
}

void appendPcxRuns(std::string& pcx, std::string_view plane) {
    constexpr std::size_t kRunMark = 0xC0;
    constexpr std::size_t kLongestRun = 63;
    while (!plane.empty()) {
        const char byte = plane.front();
        const std::string_view ahead = plane.substr(0, kLongestRun);
        // The search gives npos when the bytes ahead are all alike; the minimum then makes the run
        // as long as they are, at most 63.
        const std::size_t run = std::min(ahead.find_first_not_of(byte), ahead.size());
        // A lone byte from 0xC0 up would read as a mark, so it gets a run of one: 0xC5 becomes
        // 0xC1 0xC5. A lone 0x20 stays bare, and five of them become 0xC5 0x20.
        if (run > 1 || static_cast<unsigned char>(byte) >= kRunMark) {
            pcx += static_cast<char>(kRunMark | run);
        }
        pcx += byte;
        plane.remove_prefix(run);
    }
}

std::string encodePcx(const Canvas& canvas) {
    const int width = canvas.width();
    // Planes take an even number of bytes: a width of 5 gives 6, and the sixth stays zero, since
    // the loop below fills five.
    const int evenWidth = width + width % 2;
    std::string pcx = pcxHeader(width, canvas.height(), evenWidth);
    std::string plane(evenWidth, '\0');
    for (auto rest = canvas.pixels(); !rest.empty(); rest = rest.subspan(width)) {
        for (const int shift : {16, 8, 0}) {
            for (int x = 0; x < width; ++x) plane[x] = static_cast<char>(rest[x] >> shift);
            appendPcxRuns(pcx, plane);
        }
    }
    return pcx;
}

std::string encode(const Canvas& canvas, QString name) {
    while (name.endsWith(' ')) name.chop(1);
    if (name.endsWith(".bmp", Qt::CaseInsensitive)) return encodeWithQt(canvas, "BMP");
    if (name.endsWith(".png", Qt::CaseInsensitive)) return encodeWithQt(canvas, "PNG");
    return encodePcx(canvas);
}

}  // namespace

void saveImage(const Canvas& canvas, const std::filesystem::path& path) {
    const std::string bytes = encode(canvas, toQString(toText(path)));
    File::replace(path, "image file", [&](File file) {
        file.write(bytes);
        file.close();
    });
}

}  // namespace quellborian::kit
