// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "html/addresses.h"

#include "html/ascii.h"

#include <algorithm>
#include <charconv>
#include <variant>

namespace tinctor {

namespace {

// What an address is resolved against, and what it resolves to: a file on
// disk or a place on the web.
struct Location {
    std::string scheme; // "http" or "https" on the web, empty on disk
    std::string host;   // on the web, the authority as written
    std::string root;   // on disk, the folder a root-relative address starts at
    std::string path;   // on disk, the file's path; on the web, the URL's path with its escapes
};

// Either where the address leads or why it is not read.
using Located = std::variant<Location, std::string>;

// %XX escapes made bytes. A malformed escape stays as written, and so does
// %00: no file name holds a NUL, and it would cut the path short.
std::string percentDecoded(std::string_view text)
{
    std::string bytes;
    for (std::size_t at = 0; at < text.size(); ++at) {
        unsigned char byte = 0;
        const char* digits = text.data() + at + 1;
        if (text[at] == '%' && text.size() - at >= 3 &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2 && byte != 0) {
            bytes += char(byte);
            at += 2;
        } else {
            bytes += text[at];
        }
    }
    return bytes;
}

// The path with "." and ".." segments resolved and empty ones dropped,
// keeping its leading '/' and the trailing one of a folder. ".." cannot
// climb above a leading '/', as it cannot above a URL's host; at the start
// of a relative path it stays.
std::string normalised(std::string_view path)
{
    const bool absolute = path.starts_with('/');
    std::vector<std::string_view> kept;
    bool folder = false;
    // Split by hand: clang 14 cannot compile std::views::split of
    // libstdc++ 12, and the fuzz build uses clang.
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view name = path.substr(start, slash - start);
        start = slash + 1;
        folder = name.empty() || name == "." || name == "..";
        if (name == "..") {
            if (!kept.empty() && kept.back() != "..")
                kept.pop_back();
            else if (!absolute)
                kept.push_back(name);
        } else if (!folder) {
            kept.push_back(name);
        }
    }
    if (kept.empty())
        return absolute ? "/" : ".";
    std::string result = absolute ? "/" : "";
    for (const std::string_view name : kept)
        result.append(name).append("/");
    if (!folder)
        result.pop_back();
    return result;
}

// The folder holding the file: a relative address starts there.
std::string_view folderOf(std::string_view path)
{
    return path.substr(0, path.rfind('/') + 1);
}

// A URL path taken as a path below `top`, which ".." cannot leave.
std::string below(std::string_view top, std::string_view urlPath)
{
    return normalised(std::string(top.empty() ? "." : top) + '/' + normalised('/' + percentDecoded(urlPath)));
}

// The scheme the address starts with, lower-cased, if it has one.
std::optional<std::string> schemeOf(std::string_view address)
{
    const auto inScheme = [](char c) {
        return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
    };
    const std::size_t colon = address.find(':');
    if (colon == std::string_view::npos || colon == 0 || !isAsciiLetter(address.front()) ||
        !std::all_of(address.begin(), address.begin() + std::ptrdiff_t(colon), inScheme))
        return std::nullopt;
    return asciiLowered(address.substr(0, colon));
}

// A web address after its "scheme:". Browsers skip any number of slashes
// before the host.
Location onWeb(std::string scheme, std::string_view rest)
{
    while (rest.starts_with('/'))
        rest.remove_prefix(1);
    const std::size_t slash = std::min(rest.find('/'), rest.size());
    return {std::move(scheme),
            std::string(rest.substr(0, slash)),
            {},
            normalised('/' + std::string(rest.substr(slash)))};
}

// A file: address after its "file:", a path from the disk's own root.
Located onDisk(std::string_view rest)
{
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        const std::size_t slash = std::min(rest.find('/'), rest.size());
        const std::string_view host = rest.substr(0, slash);
        if (!host.empty() && !equalsIgnoringAsciiCase(host, "localhost"))
            return "a file: address on another computer is not read";
        rest.remove_prefix(slash);
    }
    return Location{{}, {}, "/", below("/", rest)};
}

