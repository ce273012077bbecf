// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Hands a web or mailto: address to the desktop's opener (the browser, the
// mail program). The address travels as one argument, never through a
// shell. Nothing waits for the opener and nothing fails: when nothing can
// open the address the program says so in one line, under the name the
// application gave itself, and goes on.

#include <QString>
#include <QUrl>

#include <functional>

namespace platform {

void OpenLink(const QString& target);

// The opener behind OpenLink; tests put a recorder here. An empty function
// restores the desktop's.
using LinkOpener = std::function<bool(const QUrl&)>;
void setLinkOpener(LinkOpener opener);

} // namespace platform
