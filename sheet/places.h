// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Turns byte offsets of a sheet into lines and columns, the columns counted
// in Unicode code points. Lines end at LF, CR LF or CR. The line starts are
// found once, when the first place is asked for, so each place costs a
// search and a walk along its own line.

#include "sheet/answers.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tinctor {

class SheetPlaces {
public:
    explicit SheetPlaces(std::string_view text);

    SheetPlace at(std::size_t offset) const;
    // "12:10"; or as the namer writes it, where the sheet was put together
    // from several files ("site/css/main.css:12:10").
    std::string written(std::size_t offset) const;
    void setNamer(std::function<std::string(std::size_t)> namer) { m_namer = std::move(namer); }

private:
    std::string_view m_text;
    std::function<std::string(std::size_t)> m_namer;
    mutable std::vector<std::size_t> m_lineStarts;
};

} // namespace tinctor
