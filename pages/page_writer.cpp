// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "pages/page_writer.h"

#include "color/color_notation.h"
#include "css/characters.h"
#include "html/ascii.h"
#include "sheet/outline.h"
#include "sheet/slot_writes.h"

#include <algorithm>
#include <map>

namespace tinctor {

namespace {

// Index of the page's own source in the style's sources, which list the page first; every other
// index is a sheet.
constexpr int kPageSource = 0;
// The legacy attributes of <body> that give the page's three colours, by slot.
constexpr std::array<std::string_view, 3> kBodyAttributes = {"bgcolor", "text", "link"};

// Where a value of the page's style is written: bytes of one source's text,
// or for a presentational hint the value of its legacy attribute.
struct WrittenPlace {
    int source = kPageSource;
    // Bytes of the source's text; for a legacy value, the attribute's whole written value.
    TextSpan span;
    // Chooses upper case as the default hex case for a new colour written there.
    bool legacy = false;
};

// The hex case a file writes its colour codes in: the more common one of
// the letters in its "#" codes.
HexCase hexCaseIn(std::string_view text, HexCase otherwise)
{
    // Counts hex letters across every "#" code in the whole text; digits count for neither case.
    int upper = 0;
    int lower = 0;
    for (std::size_t hash = text.find('#'); hash != std::string_view::npos; hash = text.find('#', hash + 1)) {
        std::size_t end = hash + 1;
        while (end < text.size() && isHexDigit(text[end]))
            ++end;
        const std::size_t digits = end - hash - 1;
        // Only the lengths of colour codes count, so selectors such as "#x" or "#faded" (five hex
        // letters) add nothing.
        if (digits != 3 && digits != 4 && digits != 6 && digits != 8)
            continue;
        for (std::size_t k = hash + 1; k < end; ++k) {
            upper += text[k] >= 'A' && text[k] <= 'F';
            lower += text[k] >= 'a' && text[k] <= 'f';
        }
    }
    // A tie, including a text with no codes at all, falls back to `otherwise`; "#fff #ABCDEF"
    // gives lower 3, upper 6, so Upper.
    return upper == lower ? otherwise : upper > lower ? HexCase::Upper : HexCase::Lower;
}

// ASCII text as the file's encoding writes it: a file with a UTF-16
// byte-order mark spends two bytes a character; the others are ASCII
// compatible.
std::string inFileEncoding(std::string_view ascii, std::string_view file)
{
    // The byte-order mark is read from the file's own bytes, not from the decoded text.
    const bool little = file.starts_with("\xFF\xFE");
    if (!little && !file.starts_with("\xFE\xFF"))
        return std::string(ascii);
    std::string wide;
    for (const char c : ascii) {
        // Little-endian puts the character first: 'a' becomes "a\0"; big-endian gives "\0a".
        wide += little ? c : '\0';
        wide += little ? '\0' : c;
    }
    return wide;
}

// The attribute name written before a value that begins at `value`, as
// written: "BGCOLOR" in <BODY BGCOLOR="#FFFFFF">.
std::string_view writtenNameBefore(std::string_view text, std::size_t value)
{
    // Steps back over the quote, the '=' and any whitespace between the name and the value, so
    // unquoted and spaced values work too.
    std::size_t end = value;
    while (end > 0 && (text[end - 1] == '"' || text[end - 1] == '\'' || text[end - 1] == '=' ||
                       isAsciiWhitespace(text[end - 1])))
        --end;
    std::size_t begin = end;
    // Then takes the run of letters and hyphens before that: for <BODY BGCOLOR="#FFFFFF"> with
    // `value` at '#', this stops after the 'R' and goes back to the 'B'.
    while (begin > 0 && (isAsciiLetter(text[begin - 1]) || text[begin - 1] == '-'))
        --begin;
    return text.substr(begin, end - begin);
}

// Gathers the edits for one write, by source, and the reasons to refuse it; the page is read once
// in the constructor, and run() is called once.
class PageWriter {
public:
    PageWriter(const PageWriteInput& input, const std::vector<WishedPage>& wished)
        : m_input(input), m_wished(wished), m_read(readPage(input.bytes, input.read))
    {}

