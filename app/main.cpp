// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// Starts Tinctor: reads the command line, shows the main window with the
// style sheet or web page it names, if any, and runs the event loop.

#include "identity/identity.h"
#include "mainwin/main_window.h"
#include "platform/fonts.h"
#include "platform/startup.h"
#include "platform/termination.h"
#include "sheet/reader.h"
#include "words/window_arguments.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    const char* program = "tinctor";
    if (!platform::haveDisplay(program))
        return 1;
    platform::exitCleanlyIfStartFails(program);
    QApplication application(argc, argv);
    platform::startSucceeded();

    // Qt has taken its own options out by now.
    std::vector<std::string> arguments;
    for (const QString& argument : QCoreApplication::arguments().mid(1))
        arguments.push_back(argument.toStdString());
    auto read = words::readWindowArguments(arguments);
    if (const auto* problem = std::get_if<std::string>(&read)) {
        std::fprintf(stderr, "%s: %s\n", program, problem->c_str());
        return 2;
    }
    const words::WindowArguments& start = std::get<words::WindowArguments>(read);
    if (const auto problem = tinctor::sheetOptionsProblem(start.options)) {
        std::fprintf(stderr, "%s: %s\n", program, problem->c_str());
        return 2;
    }

    QApplication::setApplicationName(QString::fromUtf8(tinctor::identity::kTitle));
    // Lets a Wayland desktop match the window to its desktop entry and icon.
    QApplication::setDesktopFileName(QString::fromUtf8(tinctor::identity::kAppId));
    platform::installFontSubstitutes();

    Form1 window;
    platform::onTerminationRequest(&window, [&window] { window.closeWithoutAsking(); });
    window.show();
    if (start.file)
        window.openSheet(QString::fromStdString(*start.file), start.options);
    return QApplication::exec();
}
