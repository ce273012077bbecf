// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "pages/page_reader.h"

#include "color/contrast.h"
#include "css/characters.h"
#include "html/html_reader.h"
#include "pages/page_elements.h"
#include "sheet/computed.h"
#include "sheet/reader.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tinctor {

namespace {

constexpr std::array<std::string_view, 5> kNeverChecked = {"head", "title", "script", "style", "template"};

// The background behind an element's text, with where it is written.
struct Backdrop {
    std::optional<Rgba> color; // none when unresolved
    std::string unresolved;
    std::optional<ValueSource> source;
};

// What an element's ancestors decide for it, found once for the page from
// the root down: each element's answer is its own or its parent's, so an
// element costs the same however deep it sits or however many siblings it
// has.
struct Inherited {
    bool hidden = false;
    ElementIndex displayDoubt = kNoElement; // the nearest element whose display is unknown
    // The backdrop's colour, none when unresolved; whose background gives
    // its source, and whose is unresolved.
    std::optional<Rgba> backdrop;
    ElementIndex backdropSource = kNoElement;
    ElementIndex backdropUnresolved = kNoElement;
    ElementIndex opacityDoubt = kNoElement; // the nearest opacity unknown or below 1
    ElementIndex paintDoubt = kNoElement;   // the nearest box that may paint over the text
    ElementIndex link = kNoElement;         // the link it is or is inside
    ElementIndex summary = kNoElement;      // for a closed <details>: its summary
};

class SchemeReader {
public:
    SchemeReader(const HtmlDocument& document, const std::vector<ElementStyle>& styles,
                 const std::string& doubt);

    SchemeReading read(ColorScheme scheme) const;
    PageReading pageColors(ColorScheme scheme) const;

private:
    const HtmlElement& element(ElementIndex index) const { return m_document.elements()[index]; }
    const ElementStyle& style(ElementIndex index) const { return m_styles[index]; }

    void inherit(ElementIndex index);
    bool hiddenInDetails(ElementIndex index) const;
    std::optional<std::string> hiddenWhy(ElementIndex index, bool& hidden) const;
    Backdrop backdrop(ElementIndex index) const;
    std::string paintDoubt(ElementIndex index) const;
    ElementReading reading(ElementIndex index, const std::optional<std::string>& displayDoubt) const;
    void readLink(ElementIndex index, ElementIndex link, ElementReading& reading) const;
    SlotReading foreground(ElementIndex index, const Backdrop& behind) const;

