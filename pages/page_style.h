// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// A page's style as one sheet for the style engine: its presentational
// hints, its linked sheets (with their @import rules followed) and <style>
// blocks in document order, each under its media, then its style
// attributes; hints and style attributes attached to their elements. Every
// byte of that sheet knows where it was written: which file, and where in
// it, so that the engine's places become the page's or a sheet's own.
// Each piece is closed on its own (an open comment, block or rule in one
// sheet does not run into the next), as browsers read each sheet apart.

#include "html/addresses.h"
#include "html/document.h"
#include "pages/sheet_files.h"
#include "sheet/page_tree.h"
#include "sheet/places.h"

#include <memory>
#include <string>
#include <vector>

namespace tinctor {

struct StyleSource {
    std::string file;                   // as the report names it
    std::string_view text;              // the page's decoded text or the sheet's
    const HtmlDocument* page = nullptr; // set for the page itself
    const PageText* decoded = nullptr;  // a sheet decoded from another encoding
};

// Bytes [begin, end) of the page's style, written at `sourceBegin` of a
// source; byte for byte unless the reader made them (a hint, a wrapper),
// which all stand at `sourceBegin`.
struct StyleSegment {
    std::size_t begin = 0;
    std::size_t end = 0;
    int source = 0;
    std::size_t sourceBegin = 0;
    bool verbatim = true;
    bool attached = false; // part of a style attribute or a hint
};

// Where a byte of the page's style was written.
struct SourcePlace {
    int source = 0;
    std::size_t offset = 0;     // in the source's text
    std::size_t fileOffset = 0; // the byte of the file it was decoded from
    SheetPlace place;           // line and column in its file
    bool attached = false;      // in a style attribute or a legacy attribute
};

class PageStyle {
public:
    std::string text;
    std::vector<StyleSource> sources; // the page first
    std::vector<StyleSegment> segments;
    std::vector<AttachedDeclarations> attached;
    std::vector<std::string> warnings; // a missing sheet, an @import cycle
    std::vector<std::string> notices;  // a remote sheet
    // Set when something the reader cannot see (a remote sheet) may change
    // every colour: why.
    std::string everythingUnresolved;

    SourcePlace placeOf(std::size_t byte) const;
    // "site/css/main.css:12:10": the file, line and column of a byte.
    std::string placeName(std::size_t byte) const;

private:
    mutable std::vector<std::unique_ptr<SheetPlaces>> m_places;
};

struct PageStyleInput {
    const HtmlDocument& page;
    std::string pageFile;     // as the report names it
    AddressContext addresses; // for the page; sheets resolve against their own file
    const SheetFileSource& sheets;
};

PageStyle pageStyleOf(const PageStyleInput& input);

} // namespace tinctor