    std::variant<WrittenPage, SheetWriteRefusal> run();

private:
    const HtmlDocument& page() const { return *m_read.document; }
    const StyleSource& source(int index) const
    {
        // The index must be one of the style's sources, as segments and written places give.
        return m_read.style.sources[static_cast<std::size_t>(index)];
    }
    std::string_view sourceText(int index, TextSpan span) const
    {
        // The span must lie within that source's text.
        return source(index).text.substr(span.begin, span.end - span.begin);
    }
    // Reasons pile up; run() hands back a refusal with all of them once any exist.
    void refuse(std::string reason) { m_reasons.push_back(std::move(reason)); }

    std::optional<WrittenPlace> writtenPlaceOf(ByteRange value) const;
    std::string writtenColor(ByteRange value, Color color) const;
    void replace(const TextEdit& replacement);
    void recolorLinksOfTheShownColor(const SchemeReading& scheme, Color color, SlotWrites& writes) const;
    void declare(std::vector<SlotDeclaration> declarations, const std::vector<WishedPage>& newPages);
    bool declareAsAttributes(const std::vector<SlotDeclaration>& declarations);
    void declareInStyle(const std::vector<SlotDeclaration>& declarations,
                        const std::vector<AddedRule>& darkRules);
    std::optional<std::string> changedBytes(int source, std::vector<TextEdit> edits);
    std::vector<std::string> readBack(const WrittenPage& written) const;

