// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "sheet/browser_styles.h"

#include "css/characters.h"
#include "sheet/font_properties.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace tinctor {

namespace {

// The elements the browser does not render.
constexpr std::array<std::string_view, 15> kUnrenderedTags = {
    "area",     "base",  "basefont", "datalist", "head",  "link",     "meta", "noembed",
    "noframes", "param", "rp",       "script",   "style", "template", "title"};
constexpr std::array<std::string_view, 42> kBlockTags = {
    "html", "body",      "p",       "div",     "article",  "aside",      "footer",     "header", "hgroup",
    "main", "nav",       "search",  "section", "address",  "blockquote", "figcaption", "figure", "center",
    "hr",   "h1",        "h2",      "h3",      "h4",       "h5",         "h6",         "ul",     "menu",
    "dir",  "ol",        "dd",      "dl",      "dt",       "form",       "fieldset",   "legend", "pre",
    "xmp",  "plaintext", "listing", "details", "frameset", "frame"};
constexpr std::array<std::pair<std::string_view, std::string_view>, 21> kOtherDisplays = {{
    {"li", "list-item"},
    {"table", "table"},
    {"thead", "table-header-group"},
    {"tbody", "table-row-group"},
    {"tfoot", "table-footer-group"},
    {"tr", "table-row"},
    {"td", "table-cell"},
    {"th", "table-cell"},
    {"col", "table-column"},
    {"colgroup", "table-column-group"},
    {"caption", "table-caption"},
    {"input", "inline-block"},
    {"textarea", "inline-block"},
    {"select", "inline-block"},
    {"button", "inline-block"},
    {"meter", "inline-block"},
    {"progress", "inline-block"},
    {"marquee", "inline-block"},
    {"optgroup", "block"},
    {"option", "block"},
    {"slot", "contents"},
}};
constexpr std::array<std::string_view, 4> kFormControls = {"input", "select", "textarea", "button"};
constexpr std::array<std::string_view, 22> kInputTypes = {
    "button", "checkbox", "color",    "date",  "datetime-local", "email", "file",   "hidden", "image",
    "month",  "number",   "password", "radio", "range",          "reset", "search", "submit", "tel",
    "text",   "time",     "url",      "week"};
// Inputs the browser draws as buttons.
constexpr std::array<std::string_view, 4> kButtonInputs = {"button", "submit", "reset", "color"};
// Inputs with no field behind them.
constexpr std::array<std::string_view, 5> kFieldlessInputs = {"checkbox", "radio", "hidden", "image", "file"};
constexpr std::array<std::string_view, 9> kMonospaceTags = {"tt",  "code",      "kbd",     "samp",    "pre",
                                                            "xmp", "plaintext", "listing", "textarea"};
constexpr std::array<std::string_view, 6> kItalicTags = {"i", "cite", "em", "var", "address", "dfn"};
constexpr std::array<std::string_view, 7> kBoldTags = {"h1", "h2", "h3", "h4", "h5", "h6", "th"};
constexpr std::array<std::string_view, 3> kBolderTags = {"b", "strong", "optgroup"};
// The headings' sizes in em of the parent's; h4 keeps the parent's size.
constexpr std::array<std::pair<std::string_view, double>, 5> kHeadingSizes = {
    {{"h1", 2}, {"h2", 1.5}, {"h3", 1.17}, {"h5", 0.83}, {"h6", 0.67}}};

const std::string* attribute(const PageElement& element, std::string_view name)
{
    for (const auto& [attributeName, value] : element.attributes) {
        if (attributeName == name)
            return &value;
    }
    return nullptr;
}

bool has(const PageElement& element, std::string_view name)
{
    return attribute(element, name) != nullptr;
}

const PageElement* parentOf(const ValueContext& context)
{
    if (!context.page || context.element->parent < 0)
        return nullptr;
    return &context.page->elements[static_cast<std::size_t>(context.element->parent)];
}

// An input's type as the browser takes it: text where it is missing or unknown.
std::string inputType(const PageElement& element)
{
    const std::string* type = attribute(element, "type");
    const std::string lower = type ? asciiLowerCase(*type) : std::string();
    return among(kInputTypes, lower) ? lower : std::string("text");
}

bool isInput(const PageElement& element, const auto& types)
{
    return element.tag == "input" && among(types, inputType(element));
}

bool isFormControl(const PageElement& element)
{
    return among(kFormControls, element.tag);
}

// A control the browser greys out when it is disabled: with the attribute,
// or inside a fieldset that has it (but in its first legend, which the
// reader does not tell apart).
bool mayBeDisabled(const ValueContext& context)
{
    const PageElement& element = *context.element;
    if (!isFormControl(element))
        return false;
    if (has(element, "disabled"))
        return true;
    for (int at = element.parent; context.page && at >= 0;
         at = context.page->elements[static_cast<std::size_t>(at)].parent) {
        const PageElement& ancestor = context.page->elements[static_cast<std::size_t>(at)];
        if (ancestor.tag == "fieldset" && has(ancestor, "disabled"))
            return true;
    }
    return false;
}

ComputedValue disabledColors()
{
    return unsure("the browser's colours for a disabled form control are not evaluated");
}

// The table's font is reset in quirks mode, as an old browser's was.
bool quirksTable(const ValueContext& context)
{
    return context.quirks() && context.element->tag == "table";
}

// A dialog or popover lies on its own Canvas, in its own CanvasText.
bool onCanvas(const PageElement& element)
{
    return element.tag == "dialog" || has(element, "popover");
}

} // namespace

