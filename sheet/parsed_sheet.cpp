// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "sheet/parsed_sheet.h"

namespace tinctor {

ParsedSheet::ParsedSheet(std::string_view text)
    : text(text), tokens(sheetTokens(text)), rules(consumeStyleSheet(tokens.list)), places(text)
{}

} // namespace tinctor
