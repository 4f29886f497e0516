#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <type_traits>

namespace quellborian {

/// Room enough for a real or for a 64-bit integer.
inline constexpr std::size_t kLongestNumberText = 20;

/// Writes nine significant digits, which tell any two floats apart: in fixed notation from 0.1 up
/// to 1,000,000,000 ("0.750000000", "123456792."), otherwise as "7.50000030E-02". Gives their end.
char* writeReal(char* out, float value);

/// For a decimal number beyond the range of a real: whether it is too close to zero, not too large.
bool isTiny(std::string_view number);

/// Reads the decimal number with which `text` begins, in any locale, and gives its length: 0 if
/// there is none that a Number can hold. A real too close to zero for that rounds to zero.
/// "nan" and "inf" are no numbers.
template <typename Number>
inline std::size_t scanNumber(std::string_view text, Number& value) {
    const bool plus = text.starts_with('+') && !text.starts_with("+-");
    const auto [end, error] =
        std::from_chars(text.data() + (plus ? 1 : 0), text.data() + text.size(), value);
    const std::size_t length = end - text.data();
    if (error == std::errc{} && std::isfinite(value)) return length;

    value = 0;
    const bool beyondRange =
        std::is_floating_point_v<Number> && error == std::errc::result_out_of_range;
    return beyondRange && isTiny(text.substr(0, length)) ? length : 0;
}

/// The value of `text` if all of it is one number.
template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number value{};
    if (text.empty() || scanNumber(text, value) != text.size()) return std::nullopt;
    return value;
}

}  // namespace quellborian
