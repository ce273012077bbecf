// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// Feeds the style-sheet writer whatever a file can hold: the sheet is read,
// some of its slots (and sometimes a new dark page) are wished new colours
// drawn from the input, and the sheet is written. The target stops at the
// first sheet for which the writer breaks a promise: the colours it has
// written back unchanged give the same bytes; a written sheet reads again
// as exactly the colours wished, the other slots unchanged; a refusal
// gives a reason.

#include "sheet/reader.h"
#include "sheet/writer.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace tinctor;

namespace {

[[noreturn]] void fail(const char* why)
{
    std::fprintf(stderr, "the writer broke a promise: %s\n", why);
    std::abort();
}

// The wished pages count slots from 0, a reading's from 1.
const SlotReading& slotOf(const PageReading& page, std::size_t slot)
{
    return slotReading(page, kFirstSlot + static_cast<int>(slot));
}

// Numbers drawn from the input, so that the fuzzer steers them too.
class Draw {
public:
    Draw(const std::uint8_t* data, std::size_t size)
    {
        for (std::size_t at = 0; at < size; ++at)
            m_state = (m_state ^ data[at]) * 1099511628211u;
    }
    std::uint8_t next()
    {
        m_state ^= m_state >> 29;
        m_state *= 0xBF58476D1CE4E5B9u;
        m_state ^= m_state >> 32;
        return static_cast<std::uint8_t>(m_state);
    }
    Color color() { return {next(), next(), next()}; }

private:
    std::uint64_t m_state = 14695981039346656037u;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = readStyleSheet(text, {});
    const auto* reading = std::get_if<SheetReading>(&read);
    if (!reading)
        return 0;

    std::vector<WishedPage> wished;
    for (const PageReading& page : reading->pages)
        wished.push_back({page.scheme, {page.back.color, page.text.color, page.link.color}});
    const auto same = writeStyleSheet(text, *reading, wished, {});
    const auto* unchanged = std::get_if<WrittenSheet>(&same);
    if (!unchanged || unchanged->text != text)
        fail("colours written back unchanged did not give the same bytes");

    Draw draw(data, size);
    const std::uint8_t which = draw.next();
    for (std::size_t page = 0; page < wished.size(); ++page) {
        for (std::size_t slot = 0; slot < 3; ++slot) {
            if (which & (1u << (page * 3 + slot)))
                wished[page].slots[slot] = draw.color();
        }
    }
    if (wished.size() == 1 && (which & 0x80))
        wished.push_back({ColorScheme::Dark, {draw.color(), draw.color(), draw.color()}});

    const auto result = writeStyleSheet(text, *reading, wished, {});
    if (const auto* refusal = std::get_if<SheetWriteRefusal>(&result)) {
        if (refusal->reasons.empty() || refusal->reasons.front().empty())
            fail("a refusal without a reason");
        return 0;
    }
    const auto again = readStyleSheet(std::get<WrittenSheet>(result).text, {});
    const auto* after = std::get_if<SheetReading>(&again);
    if (!after || after->pages.size() != wished.size())
        fail("the written sheet does not read as the pages wished");
    for (std::size_t page = 0; page < wished.size(); ++page) {
        for (std::size_t slot = 0; slot < 3; ++slot) {
            const auto& wish = wished[page].slots[slot];
            const std::optional<Color> expected = wish ? wish : slotOf(reading->pages[page], slot).color;
            if (slotOf(after->pages[page], slot).color != expected)
                fail("the written sheet does not read as the colours wished");
        }
    }
    return 0;
}
