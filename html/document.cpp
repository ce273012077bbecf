// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "html/document.h"

#include <algorithm>

namespace tinctor {

const HtmlAttribute* HtmlElement::attribute(std::string_view name) const
{
    const auto found = std::ranges::find(attributes, name, &HtmlAttribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

HtmlDocument::HtmlDocument(PageText text, EncodingDecision encoding)
    : m_text(std::move(text)), m_encoding(encoding)
{}

} // namespace tinctor
