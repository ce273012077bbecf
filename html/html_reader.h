// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Reads a page's bytes into its document tree: the encoding decided and the
// bytes decoded as a browser does (encoding_sniffer.h, text_decoder.h),
// nesting and attributes past their limits cut (parser_limits.h), and the
// tree built by the HTML parser (tree_builder.h). Any bytes at all give a document; what was read
// otherwise than a browser would is in its notes. No style sheets, no CSS.

#include "html/document.h"

#include <string_view>

namespace tinctor {

HtmlDocument readHtmlDocument(std::string_view bytes);

} // namespace tinctor
