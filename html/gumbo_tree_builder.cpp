// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The tree builder on gumbo 0.10.1, the only file that knows it. What it
// does not do as a browser does, and what this file does about it:
// - elements newer than it (dialog, search, picture, slot) are unknown to
//   it: their names come from the tag as written, and they are built as
//   ordinary elements, so a <dialog> or <search> does not close an open <p>
//   as it does in a browser: the tree is kept, with a note;
// - its public-identifier lists match whole identifiers only, so the
//   quirks mode is decided here from the doctype (quirks_mode.h), and its
//   own answer counts only where it says quirks (a malformed doctype);
//   it reports an empty system identifier ("") as a missing one;
// - by default it copies the open elements into every error it records,
//   gigabytes on a deep page: it records none here;
// - its lines and columns count bytes of UTF-8 with tabs to 8: only its
//   byte offsets are kept (with its tab stop set to 1 all the same), and
//   page_text.h turns them into places in the file's characters;
// - with scripting off, <noscript> in the body holds elements, and in the
//   head what the head allows; it builds both so already.

#include "html/tree_builder.h"

#include "html/ascii.h"

#include <gumbo.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace tinctor {

namespace {

ElementNamespace namespaceOf(GumboNamespaceEnum gumboNamespace)
{
    switch (gumboNamespace) {
    case GUMBO_NAMESPACE_SVG:
        return ElementNamespace::Svg;
    case GUMBO_NAMESPACE_MATHML:
        return ElementNamespace::MathMl;
    case GUMBO_NAMESPACE_HTML:
        break;
    }
    return ElementNamespace::Html;
}

class Converter {
public:
    explicit Converter(std::string_view text) : m_text(text) {}

    std::vector<ReadingNote> takeNotes() { return std::move(m_notes); }

    std::vector<HtmlElement> convert(const GumboNode* root)
    {
        // Room for every element at once: growing by doubling would hold
        // twice the tree, beside gumbo's own, at the peak.
        m_elements.reserve(elementCount(root));
        // Depth first with a stack of our own: no recursion on deep pages.
        std::vector<std::pair<const GumboNode*, ElementIndex>> pending{{root, kNoElement}};
        while (!pending.empty()) {
            const auto [node, parent] = pending.back();
            pending.pop_back();
            if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_CDATA) {
                if (parent != kNoElement &&
                    !std::ranges::all_of(std::string_view(node->v.text.text), isAsciiWhitespace))
                    m_elements[parent].hasOwnText = true;
                continue;
            }
            if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE)
                continue;
            const ElementIndex index = add(*node, parent);
            noteUnclosedParagraph(index);
            // A template's content is a fragment apart, never rendered.
            if (node->type == GUMBO_NODE_TEMPLATE)
                continue;
            const GumboVector& children = node->v.element.children;
            for (unsigned i = children.length; i-- > 0;)
                pending.emplace_back(static_cast<const GumboNode*>(children.data[i]), index);
        }
        return std::move(m_elements);
    }