Located locate(std::string_view written, const Location& from)
{
    std::string address(trimmedOfAsciiWhitespace(written));
    // As browsers do: tabs and line breaks inside are dropped, backslashes
    // read as slashes.
    std::erase_if(address, [](char c) { return c == '\t' || c == '\n' || c == '\r'; });
    if (address.empty())
        return "an empty address is not read";
    std::ranges::replace(address, '\\', '/');
    // A fragment points inside the file and a query only tells a server
    // something ("site.css?digest=..."): neither changes the file.
    address.resize(std::min(address.find('#'), address.size()));
    address.resize(std::min(address.find('?'), address.size()));

    if (const std::optional<std::string> scheme = schemeOf(address)) {
        const std::string_view rest = std::string_view(address).substr(scheme->size() + 1);
        if (*scheme == "http" || *scheme == "https")
            return onWeb(*scheme, rest);
        if (*scheme == "file")
            return onDisk(rest);
        return "a " + *scheme + ": address is not read";
    }
    // A scheme-relative address takes the page's scheme; a page on disk is
    // taken to be served as sites are today, over https.
    if (address.starts_with("//"))
        return onWeb(from.scheme.empty() ? "https" : from.scheme, address);
    if (address.empty())
        return from;
    Location to = from;
    if (!from.scheme.empty())
        to.path = normalised(address.starts_with('/') ? address : std::string(folderOf(from.path)) + address);
    else if (address.starts_with('/'))
        to.path = below(from.root, address);
    else
        to.path = normalised(std::string(folderOf(from.path)) + percentDecoded(address));
    return to;
}

// The URL path after a --map prefix, if the prefix matches the address: the
// same scheme (or none written, to match either), the same host in any
// case, and the prefix's path ending where one of the address's segments
// ends ("/static" matches "/static/a.css", not "/statics/a.css").
std::optional<std::string_view> pathAfter(std::string_view prefix, const Location& web)
{
    const std::size_t slashes = prefix.find("//");
    if (slashes == std::string_view::npos)
        return std::nullopt;
    const std::string_view scheme = prefix.substr(0, slashes);
    const std::string_view rest = prefix.substr(slashes + 2);
    const std::size_t slash = std::min(rest.find('/'), rest.size());
    const std::string_view path = rest.substr(slash);
    if ((!scheme.empty() && !equalsIgnoringAsciiCase(scheme, web.scheme + ':')) ||
        !equalsIgnoringAsciiCase(rest.substr(0, slash), web.host) || !web.path.starts_with(path))
        return std::nullopt;
    const std::string_view after = std::string_view(web.path).substr(path.size());
    if (!path.ends_with('/') && !after.empty() && !after.starts_with('/'))
        return std::nullopt;
    return after;
}

} // namespace

ResolvedAddress resolveAddress(std::string_view written, const AddressContext& context)
{
    Location from{{}, {}, context.root, context.document};
    if (context.base) {
        const Located base = locate(*context.base, from);
        if (const auto* location = std::get_if<Location>(&base))
            from = *location;
    }
    const Located to = locate(written, from);
    if (const auto* why = std::get_if<std::string>(&to))
        return {ResolvedAddress::Kind::NotRead, {}, *why};
    const Location& place = std::get<Location>(to);
    if (place.scheme.empty())
        return {ResolvedAddress::Kind::File, place.path, {}};
    for (const auto& [prefix, folder] : context.maps)
        if (const std::optional<std::string_view> after = pathAfter(prefix, place))
            return {ResolvedAddress::Kind::File, below(folder, *after), {}};
    return {ResolvedAddress::Kind::Remote, place.scheme + "://" + place.host + place.path, {}};
}

} // namespace tinctor
