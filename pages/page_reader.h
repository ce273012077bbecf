// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// A page read as a browser with scripting off shows it, light and dark:
// its style put together (page_style.h), every element's style computed,
// and the colours of every rendered element that has text of its own:
// its text on the background behind it, and for a link the text around
// it. A colour that could depend on what the reader does not evaluate is
// unresolved, with the reason; it is never guessed.

#include "html/document.h"
#include "pages/page_style.h"
#include "sheet/answers.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tinctor {

struct ElementReading {
    ElementIndex element = kNoElement;
    // Opaque: the colour over the background, the background over the
    // canvas. None when unresolved.
    std::optional<Color> color;
    std::optional<Color> background;
    std::string unresolved; // why, for either
    bool link = false;      // a link or inside one
    // The colour of the text the link sits in, over that text's background.
    std::optional<Color> surrounding;
    LinkCue cue = LinkCue::None;
    bool large = false;         // large text as WCAG has it
    bool sizeUnknown = false;   // the font size could not be worked out: judged as normal text
    std::string sizeUnknownWhy; // and why
    // Where the colour and the background are written, in the page's style;
    // none for the browser's own.
    std::optional<ValueSource> colorSource;
    std::optional<ValueSource> backgroundSource;
    std::optional<ValueSource> surroundingSource;
};

struct SchemeReading {
    ColorScheme scheme = ColorScheme::Light;
    std::vector<ElementReading> elements; // in document order
    // The page in three colours: the body's background and text, and the
    // first link of its main content.
    PageReading page;
};

struct PageRead {
    std::unique_ptr<HtmlDocument> document; // the style points into it
    PageStyle style;
    std::vector<SchemeReading> schemes; // light, then dark where the page has a dark scheme
};

// A page's style parsed and gathered, kept for the next page whose style
// is the same text: the pages of a site mostly link the same sheets and
// nothing else, and parsing those sheets is most of a page's work. The
// last few styles read are kept; a run that reads pages one after another
// passes the same cache to each.
class ParsedStyleCache {
public:
    ParsedStyleCache();
    ~ParsedStyleCache();
    ParsedStyleCache(const ParsedStyleCache&) = delete;
    ParsedStyleCache& operator=(const ParsedStyleCache&) = delete;

    struct Entry;
    // The page's style parsed and gathered, parsed now or kept, with its
    // places named by the page's files.
    Entry& entryFor(const PageStyle& style, bool quirks);

private:
    std::vector<std::unique_ptr<Entry>> m_entries; // the one read last first
};

struct PageReadInput {
    std::string file; // as the report names it
    AddressContext addresses;
    const SheetFileSource& sheets;
    CarriedAttributes darkWhen;         // what the dark page's html carries
    ParsedStyleCache* styles = nullptr; // none: the style is parsed for this page alone
};

PageRead readPage(std::string_view bytes, const PageReadInput& input);

// The page in three colours for each scheme read, light first.
std::vector<PageReading> pageReadingsOf(const PageRead& read);

// The first link of the page's main content: the first a[href] in main,
// else in article, else in [role=main], else in the body.
std::optional<ElementIndex> mainLink(const HtmlDocument& document);

// "main > p.note": the element and up to two ancestors, for a person.
std::string shortPath(const HtmlDocument& document, ElementIndex element);

} // namespace tinctor
