// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// A dark page made from a light one. Temporary stand-in until the real
// function arrives.

#include "editor/page.h"

namespace tinctor {

Page darkPageFrom(const Page& light);

} // namespace tinctor
