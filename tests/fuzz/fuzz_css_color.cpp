// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// Feeds the CSS colour reader whatever a clipboard can hold and stops at the
// first text for which it breaks a promise: a colour or a message, never both
// and never neither; the place of the first thing wrong inside the text; and
// a colour it accepts is the same colour when written as a code and read
// again, when written in upper case, and when set in space and a ';'.

#include "color/color_code.h"
#include "color/css_color.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace tinctor;

namespace {

[[noreturn]] void fail(std::string_view text, const char* why)
{
    std::fprintf(stderr, "reading \"%.*s\": %s\n", static_cast<int>(text.size()), text.data(), why);
    std::abort();
}

bool readsAs(std::string_view text, Color color)
{
    const CssColorParse again = parseCssColor(text);
    return again.color && *again.color == color;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const CssColorParse parse = parseCssColor(text);
    if (parse.color.has_value() == !parse.message.empty())
        fail(text, "a colour and a message, or neither");
    if (parse.errorPosition > text.size())
        fail(text, "the place of the first thing wrong is beyond the text");
    if (!parse.color)
        return 0;

    const Color color = *parse.color;
    if (!readsAs(cssHexCode(color), color))
        fail(text, "its code reads back as another colour");
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    if (!readsAs(upper, color))
        fail(text, "in upper case it reads as another colour");
    if (text.size() < 990 && text.find(';') == std::string_view::npos &&
        !readsAs(" " + std::string(text) + ";\n", color))
        fail(text, "in space and a ';' it reads as another colour");
    return 0;
}