ComputedValue systemColorValue(const ValueContext& context, Color SystemColors::*which)
{
    ComputedColor color;
    color.rgba = rgbaOf(systemColors(context.used).*which);
    color.dependsOnScheme = true;
    color.resolvedIn = context.used;
    return colorValue(color);
}

std::optional<ComputedValue> browsersColor(const ValueContext& context)
{
    if (!context.element)
        return std::nullopt;
    const PageElement& element = *context.element;
    if (mayBeDisabled(context))
        return disabledColors();
    if (context.link) {
        if (context.state == LinkState::Visited || context.state == LinkState::Active) {
            ComputedColor link;
            link.dependsOnScheme = true;
            link.resolvedIn = context.used;
            link.unresolved = "the browser's own colour for a visited or active link is not evaluated";
            return colorValue(link);
        }
        return systemColorValue(context, &SystemColors::linkText);
    }
    // Type selectors of inputs outrank a popover's, which outranks a tag's.
    if (isInput(element, kButtonInputs))
        return systemColorValue(context, &SystemColors::buttonText);
    if (element.tag == "input" && inputType(element) == "file")
        return std::nullopt;
    if (element.tag == "input" && inputType(element) == "range") {
        ComputedColor range;
        range.rgba = context.used == ColorScheme::Dark ? Rgba{255, 255, 255} : Rgba{16, 16, 16};
        range.dependsOnScheme = true;
        range.resolvedIn = context.used;
        return colorValue(range);
    }
    if (onCanvas(element))
        return systemColorValue(context, &SystemColors::canvasText);
    if (element.tag == "button")
        return systemColorValue(context, &SystemColors::buttonText);
    if (isFormControl(element))
        return systemColorValue(context, &SystemColors::fieldText);
    if (element.tag == "mark")
        return systemColorValue(context, &SystemColors::markText);
    if (quirksTable(context)) {
        // The document's text colour, not the body's: the body's text
        // attribute sets it, else it is CanvasText.
        const PageElement* body = context.page && context.page->body >= 0
                                      ? &context.page->elements[static_cast<std::size_t>(context.page->body)]
                                      : nullptr;
        if (body && has(*body, "text"))
            return unsure("the body's text colour, which a table takes in quirks mode, is not evaluated");
        return systemColorValue(context, &SystemColors::canvasText);
    }
    return std::nullopt;
}

std::optional<ComputedValue> browsersBackgroundColor(const ValueContext& context)
{
    if (!context.element)
        return std::nullopt;
    const PageElement& element = *context.element;
    if (mayBeDisabled(context))
        return disabledColors();
    if (isInput(element, kButtonInputs))
        return systemColorValue(context, &SystemColors::buttonFace);
    if (isInput(element, kFieldlessInputs))
        return std::nullopt;
    if (onCanvas(element))
        return systemColorValue(context, &SystemColors::canvas);
    if (element.tag == "button")
        return systemColorValue(context, &SystemColors::buttonFace);
    if (isFormControl(element))
        return systemColorValue(context, &SystemColors::field);
    if (element.tag == "mark")
        return systemColorValue(context, &SystemColors::mark);
    return std::nullopt;
}

std::optional<ComputedValue> browsersDecorationLine(const ValueContext& context)
{
    if (!context.element)
        return std::nullopt;
    const PageElement& element = *context.element;
    const bool titled = (element.tag == "abbr" || element.tag == "acronym") && has(element, "title");
    if (context.link || element.tag == "u" || element.tag == "ins" || titled)
        return keywordValue("underline");
    return std::nullopt;
}

