#include <csignal>

#include "app/shell.h"
#include "kit/window.h"
#include "resources/mainwindow.h"

// With its arguments, because Qt's entry point on Windows calls it so. None is read.
int main(int /*argc*/, char** /*argv*/) {
    using namespace quellborian;

#ifdef SIGXFSZ
    // A limit on the size of files is then a failed write, which is reported, not a silent death.
    std::signal(SIGXFSZ, SIG_IGN);
#endif

    const kit::Window window(resource::windowTemplate());
    loaddialogs();
    return runEventLoop();
}
