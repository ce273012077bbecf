// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

namespace platform {

// True when there is a display to show windows on, or a Qt platform chosen
// explicitly; otherwise prints one line saying how to run the program.
bool haveDisplay(const char* program);

// Turns a fatal failure while the application object is being made (most
// often: the display cannot be reached) into one clear line and exit
// status 1, instead of an abort and a core file.
void exitCleanlyIfStartFails(const char* program);
void startSucceeded();

} // namespace platform