    const HtmlDocument& m_document;
    const std::vector<ElementStyle>& m_styles;
    const std::string& m_doubt;
    Inherited m_canvas;                 // what the root inherits
    std::vector<Inherited> m_inherited; // by element
};

SchemeReader::SchemeReader(const HtmlDocument& document, const std::vector<ElementStyle>& styles,
                           const std::string& doubt)
    : m_document(document), m_styles(styles), m_doubt(doubt)
{
    m_canvas.backdrop = rgbaOf(systemColors(style(0).usedScheme).canvas);
    // A parent comes before its children in document order.
    m_inherited.resize(document.elements().size());
    for (ElementIndex index = 0; index < m_inherited.size(); ++index)
        inherit(index);
}

bool isLink(const HtmlElement& element)
{
    return element.elementNamespace == ElementNamespace::Html &&
           (element.tag == "a" || element.tag == "area") && element.attribute("href");
}

bool boxMayLieOver(const ElementStyle& style)
{
    return !style.position || !style.transformed || *style.position == "absolute" ||
           *style.position == "fixed" || *style.position == "sticky" || *style.transformed;
}

void SchemeReader::inherit(ElementIndex index)
{
    const ElementStyle& own = style(index);
    const ElementIndex parentIndex = element(index).parent;
    const Inherited& parent = parentIndex == kNoElement ? m_canvas : m_inherited[parentIndex];
    Inherited& here = m_inherited[index];

    // Rendered: none of it or its ancestors has display: none, and it is
    // not in a closed <details> other than its summary. The nearest unknown
    // display is a doubt.
    if (!own.display)
        here.displayDoubt = index;
    else if (*own.display == "none" || hiddenInDetails(index))
        here.hidden = true;
    else {
        here.hidden = parent.hidden;
        here.displayDoubt = parent.displayDoubt;
    }
    if (element(index).tag == "details" && !element(index).attribute("open")) {
        for (ElementIndex child = element(index).firstChild;
             child != kNoElement && here.summary == kNoElement; child = element(child).nextSibling) {
            if (element(child).tag == "summary")
                here.summary = child;
        }
    }

    // The backgrounds of the element and its ancestors, from the element up
    // to the first opaque one, over the canvas; the source is the nearest
    // one that shows. A box with display: contents paints none.
    const ComputedColor& layer = own.background;
    if ((own.display && *own.display == "contents") || (layer.rgba && !(layer.rgba->a > 0))) {
        here.backdrop = parent.backdrop;
        here.backdropSource = parent.backdropSource;
        here.backdropUnresolved = parent.backdropUnresolved;
    } else if (!layer.rgba) {
        here.backdropSource = here.backdropUnresolved = index;
    } else {
        if (layer.rgba->a >= 1)
            here.backdrop = *layer.rgba;
        else if (parent.backdrop)
            here.backdrop = over(*layer.rgba, *parent.backdrop);
        else
            here.backdropUnresolved = parent.backdropUnresolved;
        here.backdropSource = index;
    }

    // What may paint over or under the text: opacity below 1 around it, or
    // a positioned or transformed box without an opaque background of its
    // own at or above the text; above an opaque background only opacity.
    const bool faint = !own.opacity || *own.opacity < 1;
    const bool backed = layer.rgba && layer.rgba->a >= 1;
    here.opacityDoubt = faint ? index : parent.opacityDoubt;
    here.paintDoubt = faint                ? index
                      : backed             ? parent.opacityDoubt
                      : boxMayLieOver(own) ? index
                                           : parent.paintDoubt;

    here.link = isLink(element(index)) ? index : parent.link;
}

bool SchemeReader::hiddenInDetails(ElementIndex index) const
{
    const ElementIndex parent = element(index).parent;
    return parent != kNoElement && element(parent).tag == "details" && !element(parent).attribute("open") &&
           m_inherited[parent].summary != index;
}

std::optional<std::string> SchemeReader::hiddenWhy(ElementIndex index, bool& hidden) const
{
    const Inherited& inherited = m_inherited[index];
    hidden = inherited.hidden;
    if (inherited.displayDoubt == kNoElement)
        return std::nullopt;
    return style(inherited.displayDoubt).unresolved.display;
}

Backdrop SchemeReader::backdrop(ElementIndex index) const
{
    const ElementStyle& root = style(0);
    if (!root.schemeUnresolved.empty())
        return {std::nullopt, root.schemeUnresolved, std::nullopt};
    const Inherited& inherited = m_inherited[index];
    Backdrop result;
    result.color = inherited.backdrop;
    if (inherited.backdropUnresolved != kNoElement)
        result.unresolved = style(inherited.backdropUnresolved).background.unresolved;
    if (inherited.backdropSource != kNoElement)
        result.source = style(inherited.backdropSource).background.source;
    return result;
}

std::string SchemeReader::paintDoubt(ElementIndex index) const
{
    const ElementIndex at = m_inherited[index].paintDoubt;
    if (at == kNoElement)
        return {};
    const ElementStyle& each = style(at);
    if (!each.opacity)
        return each.unresolved.opacity;
    if (*each.opacity < 1)
        return "opacity below 1 on " + shortPath(m_document, at);
    if (!each.position)
        return each.unresolved.position;
    if (!each.transformed)
        return each.unresolved.transform;
    if (*each.position == "absolute" || *each.position == "fixed" || *each.position == "sticky")
        return "a " + *each.position + " box without a background of its own (" + shortPath(m_document, at) +
               ") may lie over anything";
    return "a transformed box without a background of its own (" + shortPath(m_document, at) +
           ") may lie over anything";
}

SlotReading SchemeReader::foreground(ElementIndex index, const Backdrop& behind) const
{
    SlotReading slot;
    const ComputedColor& color = style(index).color;
    slot.source = color.source;
    if (!color.rgba) {
        slot.unresolved = color.unresolved;
        return slot;
    }
    if (!behind.color) {
        slot.unresolved = behind.unresolved;
        return slot;
    }
    slot.color = opaque(over(*color.rgba, *behind.color));
    return slot;
}

void SchemeReader::readLink(ElementIndex index, ElementIndex link, ElementReading& reading) const
{
    // Underlined by the link or inside it; a decoration from outside
    // decorates the text around it too.
    for (ElementIndex at = index;; at = element(at).parent) {
        const ElementStyle& each = style(at);
        if (!each.underline) {
            reading.unresolved = "the link's text-decoration cannot be worked out";
            return;
        }
        if (*each.underline) {
            reading.cue = LinkCue::Underline;
            break;
        }
        if (at == link)
            break;
    }
    const ElementIndex around = element(link).parent;
    if (around == kNoElement)
        return;
    const Backdrop aroundBack = backdrop(around);
    const SlotReading text = foreground(around, aroundBack);
    reading.surrounding = text.color;
    reading.surroundingSource = text.source;
    if (reading.cue != LinkCue::None)
        return;
    const ElementStyle& linkStyle = style(index);
    const ElementStyle& textStyle = style(around);
    if (!style(link).bottomBorder || !linkStyle.fontWeight || !textStyle.fontWeight || !linkStyle.fontStyle ||
        !textStyle.fontStyle) {
        reading.unresolved = "what tells the link from the text around it cannot be worked out";
        return;
    }
    if (*style(link).bottomBorder)
        reading.cue = LinkCue::Border;
    else if (*linkStyle.fontWeight != *textStyle.fontWeight)
        reading.cue = LinkCue::Weight;
    else if (*linkStyle.fontStyle != *textStyle.fontStyle)
        reading.cue = LinkCue::Style;
    if (reading.cue == LinkCue::None && !reading.surrounding)
        reading.unresolved = "the text around the link: " + text.unresolved;
}

// The element's reading; an unknown display around it is the reason it is
// unresolved when nothing else is.
ElementReading SchemeReader::reading(ElementIndex index, const std::optional<std::string>& displayDoubt) const
{
    ElementReading reading;
    reading.element = index;
    const ElementStyle& own = style(index);
    const Backdrop behind = backdrop(index);
    const SlotReading text = foreground(index, behind);
    reading.colorSource = text.source;
    reading.backgroundSource = behind.source;
    if (behind.color)
        reading.background = opaque(*behind.color);
    reading.color = text.color;
    if (own.fontSize && own.fontWeight) {
        reading.large = *own.fontSize >= 24 || (*own.fontSize >= 18.66 && *own.fontWeight >= 700);
    } else {
        reading.sizeUnknown = true;
        reading.sizeUnknownWhy = own.fontSize ? "font-weight cannot be worked out" : own.unresolved.fontSize;
    }
    const ElementIndex link = m_inherited[index].link;
    reading.link = link != kNoElement;
    std::string why = !m_doubt.empty()                     ? m_doubt
                      : !own.unresolved.visibility.empty() ? own.unresolved.visibility
                      : !text.unresolved.empty()           ? text.unresolved
                      : !behind.unresolved.empty()         ? behind.unresolved
                                                           : paintDoubt(index);
    if (why.empty() && reading.link)
        readLink(index, link, reading);
    else
        reading.unresolved = std::move(why);
    if (reading.unresolved.empty() && displayDoubt)
        reading.unresolved = *displayDoubt;
    if (!reading.unresolved.empty()) {
        reading.color.reset();
        reading.background.reset();
    }
    return reading;
}

SchemeReading SchemeReader::read(ColorScheme scheme) const
{
    SchemeReading result;
    result.scheme = scheme;
    const std::vector<HtmlElement>& elements = m_document.elements();
    // At most the elements with text of their own: room for them at once,
    // rather than up to twice as much as the vector grows.
    result.elements.reserve(static_cast<std::size_t>(
        std::ranges::count_if(elements, [](const HtmlElement& each) { return each.hasOwnText; })));
    for (ElementIndex index = 0; index < elements.size(); ++index) {
        const HtmlElement& each = elements[index];
        if (!each.hasOwnText || std::ranges::find(kNeverChecked, each.tag) != kNeverChecked.end())
            continue;
        bool hidden = false;
        const std::optional<std::string> doubt = hiddenWhy(index, hidden);
        if (hidden)
            continue;
        const ElementStyle& own = style(index);
        if (own.visibility && *own.visibility != "visible")
            continue;
        result.elements.push_back(reading(index, doubt));
    }
    return result;
}

// The three colours of the page: the body's background and text, and the
// main link on its own background.
PageReading SchemeReader::pageColors(ColorScheme scheme) const
{
    PageReading page;
    page.scheme = scheme;
    ElementIndex body = kNoElement;
    for (ElementIndex child = element(0).firstChild; child != kNoElement;
         child = element(child).nextSibling) {
        if (element(child).tag == "body" && body == kNoElement)
            body = child;
    }
    const auto unresolved = [](std::string why) {
        SlotReading slot;
        slot.unresolved = std::move(why);
        return slot;
    };
    if (body == kNoElement) {
        page.back = page.text = page.link = unresolved("the page has no body");
        return page;
    }
    const Backdrop back = backdrop(body);
    page.back.source = back.source;
    if (back.color)
        page.back.color = opaque(*back.color);
    else
        page.back.unresolved = back.unresolved;
    page.text = foreground(body, back);
    if (const std::optional<ElementIndex> link = mainLink(m_document)) {
        page.link = foreground(*link, backdrop(*link));
        page.linksUnderlined = style(*link).underline.value_or(false);
        page.linkCue = page.linksUnderlined ? LinkCue::Underline : LinkCue::None;
    } else if (back.color) {
        // No link: the browser's own link colour.
        page.link.color = opaque(over(rgbaOf(systemColors(style(body).usedScheme).linkText), *back.color));
    } else {
        page.link = unresolved(back.unresolved);
    }
    if (!m_doubt.empty())
        page.back = page.text = page.link = unresolved(m_doubt);
    return page;
}

// Names a place of the page's style by its file, line and column.
std::function<std::string(std::size_t)> placeNamer(const PageStyle& style)
{
    return [&style](std::size_t byte) { return style.placeName(byte); };
}

// Where the style's bytes were copied from, as places are named: each
// segment that holds bytes, with its file. An empty one names no byte
// (the next one starts where it does), unless it is the last.
struct NamedSegment {
    StyleSegment segment;
    std::string file;

