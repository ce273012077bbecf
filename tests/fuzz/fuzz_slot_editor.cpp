// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// Feeds the slot editor, on the window of plain values, long runs of
// whatever a user can do to the three slots, and stops at the first moment
// the displays fall out of step with the sliders.
//
// Each input is read as a list of events, one after the other:
//   0 slot n bytes[n]   a code box receives a text (a paste), cut to six characters
//   1 slot key          a keystroke: the code box's key filter, then append or Backspace
//   2 slot part value   a slider moves
//   3                   the start-up pass runs again
// Slots, parts and operations wrap around, so every input means something.
// A key is one byte below 0x80, or two bytes for a wider character code.

#include "color/color_code.h"
#include "slots/slot_editor.h"
#include "tests/slots/fake_slot_window.h"
#include "tests/support/fake_window_snapshot.h"
#include "tests/support/slot_invariant.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace tinctor;

namespace {

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    bool empty() const { return m_at >= m_size; }
    std::uint8_t next() { return empty() ? 0 : m_data[m_at++]; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// At most six characters, as the code box's length limit keeps them.
std::string cutToSix(const std::string& text)
{
    std::string kept;
    std::size_t characters = 0;
    for (const char c : text) {
        const bool starts = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        if (starts && ++characters > 6)
            break;
        kept += c;
    }
    return kept;
}

std::string withoutLastCharacter(std::string text)
{
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
        text.pop_back();
    if (!text.empty())
        text.pop_back();
    return text;
}

std::string printable(const std::string& text)
{
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '\\') {
            shown += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        }
    }
    return shown;
}

bool mayEnterCodeBox(char16_t key)
{
    return key == u'\b' || (key >= u'0' && key <= u'9') || (key >= u'a' && key <= u'f');
}

enum class Op { Paste, Key, Slider, StartUp };

// One event as it was applied, put into words only when a run fails.
struct Event {
    Op op = Op::StartUp;
    int slot = 0;
    int detail = 0; // the key's code, or the slider's part
    int value = 0;  // the slider's new value, or the filter's answer to the key
    std::string text;

    std::string describe() const
    {
        const std::string inSlot = " in slot " + std::to_string(slot);
        switch (op) {
        case Op::Paste:
            return "paste \"" + printable(text) + "\"" + inSlot;
        case Op::Key:
            return "key " + std::to_string(detail) + (value ? "" : " (dropped)") + inSlot;
        case Op::Slider:
            return "slider " + std::string(1, "RGB"[detail]) + " to " + std::to_string(value) + inSlot;
        case Op::StartUp:
            break;
        }
        return "start-up";
    }
};

[[noreturn]] void fail(const std::vector<Event>& events, const std::string& why)
{
    for (const Event& event : events)
        std::fprintf(stderr, "  %s\n", event.describe().c_str());
    std::fprintf(stderr, "after the events above: %s\n", why.c_str());
    std::abort();
}

void checkConsistent(const FakeSlotWindow& window, const SlotEditor& editor, const std::vector<Event>& events)
{
    if (const auto violation = check::firstViolation(check::snapshotOf(window, editor)))
        fail(events, *violation);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FakeSlotWindow window;
    SlotEditor editor(window);
    window.attach(editor);
    std::vector<Event> events{Event{}};
    editor.startUp();
    checkConsistent(window, editor, events);

    Input in(data, size);
    while (!in.empty()) {
        Event& event = events.emplace_back();
        event.op = static_cast<Op>(in.next() % 4);
        if (event.op == Op::StartUp) {
            editor.startUp();
            checkConsistent(window, editor, events);
            continue;
        }
        const int slot = kFirstSlot + in.next() % 3;
        event.slot = slot;
        if (event.op == Op::Paste) {
            std::string text;
            for (int n = in.next() % 16; n > 0; --n)
                text += static_cast<char>(in.next());
            event.text = cutToSix(text);
            window.userEdit(slot, event.text);
        } else if (event.op == Op::Key) {
            char16_t key = in.next();
            if (key >= 0x80)
                key = static_cast<char16_t>(((key & 0x7F) << 8) | in.next());
            const char16_t admitted = filterCodeKey(key);
            event.detail = key;
            event.value = admitted;
            if (admitted != 0 && (admitted != key || !mayEnterCodeBox(admitted)))
                fail(events, "the key filter let " + std::to_string(admitted) + " through");
            const std::string& code = window.shown.codes[slot];
            if (admitted == u'\b')
                window.userEdit(slot, withoutLastCharacter(code));
            else if (admitted != 0 && check::characterCount(code) < 6)
                window.userEdit(slot, code + static_cast<char>(admitted));
        } else {
            event.detail = in.next() % 3;
            event.value = in.next();
            window.scroll(slot, static_cast<Component>(event.detail), event.value);
        }
        checkConsistent(window, editor, events);
    }
    return 0;
}
