// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The computed values the page's colours depend on, element by element
// from html down: the used colour scheme, color (inherited), background
// colour and whether an image lies behind, the link's text decoration,
// bottom border, font weight and style. Each value comes from the cascade's
// winner (the browser's defaults where the sheet sets nothing: links are
// LinkText and underlined), with inherit, initial, unset, revert and
// revert-layer, var() substituted and currentcolor resolved. A value that
// depends on something not evaluated is unresolved, saying what and where.

#include "sheet/colors.h"
#include "sheet/custom_properties.h"

#include <optional>
#include <string>
#include <vector>

namespace tinctor {

struct ComputedColor {
    std::optional<Rgba> rgba; // none when unresolved
    std::string unresolved;
    std::optional<ValueSource> source; // none for the browser's defaults
    bool dependsOnScheme = false;      // and then resolved for this scheme:
    ColorScheme resolvedIn = ColorScheme::Light;
};

struct ElementStyle {
    ColorScheme usedScheme = ColorScheme::Light;
    std::string schemeUnresolved;
    ComputedColor color;
    ComputedColor background;
    // None where the reader is unsure.
    std::optional<bool> underline;
    std::optional<bool> bottomBorder;
    std::optional<double> fontWeight;
    std::optional<std::string> fontStyle;
    // What decides whether and where the text shows; none where unsure, with why.
    std::optional<std::string> display = "inline";
    std::string displayUnresolved;
    std::optional<std::string> visibility = "visible";
    std::string visibilityUnresolved;
    std::optional<std::string> position = "static";
    std::string positionUnresolved;
    std::optional<bool> transformed = false;
    std::string transformUnresolved;
    std::optional<double> opacity = 1;
    std::string opacityUnresolved;
    std::optional<double> fontSize = 16; // in CSS px
    std::string fontSizeUnresolved;
};

// Computes every element's style for one page and link state.
std::vector<ElementStyle> computePageStyle(const ParsedSheet& parsed, const GatheredSheet& sheet,
                                           const PageTree& page, const PageCascade& cascade,
                                           ColorScheme preferred, LinkState state);

} // namespace tinctor
