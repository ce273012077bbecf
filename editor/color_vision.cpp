// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "editor/color_vision.h"

#include "editor/contrast.h"
#include "editor/dichromacy.h"
#include "editor/srgb.h"

namespace tinctor {

const char* visionName(Vision vision)
{
    switch (vision) {
    case Vision::Protanopia:
        return "Protanopia";
    case Vision::Deuteranopia:
        return "Deuteranopia";
    case Vision::Tritanopia:
        return "Tritanopia";
    case Vision::Achromatopsia:
        return "Achromatopsia";
    case Vision::Typical:
        break;
    }
    return "Typical";
}

Color simulate(Color color, Vision vision)
{
    switch (vision) {
    case Vision::Typical:
        return color;
    case Vision::Achromatopsia: {
        // The grey whose luminance is the colour's own.
        const std::uint8_t grey = byteFromLinear(relativeLuminance(color));
        return {grey, grey, grey};
    }
    case Vision::Protanopia:
    case Vision::Deuteranopia:
    case Vision::Tritanopia:
        break;
    }
    return colorFromLinear(dichromatLight(linearRgb(color), vision));
}

} // namespace tinctor
