#include "app/shell.h"
#include "kit/window.h"
#include "platform/platform.h"
#include "resources/mainwindow.h"

// With its arguments, because Qt's entry point on Windows calls it so. None is read.
int main(int /*argc*/, char** /*argv*/) {
    using namespace quellborian;

    platform::surviveFileSizeLimit();
    const kit::Window window(resource::windowTemplate());
    loaddialogs();
    return runEventLoop();
}
