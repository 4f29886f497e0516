#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/typeface.h"

namespace quellborian::kit {

/// What an empty field reads as, and a switch that has not been pressed.
inline constexpr std::int32_t kUnset = -999;
inline constexpr float kUnsetReal = kUnset;

enum class ControlKind {
    Label,
    GroupBox,
    IntegerSpin,
    RealSpin,
    RealEdit,
    List,    ///< Its value is the number of the selected item, from 1.
    Switch,  ///< A button that stays down once pressed; its value is then 1.
    OkButton,
    CancelButton,
    ProgressBar,
};

/// From the top left, in dialog units: an eighth of the height of the dialog's font.
struct Place {
    int x;
    int y;
    int width;
    int height;
};

/// Both ends are allowed.
struct Range {
    double lowest;
    double highest;
};

struct Control {
    ControlKind kind;
    int number;
    Place place;
    std::string_view text{};       ///< Its caption, or else its initial value.
    int label = 0;                 ///< The number of the label that names a field.
    std::optional<Range> range{};  ///< Only a field for integers may go without.
    std::vector<std::string_view> items{};
};

struct DialogTemplate {
    int number;
    std::string_view caption;
    int width;
    int height;
    Typeface typeface;
    std::vector<Control> controls;  ///< In tab order.

    [[nodiscard]] const Control& control(int controlNumber) const;
};

/// Why OK is refused.
struct Refusal {
    int field;
    std::string reason;
};

/// The values of a dialog. They outlive its showings, however those end.
class Dialog {
public:
    explicit Dialog(DialogTemplate layout);

    /// Waits for the user; true after OK. A field that OK would refuse gets its old value back.
    [[nodiscard]] bool show();

    [[nodiscard]] std::int32_t integer(int field) const;
    [[nodiscard]] float real(int field) const;
    void setInteger(int field, std::int32_t value);

    /// A value as it was typed, so that showing it again loses no digit.
    [[nodiscard]] const std::string& text(int field) const { return texts_.at(field); }
    void setText(int field, std::string text);

    /// Set while a field is neither empty nor a number of its kind within its range.
    [[nodiscard]] std::optional<Refusal> refusal() const;

    [[nodiscard]] const DialogTemplate& layout() const { return layout_; }

private:
    DialogTemplate layout_;
    std::map<int, std::string> texts_;
};

/// Gives the dialog its initial values, and keeps it until the program ends.
void loadDialog(const DialogTemplate& layout);

/// The loaded dialog of that number.
Dialog& dialog(int number);

}  // namespace quellborian::kit
