// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// A readable link for a page where the link alone has none: when the text
// sits too near the middle, no link colour passes both on the background
// and against the text. Then the text steps along its own hue-kept walk
// away from the background (darker on a light background, lighter on a
// dark one) to the first colour that still passes on the background and
// leaves the link an answer, and the link takes its nearer answer there.
// The background never moves. This does not decide whether a page needs
// it: the caller asks when the link's own suggestion has no answer.

#include "color/readable.h"

#include <optional>

namespace tinctor {

struct JointAnswer {
    Color text;
    Color link;
};

// None when no step of the text gives the link an answer.
std::optional<JointAnswer> jointTextAndLink(const Page& page, ReadableTarget target);

} // namespace tinctor
