// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "sheet/form_states.h"

#include "css/characters.h"

#include <algorithm>
#include <array>

namespace tinctor {

namespace {

constexpr std::array<std::string_view, 7> kCanBeDisabled = {"button",   "input",  "select",  "textarea",
                                                            "optgroup", "option", "fieldset"};
constexpr std::array<std::string_view, 3> kCanBeRequired = {"input", "select", "textarea"};
constexpr std::array<std::string_view, 11> kFormElements = {"button",   "input",    "select",   "textarea",
                                                            "optgroup", "option",   "fieldset", "form",
                                                            "output",   "progress", "meter"};

bool among(std::string_view name, auto const& names)
{
    return std::ranges::find(names, name) != names.end();
}

const std::string* attribute(const PageElement& element, std::string_view name)
{
    for (const auto& [attributeName, value] : element.attributes) {
        if (attributeName == name)
            return &value;
    }
    return nullptr;
}

Truth disabled(const PageTree& page, int element)
{
    const PageElement& own = page.elements[static_cast<std::size_t>(element)];
    if (attribute(own, "disabled"))
        return Truth::Yes;
    if (own.tag == "option") {
        const int parent = own.parent;
        return truthOf(parent >= 0 && page.elements[static_cast<std::size_t>(parent)].tag == "optgroup" &&
                       attribute(page.elements[static_cast<std::size_t>(parent)], "disabled"));
    }
    // A disabled fieldset disables what it holds, except in its first
    // legend, which the reader leaves unsure.
    bool inLegend = false;
    for (int at = own.parent; at >= 0; at = page.elements[static_cast<std::size_t>(at)].parent) {
        const PageElement& ancestor = page.elements[static_cast<std::size_t>(at)];
        inLegend = inLegend || ancestor.tag == "legend";
        if (ancestor.tag == "fieldset" && attribute(ancestor, "disabled"))
            return inLegend ? Truth::Maybe : Truth::Yes;
    }
    return Truth::No;
}

Truth checked(const PageElement& element)
{
    if (element.tag == "input") {
        const std::string* type = attribute(element, "type");
        const std::string kind = type ? asciiLowerCase(*type) : std::string();
        return truthOf((kind == "checkbox" || kind == "radio") && attribute(element, "checked"));
    }
    // An option without "selected" may still be the one a list shows.
    if (element.tag == "option")
        return attribute(element, "selected") ? Truth::Yes : Truth::Maybe;
    return Truth::No;
}

} // namespace

Truth formState(const PageTree& page, int element, std::string_view state)
{
    const PageElement& own = page.elements[static_cast<std::size_t>(element)];
    if (!among(own.tag, kFormElements))
        return Truth::No;
    if (state == "disabled" || state == "enabled") {
        if (!among(own.tag, kCanBeDisabled))
            return Truth::No;
        const Truth isDisabled = disabled(page, element);
        return state == "disabled" ? isDisabled : negation(isDisabled);
    }
    if (state == "checked")
        return checked(own);
    if (state == "required" || state == "optional") {
        if (!among(own.tag, kCanBeRequired))
            return Truth::No;
        return truthOf((attribute(own, "required") != nullptr) == (state == "required"));
    }
    return Truth::Maybe;
}

} // namespace tinctor
