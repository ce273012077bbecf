// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "platform/open_link.h"

#include <QCoreApplication>
#include <QDesktopServices>

#include <cstdio>

namespace platform {

namespace {

LinkOpener& opener()
{
    // A function-local static holds the one opener for the process; when it is empty,
    // QDesktopServices is used.
    static LinkOpener current;
    return current;
}

} // namespace

void OpenLink(const QString& target)
{
    const QUrl url(target);
    // An invalid URL reaches no opener. A refusal from either opener, or an invalid URL, gives the
    // one line on stderr.
    const bool opened = url.isValid() && (opener() ? opener()(url) : QDesktopServices::openUrl(url));
    if (!opened)
        std::fprintf(stderr, "%s: nothing could open %s\n",
                     qUtf8Printable(QCoreApplication::applicationName()), qUtf8Printable(target));
}

void setLinkOpener(LinkOpener replacement)
{
    opener() = std::move(replacement);
}

} // namespace platform
