// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "pages/page_style.h"

#include "css/characters.h"
#include "css/tokens.h"
#include "pages/closed_pieces.h"
#include "pages/legacy_hints.h"

#include <algorithm>

namespace tinctor {

namespace {

using Kind = SheetToken::Kind;

constexpr int kPage = 0;

// What a page's style takes from sheet files at most. Each link and each
// @import copies its sheet into the page's style, so a sheet that imports
// two others that each import two more, or a page that links one large
// sheet many times, would otherwise multiply what is read at every level.
constexpr int kMostSheetCopies = 256;
constexpr std::size_t kMostSheetBytes = std::size_t(16) << 20;

bool hasToken(std::string_view list, std::string_view token)
{
    return anyWord(list, [&](std::string_view word) { return asciiLowerCase(word) == token; });
}

// A media or supports text that can stand in a rule's prelude as it is:
// nothing in it could end the prelude or the rule around it.
bool fitsPrelude(std::string_view text)
{
    return text.find_first_of("{};") == std::string_view::npos && text.find("/*") == std::string_view::npos &&
           std::ranges::count(text, '(') == std::ranges::count(text, ')') &&
           text.find_first_of("\"'\\") == std::string_view::npos;
}

bool isBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\n\f\r") == std::string_view::npos;
}

class Assembler {
public:
    explicit Assembler(const PageStyleInput& input) : m_input(input)
    {
        m_style.sources.push_back({input.pageFile, input.page.text(), &input.page});
    }

    PageStyle run();

private:
    const HtmlDocument& page() const { return m_input.page; }

    void made(std::string_view text, int source, std::size_t at)
    {
        m_style.segments.push_back(
            {m_style.text.size(), m_style.text.size() + text.size(), source, at, false, m_attaching});
        m_style.text += text;
    }
    void copied(int source, std::string_view text, std::size_t at)
    {
        m_style.segments.push_back(
            {m_style.text.size(), m_style.text.size() + text.size(), source, at, true, m_attaching});
        m_style.text += text;
    }
    // A piece of CSS from a source, closed on its own.
    void piece(int source, std::string_view text, std::size_t at, bool declarationList)
    {
        const Closed closed = closedPiece(text, declarationList);
        copied(source, closed.text, at);
        made(closed.closers, source, at + text.size());
    }
    void attachedRule(ElementIndex element, AttachedDeclarations::Kind kind, int source,
                      std::string_view text, std::size_t at, bool verbatim)
    {
        m_style.attached.push_back({m_style.text.size(), static_cast<int>(element), kind});
        m_attaching = true;
        made("*{", source, at);
        if (verbatim) {
            piece(source, text, at, true);
        } else {
            made(text, source, at);
        }
        made("}\n", source, at);
        m_attaching = false;
    }

    // Opens the rules that hold a sheet under its media, supports() and
    // layer, and gives what closes them; nothing when the sheet applies to
    // nothing at all.
    std::optional<std::string> openWrappers(std::string_view media, std::string_view supports,
                                            const std::optional<std::string>& layer, int source,
                                            std::size_t at);
    void linkedSheet(const std::string& path, std::string_view media, std::size_t linkAt);
    // A sheet's text, which begins at `origin` of its source; `closers`:
    // what ends its last piece, where the sheet file knows it.
    void sheetText(int source, std::string_view text, std::size_t origin,
                   const std::vector<SheetImport>& imports, const std::string* closers = nullptr);
    void importRule(int source, const SheetImport& import, std::size_t origin);
    int sourceOf(const std::string& path, const SheetFile& file);
    bool copyAllowed(const SheetFile& file, const std::string& where);
    bool titleAllows(const HtmlElement& element);

    ResolvedAddress resolve(std::string_view written, const std::string& from, bool fromPage) const
    {
        AddressContext context = m_input.addresses;
        context.document = from;
        if (!fromPage)
            context.base.reset();
        return resolveAddress(written, context);
    }
    void remote(const std::string& address, const std::string& where)
    {
        m_style.notices.push_back(where + ": the remote sheet " + address +
                                  " is not fetched: every colour it could change is unresolved");
        if (m_style.everythingUnresolved.empty())
            m_style.everythingUnresolved = "the remote sheet " + address + " is not read";
    }
    std::string placeText(int source, std::size_t at) const
    {
        const StyleSource& from = m_style.sources[static_cast<std::size_t>(source)];
        if (from.page || from.decoded) {
            const TextPlace text = from.page ? from.page->placeOf(at) : from.decoded->placeOf(at);
            return from.file + ':' + std::to_string(text.line) + ':' + std::to_string(text.column);
        }
        return from.file + ':' + SheetPlaces(from.text).written(at);
    }