private:
    static std::size_t elementCount(const GumboNode* root)
    {
        std::size_t count = 0;
        std::vector<const GumboNode*> pending{root};
        while (!pending.empty()) {
            const GumboNode* node = pending.back();
            pending.pop_back();
            if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE)
                continue;
            ++count;
            if (node->type == GUMBO_NODE_TEMPLATE)
                continue;
            const GumboVector& children = node->v.element.children;
            for (unsigned i = 0; i < children.length; ++i)
                pending.push_back(static_cast<const GumboNode*>(children.data[i]));
        }
        return count;
    }

    // Where a piece gumbo reports lies in the text, or nothing where it does
    // not: some pieces point into gumbo's own buffers, and a malformed page
    // can leave a piece whose length runs past the end of the text.
    std::optional<TextSpan> placeOf(const GumboStringPiece& piece) const
    {
        const auto start = reinterpret_cast<std::uintptr_t>(m_text.data());
        const auto at = reinterpret_cast<std::uintptr_t>(piece.data);
        if (at < start || at - start > m_text.size() || piece.length > m_text.size() - (at - start))
            return std::nullopt;
        return TextSpan{at - start, at - start + piece.length};
    }

    ElementIndex add(const GumboNode& node, ElementIndex parent)
    {
        const GumboElement& source = node.v.element;
        HtmlElement element;
        element.offset = std::min<std::size_t>(source.start_pos.offset, m_text.size());
        element.impliedByParser = (node.parse_flags & GUMBO_INSERTION_BY_PARSER) != 0;
        element.elementNamespace = namespaceOf(source.tag_namespace);
        if (source.tag == GUMBO_TAG_UNKNOWN) {
            GumboStringPiece written = source.original_tag;
            gumbo_tag_from_original_text(&written);
            element.tag = asciiLowered({written.data, written.length});
        } else {
            element.tag = gumbo_normalized_tagname(source.tag);
        }
        element.attributes.reserve(source.attributes.length);
        for (unsigned i = 0; i < source.attributes.length; ++i)
            element.attributes.push_back(
                attribute(*static_cast<const GumboAttribute*>(source.attributes.data[i]), element.offset));
        if (element.tag == "style")
            element.styleText = styleText(source, element.offset);

        const auto index = ElementIndex(m_elements.size());
        element.parent = parent;
        if (parent != kNoElement) {
            HtmlElement& parentElement = m_elements[parent];
            element.previousSibling = parentElement.lastChild;
            if (parentElement.lastChild == kNoElement)
                parentElement.firstChild = index;
            else
                m_elements[parentElement.lastChild].nextSibling = index;
            parentElement.lastChild = index;
        }
        m_elements.push_back(std::move(element));
        return index;
    }

    HtmlAttribute attribute(const GumboAttribute& source, std::size_t elementOffset) const
    {
        HtmlAttribute attribute{asciiLowered(source.name), source.value, {}};
        const GumboStringPiece& written = source.original_value;
        // An attribute written without a value has its name for one.
        if (written.length == 0 || written.data == source.original_name.data) {
            const std::size_t nameEnd = endOf(source.original_name, elementOffset);
            attribute.written = {nameEnd, nameEnd};
            return attribute;
        }
        TextSpan span = placeOf(written).value_or(TextSpan{elementOffset, elementOffset});
        const std::string_view text = m_text.substr(span.begin, span.end - span.begin);
        if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') &&
            text.back() == text.front()) {
            ++span.begin;
            --span.end;
        }
        attribute.written = span;
        return attribute;
    }

    std::size_t endOf(const GumboStringPiece& piece, std::size_t fallback) const
    {
        const auto place = placeOf(piece);
        return place ? place->end : fallback;
    }

    TextSpan styleText(const GumboElement& style, std::size_t elementOffset) const
    {
        const std::size_t afterTag = endOf(style.original_tag, elementOffset);
        TextSpan span{afterTag, afterTag};
        for (unsigned i = 0; i < style.children.length; ++i) {
            const auto* child = static_cast<const GumboNode*>(style.children.data[i]);
            if (child->type != GUMBO_NODE_TEXT && child->type != GUMBO_NODE_WHITESPACE &&
                child->type != GUMBO_NODE_CDATA)
                continue;
            const auto place = placeOf(child->v.text.original_text);
            if (i == 0)
                span.begin = place ? place->begin : afterTag;
            span.end = std::max(span.begin, place ? place->end : span.begin);
        }
        return span;
    }

    // A <dialog> or <search> start tag closes a <p> open in button scope,
    // as <div> does; gumbo, not knowing them, leaves them inside it.
    void noteUnclosedParagraph(ElementIndex index)
    {
        const HtmlElement& element = m_elements[index];
        if (element.elementNamespace != ElementNamespace::Html ||
            (element.tag != "dialog" && element.tag != "search"))
            return;
        for (ElementIndex up = element.parent; up != kNoElement; up = m_elements[up].parent) {
            const HtmlElement& ancestor = m_elements[up];
            if (ancestor.elementNamespace != ElementNamespace::Html)
                return;
            if (ancestor.tag == "p") {
                m_notes.push_back(
                    {"<" + element.tag + "> read inside the <p> before it, which a browser closes first",
                     element.offset});
                return;
            }
            for (const char* boundary : {"button", "table", "td", "th", "caption", "template", "object",
                                         "applet", "marquee", "html"})
                if (ancestor.tag == boundary)
                    return;
        }
    }

    std::string_view m_text;
    std::vector<HtmlElement> m_elements;
    std::vector<ReadingNote> m_notes;
};

std::optional<std::string> identifier(const char* written)
{
    if (!written || !*written)
        return std::nullopt;
    return std::string(written);
}

QuirksMode quirksModeOf(const GumboDocument& document)
{
    if (document.doc_type_quirks_mode == GUMBO_DOCTYPE_QUIRKS)
        return QuirksMode::Quirks;
    if (!document.has_doctype)
        return quirksModeFor(std::nullopt);
    return quirksModeFor(Doctype{document.name ? document.name : "", identifier(document.public_identifier),
                                 identifier(document.system_identifier)});
}

} // namespace

BuiltTree buildTree(std::string_view text)
{
    GumboOptions options = kGumboDefaultOptions;
    options.tab_stop = 1;
    options.max_errors = 0;
    const auto destroy = [&options](GumboOutput* output) { gumbo_destroy_output(&options, output); };
    const std::unique_ptr<GumboOutput, decltype(destroy)> output(
        gumbo_parse_with_options(&options, text.data(), text.size()), destroy);
    BuiltTree tree;
    Converter converter(text);
    tree.elements = converter.convert(output->root);
    tree.notes = converter.takeNotes();
    tree.quirksMode = quirksModeOf(output->document->v.document);
    return tree;
}

} // namespace tinctor
