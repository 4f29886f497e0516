#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace quellborian {

/// Appends nine significant digits, which tell any two floats apart: in fixed notation from 0.1
/// up to 1,000,000,000 ("0.750000000", "123456792."), otherwise as "7.50000030E-02".
void appendReal(std::string& text, float value);

/// The value of `text` if all of it is one decimal number that a Number can hold, in any locale.
/// A number too close to zero for a float rounds to zero; "nan" and "inf" are no numbers.
template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (stop != end) return std::nullopt;
    if (error == std::errc{} && std::isfinite(value)) return value;

    if constexpr (std::is_same_v<Number, float>) {
        const std::optional<double> wide = parseNumber<double>(text);
        if (wide && std::abs(*wide) < 1.0) return 0.0F;
    }
    return std::nullopt;
}

}  // namespace quellborian
