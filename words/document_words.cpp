// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "words/document_words.h"

#include "identity/identity.h"
#include "words/window_words.h"

#include <array>

namespace words {

namespace {

std::string bulleted(const std::vector<std::string>& lines)
{
    std::string bullets;
    for (const std::string& line : lines)
        bullets += (bullets.empty() ? "" : "\n") + std::string("\u2022 ") + line;
    return bullets;
}

} // namespace

std::string caption(const std::string& fileName)
{
    const std::string title(tinctor::identity::kTitle);
    if (fileName.empty())
        return title + "[*]";
    return fileName + "[*] \u2013 " + title;
}

std::string slotInSentence(int slot)
{
    static const std::array<const char*, 3> kNames = {"background", "text", "link"};
    return tinctor::isSlot(slot) ? kNames[static_cast<std::size_t>(slot - 1)] : "";
}

std::string pageName(tinctor::ColorScheme scheme)
{
    return scheme == tinctor::ColorScheme::Dark ? "dark" : "light";
}

std::string unknownColor(int slot, const std::string& reason)
{
    return "The " + slotInSentence(slot) + " colour is not known: " + reason +
           ". The browser's default shows until you set it.";
}

std::string linksDiffer(int count, const std::string& firstAt)
{
    if (count == 1)
        return "1 link is not in the link colour; it is at " + firstAt + '.';
    return std::to_string(count) + " links are not in the link colour; the first is at " + firstAt + '.';
}

std::string unknownPair(tinctor::PagePair pair)
{
    const auto slots = tinctor::pairSlots(pair);
    return "Not known until the " + slotInSentence(slots[0]) + " and the " + slotInSentence(slots[1]) +
           " colours are both set.";
}

std::string linksToldBy(tinctor::LinkCue cue)
{
    if (cue == tinctor::LinkCue::None)
        return {};
    return "The sheet tells links from the text by " + linkCue(cue) +
           ", so this ratio is information, not a requirement.";
}

std::string cannotOpen(const std::string& fileName, const std::string& problem)
{
    return fileName + " could not be opened: " + problem + '.';
}

std::string cannotOpen(const std::string& fileName, const tinctor::SheetReadError& error)
{
    return fileName + " could not be opened: line " + std::to_string(error.place.line) + ", column " +
           std::to_string(error.place.column) + ": " + error.message + '.';
}

std::string notSaved(const std::string& fileName, const std::vector<std::string>& reasons)
{
    return fileName + " was not saved, and nothing in it changed:\n" + bulleted(reasons) +
           "\nThe colours stay in the window.";
}

std::string unknownNotSet(tinctor::ColorScheme scheme, int slot, const std::string& reason)
{
    return "the " + pageName(scheme) + " page's " + slotInSentence(slot) + " is not known (" + reason +
           "): set it in the window, or change the sheet by hand";
}

std::string readOnly(const std::string& fileName)
{
    return fileName + " is read-only and was not saved. Use Save As to save the colours elsewhere; they stay "
                      "in the window.";
}

std::string folderRefuses(const std::string& fileName, const std::string& detail)
{
    return fileName + " was not saved: its folder does not allow a new file beside it (" + detail +
           "). Use Save As to save it elsewhere; the colours stay in the window.";
}

std::string writeFailed(const std::string& fileName, const std::string& detail)
{
    return fileName + " was not saved (" + detail +
           "); the file is as it was, and the colours stay in the window.";
}

std::string unknownEnding(const std::string& fileName)
{
    return fileName + " was not written: save as a style sheet (.css) or as design tokens (.tokens.json).";
}

std::string pageCopyNotMade(const std::string& fileName)
{
    return fileName +
           " was not written: a web page is saved into itself with Save; Save As writes its colours as a "
           "style sheet (.css) or as design tokens (.tokens.json).";
}

std::string sharedSheet(const std::string& sheetPath, bool outsideFolder, int otherPages, bool atLeast)
{
    std::vector<std::string> why;
    if (outsideFolder)
        why.push_back("lies outside the page's folder");
    if (otherPages > 0)
        why.push_back("is linked by " + std::string(atLeast ? "at least " : "") + std::to_string(otherPages) +
                      (otherPages == 1 ? " other page" : " other pages") + " in it");
    else if (atLeast)
        why.push_back("may be linked by other pages in it (the first thousand do not)");
    std::string reasons = why.empty() ? std::string() : why.front();
    if (why.size() > 1)
        reasons += " and " + why.back();
    return "Saving changes the style sheet " + sheetPath + ", which " + reasons +
           ": every page that links it shows the new colours. Write it?";
}

std::string partlySaved(const std::vector<std::string>& written, const std::string& failure)
{
    return "The save stopped part way. Written with the new colours:\n" + bulleted(written) +
           "\nNot written: " + failure + "\nThe colours stay in the window; save again to write the rest.";
}

std::string savedWithNotes(const std::string& fileName, const std::vector<std::string>& notes)
{
    return fileName + " was saved. Note:\n" + bulleted(notes);
}

std::string changedOnDisk(const std::string& fileName)
{
    return fileName +
           " has changed on disk since it was opened or saved. Overwrite it with the sheet and the colours "
           "shown here?";
}

std::string readFileChangedOnDisk(const std::string& fileName)
{
    return fileName +
           " has changed on disk since it was opened or saved. Overwrite it with the file as Tinctor read it "
           "and the colours shown here?";
}

std::string saveBeforeClosing(const std::string& fileName)
{
    if (fileName.empty())
        return "Save the pages before closing?";
    return "Save the changes to " + fileName + " before closing?";
}

std::string openFilter()
{
    return "Style sheets (*.css);;Web pages (*.html *.htm);;All files (*)";
}

std::string saveFilter()
{
    return "Style sheets (*.css);;Design tokens (*.tokens.json)";
}

} // namespace words
