// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The pages under a folder named on the command line: every .html and .htm
// file, at any depth, following symbolic links. Each real folder is read
// once, so that a link back up the tree cannot loop and a page reached by
// two ways is checked once. What cannot be read is said in a warning and
// the walk goes on. The pages are named, not opened.

#include <string>
#include <vector>

namespace tinctor {

struct PageWalk {
    std::vector<std::string> pages; // "site/guide/index.html", sorted
    std::vector<std::string>
        warnings; // one line each: "site/loop: a loop of symbolic links, not followed again"
};

// Each page is named by the folder as given joined with its path below it.
PageWalk pagesUnder(const std::string& folder);

} // namespace tinctor
