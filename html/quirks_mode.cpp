// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "html/quirks_mode.h"

#include "html/ascii.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tinctor {

namespace {

// The HTML standard's lists ("the initial insertion mode"), compared
// without regard to ASCII case.
constexpr auto kQuirksPublicPrefixes = std::to_array<std::string_view>({
    "+//silmaril//dtd html pro v0r11 19970101//",
    "-//as//dtd html 3.0 aswedit + extensions//",
    "-//advasoft ltd//dtd html 3.0 aswedit + extensions//",
    "-//ietf//dtd html 2.0 level 1//",
    "-//ietf//dtd html 2.0 level 2//",
    "-//ietf//dtd html 2.0 strict level 1//",
    "-//ietf//dtd html 2.0 strict level 2//",
    "-//ietf//dtd html 2.0 strict//",
    "-//ietf//dtd html 2.0//",
    "-//ietf//dtd html 2.1e//",
    "-//ietf//dtd html 3.0//",
    "-//ietf//dtd html 3.2 final//",
    "-//ietf//dtd html 3.2//",
    "-//ietf//dtd html 3//",
    "-//ietf//dtd html level 0//",
    "-//ietf//dtd html level 1//",
    "-//ietf//dtd html level 2//",
    "-//ietf//dtd html level 3//",
    "-//ietf//dtd html strict level 0//",
    "-//ietf//dtd html strict level 1//",
    "-//ietf//dtd html strict level 2//",
    "-//ietf//dtd html strict level 3//",
    "-//ietf//dtd html strict//",
    "-//ietf//dtd html//",
    "-//metrius//dtd metrius presentational//",
    "-//microsoft//dtd internet explorer 2.0 html strict//",
    "-//microsoft//dtd internet explorer 2.0 html//",
    "-//microsoft//dtd internet explorer 2.0 tables//",
    "-//microsoft//dtd internet explorer 3.0 html strict//",
    "-//microsoft//dtd internet explorer 3.0 html//",
    "-//microsoft//dtd internet explorer 3.0 tables//",
    "-//netscape comm. corp.//dtd html//",
    "-//netscape comm. corp.//dtd strict html//",
    "-//o'reilly and associates//dtd html 2.0//",
    "-//o'reilly and associates//dtd html extended 1.0//",
    "-//o'reilly and associates//dtd html extended relaxed 1.0//",
    "-//sq//dtd html 2.0 hotmetal + extensions//",
    "-//softquad software//dtd hotmetal pro 6.0::19990601::extensions to html 4.0//",
    "-//softquad//dtd hotmetal pro 4.0::19971010::extensions to html 4.0//",
    "-//spyglass//dtd html 2.0 extended//",
    "-//sun microsystems corp.//dtd hotjava html//",
    "-//sun microsystems corp.//dtd hotjava strict html//",
    "-//w3c//dtd html 3 1995-03-24//",
    "-//w3c//dtd html 3.2 draft//",
    "-//w3c//dtd html 3.2 final//",
    "-//w3c//dtd html 3.2//",
    "-//w3c//dtd html 3.2s draft//",
    "-//w3c//dtd html 4.0 frameset//",
    "-//w3c//dtd html 4.0 transitional//",
    "-//w3c//dtd html experimental 19960712//",
    "-//w3c//dtd html experimental 970421//",
    "-//w3c//dtd w3 html//",
    "-//w3o//dtd w3 html 3.0//",
    "-//webtechs//dtd mozilla html 2.0//",
    "-//webtechs//dtd mozilla html//",
});
constexpr auto kQuirksPublicIdentifiers = std::to_array<std::string_view>({
    "-//w3o//dtd w3 html strict 3.0//en//",
    "-/w3c/dtd html 4.0 transitional/en",
    "html",
});
constexpr std::string_view kQuirksSystemIdentifier =
    "http://www.ibm.com/data/dtd/v11/ibmxhtml1-transitional.dtd";
// Quirks without a system identifier, limited quirks with one.
constexpr auto kHtml401Prefixes = std::to_array<std::string_view>({
    "-//w3c//dtd html 4.01 frameset//",
    "-//w3c//dtd html 4.01 transitional//",
});
constexpr auto kLimitedQuirksPrefixes = std::to_array<std::string_view>({
    "-//w3c//dtd xhtml 1.0 frameset//",
    "-//w3c//dtd xhtml 1.0 transitional//",
});

template<std::size_t N>
bool startsWithAny(std::string_view text, const std::array<std::string_view, N>& prefixes)
{
    return std::ranges::any_of(prefixes, [&](std::string_view prefix) { return text.starts_with(prefix); });
}

} // namespace

QuirksMode quirksModeFor(const std::optional<Doctype>& doctype)
{
    if (!doctype || doctype->name != "html")
        return QuirksMode::Quirks;
    const std::string publicId = asciiLowered(doctype->publicIdentifier.value_or(""));
    const bool hasSystemId = doctype->systemIdentifier.has_value();
    if (std::ranges::find(kQuirksPublicIdentifiers, publicId) != kQuirksPublicIdentifiers.end() ||
        (hasSystemId && asciiLowered(*doctype->systemIdentifier) == kQuirksSystemIdentifier) ||
        startsWithAny(publicId, kQuirksPublicPrefixes) ||
        (!hasSystemId && startsWithAny(publicId, kHtml401Prefixes)))
        return QuirksMode::Quirks;
    if (startsWithAny(publicId, kLimitedQuirksPrefixes) ||
        (hasSystemId && startsWithAny(publicId, kHtml401Prefixes)))
        return QuirksMode::LimitedQuirks;
    return QuirksMode::NoQuirks;
}

} // namespace tinctor
