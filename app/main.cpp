// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// Starts Tinctor: shows the main window and runs the event loop.

#include "identity/identity.h"
#include "mainwin/main_window.h"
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

    QApplication::setApplicationName(QString::fromUtf8(tinctor::identity::kTitle));
    // Lets a Wayland desktop match the window to its desktop entry and icon.
    QApplication::setDesktopFileName(QString::fromUtf8(tinctor::identity::kAppId));
    platform::installFontSubstitutes();

    Form1 window;
    platform::closeOnTerminationRequest(&window);
    window.show();
    return QApplication::exec();
}
