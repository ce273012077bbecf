// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "pages/legacy_hints.h"

#include "color/color_code.h"
#include "css/characters.h"
#include "html/legacy_color.h"

#include <algorithm>
#include <array>
#include <optional>

namespace tinctor {

namespace {

// Tags whose bgcolor and background attributes become hints.
constexpr std::array<std::string_view, 7> kTableParts = {"table", "thead", "tbody", "tfoot",
                                                         "tr",    "td",    "th"};

bool isTablePart(std::string_view tag)
{
    return std::ranges::find(kTableParts, tag) != kTableParts.end();
}

// Gives none where the attribute is missing or its value is no legacy colour; otherwise a
// declaration of the given property with the colour's code after '#'.
std::optional<std::string> colorHint(const HtmlAttribute* attribute, std::string_view property)
{
    if (!attribute)
        return std::nullopt;
    const std::optional<Color> color = parseLegacyColor(attribute->value);
    if (!color)
        return std::nullopt;
    return std::string(property) + ": #" + colorCode(*color);
}

// <font size>: 1 to 7, or relative to 3 with a sign, as the HTML standard
// reads a legacy font size.
std::optional<std::string> fontSizeHint(const HtmlAttribute* attribute)
{
    if (!attribute)
        return std::nullopt;
    // Leading CSS white space is skipped; a value without a digit after the optional sign gives no
    // hint.
    std::string_view value = attribute->value;
    while (!value.empty() && isCssSpace(value.front()))
        value.remove_prefix(1);
    int sign = 0;
    if (!value.empty() && (value.front() == '+' || value.front() == '-')) {
        sign = value.front() == '+' ? 1 : -1;
        value.remove_prefix(1);
    }
    if (value.empty() || !isDigit(value.front()))
        return std::nullopt;
    int number = 0;
    // Digits stop being read once the number reaches 100, which keeps it from overflowing; the
    // clamp makes any larger value 7 anyway, so "12345" reads as 123 and becomes 7.
    while (!value.empty() && isDigit(value.front()) && number < 100) {
        number = number * 10 + (value.front() - '0');
        value.remove_prefix(1);
    }
    // A signed value is relative to 3: "+2" gives 5, x-large; "-5" gives -2, clamped to 1,
    // x-small.
    const int size = std::clamp(sign == 0 ? number : 3 + sign * number, 1, 7);
    static constexpr std::array<std::string_view, 7> kSizes = {"x-small", "small",    "medium",   "large",
                                                               "x-large", "xx-large", "xxx-large"};
    return "font-size: " + std::string(kSizes[static_cast<std::size_t>(size - 1)]);
}

// A background attribute names an image: what it shows is not known.
std::optional<std::string> imageHint(const HtmlAttribute* attribute)
{
    // A missing attribute, or one holding only white space, gives no hint.
    if (!attribute || attribute->value.find_first_not_of(" \t\n\f\r") == std::string::npos)
        return std::nullopt;
    return "background-image: url(image)";
}

// The colour schemes a <meta name="color-scheme"> names, where its content
// can stand as a value.
std::optional<std::string> schemeHint(const HtmlElement& meta)
{
    const HtmlAttribute* name = meta.attribute("name");
    const HtmlAttribute* content = meta.attribute("content");
    // The name is matched without regard to ASCII case; a content holding ';', '{', '}', '!' or a
    // backslash, or only white space, is refused, so the content stays within one declaration's
    // value.
    if (!name || !content || asciiLowerCase(name->value) != "color-scheme" ||
        content->value.find_first_of(";{}!\\") != std::string::npos ||
        content->value.find_first_not_of(" \t\n\f\r") == std::string::npos)
        return std::nullopt;
    return "color-scheme: " + content->value;
}

} // namespace

std::vector<LegacyHint> legacyHints(const HtmlDocument& document)
{
    const std::vector<HtmlElement>& elements = document.elements();
    std::vector<LegacyHint> hints;
    // Adds a hint only where one was made; `at` is where the attribute is written, or 0 with no
    // attribute.
    const auto add = [&](ElementIndex element, const HtmlAttribute* attribute,
                         std::optional<std::string> hint) {
        if (hint)
            hints.push_back({element, std::move(*hint), attribute ? attribute->written.begin : 0});
    };
    std::optional<std::string> linkColor;
    const HtmlAttribute* linkAttribute = nullptr;
    bool schemeFound = false;
    for (ElementIndex index = 0; index < elements.size(); ++index) {
        const HtmlElement& element = elements[index];
        // Only HTML-namespace elements give hints.
        if (element.elementNamespace != ElementNamespace::Html)
            continue;
        const std::string& tag = element.tag;
        if (tag == "body") {
            add(index, element.attribute("bgcolor"),
                colorHint(element.attribute("bgcolor"), "background-color"));
            add(index, element.attribute("text"), colorHint(element.attribute("text"), "color"));
            add(index, element.attribute("background"), imageHint(element.attribute("background")));
            // Only the first body whose link attribute parses as a colour sets the link colour; a
            // later body is tried only while none has.
            if (!linkColor) {
                linkAttribute = element.attribute("link");
                linkColor = colorHint(linkAttribute, "color");
            }
        } else if (isTablePart(tag)) {
            add(index, element.attribute("bgcolor"),
                colorHint(element.attribute("bgcolor"), "background-color"));
            add(index, element.attribute("background"), imageHint(element.attribute("background")));
        } else if (tag == "font") {
            add(index, element.attribute("color"), colorHint(element.attribute("color"), "color"));
            add(index, element.attribute("size"), fontSizeHint(element.attribute("size")));
        } else if (tag == "meta" && !schemeFound) {
            if (std::optional<std::string> scheme = schemeHint(element)) {
                schemeFound = true;
                hints.push_back({0, std::move(*scheme), element.attribute("content")->written.begin});
            }
        }
    }
    // A second pass, run once the link colour is known: every a or area with an href anywhere in
    // the page gets it, pointing at the body's link attribute, and these hints come after all of
    // the first pass's.
    if (linkColor) {
        for (ElementIndex index = 0; index < elements.size(); ++index) {
            const HtmlElement& element = elements[index];
            if (element.elementNamespace == ElementNamespace::Html &&
                (element.tag == "a" || element.tag == "area") && element.attribute("href"))
                add(index, linkAttribute, linkColor);
        }
    }
    return hints;
}

} // namespace tinctor
