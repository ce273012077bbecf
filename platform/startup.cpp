// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "platform/startup.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

// This stays empty until exitCleanlyIfStartFails sets it. It is used only in the fatal message.
const char* g_program = "";

void startMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Every message is printed as one line, not only fatal ones.
    std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s: cannot open a window on this display; check DISPLAY or WAYLAND_DISPLAY.\n",
                     g_program);
        std::fflush(stderr);
        // _Exit ends the process at once, skipping atexit handlers, and does not abort, so no core
        // file is written.
        std::_Exit(1);
    }
}

} // namespace

bool haveDisplay(const char* program)
{
    // A set QT_QPA_PLATFORM counts as a display, since it names the platform to use explicitly.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fprintf(stderr,
                     "%s: no display to show the window on; run it from a desktop session "
                     "(or set DISPLAY, e.g. DISPLAY=:0).\n",
                     program);
        return false;
    }
    return true;
}

void exitCleanlyIfStartFails(const char* program)
{
    g_program = program;
    qInstallMessageHandler(startMessageHandler);
}

void startSucceeded()
{
    // Passing null puts Qt's default message handler back.
    qInstallMessageHandler(nullptr);
}

} // namespace platform
