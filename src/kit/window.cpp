#include "kit/window.h"

#include <QApplication>
#include <QProxyStyle>
#include <array>

#include "kit/qt/mainwindow.h"
#include "kit/user.h"

namespace quellborian::kit {
namespace {

using Clock = std::chrono::steady_clock;

MainWindow* openWindow = nullptr;
User* replacedUser = nullptr;
Clock::time_point lastRefresh;

/// The desktop's style, with Alt reaching the menu bar even where the style would not have it.
class KeyboardStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_MenuBar_AltKeyNavigation) return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

/// Qt would act on options of its own in the real command line, so it is given none.
class Application {
public:
    Application() {
        auto* const style = new KeyboardStyle;
        style->setParent(&application_);
        QApplication::setStyle(style);
        QApplication::setQuitOnLastWindowClosed(false);
    }

private:
    std::string name_ = "quellborian";
    std::array<char*, 2> arguments_{name_.data(), nullptr};
    int argumentCount_ = 1;
    QApplication application_{argumentCount_, arguments_.data()};
};

}  // namespace

struct Window::Parts {
    explicit Parts(const WindowTemplate& layout) : window(layout) {}

    Application application;
    MainWindow window;
};

Window::Window(const WindowTemplate& layout) : parts_(std::make_unique<Parts>(layout)) {
    openWindow = &parts_->window;
    openWindow->show();
}

Window::~Window() {
    openWindow = nullptr;
}

MainWindow& mainWindow() {
    return *openWindow;
}

Canvas& canvas() {
    return mainWindow().canvas();
}

void showPictureIfDue() {
    if (Clock::now() - lastRefresh < kRefreshInterval) return;
    mainWindow().showPictureNow();
    lastRefresh = Clock::now();
}

User& user() {
    return replacedUser != nullptr ? *replacedUser : mainWindow();
}

void replaceUser(User* standIn) {
    replacedUser = standIn;
}

}  // namespace quellborian::kit
