// Starts Tinctor: shows the main window and runs the event loop.

#include "mainwin/main_window.h"
#include "platform/app_info.h"
#include "platform/fonts.h"
#include "platform/startup.h"
#include "platform/termination.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    const char* program = "tinctor";
    if (!platform::haveDisplay(program))
        return 1;
    platform::exitCleanlyIfStartFails(program);
    QApplication application(argc, argv);
    platform::startSucceeded();

    QApplication::setApplicationName(platform::app::title());
    // Lets a Wayland desktop match the window to its desktop entry and icon.
    QApplication::setDesktopFileName(QStringLiteral(TINCTOR_APP_ID));
    platform::installFontSubstitutes();

    Form1 window;
    platform::closeOnTerminationRequest(&window);
    window.show();
    return QApplication::exec();
}
