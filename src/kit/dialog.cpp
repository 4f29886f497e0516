/*
 * Holds the texts of each dialog's fields and turns them into numbers when asked. loadDialog()
 * must register a layout before dialog() can find it; the Dialog then stays in loadedDialogs, so
 * its texts last from one showing to the next. refusal() checks them against the layout, and
 * show() uses it to undo entries that do not fit.
 */
#include "kit/dialog.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <utility>

#include "kit/user.h"
#include "records/numbertext.h"

namespace quellborian::kit {
namespace {

std::map<int, Dialog> loadedDialogs;

std::string shortestText(double number) {
    std::array<char, 32> text{};
    // to_chars() writes no terminating zero, so the string ends at the pointer it returns. A
    // double in its shortest form fits well within 32 characters.
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), number).ptr};
}

template <typename Number>
bool isWithin(std::string_view text, const std::optional<Range>& range) {
    const auto value = parseNumber<Number>(text);
    // Both bounds are allowed values. Text that is no number fails even without a range.
    return value && (!range || (*value >= range->lowest && *value <= range->highest));
}

bool takes(const Control& control, std::string_view text) {
    // An empty field is accepted whatever its kind; integer() and real() then give kUnset and
    // kUnsetReal.
    if (text.empty()) return true;
    switch (control.kind) {
        case ControlKind::IntegerSpin: return isWithin<std::int32_t>(text, control.range);
        case ControlKind::RealSpin:
        case ControlKind::RealEdit: return isWithin<double>(text, control.range);
        default: return true;
    }
}

std::string whatItTakes(const Control& field) {
    const std::string range = field.range ? "from " + shortestText(field.range->lowest) + " to " +
                                                shortestText(field.range->highest)
                                          : "up to 2147483647";
    if (field.kind == ControlKind::IntegerSpin) return "a whole number " + range;
    return "a number " + range + ", with a decimal point before any decimals";
}

}  // namespace

const Control& DialogTemplate::control(int controlNumber) const {
    const auto found = std::find_if(controls.begin(), controls.end(), [&](const Control& each) {
        return each.number == controlNumber;
    });
    assert(found != controls.end());
    return *found;
}

Dialog::Dialog(DialogTemplate layout) : layout_(std::move(layout)) {
    for (const Control& control : layout_.controls) {
        texts_[control.number] = control.kind == ControlKind::Switch ? "" : control.text;
    }
}

bool Dialog::show() {
    const std::map<int, std::string> before = texts_;
    const bool confirmed = user().fillIn(*this);
    while (const auto refused = refusal()) setText(refused->field, before.at(refused->field));
    return confirmed;
}

std::int32_t Dialog::integer(int field) const {
    return parseNumber<std::int32_t>(text(field)).value_or(kUnset);
}

float Dialog::real(int field) const {
    return parseNumber<float>(text(field)).value_or(kUnsetReal);
}

void Dialog::setInteger(int field, std::int32_t value) {
    setText(field, std::to_string(value));
}

void Dialog::setText(int field, std::string text) {
    // at() throws for a field that the layout lacks, rather than adding one.
    texts_.at(field) = std::move(text);
}

std::optional<Refusal> Dialog::refusal() const {
    for (const Control& field : layout_.controls) {
        if (takes(field, text(field.number))) continue;

        std::string_view name = layout_.control(field.label).text;
        // A label such as "Mean = " is cut to "Mean"; one without " =" is used whole.
        name = name.substr(0, name.find(" ="));
        return Refusal{field.number,
                       '"' + std::string(name) + "\" must be " + whatItTakes(field) + '.'};
    }
    return std::nullopt;
}

void loadDialog(const DialogTemplate& layout) {
    // Loading a number again replaces its dialog, and the texts entered there are lost. References
    // from dialog() stay valid, as a map does not move its elements.
    loadedDialogs.insert_or_assign(layout.number, Dialog(layout));
}

Dialog& dialog(int number) {
    return loadedDialogs.at(number);
}

}  // namespace quellborian::kit
