#pragma once

namespace platform {

// Maps the font families the windows ask for onto metric-compatible ones
// where the machine lacks them, so that captions fit their fixed places.
void installFontSubstitutes();

} // namespace platform
