/*
 * Turns what happens to the main window into a queue of events for a caller that asks for them one
 * by one. Menu commands, new sizes, exposure and requests to close all enter through post.
 * nextEvent runs an event loop until the queue holds something, fits the canvas to the view and
 * hands out the oldest event. The view just copies the canvas to the screen, so the methods that
 * wait for the user first ask it to repaint, which brings up what was drawn since.
 */
#include "kit/qt/mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <system_error>

#include "kit/qt/convert.h"
#include "kit/qt/dialogwindow.h"
#include "platform/platform.h"
#include "records/file.h"

namespace quellborian::kit {
namespace {

constexpr double kShareOfScreen = 0.8;
constexpr QSize kSmallestPicture(320, 200);

QIcon iconFrom(std::span<const unsigned char> png) {
    QPixmap pixmap;
    pixmap.loadFromData(png.data(), static_cast<uint>(png.size()));
    return pixmap;
}

QString startFolder(const FileRequest& request) {
    // With an error code the test does not throw: a folder that is missing or cannot be examined
    // leads to the current one.
    std::error_code ignored;
    if (!std::filesystem::is_directory(request.folder, ignored)) return QDir::currentPath();
    return toQString(toText(request.folder));
}

}  // namespace

/// Shows the canvas pixel for pixel.
class MainWindow::PictureView : public QWidget {
public:
    explicit PictureView(MainWindow& window) : QWidget(&window), window_(window) {
        // Qt then does not clear the background, so paintEvent must cover the whole widget. The
        // white fill does that where the canvas is still smaller than the view.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMinimumSize(kSmallestPicture);
    }

    // Qt's sizes are in logical pixels: 800 by 600 at a ratio of 1.5 is 1200 by 900 on the screen.
    [[nodiscard]] QSize pixelSize() const { return size() * devicePixelRatioF(); }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        // Noticed here, since a move to a screen of another density brings no resize event.
        if (pixelSize() != announcedSize_) {
            // Remembered before posting, so that further paints at this size stay silent. It
            // starts out as an invalid size, so the first paint announces one too.
            announcedSize_ = pixelSize();
            window_.post({Event::Kind::Resize});
        }

        const QImage picture = toQImage(window_.canvas_);
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.drawImage(QRectF({0, 0}, QSizeF(picture.size()) / devicePixelRatioF()), picture);
    }

private:
    MainWindow& window_;
    QSize announcedSize_;
};

MainWindow::MainWindow(const WindowTemplate& layout) : view_(new PictureView(*this)) {
    setWindowTitle(toQString(layout.caption));
    QApplication::setWindowIcon(iconFrom(layout.pngIcon));
    for (const MenuBarEntry& entry : layout.menuBar) addMenuBarEntry(entry);
    setCentralWidget(view_);
    setStatusBar(new QStatusBar(this));
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                    screen()->size() * kShareOfScreen,
                                    screen()->availableGeometry()));
}

void MainWindow::showPictureNow() {
    view_->update();
    paintWindows();
}

Event MainWindow::nextEvent() {
    view_->update();
    while (events_.empty()) waiting_.exec();

    const QSize size = view_->pixelSize();
    // Done between events, not while painting, so that the canvas keeps its size while the caller
    // draws in answer to an event.
    canvas_.resize(size.width(), size.height(), devicePixelRatioF());

    const Event event = events_.front();
    events_.pop_front();
    return event;
}

bool MainWindow::fillIn(Dialog& dialog) {
    view_->update();
    // The window is a temporary, gone by the end of this statement and so before the repaint
    // below.
    const bool confirmed = DialogWindow(dialog, this).exec() == QDialog::Accepted;
    paintWindows();  // Or the dialog would linger on the screen through the work that follows.
    return confirmed;
}

std::optional<std::filesystem::path> MainWindow::chooseFile(const FileRequest& request) {
    const bool saving = request.purpose == FileRequest::Purpose::Save;
    QFileDialog chooser(this, toQString(request.title), {}, toQString(request.filter));
    chooser.setOption(QFileDialog::DontUseNativeDialog, !platform::fileDialogKeepsNames());
    chooser.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    chooser.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    chooser.setDirectory(startFolder(request));
    chooser.selectFile(toQString(toText(request.proposedName)));

    while (chooser.exec() == QDialog::Accepted) {
        const QString name = chooser.selectedFiles().value(0);
        // Qt's own dialog lets a mistyped folder pass.
        if (QFileInfo(name).dir().exists()) {
            paintWindows();
            return toPath(name);
        }
        tell(Severity::Warning, "The folder of \"" + name.toStdString() + "\" does not exist.");
        // The next try starts from the requested folder again but keeps the file's name: after
        // "missing/plot.png" the field offers "plot.png".
        chooser.setDirectory(startFolder(request));
        chooser.selectFile(QFileInfo(name).fileName());
    }
    return std::nullopt;
}

void MainWindow::tell(Severity severity, std::string_view message) {
    view_->update();
    showMessageBox(*this, severity, message);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Refusing keeps the window open; whoever receives the Close event decides what follows.
    event->ignore();
    post({Event::Kind::Close});
}

void MainWindow::showEvent(QShowEvent* /*event*/) {
    // The repaint would come after the dialog's command, and wipe out what that has drawn.
    if (QApplication::activeModalWidget() == nullptr) post({Event::Kind::Expose});
}

void MainWindow::addMenuBarEntry(const MenuBarEntry& entry) {
    // A heading without items is itself a command in the bar.
    if (entry.items.empty()) {
        addCommand(*menuBar(), entry.heading);
        return;
    }
    QMenu* const menu = menuBar()->addMenu(toQString(entry.heading.text));
    for (const MenuItem& item : entry.items) addCommand(*menu, item);
}

void MainWindow::addCommand(QWidget& menu, const MenuItem& item) {
    const Event chosen{Event::Kind::Command, item.command};
    menu.addAction(toQString(item.text), this, [this, chosen] { post(chosen); });
}

void MainWindow::post(Event event) {
    // Dragging the window's edge needs one drawing at the latest size, not one at every size.
    const bool repeated = !events_.empty() && events_.back().kind == event.kind;
    // Just the newest waiting event is compared: two resizes in a row become one, but resize,
    // command, resize stay three. Commands are all kept, since two in a row may differ. A dropped
    // resize loses nothing, because nextEvent reads the size itself.
    if (!repeated || event.kind == Event::Kind::Command) events_.push_back(event);
    // Wakes nextEvent if it is waiting. Otherwise this has no effect, and the next call finds the
    // queue filled and does not wait.
    waiting_.quit();
}

void paintWindows() {
    // Keys and clicks stay with Qt until a later loop takes them, so no command can start in the
    // middle of the caller's work.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace quellborian::kit
