/*
 * Steps a number up or down by parsing the field's current text, adding the step that the
 * constructor chose, clamping to the control's range and writing the result back as text.
 */
#include "kit/qt/numberfield.h"

#include <QLineEdit>
#include <algorithm>
#include <limits>
#include <string>

#include "records/numbertext.h"

namespace quellborian::kit {
namespace {

constexpr Range kAnyInteger{std::numeric_limits<std::int32_t>::min(),
                            std::numeric_limits<std::int32_t>::max()};

// More than a float or an integer needs, and too few to show the error of adding tenths.
constexpr int kSteppedDigits = 12;

}  // namespace

NumberField::NumberField(const Control& control, const QString& text, QWidget* parent)
    : QAbstractSpinBox(parent),
      step_(control.kind == ControlKind::IntegerSpin ? 1 : 0.1),
      limits_(control.range.value_or(kAnyInteger)) {
    if (control.kind == ControlKind::RealEdit) setButtonSymbols(NoButtons);
    lineEdit()->setText(text);
}

void NumberField::stepBy(int steps) {
    // An empty field counts as 0, and text that is no number stays untouched.
    const std::string typed = text().trimmed().toStdString();
    const auto value = typed.empty() ? 0 : parseNumber<double>(typed);
    if (!value) return;

    // The limits act here alone, not on typed text: with 3 as the highest, a step of 0.1 from 2.95
    // gives 3.
    const double stepped = std::clamp(*value + steps * step_, limits_.lowest, limits_.highest);
    lineEdit()->setText(QString::number(stepped, 'g', kSteppedDigits));
    selectAll();
}

// Both directions stay enabled at a limit, where the clamp in stepBy() holds the value.
QAbstractSpinBox::StepEnabled NumberField::stepEnabled() const {
    return buttonSymbols() == NoButtons ? StepNone : StepUpEnabled | StepDownEnabled;
}

}  // namespace quellborian::kit
