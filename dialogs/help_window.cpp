// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "dialogs/help_window.h"

#include "identity/identity.h"
#include "platform/html_view.h"
#include "platform/twips.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>

Help::Help(const QIcon& mainIcon)
    : platform::FixedDialog(QStringLiteral("Help"), QStringLiteral("Help?"), 8535, 5175)
{

    Web = new platform::HtmlView(this);
    Web->setFailureTexts({QStringLiteral("The help page could not be found or read:"),
                          QStringLiteral("The help page is too large to show:")});
    Web->setObjectName(QStringLiteral("Web"));
    Web->setGeometry(rect());

    Form_Load(mainIcon);
}

QString Help::pagePath()
{
    const QDir folder(QCoreApplication::applicationDirPath());
    const QString beside = folder.filePath(QStringLiteral("Help.html"));
    const QString installed = folder.filePath(QStringLiteral(TINCTOR_INSTALLED_HELP));
    if (!QFileInfo::exists(beside) && QFileInfo::exists(installed))
        return QDir::cleanPath(installed);
    return beside;
}

void Help::Form_Load(const QIcon& mainIcon)
{
    setWindowIcon(mainIcon);
    Web->Navigate(pagePath());
}
