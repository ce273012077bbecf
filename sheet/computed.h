// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The computed values the page's colours and text depend on, element by
// element from the root down: the used colour scheme, color (inherited),
// background colour and whether an image lies behind, text decoration,
// bottom border, font weight, style and size, and whether and how the
// element shows (display, visibility, position, transform, opacity). Each
// value comes from the cascade's winner (the browser's own style where the
// sheet sets nothing: links are LinkText and underlined, headings bold and
// large, ...; see browser_styles.h), with inherit, initial, unset, revert
// and revert-layer, var() substituted and currentcolor resolved. A value
// that depends on something not evaluated is unresolved, saying what and
// where. Each value is the element's own: what its ancestors' display,
// visibility or opacity do to it is for the reader of the page to combine.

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

// Why the values of ElementStyle that are none are unresolved: "opacity:
// calc() at 3:12 is not evaluated". Empty where the value is known.
struct StyleDoubts {
    std::string backgroundImage;
    std::string fontWeight;
    std::string fontStyle;
    std::string fontSize;
    std::string display;
    std::string visibility;
    std::string position;
    std::string transform;
    std::string opacity;
};

struct ElementStyle {
    ColorScheme usedScheme = ColorScheme::Light;
    std::string schemeUnresolved;
    bool schemeFollowsPreference = false; // its color-scheme names light and dark
    ComputedColor color;
    ComputedColor background;
    // None where the reader is unsure.
    std::optional<bool> backgroundImage; // an image or gradient lies on the element's background
    std::optional<bool> underline;
    std::optional<bool> bottomBorder;
    std::optional<double> fontWeight;
    std::optional<std::string> fontStyle; // "normal", "italic", "oblique"
    std::optional<double> fontSize;       // in CSS px
    // Keywords in lower case: "none", "contents", "block", "inline flex", ...
    std::optional<std::string> display;
    std::optional<std::string> visibility; // "visible", "hidden", "collapse"
    std::optional<std::string> position;   // "static", "relative", "absolute", "fixed", "sticky"
    std::optional<bool> transformed;       // a transform other than none
    std::optional<double> opacity;         // from 0 to 1
    StyleDoubts unresolved;
};

// Computes every element's style for one page and link state.
std::vector<ElementStyle> computePageStyle(const ParsedSheet& parsed, const GatheredSheet& sheet,
                                           const PageTree& page, const PageCascade& cascade,
                                           ColorScheme preferred, LinkState state);

} // namespace tinctor
