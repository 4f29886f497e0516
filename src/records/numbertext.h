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

/// Reads the decimal number with which `text` begins, in any locale, and gives its length: 0 if
/// there is none that a Number can hold. One too close to zero for a float rounds to zero.
/// "nan" and "inf" are no numbers.
template <typename Number>
std::size_t scanNumber(std::string_view text, Number& value) {
    const bool plus = text.starts_with('+') && !text.starts_with("+-");
    const auto [end, error] =
        std::from_chars(text.data() + (plus ? 1 : 0), text.data() + text.size(), value);
    if (error == std::errc{} && std::isfinite(value)) return end - text.data();

    if constexpr (std::is_same_v<Number, float>) {
        long double wide = 0;
        const std::size_t length = scanNumber(text, wide);
        value = 0;
        if (std::abs(wide) < 1) return length;
    }
    return 0;
}

/// The value of `text` if all of it is one number.
template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number value{};
    if (text.empty() || scanNumber(text, value) != text.size()) return std::nullopt;
    return value;
}

}  // namespace quellborian
