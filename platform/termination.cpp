// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "platform/termination.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace platform {

#ifdef Q_OS_UNIX

namespace {

// The handler writes to end 0, and the notifier watches end 1. Both stay −1 until the pair is
// made.
int g_signalSocket[2] = {-1, -1};

// A signal handler may do next to nothing: it only wakes the event loop.
void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(g_signalSocket[0], &byte, 1);
}

} // namespace

void onTerminationRequest(QObject* context, std::function<void()> close)
{
    // Only the first successful call sets anything up. Later calls, or a failed socketpair, return
    // without registering `close`.
    if (g_signalSocket[0] != -1 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalSocket) != 0)
        return;
    auto* notifier = new QSocketNotifier(g_signalSocket[1], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [close = std::move(close)] {
        char byte;
        // One byte is read per wake-up. Several signals leave several bytes, and the notifier
        // fires again for each one left.
        [[maybe_unused]] const auto read = ::read(g_signalSocket[1], &byte, 1);
        close();
    });

    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // With SA_RESTART, system calls interrupted by one of these signals resume instead of failing.
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}

#else

void onTerminationRequest(QObject*, std::function<void()>)
{}

#endif

} // namespace platform
