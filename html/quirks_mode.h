// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The rendering mode a page's doctype puts it in, as the HTML standard
// decides it: no doctype, a name other than "html", or one of the old
// public identifiers listed there, gives quirks mode; the XHTML 1.0 and
// (with a system identifier) HTML 4.01 Transitional and Frameset ones give
// limited quirks; anything else, no quirks.

#include <optional>
#include <string>

namespace tinctor {

enum class QuirksMode { NoQuirks, LimitedQuirks, Quirks };

struct Doctype {
    std::string name; // in lower case, as the tokenizer gives it
    std::optional<std::string> publicIdentifier;
    std::optional<std::string> systemIdentifier;
};

// Nothing for a page without a doctype. A doctype the tokenizer found
// malformed (its force-quirks flag) is quirks whatever it says; the caller
// knows that.
QuirksMode quirksModeFor(const std::optional<Doctype>& doctype);

} // namespace tinctor
