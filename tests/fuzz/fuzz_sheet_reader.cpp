// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// Feeds the style-sheet reader whatever a file can hold, with a scope and a
// dark page's selector, and stops at the first sheet for which it breaks a
// promise: an answer or an error; a light page first and a dark one at most;
// each slot a colour or a reason, never both and never neither; and every
// place and byte range it gives inside the text.

#include "sheet/reader.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace tinctor;

namespace {

[[noreturn]] void fail(const char* why)
{
    std::fprintf(stderr, "the reader broke a promise: %s\n", why);
    std::abort();
}

void checkRange(const std::optional<ByteRange>& range, std::size_t size)
{
    if (range && (range->begin > range->end || range->end > size))
        fail("a byte range outside the sheet");
}

void checkSlot(const SlotReading& slot, std::size_t size)
{
    if (slot.color.has_value() == !slot.unresolved.empty())
        fail("a slot with a colour and a reason, or neither");
    if (!slot.source)
        return;
    const ValueSource& source = *slot.source;
    checkRange(source.value, size);
    checkRange(source.lightArgument, size);
    checkRange(source.darkArgument, size);
    if (source.declaration.line < 1 || source.declaration.column < 1 || source.valuePlace.line < 1 ||
        source.valuePlace.column < 1)
        fail("a place before the first line or column");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto result = readStyleSheet(text, {".markdown-body", "[data-theme=dark]"});
    const auto* reading = std::get_if<SheetReading>(&result);
    if (!reading) {
        if (std::get<SheetReadError>(result).message.empty())
            fail("an error without a message");
        return 0;
    }
    if (reading->pages.empty() || reading->pages.size() > 2 || reading->pages[0].scheme != ColorScheme::Light)
        fail("not a light page and at most a dark one");
    for (const PageReading& page : reading->pages) {
        for (const SlotReading* slot : {&page.back, &page.text, &page.link})
            checkSlot(*slot, size);
        for (const LinkStateReading& state : page.states)
            checkSlot(state.link, size);
    }
    return 0;
}
