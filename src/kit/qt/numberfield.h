#pragma once

#include <QAbstractSpinBox>

#include "kit/dialog.h"

namespace quellborian::kit {

/// A field that keeps its text as it was typed. Qt's own spin boxes round to a fixed number of
/// decimals, follow the locale and cannot be left empty.
class NumberField : public QAbstractSpinBox {
public:
    NumberField(const Control& control, const QString& text, QWidget* parent);

    void stepBy(int steps) override;

protected:
    [[nodiscard]] StepEnabled stepEnabled() const override;

private:
    double step_;
    Range limits_;
};

}  // namespace quellborian::kit
