#pragma once

#include <QEventLoop>
#include <QMainWindow>
#include <deque>

#include "kit/canvas.h"
#include "kit/user.h"
#include "kit/window.h"

namespace quellborian::kit {

/// Turns Qt's callbacks into a queue of events, and puts the program's questions to the user.
class MainWindow : public QMainWindow, public User {
public:
    explicit MainWindow(const WindowTemplate& layout);

    Canvas& canvas() { return canvas_; }

    /// Like paintWindows(), after the canvas has changed.
    void showPictureNow();

    Event nextEvent() override;
    bool fillIn(Dialog& dialog) override;
    std::optional<std::filesystem::path> chooseFile(const FileRequest& request) override;
    void tell(Severity severity, std::string_view message) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    class PictureView;

    void addMenuBarEntry(const MenuBarEntry& entry);
    void addCommand(QWidget& menu, const MenuItem& item);
    void post(Event event);

    Canvas canvas_;
    PictureView* view_;
    std::deque<Event> events_;
    QEventLoop waiting_;
};

/// Brings the screen up to date. Keys and clicks stay queued.
void paintWindows();

/// The window that is open.
MainWindow& mainWindow();

}  // namespace quellborian::kit
