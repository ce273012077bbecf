// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "editor/dark_page.h"

namespace tinctor {

Page darkPageFrom(const Page& light)
{
    return {
        {0x1E, 0x1E, 0x1E}, {0xEE, 0xEE, 0xEE}, light.link.r > 0x80 ? light.link : Color{0x9E, 0x9E, 0xFF}};
}

} // namespace tinctor