    const PageStyleInput& m_input;
    PageStyle m_style;
    // The sheets being read, for @import cycles: by file, so that a path
    // through a symbolic link leads back too.
    std::vector<const SheetFile*> m_chain;
    int m_sheetCopies = 0;
    std::size_t m_sheetBytes = 0;
    bool m_overBudget = false;
    std::optional<std::string> m_preferredTitle;
    bool m_attaching = false;
};

std::optional<std::string> Assembler::openWrappers(std::string_view media, std::string_view supports,
                                                   const std::optional<std::string>& layer, int source,
                                                   std::size_t at)
{
    const bool byMedia = !isBlank(media) && asciiLowerCase(media) != "all";
    const bool bySupports = !isBlank(supports);
    // All or none: a wrapper opened before one that cannot stand would
    // be left open around the rest of the page's style.
    // One that cannot be written here is not guessed at: the sheet is left
    // out and what it could change is unresolved.
    if ((byMedia && !fitsPrelude(media)) || (bySupports && !fitsPrelude(supports)) ||
        (layer && !fitsPrelude(*layer))) {
        m_style.warnings.push_back(
            placeText(source, at) +
            ": a media list, supports() or layer() the reader cannot read: the sheet is "
            "left out and every colour it could change is unresolved");
        if (m_style.everythingUnresolved.empty())
            m_style.everythingUnresolved =
                "a sheet under a condition that is not read (" + placeText(source, at) + ")";
        return std::nullopt;
    }
    std::string closers;
    if (byMedia) {
        made("@media " + std::string(media) + "{\n", source, at);
        closers += "}\n";
    }
    if (bySupports) {
        made("@supports (" + std::string(supports) + "){\n", source, at);
        closers += "}\n";
    }
    if (layer) {
        made("@layer " + *layer + "{\n", source, at);
        closers += "}\n";
    }
    return closers;
}

int Assembler::sourceOf(const std::string& path, const SheetFile& file)
{
    for (std::size_t index = 1; index < m_style.sources.size(); ++index) {
        if (m_style.sources[index].file == path)
            return static_cast<int>(index);
    }
    m_style.sources.push_back({path, *file.text, nullptr, file.decoded ? &*file.decoded : nullptr});
    return static_cast<int>(m_style.sources.size()) - 1;
}

void Assembler::sheetText(int source, std::string_view text, std::size_t origin,
                          const std::vector<SheetImport>& imports, const std::string* closers)
{
    std::size_t at = 0;
    for (const SheetImport& import : imports) {
        if (import.begin > at)
            piece(source, text.substr(at, import.begin - at), origin + at, false);
        importRule(source, import, origin);
        at = import.end;
    }
    at = std::min(at, text.size());
    if (!closers) {
        piece(source, text.substr(at), origin + at, false);
        return;
    }
    copied(source, text.substr(at), origin + at);
    made(*closers, source, origin + text.size());
}

void Assembler::importRule(int source, const SheetImport& import, std::size_t origin)
{
    const StyleSource& from = m_style.sources[static_cast<std::size_t>(source)];
    const std::string where = placeText(source, origin + import.begin);
    const ResolvedAddress address = resolve(import.address, from.file, from.page != nullptr);
    if (address.kind == ResolvedAddress::Kind::Remote) {
        remote(address.path, where);
        return;
    }
    if (address.kind != ResolvedAddress::Kind::File) {
        m_style.warnings.push_back(where + ": @import of '" + import.address +
                                   "' is not followed: " + address.why);
        return;
    }
    const SheetFile& file = m_input.sheets(address.path, page().encoding().encoding);
    if (std::ranges::find(m_chain, &file) != m_chain.end()) {
        m_style.warnings.push_back(where + ": @import of " + address.path +
                                   " leads back to a sheet that imports it: not followed again");
        return;
    }
    if (!file.text) {
        m_style.warnings.push_back(where + ": the imported sheet " + address.path + " is missing (" +
                                   file.problem + "): the page is read without it");
        return;
    }
    if (!copyAllowed(file, where))
        return;
    const std::optional<std::string> closers =
        openWrappers(import.media, import.supports, import.layer, source, origin + import.begin);
    if (!closers)
        return;
    m_chain.push_back(&file);
    const int imported = sourceOf(address.path, file);
    sheetText(imported, *file.text, 0, file.imports, &file.closers);
    m_chain.pop_back();
    made(*closers, source, origin + import.begin);
}

// Whether one more copy of the sheet stays within what a page's style
// takes from files. Past that, the sheets left out could change any
// colour: the first one left out is named, and every colour is unresolved.
bool Assembler::copyAllowed(const SheetFile& file, const std::string& where)
{
    if (!m_overBudget && m_sheetCopies < kMostSheetCopies &&
        file.text->size() <= kMostSheetBytes - m_sheetBytes) {
        ++m_sheetCopies;
        m_sheetBytes += file.text->size();
        return true;
    }
    if (!m_overBudget) {
        m_overBudget = true;
        m_style.warnings.push_back(where + ": the page's sheets, with what they import, come to more than " +
                                   std::to_string(kMostSheetCopies) + " sheets or " +
                                   std::to_string(kMostSheetBytes >> 20) +
                                   " MiB: the rest are not read, and every colour is unresolved");
        if (m_style.everythingUnresolved.empty())
            m_style.everythingUnresolved = "the page's sheets are too many or too large to read all";
    }
    return false;
}

void Assembler::linkedSheet(const std::string& path, std::string_view media, std::size_t linkAt)
{
    const SheetFile& file = m_input.sheets(path, page().encoding().encoding);
    if (!file.text) {
        m_style.warnings.push_back(placeText(kPage, linkAt) + ": the linked sheet " + path + " is missing (" +
                                   file.problem + "): the page is read without it");
        return;
    }
    if (!copyAllowed(file, placeText(kPage, linkAt)))
        return;
    const std::optional<std::string> closers = openWrappers(media, {}, std::nullopt, kPage, linkAt);
    if (!closers)
        return;
    m_chain.push_back(&file);
    sheetText(sourceOf(path, file), *file.text, 0, file.imports, &file.closers);
    m_chain.pop_back();
    made(*closers, kPage, linkAt);
}

// A <link> or <style> whose type is not CSS is no style sheet.
bool cssType(const HtmlElement& element)
{
    const HtmlAttribute* type = element.attribute("type");
    return !type || type->value.empty() || asciiLowerCase(type->value) == "text/css";
}

// A sheet with a title belongs to a set; only the first title's set is
// the page's preferred one, and the sheets of other titles stay off.
bool Assembler::titleAllows(const HtmlElement& element)
{
    const HtmlAttribute* title = element.attribute("title");
    if (!title || title->value.empty())
        return true;
    if (!m_preferredTitle)
        m_preferredTitle = title->value;
    return *m_preferredTitle == title->value;
}

PageStyle Assembler::run()
{
    for (const LegacyHint& hint : legacyHints(page()))
        attachedRule(hint.element, AttachedDeclarations::Kind::Hint, kPage, hint.declaration, hint.at, false);
    const std::vector<HtmlElement>& elements = page().elements();
    for (const HtmlElement& element : elements) {
        if (element.tag == "link" && element.elementNamespace == ElementNamespace::Html) {
            const HtmlAttribute* rel = element.attribute("rel");
            const HtmlAttribute* href = element.attribute("href");
            if (!rel || !href || !hasToken(rel->value, "stylesheet") || hasToken(rel->value, "alternate") ||
                element.attribute("disabled") || !cssType(element) || !titleAllows(element))
                continue;
            const HtmlAttribute* media = element.attribute("media");
            const ResolvedAddress address = resolve(href->value, m_input.pageFile, true);
            if (address.kind == ResolvedAddress::Kind::Remote)
                remote(address.path, placeText(kPage, element.offset));
            else if (address.kind == ResolvedAddress::Kind::File)
                linkedSheet(address.path, media ? media->value : "", element.offset);
            else
                m_style.warnings.push_back(placeText(kPage, element.offset) + ": the sheet '" + href->value +
                                           "' is not read: " + address.why);
        } else if (element.styleText && cssType(element) && titleAllows(element)) {
            const HtmlAttribute* media = element.attribute("media");
            const std::optional<std::string> closers =
                openWrappers(media ? media->value : "", {}, std::nullopt, kPage, element.offset);
            if (!closers)
                continue;
            const std::string_view text = page().text(*element.styleText);
            sheetText(kPage, text, element.styleText->begin, sheetFileOf(std::string(text)).imports);
            made(*closers, kPage, element.offset);
        }
    }
    for (ElementIndex index = 0; index < elements.size(); ++index) {
        const HtmlAttribute* style = elements[index].attribute("style");
        if (!style)
            continue;
        // Character references change the value from what is written: then
        // its places are the attribute's.
        const bool asWritten = page().text(style->written) == style->value;
        attachedRule(index, AttachedDeclarations::Kind::StyleAttribute, kPage, style->value,
                     style->written.begin, asWritten);
    }
    return std::move(m_style);
}

} // namespace