std::optional<ComputedValue> browsersFontWeight(const ValueContext& context)
{
    if (!context.element)
        return std::nullopt;
    const PageElement& element = *context.element;
    // The form controls' font is a system font of normal weight.
    if (isFormControl(element) || element.tag == "option" || quirksTable(context))
        return numberValue(400);
    if (among(kBoldTags, element.tag))
        return numberValue(700);
    if (among(kBolderTags, element.tag)) {
        const std::optional<double> inherited = context.parent ? context.parent->number : 400;
        if (!inherited)
            return unsure("the parent's font weight is unresolved");
        return numberValue(bolderWeight(*inherited));
    }
    return std::nullopt;
}

std::optional<ComputedValue> browsersFontStyle(const ValueContext& context)
{
    if (!context.element)
        return std::nullopt;
    if (isFormControl(*context.element) || quirksTable(context))
        return keywordValue("normal");
    if (among(kItalicTags, context.element->tag))
        return keywordValue("italic");
    return std::nullopt;
}

std::optional<ComputedValue> browsersFontFamily(const ValueContext& context)
{
    if (!context.element)
        return std::nullopt;
    if (among(kMonospaceTags, context.element->tag))
        return keywordValue("monospace");
    if (isFormControl(*context.element))
        return keywordValue("other"); // the system font
    return std::nullopt;
}

std::optional<ComputedValue> browsersFontSize(const ValueContext& context)
{
    if (!context.element)
        return std::nullopt;
    const std::string& tag = context.element->tag;
    if (isFormControl(*context.element))
        return absoluteFontSize(kSmallControlFontSize);
    if (quirksTable(context))
        return keywordFontSize("medium");
    for (const auto& [heading, factor] : kHeadingSizes) {
        if (tag == heading)
            return relativeFontSize(context, factor);
    }
    if (tag == "small" || tag == "sub" || tag == "sup")
        return relativeFontSize(context, 1 / 1.2);
    if (tag == "big")
        return relativeFontSize(context, 1.2);
    const PageElement* parent = parentOf(context);
    if (tag == "rt" && parent && parent->tag == "ruby")
        return relativeFontSize(context, 0.5);
    return std::nullopt;
}

std::optional<ComputedValue> browsersDisplay(const ValueContext& context)
{
    if (!context.element)
        return std::nullopt;
    const PageElement& element = *context.element;
    // The hidden attribute hides as a presentational hint, above the
    // browser's rules; until-found hides only the content.
    const std::string* hidden = attribute(element, "hidden");
    if (hidden && asciiLowerCase(*hidden) != "until-found")
        return keywordValue("none");
    if (element.tag == "dialog")
        return keywordValue(has(element, "open") ? "block" : "none");
    if (has(element, "popover")) // closed until a script or a button opens it
        return keywordValue("none");
    if (among(kUnrenderedTags, element.tag))
        return keywordValue("none");
    const PageElement* parent = parentOf(context);
    if (element.tag == "summary") {
        // The first summary of a details is its disclosure marker's list item.
        bool first = parent && parent->tag == "details";
        for (int at = element.previousSibling; first && at >= 0;
             at = context.page->elements[static_cast<std::size_t>(at)].previousSibling)
            first = context.page->elements[static_cast<std::size_t>(at)].tag != "summary";
        return keywordValue(first ? "list-item" : "block");
    }
    if (element.tag == "rt" && parent && parent->tag == "ruby")
        return keywordValue("ruby-text");
    if (element.tag == "ruby")
        return keywordValue("ruby");
    if (among(kBlockTags, element.tag))
        return keywordValue("block");
    for (const auto& [tag, display] : kOtherDisplays) {
        if (element.tag == tag)
            return keywordValue(std::string(display));
    }
    return std::nullopt;
}

std::optional<ComputedValue> browsersImportantDisplay(const ValueContext& context)
{
    if (!context.element)
        return std::nullopt;
    const PageElement& element = *context.element;
    const PageElement* parent = parentOf(context);
    const bool formInTable = element.tag == "form" && parent &&
                             (parent->tag == "table" || parent->tag == "thead" || parent->tag == "tbody" ||
                              parent->tag == "tfoot" || parent->tag == "tr");
    if ((element.tag == "input" && inputType(element) == "hidden") ||
        (element.tag == "audio" && !has(element, "controls")) || formInTable)
        return keywordValue("none");
    return std::nullopt;
}

std::optional<ComputedValue> browsersPosition(const ValueContext& context)
{
    if (!context.element)
        return std::nullopt;
    if (has(*context.element, "popover"))
        return keywordValue("fixed");
    if (context.element->tag == "dialog")
        return keywordValue("absolute");
    return std::nullopt;
}

} // namespace tinctor
