// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// A page as read: its elements in document order with their attributes,
// their links to each other and their places in the file, whether each has
// text of its own, the text of its <style> elements, its quirks mode and
// the encoding it was read in. This is the tree a browser builds with
// scripting off, minus the text: no script has run, <noscript> holds
// elements, and a <template>'s content is left out, since it is never
// rendered and its sheets apply to nothing. It knows no CSS.

#include "html/encoding_sniffer.h"
#include "html/page_text.h"
#include "html/quirks_mode.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tinctor {

// A stretch of the page's decoded text, by offsets into it.
struct TextSpan {
    std::size_t begin = 0;
    std::size_t end = 0;

    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

struct HtmlAttribute {
    std::string name;  // in lower case
    std::string value; // character references decoded
    // The value as written, without its quotes: where a writer would
    // change it. Empty, at the name's end, for an attribute without one.
    TextSpan written;
};

enum class ElementNamespace { Html, Svg, MathMl };

using ElementIndex = std::uint32_t;
constexpr ElementIndex kNoElement = UINT32_MAX;

struct HtmlElement {
    // In lower case; an element gumbo does not know (dialog, search, slot)
    // is named as written.
    std::string tag;
    ElementNamespace elementNamespace = ElementNamespace::Html;
    std::vector<HtmlAttribute> attributes;
    ElementIndex parent = kNoElement;
    ElementIndex firstChild = kNoElement;
    ElementIndex lastChild = kNoElement;
    ElementIndex previousSibling = kNoElement;
    ElementIndex nextSibling = kNoElement;
    // Where its start tag begins in the decoded text; for an element the
    // parser put in without a tag (html, head, body, tbody), where it did.
    std::size_t offset = 0;
    bool impliedByParser = false;
    // A child text node holds a character other than ASCII white space
    // (a no-break space is text).
    bool hasOwnText = false;
    // For a <style>: its text, as written, for a style sheet reader.
    std::optional<TextSpan> styleText;

    const HtmlAttribute* attribute(std::string_view name) const;
};

// Something the reader left out or read otherwise than a browser would,
// and where.
struct ReadingNote {
    std::string message;
    std::size_t offset = 0;
};

class HtmlDocument {
public:
    HtmlDocument() = default;
    HtmlDocument(PageText text, EncodingDecision encoding);

    // The <html> element is the first; empty for a page with no bytes at all.
    const std::vector<HtmlElement>& elements() const { return m_elements; }
    void setElements(std::vector<HtmlElement> elements) { m_elements = std::move(elements); }

    std::string_view text() const { return m_text.text(); }
    std::string_view text(TextSpan span) const { return text().substr(span.begin, span.end - span.begin); }
    TextPlace placeOf(std::size_t textOffset) const { return m_text.placeOf(textOffset); }

    const EncodingDecision& encoding() const { return m_encoding; }
    QuirksMode quirksMode() const { return m_quirksMode; }
    void setQuirksMode(QuirksMode mode) { m_quirksMode = mode; }

    const std::vector<ReadingNote>& notes() const { return m_notes; }
    void addNote(std::string message, std::size_t offset) { m_notes.push_back({std::move(message), offset}); }

private:
    PageText m_text;
    EncodingDecision m_encoding;
    QuirksMode m_quirksMode = QuirksMode::NoQuirks;
    std::vector<HtmlElement> m_elements;
    std::vector<ReadingNote> m_notes;
};

} // namespace tinctor
