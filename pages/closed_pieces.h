// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// A piece of CSS closed on its own, so that what it leaves open does not
// run into the next piece when pieces are read as one sheet, as browsers
// read each sheet apart.

#include <string>
#include <string_view>

namespace tinctor {

// What a piece of CSS needs after it to end on its own: a comment, url(),
// open blocks and a rule left open are closed. In a declaration list (a
// style attribute), a "}" that closes nothing is read as "]", which, as a
// browser reads the stray "}", makes only its own declaration invalid.
struct Closed {
    std::string text;
    std::string closers;
};

Closed closedPiece(std::string_view piece, bool declarationList);

} // namespace tinctor
