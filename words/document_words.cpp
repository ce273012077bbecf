// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "words/document_words.h"

#include "identity/identity.h"

#include <array>

namespace words {

namespace {

QString fromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

QString bulleted(const std::vector<std::string>& lines)
{
    QStringList bullets;
    for (const std::string& line : lines)
        bullets << QStringLiteral("\u2022 ") % fromStd(line);
    return bullets.join(QLatin1Char('\n'));
}

} // namespace

QString caption(const QString& fileName)
{
    const QString title = QString::fromUtf8(tinctor::identity::kTitle);
    if (fileName.isEmpty())
        return title;
    return fileName % QStringLiteral("[*] \u2013 ") % title;
}

QString slotInSentence(int slot)
{
    static const std::array<QString, 3> kNames = {QStringLiteral("background"), QStringLiteral("text"),
                                                  QStringLiteral("link")};
    return tinctor::isSlot(slot) ? kNames[static_cast<std::size_t>(slot - 1)] : QString();
}

QString pageName(tinctor::ColorScheme scheme)
{
    return scheme == tinctor::ColorScheme::Dark ? QStringLiteral("dark") : QStringLiteral("light");
}

QString unknownColor(int slot, const std::string& reason)
{
    return QStringLiteral("The %1 colour is not known: %2. The browser's default shows until you set it.")
        .arg(slotInSentence(slot), fromStd(reason));
}

QString unknownPair(tinctor::PagePair pair)
{
    const auto slots = tinctor::pairSlots(pair);
    return QStringLiteral("Not known until the %1 and the %2 colours are both set.")
        .arg(slotInSentence(slots[0]), slotInSentence(slots[1]));
}

QString linksToldBy(tinctor::LinkCue cue)
{
    QString how;
    switch (cue) {
    case tinctor::LinkCue::Underline:
        how = QStringLiteral("an underline");
        break;
    case tinctor::LinkCue::Border:
        how = QStringLiteral("a bottom border");
        break;
    case tinctor::LinkCue::Weight:
        how = QStringLiteral("their font weight");
        break;
    case tinctor::LinkCue::Style:
        how = QStringLiteral("their font style");
        break;
    case tinctor::LinkCue::None:
        return {};
    }
    return QStringLiteral("The sheet tells links from the text by %1, so this ratio is information, not a "
                          "requirement.")
        .arg(how);
}

QString cannotOpen(const QString& fileName, const QString& problem)
{
    return QStringLiteral("%1 could not be opened: %2.").arg(fileName, problem);
}

QString cannotOpen(const QString& fileName, const tinctor::SheetReadError& error)
{
    return QStringLiteral("%1 could not be opened: line %2, column %3: %4.")
        .arg(fileName)
        .arg(error.place.line)
        .arg(error.place.column)
        .arg(fromStd(error.message));
}

QString notSaved(const QString& fileName, const std::vector<std::string>& reasons)
{
    return QStringLiteral("%1 was not saved, and nothing in it changed:\n%2\nThe colours stay in the window.")
        .arg(fileName, bulleted(reasons));
}

QString unknownNotSet(tinctor::ColorScheme scheme, int slot, const std::string& reason)
{
    return QStringLiteral("the %1 page's %2 is not known (%3): set it in the window, or change the sheet by "
                          "hand")
        .arg(pageName(scheme), slotInSentence(slot), fromStd(reason));
}

QString readOnly(const QString& fileName)
{
    return QStringLiteral("%1 is read-only and was not saved. Use Save As to save the colours elsewhere; "
                          "they stay in the window.")
        .arg(fileName);
}

QString folderRefuses(const QString& fileName, const QString& detail)
{
    return QStringLiteral(
               "%1 was not saved: its folder does not allow a new file beside it (%2). Use Save As "
               "to save it elsewhere; the colours stay in the window.")
        .arg(fileName, detail);
}

QString writeFailed(const QString& fileName, const QString& detail)
{
    return QStringLiteral("%1 was not saved (%2); the file is as it was, and the colours stay in the window.")
        .arg(fileName, detail);
}

QString unknownEnding(const QString& fileName)
{
    return QStringLiteral("%1 was not written: save as a style sheet (.css) or as design tokens "
                          "(.tokens.json).")
        .arg(fileName);
}

QString savedWithNotes(const QString& fileName, const std::vector<std::string>& notes)
{
    return QStringLiteral("%1 was saved. Note:\n%2").arg(fileName, bulleted(notes));
}

QString changedOnDisk(const QString& fileName)
{
    return QStringLiteral("%1 has changed on disk since it was opened or saved. Overwrite it with the "
                          "sheet and the colours shown here?")
        .arg(fileName);
}

QString saveBeforeClosing(const QString& fileName)
{
    if (fileName.isEmpty())
        return QStringLiteral("Save the pages before closing?");
    return QStringLiteral("Save the changes to %1 before closing?").arg(fileName);
}

QString openFilter()
{
    return QStringLiteral("Style sheets (*.css);;All files (*)");
}

QString saveFilter()
{
    return QStringLiteral("Style sheets (*.css);;Design tokens (*.tokens.json)");
}

} // namespace words
