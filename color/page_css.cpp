// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "color/page_css.h"

#include "color/color_code.h"

namespace tinctor {

std::string pageStyleSheet(const Page& page)
{
    return "body { background-color: " + cssHexCode(page.background) + "; color: " + cssHexCode(page.text) +
           "; }\na { color: " + cssHexCode(page.link) + "; }\n";
}

} // namespace tinctor
