// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "platform/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace platform {

QFont makeFont(const QString& family, double points, bool bold)
{
    // A family the machine lacks is named by its stand-in at once: asked
    // for by its own name, it would cost the font system a search for
    // fallbacks under that name as well as under the stand-in's, for every
    // script the window writes in.
    const bool installed = QFontDatabase::families().contains(family, Qt::CaseInsensitive);
    QFont font(installed ? family : QFont::substitute(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void installFontSubstitutes()
{
    // Liberation fonts share the widths of the families they stand in for;
    // the default fallback is far wider and clips fixed-size captions.
    const QString sans = QStringLiteral("Liberation Sans");
    const QString serif = QStringLiteral("Liberation Serif");
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), serif);
    QFont::insertSubstitution(QStringLiteral("Times New Roman Cyr"), serif);
    QFont::insertSubstitution(QStringLiteral("Arial"), sans);
    QFont::insertSubstitution(QStringLiteral("Tahoma"), sans);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), sans);
}

} // namespace platform
