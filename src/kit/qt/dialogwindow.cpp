#include "kit/qt/dialogwindow.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "kit/qt/convert.h"
#include "kit/qt/numberfield.h"

namespace quellborian::kit {
namespace {

constexpr double kUsualPointSize = 8;
constexpr double kSmallestPointSize = 5;
constexpr double kUnitsPerLine = 8;

// Our own, since themes fade a choice that lacks the focus, and some ignore a button's palette.
constexpr const char* kChosenLook = "background: #1A5FB4; color: white";

/// A dialog unit follows the font, which grows with the desktop's as far as the screen allows.
QFont dialogFont(const DialogTemplate& layout, const QScreen& screen) {
    const double lines = layout.height / kUnitsPerLine + 3;  // with the window's frame
    QFont font = toQFont(layout.typeface);
    font.setPointSizeF(std::max(kUsualPointSize, QApplication::font().pointSizeF()));
    while (font.pointSizeF() > kSmallestPointSize &&
           lines * QFontMetrics(font).height() > screen.availableSize().height()) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    return font;
}

/// An estimate: the desktop draws the title bar, with an icon and buttons of its own.
int titleBarWidth(const QString& caption) {
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(caption) + 9 * metrics.height();
}

/// Stays down once pressed, and then stands out, since a sunken button is easily overlooked.
class Switch : public QPushButton {
public:
    Switch(const QString& text, QWidget* parent) : QPushButton(text, parent) {
        setAutoDefault(false);
        setCheckable(true);
        setStyleSheet(QString(":checked { %1; border: 1px solid black }").arg(kChosenLook));
        setFont(parent->font());
    }

protected:
    void nextCheckState() override { setChecked(true); }

    /// Enter is left to the dialog, though some desktops have it press the button in focus.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return event->ignore();
        QPushButton::keyPressEvent(event);
    }
};

/// Its frame runs through its title, which is where the layouts leave room for it.
class GroupBox : public QGroupBox {
public:
    GroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
        const int half = parent->fontMetrics().height() / 2;
        setStyleSheet(QString("QGroupBox { border: 1px solid palette(mid); margin-top: %1px }"
                              "QGroupBox::title { subcontrol-origin: margin; left: %1px }")
                          .arg(half));
        setFont(parent->font());
        lower();
    }
};

/// A list in which one item is always selected, and is the current one.
class ChoiceList : public QListWidget {
public:
    explicit ChoiceList(QWidget* parent) : QListWidget(parent) {
        setStyleSheet(QString("::item:selected { %1 }").arg(kChosenLook));
        setFont(parent->font());
    }

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* /*event*/) const override {
        return index.isValid() ? QItemSelectionModel::ClearAndSelect
                               : QItemSelectionModel::NoUpdate;
    }

    void selectionChanged(const QItemSelection& now, const QItemSelection& before) override {
        QListWidget::selectionChanged(now, before);
        if (!now.isEmpty()) setCurrentIndex(now.indexes().first());
    }
};

}  // namespace

DialogWindow::DialogWindow(Dialog& values, QWidget* parent) : QDialog(parent), values_(values) {
    const DialogTemplate& layout = values.layout();
    setWindowTitle(toQString(layout.caption));
    setFont(dialogFont(layout, *screen()));

    // A narrow dialog gets margins, so that the desktop does not cut its caption short.
    const QSize size = toPixels({0, 0, layout.width, layout.height}).size();
    setFixedSize(std::max(size.width(), titleBarWidth(windowTitle())), size.height());
    const int margin = (width() - size.width()) / 2;

    // Qt's tab order is the order in which the widgets are made.
    for (const Control& control : layout.controls) {
        QWidget* const widget = makeWidget(control);
        widget->setGeometry(toPixels(control.place).translated(margin, 0));
        if (control.label != 0) {
            widget->setAccessibleName(toQString(layout.control(control.label).text));
        }
        if (focusWidget() == nullptr && widget->focusPolicy() != Qt::NoFocus) {
            widget->setFocus(Qt::TabFocusReason);
        }
        widgets_[control.number] = widget;
    }
}

void DialogWindow::accept() {
    const std::optional<Refusal> refusal = values_.refusal();
    if (!refusal) {
        QDialog::accept();
        return;
    }
    showMessageBox(*this, Severity::Warning, refusal->reason);
    auto* const field = static_cast<NumberField*>(widgets_.at(refusal->field));
    field->setFocus();
    field->selectAll();
}

QWidget* DialogWindow::makeWidget(const Control& control) {
    switch (control.kind) {
        case ControlKind::Label: break;
        case ControlKind::GroupBox: return new GroupBox(toQString(control.text), this);
        case ControlKind::IntegerSpin:
        case ControlKind::RealSpin:
        case ControlKind::RealEdit: return makeNumberField(control);
        case ControlKind::List: return makeList(control);
        case ControlKind::Switch: return makeSwitch(control);
        case ControlKind::OkButton:
        case ControlKind::CancelButton: return makeClosingButton(control);
        case ControlKind::ProgressBar: return new QProgressBar(this);
    }
    return makeLabel(control);
}

QWidget* DialogWindow::makeLabel(const Control& control) {
    auto* const label = new QLabel(toQString(control.text), this);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    // Some fonts set their lines a pixel further apart than their height.
    label->setMinimumHeight(label->heightForWidth(toPixels(control.place).width()));
    return label;
}

QWidget* DialogWindow::makeNumberField(const Control& control) {
    auto* const field = new NumberField(control, toQString(values_.text(control.number)), this);
    connect(field->findChild<QLineEdit*>(), &QLineEdit::textChanged, this,
            [this, number = control.number](const QString& text) {
                values_.setText(number, text.trimmed().toStdString());
            });
    field->selectAll();
    return field;
}

QWidget* DialogWindow::makeList(const Control& control) {
    auto* const list = new ChoiceList(this);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const std::string_view text : control.items) {
        auto* const item = new QListWidgetItem(toQString(text), list);
        item->setSizeHint({0, fontMetrics().height()});
    }
    list->setCurrentRow(values_.integer(control.number) - 1);
    connect(list, &QListWidget::currentRowChanged, this,
            [this, number = control.number](int row) { values_.setInteger(number, row + 1); });
    return list;
}

QWidget* DialogWindow::makeSwitch(const Control& control) {
    auto* const button = new Switch(toQString(control.text), this);
    if (values_.integer(control.number) == 1) button->setChecked(true);
    connect(button, &QPushButton::toggled, this,
            [this, number = control.number] { values_.setInteger(number, 1); });
    return button;
}

QWidget* DialogWindow::makeClosingButton(const Control& control) {
    const bool isOk = control.kind == ControlKind::OkButton;
    auto* const button = new QPushButton(toQString(control.text), this);
    button->setDefault(isOk);
    connect(button, &QPushButton::clicked, this, isOk ? &QDialog::accept : &QDialog::reject);
    return button;
}

QRect DialogWindow::toPixels(const Place& place) const {
    const double unit = fontMetrics().height() / kUnitsPerLine;
    return QRectF(place.x * unit, place.y * unit, place.width * unit, place.height * unit).toRect();
}

void showMessageBox(QWidget& parent, Severity severity, std::string_view message) {
    QMessageBox box(severity == Severity::Fatal ? QMessageBox::Critical : QMessageBox::Warning,
                    parent.windowTitle(), toQString(message), QMessageBox::Ok, &parent);
    box.setTextFormat(Qt::PlainText);  // A file's name may look like markup.
    box.exec();
}

}  // namespace quellborian::kit
