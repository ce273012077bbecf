// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "platform/html_view.h"

#include "platform/open_link.h"

#include <QFileInfo>

namespace platform {

namespace {

// Far beyond any help page; a larger file would keep the window busy for
// seconds while it lays out.
constexpr qint64 kMaxPageBytes = 4 * 1024 * 1024;

} // namespace

HtmlView::HtmlView(QWidget* parent) : QTextBrowser(parent)
{
    // With this off, QTextBrowser navigates nowhere by itself; every clicked link comes to
    // followLink.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HtmlView::followLink);
}

void HtmlView::Navigate(const QString& path)
{
    const QFileInfo file(path);
    // Directories, missing files and unreadable files all get the same message, before anything is
    // loaded.
    if (!file.isFile() || !file.isReadable()) {
        showMessage(m_failure.unreadable, path);
        return;
    }
    // The size is checked on disk, so an oversized file is never read into the view.
    if (file.size() > kMaxPageBytes) {
        showMessage(m_failure.tooLarge, path);
        return;
    }
    setSource(QUrl::fromLocalFile(file.absoluteFilePath()), QTextDocument::HtmlResource);
}

void HtmlView::followLink(const QUrl& url)
{
    const QString scheme = url.scheme();
    // Only http, https and mailto leave the view. Everything else is resolved against the current
    // page, so "b.html#x" from /help/a.html becomes /help/b.html#x.
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
        scheme == QLatin1String("mailto"))
        OpenLink(url.toString(QUrl::FullyEncoded));
    else
        showLocal(source().resolved(url));
}

void HtmlView::showLocal(const QUrl& url)
{
    // The same page with another fragment only scrolls, without loading the page again.
    if (url.matches(source(), QUrl::RemoveFragment))
        scrollToAnchor(url.fragment());
    else
        setSource(url);
}

void HtmlView::showMessage(const QString& message, const QString& path)
{
    // Both texts are escaped, so a path containing < or & shows literally instead of as markup.
    setHtml(
        QStringLiteral("<p>%1</p><p><code>%2</code></p>").arg(message.toHtmlEscaped(), path.toHtmlEscaped()));
}

} // namespace platform
