/*
 * Shows a progress dialog beside work that never returns to an event loop. Nothing would be
 * painted meanwhile, so construction, each advance and destruction call paintWindows themselves.
 * Construction also waits, for half a second at most, until the window is exposed.
 */
#include "kit/progress.h"

#include <QDeadlineTimer>
#include <QProgressBar>
#include <QThread>
#include <QWindow>
#include <chrono>

#include "kit/qt/dialogwindow.h"
#include "kit/qt/mainwindow.h"

namespace quellborian::kit {
namespace {

/// A window appears only when the desktop has placed it, and until then nothing can be painted.
void waitUntilOnScreen(const QWidget& widget) {
    const QDeadlineTimer deadline(std::chrono::milliseconds(500));
    while (!widget.windowHandle()->isExposed() && !deadline.hasExpired()) {
        QThread::msleep(1);
        paintWindows();
    }
}

}  // namespace

struct ProgressDialog::Parts {
    explicit Parts(const DialogTemplate& layout) : values(layout) {}

    // The order matters: the window refers to the values and the bar lies inside the window, so
    // each needs the one before. The layout must contain a progress bar.
    Dialog values;
    DialogWindow window{values, &mainWindow()};
    QProgressBar& bar = *window.findChild<QProgressBar*>();
};

ProgressDialog::ProgressDialog(const DialogTemplate& layout, int lastStage)
    : parts_(std::make_unique<Parts>(layout)) {
    parts_->bar.setRange(1, lastStage);
    // Set before showing, because changing the flags of a visible window hides it.
    parts_->window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowDoesNotAcceptFocus);
    parts_->window.show();
    mainWindow().showPictureNow();
    waitUntilOnScreen(parts_->window);
}

ProgressDialog::~ProgressDialog() {
    parts_->window.hide();
    paintWindows();
}

void ProgressDialog::advanceTo(int stage) {
    parts_->bar.setValue(stage);
    paintWindows();
}

}  // namespace quellborian::kit