    friend bool operator==(const NamedSegment& x, const NamedSegment& y)
    {
        return x.file == y.file && x.segment.begin == y.segment.begin && x.segment.end == y.segment.end &&
               x.segment.sourceBegin == y.segment.sourceBegin && x.segment.verbatim == y.segment.verbatim &&
               x.segment.attached == y.segment.attached;
    }
};

std::vector<NamedSegment> namedSegments(const PageStyle& style)
{
    std::vector<NamedSegment> named;
    for (const StyleSegment& segment : style.segments) {
        if (segment.end > segment.begin || &segment == &style.segments.back())
            named.push_back({segment, style.sources[static_cast<std::size_t>(segment.source)].file});
    }
    return named;
}

} // namespace

struct ParsedStyleCache::Entry {
    Entry(const PageStyle& style, std::vector<NamedSegment> named, bool quirks)
        : text(style.text), segments(std::move(named)), parsed(std::make_unique<ParsedSheet>(text))
    {
        parsed->quirks = quirks;
        parsed->places.setNamer(placeNamer(style));
        gathered = gatherRules(*parsed);
    }

    // What was gathered names places: it serves a page whose style is the
    // same text, copied from the same places of the same files.
    bool serves(const PageStyle& style, const std::vector<NamedSegment>& named, bool quirks) const
    {
        return parsed->quirks == quirks && text == style.text && segments == named;
    }

