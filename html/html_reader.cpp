// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "html/html_reader.h"

#include "html/parser_limits.h"
#include "html/text_decoder.h"
#include "html/tree_builder.h"

#include <string>

namespace tinctor {

HtmlDocument readHtmlDocument(std::string_view bytes)
{
    EncodingDecision encoding = sniffEncoding(bytes);
    std::optional<DecodedText> decoded = decodeText(bytes, encoding.byteOrderMarkLength, encoding.encoding);
    std::string unconverted;
    if (!decoded) {
        unconverted = std::string(encoding.encoding.name);
        encoding.encoding = windows1252Encoding();
        decoded = decodeText(bytes, encoding.byteOrderMarkLength, encoding.encoding);
    }
    HtmlDocument document(PageText(std::move(*decoded)), encoding);
    if (!unconverted.empty())
        document.addNote("the C library cannot convert " + unconverted + ": read as windows-1252", 0);

    const std::string_view text = document.text();
    const ParserLimitCuts cuts = findParserLimitCuts(text);
    std::string blanked;
    if (!cuts.deeperTags.empty() || !cuts.surplusAttributes.empty()) {
        blanked = text;
        for (const auto* spans : {&cuts.deeperTags, &cuts.surplusAttributes})
            for (const TextSpan& span : *spans)
                blanked.replace(span.begin, span.end - span.begin, span.end - span.begin, ' ');
    }
    if (!cuts.deeperTags.empty())
        document.addNote("elements nested more than " + std::to_string(kDeepestNesting) +
                             " deep from here on are read as their text alone (" +
                             std::to_string(cuts.deeperTags.size()) + " tags)",
                         cuts.deeperTags.front().begin);
    for (const TextSpan& surplus : cuts.surplusAttributes)
        document.addNote("attributes of a tag past its " + std::to_string(kMostAttributes) +
                             "th are not read",
                         surplus.begin);
    BuiltTree tree = buildTree(blanked.empty() ? text : std::string_view(blanked));
    document.setElements(std::move(tree.elements));
    document.setQuirksMode(tree.quirksMode);
    for (ReadingNote& note : tree.notes)
        document.addNote(std::move(note.message), note.offset);
    return document;
}

} // namespace tinctor
