// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The browser's own style sheet, for the properties the reader computes,
// element by element: links, headings, the phrase elements (b, em, small,
// mark, code, ...), form controls, dialogs and popovers, the elements the
// browser does not render, and a table's font in quirks mode. Each function
// is a row's `browsers`: none where the browser sets nothing for the
// element, so that the property inherits or takes its initial value. The
// form controls' colours are the system colours of the element's colour
// scheme; those of a control that may be disabled are not evaluated, nor
// are they where a selector of the browser's own depends on a state the
// page does not have at rest.
// Display is given for the elements the browser hides and the usual
// block, list, table and inline-block elements; other elements are inline.

#include "sheet/properties.h"

#include <optional>

namespace tinctor {

// A system colour of the element's colour scheme.
ComputedValue systemColorValue(const ValueContext& context, Color SystemColors::*which);

std::optional<ComputedValue> browsersColor(const ValueContext& context);
std::optional<ComputedValue> browsersBackgroundColor(const ValueContext& context);
std::optional<ComputedValue> browsersDecorationLine(const ValueContext& context);
std::optional<ComputedValue> browsersFontWeight(const ValueContext& context);
std::optional<ComputedValue> browsersFontStyle(const ValueContext& context);
std::optional<ComputedValue> browsersFontFamily(const ValueContext& context);
std::optional<ComputedValue> browsersFontSize(const ValueContext& context);
std::optional<ComputedValue> browsersDisplay(const ValueContext& context);
// What the browser hides whatever the page says.
std::optional<ComputedValue> browsersImportantDisplay(const ValueContext& context);
std::optional<ComputedValue> browsersPosition(const ValueContext& context);

} // namespace tinctor