    std::string text;
    std::vector<NamedSegment> segments;
    std::unique_ptr<ParsedSheet> parsed; // the gathered rules point into it
    GatheredSheet gathered;
};

ParsedStyleCache::ParsedStyleCache() = default;
ParsedStyleCache::~ParsedStyleCache() = default;

ParsedStyleCache::Entry& ParsedStyleCache::entryFor(const PageStyle& style, bool quirks)
{
    // A few: pages with a style of their own come between pages that share
    // one.
    constexpr std::size_t kKept = 4;
    std::vector<NamedSegment> named = namedSegments(style);
    auto found = std::ranges::find_if(
        m_entries, [&](const std::unique_ptr<Entry>& entry) { return entry->serves(style, named, quirks); });
    if (found == m_entries.end()) {
        if (m_entries.size() == kKept)
            m_entries.pop_back();
        found = m_entries.insert(m_entries.begin(), std::make_unique<Entry>(style, std::move(named), quirks));
    }
    std::rotate(m_entries.begin(), found, found + 1);
    // Places found from now on are this page's.
    m_entries.front()->parsed->places.setNamer(placeNamer(style));
    return *m_entries.front();
}

PageRead readPage(std::string_view bytes, const PageReadInput& input)
{
    PageRead read;
    read.document = std::make_unique<HtmlDocument>(readHtmlDocument(bytes));
    const HtmlDocument& document = *read.document;
    AddressContext addresses = input.addresses;
    addresses.document = input.file;
    for (const HtmlElement& element : document.elements()) {
        if (element.tag == "base" && element.attribute("href") && !addresses.base) {
            addresses.base = element.attribute("href")->value;
        }
    }
    read.style = pageStyleOf({document, input.file, addresses, input.sheets});
    if (document.elements().empty())
        return read;
    ParsedStyleCache own;
    ParsedStyleCache::Entry& entry = (input.styles ? *input.styles : own)
                                         .entryFor(read.style, document.quirksMode() == QuirksMode::Quirks);
    ParsedSheet& parsed = *entry.parsed;
    const GatheredSheet& gathered = entry.gathered;
    const PageStyle& style = read.style;
    std::string doubt = style.everythingUnresolved;
    if (doubt.empty())
        doubt = sheetWideDoubt(parsed, gathered);
    // A dark page where the reader's preference can change the page: a
    // prefers-color-scheme query, a color-scheme of light and dark on some
    // element, or what --dark-when puts on html.
    bool dark = gathered.asksForDark || !input.darkWhen.empty();
    for (const ColorScheme scheme : {ColorScheme::Light, ColorScheme::Dark}) {
        if (scheme == ColorScheme::Dark && !dark)
            break;
        PageTree tree =
            pageTreeOf(document, scheme == ColorScheme::Dark ? input.darkWhen : CarriedAttributes{});
        tree.attached = style.attached;
        const PageCascade cascade = cascadePage(parsed, gathered, tree, scheme, LinkState::None);
        const std::vector<ElementStyle> styles =
            computePageStyle(parsed, gathered, tree, cascade, scheme, LinkState::None);
        dark = dark || std::ranges::any_of(
                           styles, [](const ElementStyle& each) { return each.schemeFollowsPreference; });
        const SchemeReader reader(document, styles, doubt);
        SchemeReading reading = reader.read(scheme);
        reading.page = reader.pageColors(scheme);
        read.schemes.push_back(std::move(reading));
    }
    return read;
}

