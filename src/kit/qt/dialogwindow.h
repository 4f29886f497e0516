#pragma once

#include <QDialog>
#include <map>
#include <string_view>

#include "kit/dialog.h"
#include "kit/user.h"

namespace quellborian::kit {

/// The widgets of one showing of a dialog. Every entry goes straight into its values.
class DialogWindow : public QDialog {
public:
    DialogWindow(Dialog& values, QWidget* parent);

    /// Closes the dialog, unless a field's text is refused: then it says so.
    void accept() override;

private:
    QWidget* makeWidget(const Control& control);
    QWidget* makeLabel(const Control& control);
    QWidget* makeNumberField(const Control& control);
    QWidget* makeList(const Control& control);
    QWidget* makeSwitch(const Control& control);
    QWidget* makeClosingButton(const Control& control);
    [[nodiscard]] QRect toPixels(const Place& place) const;

    Dialog& values_;
    std::map<int, QWidget*> widgets_;
};

void showMessageBox(QWidget& parent, Severity severity, std::string_view message);

}  // namespace quellborian::kit
