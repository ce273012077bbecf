// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The cascade for the small page: which declarations of the sheet apply to
// each element, in the order that decides between them (importance, layer,
// specificity, order of appearance). The rules are gathered once from the
// parsed sheet (selectors parsed, layers ordered, conditions noted, the
// keyframes that touch colours found); each page (light or dark, and each
// link state) then matches them. A rule whose selector or condition the
// reader cannot evaluate is kept as "may apply", so that a later stage can
// tell whether it could win; so is a ::first-line around the paragraph,
// ahead of its own rules. The browser's own defaults are not here: the
// computed values know them.

#include "sheet/color_value.h"
#include "sheet/conditions.h"
#include "sheet/page_tree.h"
#include "sheet/parsed_sheet.h"
#include "sheet/rules.h"
#include "sheet/selectors.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tinctor {

// A condition around rules: @media, @supports, or one the reader does not
// evaluate (@container, @scope).
struct RuleCondition {
    enum class Kind { Media, Supports, NotEvaluated, Never };
    Kind kind = Kind::Media;
    TokenSpan prelude;
    std::size_t at = 0; // byte of the at-rule
    std::string name;   // "@container"
};

// A block of declarations as the cascade sees it: a style rule, or the
// declarations a nested rule or group rule holds for its enclosing rule.
struct RuleEntry {
    const std::vector<SheetDeclaration>* declarations = nullptr;
    std::size_t begin = 0; // byte where its rule starts
    int selectors = -1;    // index into GatheredSheet::selectors; -1: the enclosing rule's elements
    int parent = -1;       // the enclosing style rule's entry
    std::vector<int> conditions;
    int layerRank = 0;
};

struct ColorKeyframes {
    std::size_t at = 0;  // byte of the first such @keyframes
    bool colors = false; // they set a colour property itself
    // They set a custom property: the colours that take it through var(),
    // on the animated element and its descendants, may change.
    bool customProperties = false;
};

struct GatheredSheet {
    std::vector<RuleEntry> entries; // in the order of the sheet, enclosing rules first
    std::vector<SelectorList> selectors;
    std::vector<RuleCondition> conditions;
    // A layer first named inside a condition: the layers' order may depend
    // on it. The conditions it was named under, and where.
    std::vector<int> layerOrderConditions;
    int unlayeredRank = 0; // the rank of the rules outside any layer
    std::size_t layerOrderAt = 0;
    bool asksForDark = false; // a prefers-color-scheme: dark query
    // The @keyframes that may change the page's colours, by name: they set
    // a colour, a background or color-scheme, or a custom property that one
    // of these uses through var().
    std::unordered_map<std::string, ColorKeyframes> colorKeyframes;
    std::vector<std::size_t> imports;                                   // bytes of the @import rules
    std::vector<std::pair<std::string, std::size_t>> registered;        // @property names and their bytes
    std::vector<std::pair<std::string, std::size_t>> notEvaluatedRules; // @namespace, ... and bytes
    // The values of the color and background-color declarations without var().
    std::unordered_map<const SheetDeclaration*, DeclaredColor> colors;
};

GatheredSheet gatherRules(const ParsedSheet& sheet);

struct CascadeCandidate {
    const SheetDeclaration* declaration = nullptr;
    int layerRank = 0;
    Specificity specificity;
    Truth applies = Truth::Yes; // Maybe: a selector or condition around it is not evaluated
    std::string unsure;         // what, when it only may apply
    std::size_t unsureAt = 0;
    bool visitedOnly = false; // its rule matches only because the link is :visited
    // From a ::first-line or ::first-letter of the element or of a block
    // around it, which paints its text whatever the element's own values.
    bool paintsText = false;
    // Attached to the element by the page rather than matched.
    std::optional<AttachedDeclarations::Kind> attached;
};

// Whether x wins over y: what paints the text over the element's own
// values, then importance, a style attribute over rules, layer (a
// presentational hint below every layer), specificity and order.
bool outranks(const CascadeCandidate& x, const CascadeCandidate& y);

// Every declaration that applies or may to one element, by property name,
// the winner first.
// The names are the declarations' own, which outlive the cascade.
using ElementCascade = std::unordered_map<std::string_view, std::vector<CascadeCandidate>>;

struct PageCascade {
    std::vector<ElementCascade> elements; // by the page tree's element index
};

PageCascade cascadePage(const ParsedSheet& parsed, const GatheredSheet& sheet, const PageTree& page,
                        ColorScheme scheme, LinkState state);

} // namespace tinctor
