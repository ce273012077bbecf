// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The pages as design tokens. Temporary stand-in until the real writer
// arrives.

#include "editor/page.h"

#include <string>
#include <vector>

namespace tinctor {

std::string designTokensJson(const std::vector<Page>& pages);

} // namespace tinctor
