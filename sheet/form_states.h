// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The states of a real page's form controls as pseudo-classes see them at
// rest, from their attributes: :disabled and :enabled, :checked,
// :required and :optional; only the elements that can be in a state can
// match it, and what depends on values the reader does not follow
// (:valid, :placeholder-shown, ...) is unsure.

#include "sheet/page_tree.h"
#include "sheet/selectors.h"

#include <string_view>

namespace tinctor {

// Whether the element is in the named state: one of the form states.
Truth formState(const PageTree& page, int element, std::string_view state);

} // namespace tinctor
