// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "tokens/design_tokens.h"

#include "editor/color_code.h"

namespace tinctor {

std::string designTokensJson(const std::vector<Page>& pages)
{
    std::string json = "{";
    for (std::size_t k = 0; k < pages.size(); ++k) {
        json += k ? ", \"page-dark\": " : "\"page\": ";
        json += "{\"background\": \"#" + colorCode(pages[k].background) + "\"}";
    }
    return json + "}\n";
}

} // namespace tinctor
