// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Turns a request to end the program from outside (SIGTERM, SIGINT,
// SIGHUP) into an ordinary close of the main window, so the closing rule
// runs and the program exits with status 0, as it does from its own menu.

class QWidget;

namespace platform {

void closeOnTerminationRequest(QWidget* mainWindow);

} // namespace platform