SourcePlace PageStyle::placeOf(std::size_t byte) const
{
    SourcePlace result;
    const auto segment = std::ranges::upper_bound(segments, byte, {}, &StyleSegment::begin);
    if (segment == segments.begin())
        return result;
    const StyleSegment& found = *std::prev(segment);
    result.source = found.source;
    result.attached = found.attached;
    result.offset = found.sourceBegin + (found.verbatim ? std::min(byte, found.end) - found.begin : 0);
    result.fileOffset = result.offset;
    const StyleSource& source = sources[static_cast<std::size_t>(found.source)];
    if (source.page || source.decoded) {
        const TextPlace place =
            source.page ? source.page->placeOf(result.offset) : source.decoded->placeOf(result.offset);
        result.place = {static_cast<int>(place.line), static_cast<int>(place.column)};
        result.fileOffset = place.fileOffset;
    } else {
        m_places.resize(sources.size());
        auto& places = m_places[static_cast<std::size_t>(found.source)];
        if (!places)
            places = std::make_unique<SheetPlaces>(source.text);
        result.place = places->at(result.offset);
    }
    return result;
}

std::string PageStyle::placeName(std::size_t byte) const
{
    const SourcePlace place = placeOf(byte);
    return sources[static_cast<std::size_t>(place.source)].file + ':' + std::to_string(place.place.line) +
           ':' + std::to_string(place.place.column);
}

PageStyle pageStyleOf(const PageStyleInput& input)
{
    return Assembler(input).run();
}

} // namespace tinctor
