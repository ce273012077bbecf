// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

#include <QFont>

namespace platform {

// A font of the family and size (in points) a window asks for, or of the
// family's substitute (installFontSubstitutes) where it is not installed.
QFont makeFont(const QString& family, double points, bool bold = false);

// Maps the font families the windows ask for onto metric-compatible ones
// where the machine lacks them, so that captions fit their fixed places.
void installFontSubstitutes();

} // namespace platform
