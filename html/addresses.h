// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Where an address written in a page or a style sheet (a <link href>, an
// @import, a url()) leads, resolved as a browser resolves a URL against the
// page's own: the query and the fragment go, percent escapes are decoded,
// dot segments are resolved, and a root-relative address starts at the
// site's root folder. A web address stays one unless a --map names the
// folder that holds its files. Nothing here reads the disk, so nothing here
// knows whether the file is there.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tinctor {

struct AddressContext {
    std::string document;            // the page's or sheet's own path, '/'-separated
    std::string root;                // the site's root folder, where "/css/a.css" starts
    std::optional<std::string> base; // the page's <base href> as written
    std::vector<std::pair<std::string, std::string>> maps; // --map URL-PREFIX=FOLDER, in the order given
};

struct ResolvedAddress {
    enum class Kind { File, Remote, NotRead };
    Kind kind = Kind::NotRead;
    std::string path; // File: the file's path, lexically normalised; Remote: the absolute URL
    std::string why;  // NotRead: why, e.g. "a data: address is not read"
};

// The base, when there is one, is resolved against the document first; a
// base that leads to nothing readable (data:, javascript:) is passed over.
ResolvedAddress resolveAddress(std::string_view written, const AddressContext& context);

} // namespace tinctor
