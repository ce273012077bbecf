// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Turns a request to end the program from outside (SIGTERM, SIGINT,
// SIGHUP) into a call on the event loop, where the program may close its
// main window as it does from its own menu. The signal handler itself only
// writes a byte to a socket the event loop watches.

#include <functional>

class QObject;

namespace platform {

// Calls `close` for each request while `context` lives.
void onTerminationRequest(QObject* context, std::function<void()> close);

} // namespace platform