    const PageWriteInput& m_input;
    const std::vector<WishedPage>& m_wished;
    PageRead m_read;
    // A std::map, so run() visits the page (index 0) before every sheet, which puts it first among
    // the changed files.
    std::map<int, std::vector<TextEdit>> m_edits; // by source, in its text
    // Seeded in run() from the slot writer's reasons, then added to by every later step.
    std::vector<std::string> m_reasons;
};

std::optional<WrittenPlace> PageWriter::writtenPlaceOf(ByteRange value) const
{
    const std::vector<StyleSegment>& segments = m_read.style.segments;
    // Segments are sorted by begin; the one before the first that begins after `value.begin` is
    // the one holding it.
    const auto after = std::ranges::upper_bound(segments, value.begin, {}, &StyleSegment::begin);
    if (after == segments.begin())
        return std::nullopt;
    const StyleSegment& segment = *std::prev(after);
    if (segment.verbatim) {
        // A value crossing out of its segment is split between pieces, so it has no single written
        // place.
        if (value.end > segment.end)
            return std::nullopt;
        // Byte for byte: segment [100, 150) at source byte 2000 maps value [110, 117) to [2010,
        // 2017).
        const std::size_t begin = segment.sourceBegin + (value.begin - segment.begin);
        return WrittenPlace{segment.source, {begin, begin + (value.end - value.begin)}, false};
    }
    // Made by the reader: a presentational hint stands at its attribute's
    // value. A style attribute whose value is not as written (character
    // references) stands there too, and cannot be written into.
    if (segment.source != kPageSource || !segment.attached)
        return std::nullopt;
    // A hint's segment begins at its attribute's written value; style attributes are passed over,
    // so a style attribute that is not verbatim finds no place.
    for (const HtmlElement& element : page().elements()) {
        for (const HtmlAttribute& attribute : element.attributes) {
            if (attribute.written.begin == segment.sourceBegin && attribute.name != "style")
                return WrittenPlace{kPageSource, attribute.written, true};
        }
    }
    return std::nullopt;
}

std::string PageWriter::writtenColor(ByteRange value, Color color) const
{
    const std::optional<WrittenPlace> place = writtenPlaceOf(value);
    // With no written place there is no notation to copy, so the colour is written as lower-case
    // hex.
    if (!place)
        return colorInNotationOf(color, {}, HexCase::Lower);
    // Legacy attributes were mostly written in capitals, style sheets not.
    return colorInNotationOf(
        color, sourceText(place->source, place->span),
        hexCaseIn(source(place->source).text, place->legacy ? HexCase::Upper : HexCase::Lower));
}

void PageWriter::replace(const TextEdit& replacement)
{
    // Maps the range in the page's style to bytes of the source it came from.
    const std::optional<WrittenPlace> place = writtenPlaceOf(replacement.range);
    if (!place) {
        refuse("the colour at " + m_read.style.placeName(replacement.range.begin) +
               " is not written as the page reads it (a character reference, say); change it by hand");
        return;
    }
    // Several edits to one source gather in a single list and are made together in changedBytes().
    m_edits[place->source].push_back({{place->span.begin, place->span.end}, replacement.text});
}

// The link slot stands for every link in its colour: a link coloured so by
// another declaration (footer a) takes the new colour too, where that
// declaration colours nothing but such links.
void PageWriter::recolorLinksOfTheShownColor(const SchemeReading& scheme, Color color,
                                             SlotWrites& writes) const
{
    // The caller calls this only when the scheme shows a link colour.
    const Color shown = *scheme.page.link.color;
    // True when changing this value changes nothing but links of the shown colour in this scheme,
    // in every scheme read.
    const auto usedOnlyByShownLinks = [&](ByteRange value) {
        return std::ranges::all_of(m_read.schemes, [&](const SchemeReading& each) {
            return std::ranges::all_of(each.elements, [&](const ElementReading& element) {
                const auto uses = [&](const std::optional<ValueSource>& source) {
                    return source && overlap(source->value, value);
                };
                // A background use disqualifies it, as does a surrounding use unless the same
                // value also gives that element's colour.
                if (uses(element.backgroundSource) ||
                    (uses(element.surroundingSource) && !uses(element.colorSource)))
                    return false;
                return !uses(element.colorSource) ||
                       (each.scheme == scheme.scheme && element.link && element.color == shown);
            });
        });
    };
    for (const ElementReading& element : scheme.elements) {
        // Skips links of other colours, colours with no written value, and values built from
        // parts, which cannot be replaced as one.
        if (!element.link || element.color != shown || !element.colorSource ||
            element.colorSource->builtFromParts)
            continue;
        const ByteRange value = element.colorSource->value;
        // Skips values the slot writes already replace; since each new replacement is pushed at
        // once, several links sharing one value give a single edit.
        if (std::ranges::any_of(writes.replacements,
                                [&](const TextEdit& edit) { return overlap(edit.range, value); }) ||
            !usedOnlyByShownLinks(value))
            continue;
        writes.replacements.push_back({value, writtenColor(value, color)});
    }
}

void PageWriter::declare(std::vector<SlotDeclaration> declarations, const std::vector<WishedPage>& newPages)
{
    std::vector<AddedRule> darkRules;
    // Each new dark page needs the :root color-scheme rule and all three slots; a missing slot
    // refuses the write.
    for (const WishedPage& wish : newPages) {
        darkRules = {{":root", {{"color-scheme: dark"}}}};
        for (std::size_t slot = 0; slot < 3; ++slot) {
            if (wish.slots[slot])
                declarations.push_back({wish.scheme, slot, *wish.slots[slot]});
            else
                refuse("a new dark page needs its background, text and link colours; the " +
                       std::string(kSlotNames[slot]) + " is missing");
        }
    }
    // Nothing is added when there is nothing to declare or any earlier step has refused.
    if (declarations.empty() || !m_reasons.empty())
        return;
    // Attributes can carry no :root rule, so a new dark page always goes to a style block; so does
    // any page that declareAsAttributes() declines.
    if (darkRules.empty() && declareAsAttributes(declarations))
        return;
    declareInStyle(declarations, darkRules);
}

// On a page that gives its colours in <body> attributes and has no sheet,
// the light page's missing colours become attributes too, written as the
// others are.
bool PageWriter::declareAsAttributes(const std::vector<SlotDeclaration>& declarations)
{
    const auto& elements = page().elements();
    const auto body = std::ranges::find_if(elements, [](const HtmlElement& element) {
        return element.tag == "body" && element.elementNamespace == ElementNamespace::Html;
    });
    // Linked sheets add sources beyond the page, and <style> blocks carry style text.
    const bool hasSheet =
        m_read.style.sources.size() > 1 ||
        std::ranges::any_of(elements, [](const HtmlElement& e) { return e.styleText.has_value(); });
    // Only a body written in the source, with attributes already and no sheet on the page, and
    // only when every declaration is for the light page.
    if (body == elements.end() || body->impliedByParser || hasSheet || body->attributes.empty() ||
        std::ranges::any_of(declarations,
                            [](const SlotDeclaration& d) { return d.scheme != ColorScheme::Light; }))
        return false;
    // Takes the first of bgcolor, text, link the body has as the model for case and quoting.
    const HtmlAttribute* model = nullptr;
    for (const std::string_view name : kBodyAttributes)
        model = model ? model : body->attribute(name);
    if (!model)
        return false;
    const std::string_view text = page().text();
    // For <BODY BGCOLOR="#FFFFFF"> the name is upper case and the quote '"', so text becomes
    // TEXT="#000000" in upper-case hex.
    const std::string_view modelName = writtenNameBefore(text, model->written.begin);
    const bool upper = std::ranges::any_of(modelName, [](char c) { return c >= 'A' && c <= 'Z'; });
    const char before = model->written.begin > 0 ? text[model->written.begin - 1] : ' ';
    const std::string quote = before == '"' || before == '\'' ? std::string(1, before) : std::string();
    // Legacy attributes default to upper-case hex when the page's codes are tied or absent.
    const HexCase hexCase = hexCaseIn(text, HexCase::Upper);
    // After the last attribute, its closing quote included.
    const HtmlAttribute& last = body->attributes.back();
    // The written range ends at the value, so one closing quote is stepped over to insert after
    // it.
    std::size_t at = last.written.end;
    if (at < text.size() && (text[at] == '"' || text[at] == '\''))
        ++at;
    std::string added;
    for (const SlotDeclaration& declaration : declarations) {
        std::string name(kBodyAttributes[declaration.slot]);
        if (upper)
            std::ranges::transform(name, name.begin(), [](char c) { return char(c - 'a' + 'A'); });
        added += ' ' + name + '=' + quote + colorInNotationOf(declaration.color, {}, hexCase) + quote;
    }
    // An empty range inserts without replacing anything.
    m_edits[kPageSource].push_back({{at, at}, added});
    return true;
}

// At the end of the page's last <style> block for every medium, or in a
// new block at the end of <head>.
void PageWriter::declareInStyle(const std::vector<SlotDeclaration>& declarations,
                                const std::vector<AddedRule>& darkRules)
{
    const auto& elements = page().elements();
    // Searches from the end for a block that applies always: no title, which would make it an
    // alternative sheet, media absent, empty or "all", and type absent, empty or text/css.
    const auto block = std::find_if(elements.rbegin(), elements.rend(), [](const HtmlElement& element) {
        const HtmlAttribute* media = element.attribute("media");
        const HtmlAttribute* type = element.attribute("type");
        return element.styleText && !element.attribute("title") &&
               (!media || media->value.empty() || asciiLowered(media->value) == "all") &&
               (!type || type->value.empty() || asciiLowered(type->value) == "text/css");
    });
    if (block != elements.rend()) {
        const std::string_view text = page().text(*block->styleText);
        // Edits are made against the block's own text and shifted by the block's start into the
        // page's text.
        for (TextEdit& edit : declarationsAdded(SheetOutline(text), declarations, darkRules)) {
            edit.range.begin += block->styleText->begin;
            edit.range.end += block->styleText->begin;
            m_edits[kPageSource].push_back(std::move(edit));
        }
        return;
    }
    const std::string_view text = page().text();
    const auto tagged = [&](std::string_view tag) {
        return std::ranges::find_if(elements, [&](const HtmlElement& element) {
            return element.tag == tag && element.elementNamespace == ElementNamespace::Html &&
                   !element.impliedByParser;
        });
    };
    const auto head = tagged("head");
    const auto body = tagged("body");
    const std::size_t bodyAt = body == elements.end() ? text.size() : body->offset;
    // Looks for "</head" in any case, only before the <body> tag, and from <head> on where it is
    // written.
    std::size_t at = asciiLowered(std::string(text.substr(0, bodyAt)))
                         .find("</head", head == elements.end() ? 0 : head->offset);
    if (at == std::string::npos)
        at = body == elements.end() ? std::string::npos : body->offset;
    if (at == std::string::npos) {
        refuse("the page has no <head> or <body> tag to put a <style> block by; add the colours by hand");
        return;
    }
    // On a line of its own, indented as the tag it goes before.
    std::size_t lineStart = at;
    while (lineStart > 0 && (text[lineStart - 1] == ' ' || text[lineStart - 1] == '\t'))
        --lineStart;
    const bool ownLine = lineStart == 0 || text[lineStart - 1] == '\n' || text[lineStart - 1] == '\r';
    const std::string indent = ownLine ? std::string(text.substr(lineStart, at - lineStart)) : std::string();
    // The page's newline is CRLF if it uses CRLF anywhere.
    const std::string newline = text.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    // Builds the rules by applying the added declarations to an empty sheet, then trims the
    // newlines at both ends so the block controls its own lines.
    std::string rules = withEdits({}, declarationsAdded(SheetOutline({}), declarations, darkRules));
    rules.erase(0, rules.find_first_not_of("\r\n"));
    rules.erase(rules.find_last_not_of("\r\n") + 1);
    std::string css;
    for (char c : rules)
        css += c == '\n' ? newline : std::string(1, c);
    // For "  </head>" on its own line: "  <style>", the rules, "  </style>", each ending in the
    // page's newline, inserted before the indent.
    const std::string added = (ownLine ? "" : newline) + indent + "<style>" + newline + css + newline +
                              indent + "</style>" + newline;
    const std::size_t where = ownLine ? lineStart : at;
    m_edits[kPageSource].push_back({{where, where}, added});
}

// The file's bytes with the edits of its text made, each in the file's
// own encoding; none when the file cannot be read.
std::optional<std::string> PageWriter::changedBytes(int index, std::vector<TextEdit> edits)
{
    const StyleSource& from = source(index);
    // A sheet's bytes are fetched again from the caller by its file name.
    std::optional<std::string> bytes =
        index == kPageSource ? std::optional<std::string>(m_input.bytes) : m_input.sheetBytes(from.file);
    if (!bytes) {
        refuse("the sheet " + from.file + " cannot be read again; nothing is written");
        return std::nullopt;
    }
    // Text offsets become file offsets through the page's decoder or the sheet's decoded text; a
    // sheet kept as its bytes maps one to one.
    const auto fileOffset = [&](std::size_t offset) {
        return from.page      ? from.page->placeOf(offset).fileOffset
               : from.decoded ? from.decoded->placeOf(offset).fileOffset
                              : offset;
    };
    for (TextEdit& edit : edits) {
        edit.range = {fileOffset(edit.range.begin), fileOffset(edit.range.end)};
        // Every edit's text is re-encoded for the file, e.g. for UTF-16 when it has a byte-order
        // mark.
        edit.text = inFileEncoding(edit.text, *bytes);
    }
    return withEdits(*bytes, std::move(edits));
}

std::vector<std::string> PageWriter::readBack(const WrittenPage& written) const
{
    std::string pageBytes(m_input.bytes);
    // New bytes by sheet path; an empty path stands for the page.
    std::map<std::string, std::string> sheets;
    for (const ChangedFile& file : written.files) {
        if (file.sheetPath.empty())
            pageBytes = file.bytes;
        else
            sheets[file.sheetPath] = file.bytes;
    }
    std::map<std::string, SheetFile> reread;
    // Changed sheets are parsed again from their new bytes; all others come from the original
    // sheet source.
    const SheetFileSource overlay = [&](const std::string& path,
                                        const Encoding& environment) -> const SheetFile& {
        const auto changed = sheets.find(path);
        if (changed == sheets.end())
            return m_input.read.sheets(path, environment);
        auto found = reread.find(path);
        // Cached in a std::map so the reference handed back stays valid while the page is read
        // again.
        if (found == reread.end())
            found = reread.emplace(path, sheetFileOf(changed->second, environment)).first;
        return found->second;
    };
    // Read again with the same file, addresses and dark condition, so only the bytes differ.
    PageReadInput input{m_input.read.file, m_input.read.addresses, overlay, m_input.read.darkWhen};
    const PageRead again = readPage(pageBytes, input);
    // Compares the first reading with the new one and with the wished colours; any mismatch is a
    // reason to refuse.
    return readBackMismatches(pageReadingsOf(m_read), m_wished, pageReadingsOf(again), "the written page");
}

std::variant<WrittenPage, SheetWriteRefusal> PageWriter::run()
{
    // A page with no schemes read has no body.
    if (m_read.schemes.empty())
        return SheetWriteRefusal{{"the page has no body to write its colours into"}};
    const std::vector<PageReading> pages = pageReadingsOf(m_read);
    // The slot writer gets this writer's notation for each colour and place names for its
    // messages.
    SlotWrites writes =
        slotWrites({m_read.style.text, pages, m_wished,
                    [this](ByteRange value, Color color) { return writtenColor(value, color); },
                    [this](const ValueSource& value) { return m_read.style.placeName(value.value.begin); }});
    m_reasons = std::move(writes.reasons);
    for (const SchemeReading& scheme : m_read.schemes) {
        const auto wish = std::ranges::find(m_wished, scheme.scheme, &WishedPage::scheme);
        // Extends the replacements only while nothing is refused, and only where the wished link
        // colour differs from the shown one.
        if (m_reasons.empty() && wish != m_wished.end() && wish->slots[2] && scheme.page.link.color &&
            *wish->slots[2] != *scheme.page.link.color)
            recolorLinksOfTheShownColor(scheme, *wish->slots[2], writes);
    }
    for (const TextEdit& replacement : writes.replacements)
        replace(replacement);
    declare(std::move(writes.declarations), writes.newPages);
    // Refuses before any file's bytes are made.
    if (!m_reasons.empty())
        return SheetWriteRefusal{m_reasons};

    WrittenPage written;
    written.notes = std::move(writes.notes);
    for (auto& [index, edits] : m_edits) {
        // A sheet that cannot be read again adds a reason and no file.
        std::optional<std::string> bytes = changedBytes(index, std::move(edits));
        if (bytes)
            written.files.push_back(
                {index == kPageSource ? std::string() : source(index).file, std::move(*bytes)});
    }
    if (!m_reasons.empty())
        return SheetWriteRefusal{m_reasons};
    // Nothing changed, so there is nothing to read back.
    if (written.files.empty())
        return written;
    const std::vector<std::string> mismatches = readBack(written);
    if (!mismatches.empty())
        return SheetWriteRefusal{mismatches};
    return written;
}

} // namespace

std::variant<WrittenPage, SheetWriteRefusal> writePage(const PageWriteInput& input,
                                                       const std::vector<WishedPage>& wished)
{
    // A new writer for each call; its state lasts one write.
    return PageWriter(input, wished).run();
}

} // namespace tinctor
