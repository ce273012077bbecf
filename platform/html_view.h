// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// An HTML view of a local page. Links within the page are followed in the
// view; web and mail links go to the desktop's opener. A page that cannot
// be shown (missing, unreadable, too large) gives a short message naming
// the file instead of a blank view, in the words its owner gives.

#include <QTextBrowser>

namespace platform {

class HtmlView : public QTextBrowser {
    Q_OBJECT

public:
    explicit HtmlView(QWidget* parent = nullptr);

    // What the view says, before the file's path, of a page it cannot show.
    struct FailureTexts {
        QString unreadable = QStringLiteral("The page could not be found or read:");
        QString tooLarge = QStringLiteral("The page is too large to show:");
    };
    void setFailureTexts(const FailureTexts& texts) { m_failure = texts; }

    // Shows the page at a file path.
    void Navigate(const QString& path);

private:
    void followLink(const QUrl& url);
    void showLocal(const QUrl& url);
    void showMessage(const QString& message, const QString& path);

    FailureTexts m_failure;
};

} // namespace platform
