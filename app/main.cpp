// Starts Tinctor: shows the main window and runs the event loop.

#include "mainwin/main_window.h"
#include "platform/app_info.h"
#include "platform/fonts.h"
#include "platform/startup.h"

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
    platform::installFontSubstitutes();

    Form1 window;
    window.show();
    return QApplication::exec();
}
