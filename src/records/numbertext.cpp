#include "records/numbertext.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

namespace quellborian {
namespace {

// In "d.ddddddddE+xx": a float's decimal exponent never needs a third digit.
constexpr int kDecimals = 8;
constexpr int kExponentMark = 2 + kDecimals;
constexpr int kScientificLength = kExponentMark + 4;

char* writeScientific(char* out, float magnitude) {
    std::to_chars(out, out + kScientificLength, magnitude, std::chars_format::scientific,
                  kDecimals);
    out[kExponentMark] = 'E';
    return out + kScientificLength;
}

/// The same digits with the point moved, for an exponent of -1 to 8.
char* writeFixed(char* out, float magnitude) {
    if (magnitude < 1) {
        *out++ = '0';
        writeScientific(out, magnitude);
        std::swap(out[0], out[1]);
    } else {
        const int exponent = writeScientific(out, magnitude)[-1] - '0';
        std::rotate(out + 1, out + 2, out + 2 + exponent);
    }
    return out + kExponentMark;
}

}  // namespace

char* writeReal(char* out, float value) {
    if (std::signbit(value) && value != 0) *out++ = '-';

    const float magnitude = std::abs(value);
    if (!std::isfinite(magnitude))
        return std::copy_n(std::isnan(magnitude) ? "NaN" : "Inf", 3, out);
    if (magnitude >= 0.1F && magnitude < 1e9F) return writeFixed(out, magnitude);
    return writeScientific(out, magnitude);
}

// Told from the text, since the widest real that can be read differs from one system to the next.
bool isTiny(std::string_view number) {
    const std::size_t mark = number.find_first_of("eE");
    const std::string_view digits = number.substr(0, mark);
    const std::string exponent(mark == number.npos ? "0" : number.substr(mark + 1));

    const std::ptrdiff_t point = std::min(digits.find('.'), digits.size());
    const std::ptrdiff_t firstDigit = digits.find_first_of("123456789");
    return std::strtol(exponent.c_str(), nullptr, 10) < firstDigit - point;
}

}  // namespace quellborian
