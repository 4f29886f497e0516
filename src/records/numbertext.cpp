#include "records/numbertext.h"

#include <algorithm>
#include <array>

namespace quellborian {
namespace {

constexpr int kDecimals = 8;

/// "d.ddddddddE+xx": a float's decimal exponent never needs a third digit.
class Scientific {
public:
    explicit Scientific(float magnitude) {
        std::to_chars(text_.data(), text_.data() + text_.size(), magnitude,
                      std::chars_format::scientific, kDecimals);
        text_[kExponentMark] = 'E';
    }

    void appendTo(std::string& text) const { text.append(text_.data(), text_.size()); }

    /// The same digits with the point moved, for an exponent of -1 to 8.
    void appendFixedTo(std::string& text) {
        if (text_[kExponentMark + 1] == '-') {
            text += '0';
            std::swap(text_[0], text_[1]);
        } else {
            const int exponent = text_.back() - '0';
            std::rotate(text_.begin() + 1, text_.begin() + 2, text_.begin() + 2 + exponent);
        }
        text.append(text_.data(), kExponentMark);
    }

private:
    static constexpr std::size_t kExponentMark = 2 + kDecimals;
    std::array<char, kExponentMark + 4> text_{};
};

}  // namespace

void appendReal(std::string& text, float value) {
    if (std::signbit(value) && value != 0.0F) text += '-';

    const float magnitude = std::abs(value);
    if (std::isnan(magnitude)) {
        text += "NaN";
    } else if (std::isinf(magnitude)) {
        text += "Inf";
    } else if (magnitude >= 0.1F && magnitude < 1e9F) {
        Scientific(magnitude).appendFixedTo(text);
    } else {
        Scientific(magnitude).appendTo(text);
    }
}

}  // namespace quellborian