std::vector<PageReading> pageReadingsOf(const PageRead& read)
{
    std::vector<PageReading> pages;
    for (const SchemeReading& scheme : read.schemes)
        pages.push_back(scheme.page);
    return pages;
}

std::optional<ElementIndex> mainLink(const HtmlDocument& document)
{
    const std::vector<HtmlElement>& elements = document.elements();
    const auto firstLinkIn = [&](auto holds) -> std::optional<ElementIndex> {
        for (ElementIndex index = 0; index < elements.size(); ++index) {
            if (!holds(elements[index]))
                continue;
            // Its descendants follow it in document order, up to the next
            // sibling of it or of the nearest ancestor that has one.
            ElementIndex end = kNoElement;
            for (ElementIndex at = index; at != kNoElement && end == kNoElement; at = elements[at].parent)
                end = elements[at].nextSibling;
            for (ElementIndex inner = index + 1; inner < std::min<std::size_t>(end, elements.size());
                 ++inner) {
                if (elements[inner].tag == "a" && elements[inner].attribute("href"))
                    return inner;
            }
        }
        return std::nullopt;
    };
    const auto tagIs = [](std::string_view tag) {
        return [tag](const HtmlElement& e) { return e.tag == tag; };
    };
    if (auto link = firstLinkIn(tagIs("main")))
        return link;
    if (auto link = firstLinkIn(tagIs("article")))
        return link;
    if (auto link = firstLinkIn([](const HtmlElement& e) {
            const HtmlAttribute* role = e.attribute("role");
            return role && role->value == "main";
        }))
        return link;
    return firstLinkIn(tagIs("body"));
}

std::string shortPath(const HtmlDocument& document, ElementIndex element)
{
    const std::vector<HtmlElement>& elements = document.elements();
    std::string path;
    int steps = 0;
    for (ElementIndex at = element; at != kNoElement && steps < 3; at = elements[at].parent, ++steps) {
        const HtmlElement& each = elements[at];
        std::string step = each.tag;
        if (const HtmlAttribute* id = each.attribute("id"); id && !id->value.empty()) {
            step += '#' + id->value;
        } else if (const HtmlAttribute* classes = each.attribute("class")) {
            anyWord(classes->value, [&](std::string_view first) {
                step += '.' + std::string(first);
                return true;
            });
        }
        path = path.empty() ? step : step + " > " + path;
        if (each.tag == "body" || each.tag == "main")
            break;
    }
    return path;
}

} // namespace tinctor
