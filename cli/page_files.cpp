// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "cli/page_files.h"

#include "css/characters.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <system_error>

namespace tinctor {

namespace {

namespace fs = std::filesystem;

// Compares only the last extension, lower-cased, so "A.HTM" counts as a page and "a.html.bak" does
// not.
bool isPageName(const fs::path& path)
{
    const std::string extension = asciiLowerCase(path.extension().string());
    return extension == ".html" || extension == ".htm";
}

// Whether `inner` is the folder `outer` or lies below it.
bool holds(const fs::path& outer, const fs::path& inner)
{
    // Compares whole path components, not characters, so "/site/a" holds "/site/a/b" but not
    // "/site/ab".
    return std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end()).first == outer.end();
}

std::string joined(const std::string& folder, const std::string& name)
{
    // A folder that already ends in '/' (only "/" does once walk has trimmed it) gets no second
    // slash: "/" and "x" give "/x".
    return folder.ends_with('/') ? folder + name : folder + '/' + name;
}

class PageWalker {
public:
    PageWalk walk(std::string folder)
    {
        // Trailing slashes are dropped so that "site/" names its pages "site/index.html", but a
        // lone "/" is kept.
        while (folder.size() > 1 && folder.ends_with('/'))
            folder.pop_back();
        // The starting folder goes through enter like any other, so an unreadable start gives a
        // warning and no pages rather than a failure.
        enter(folder);
        // Links to folders are followed after the real folders are read, so
        // that a page is named where it is rather than by a link to it.
        while (!m_links.empty()) {
            // Taken off the queue before entering it, because reading that folder can append more
            // links to the same queue.
            const std::string link = std::move(m_links.front());
            m_links.pop_front();
            enter(link);
        }
        // Pages found through links come after the real folders, so only this final sort over
        // whole names gives one order.
        std::ranges::sort(m_walk.pages);
        return std::move(m_walk);
    }

private:
    void warn(const std::string& name, const std::string& what)
    {
        m_walk.warnings.push_back(name + ": " + what);
    }

    // The first name that reaches a real folder is kept in m_readAs, since emplace never
    // overwrites. A later name for the same folder is a loop when its own parent lies inside that
    // folder; otherwise it is a duplicate and is not read again.
    void enter(const std::string& name)
    {
        std::error_code error;
        const fs::path real = fs::canonical(name, error);
        if (error)
            return warn(name, "cannot be read (" + error.message() + ")");
        const auto [readAs, isNew] = m_readAs.emplace(real, name);
        if (isNew)
            return read(name);
        // For "site/loop" pointing back to "site", both resolve to the same real folder, so holds
        // is true and the loop warning is given.
        const fs::path holder = fs::canonical(fs::path(name).parent_path(), error);
        if (!error && holds(real, holder))
            warn(name, "a loop of symbolic links, not followed again");
        else
            warn(name, "the same folder as " + readAs->second + ", read there");
    }

    void read(const std::string& name)
    {
        std::error_code error;
        std::vector<fs::directory_entry> entries;
        // With an error_code the loop stops on the first failing step, and the entries gathered
        // until then are still walked after the warning.
        for (fs::directory_iterator at(name, error); !error && at != fs::directory_iterator();
             at.increment(error))
            entries.push_back(*at);
        if (error)
            warn(name, "cannot be read (" + error.message() + ")");
        // Entries are sorted by file name so that folders are entered and links queued in the same
        // order on every run.
        std::ranges::sort(entries, {},
                          [](const fs::directory_entry& entry) { return entry.path().filename(); });
        for (const fs::directory_entry& entry : entries) {
            const std::string child = joined(name, entry.path().filename().string());
            // is_directory follows links, so a link to a folder arrives here and is queued rather
            // than entered at once.
            if (entry.is_directory(error)) {
                if (entry.is_symlink(error))
                    m_links.push_back(child);
                else
                    enter(child);
            } else if (isPageName(entry.path())) {
                // This also follows links, so a link to a page is listed under the link's name; a
                // page name that is no regular file and gives no error is skipped without a
                // warning.
                if (entry.is_regular_file(error))
                    m_walk.pages.push_back(child);
                else if (error)
                    warn(child, "cannot be read (" + error.message() + ")");
            }
        }
    }

    // Moved out at the end of walk, so each walker serves one walk, which is why pagesUnder builds
    // a new one on every call.
    PageWalk m_walk;
    std::map<fs::path, std::string> m_readAs; // each real folder read, and the name it was read by
    std::deque<std::string> m_links;          // links to folders, to follow once the real ones are read
};

} // namespace

PageWalk pagesUnder(const std::string& folder)
{
    return PageWalker().walk(folder);
}

} // namespace tinctor
