// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The verdicts on a page's elements, and the findings of a whole run over
// pages grouped by cause: a site repeats a fault on many pages, and each
// finding is one pair of declarations (where the colour and where the
// background are written), with how many elements on how many pages it
// affects and a few examples. Plain values; it formats nothing.

#include "cli/page_finding.h"
#include "cli/sheet_check.h"
#include "pages/page_reader.h"

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace tinctor {

class SiteFindings {
public:
    void add(const std::string& page, const HtmlDocument& document, const PageStyle& style,
             ColorScheme scheme, const ElementCheck& element, ReadableTarget target);
    const std::vector<PageFinding>& findings() const { return m_findings; }

private:
    std::vector<PageFinding> m_findings;
    std::map<std::tuple<int, int, std::string, std::string, std::string>, std::size_t> m_index;
};

// A page read and judged: its three colours as a sheet's page, every
// element's verdict, and its findings added to the run's.
FileCheck checkPage(std::string file, const PageRead& read, ReadableTarget target, SiteFindings& findings);

// The finding as one sentence: "text on the background 2.85:1, needs 4.5:1
// (AA, light page): color: #999 at site/css/site.css:4:8 on background: #fff
// at site/css/site.css:1:8; 12 elements on 3 pages: site/index.html:9:5
// main > p.note, ...".
std::string pageFindingSentence(const PageFinding& finding, ReadableTarget target);

// "Text on the background", "Links on the background", "Links against the
// text", "Unresolved color".
std::string pageFindingTitle(const PageFinding& finding);

// Where a finding points: the colour's declaration, or for a colour the
// browser gives, its first example.
std::string pageFindingFile(const PageFinding& finding);
SheetPlace pageFindingPlace(const PageFinding& finding);

// Where a value source of the page's style was written.
WrittenAt writtenAt(const PageStyle& style, const std::optional<ValueSource>& source);

} // namespace tinctor
