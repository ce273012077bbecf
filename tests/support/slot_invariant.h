// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// What must hold of the three slots whenever the program waits for the next
// event, checked on a plain snapshot so that the same check serves the
// window of plain values and the real main window. The sliders are the
// colour; every other display must agree with them, except the code box,
// which may keep what the user typed or pasted as long as it is unfinished,
// flagged as no code, or the sliders' own code in some other letter case.
//
// The check does not read codes with the editor's own parser: it is written
// out again here, plainly, so that a fault there cannot hide itself. The
// preview shows the sliders' colours as the chosen vision sees them; that
// simulation is the editor's, tested on its own against published tables.

#include "color/color.h"
#include "color/color_vision.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace tinctor::check {

struct SlotSnapshot {
    std::array<int, 3> sliders{};             // R, G, B
    std::array<std::string, 3> valueTexts;    // the boxes under the sliders
    std::array<Color, 3> componentSwatches{}; // (v,0,0), (0,v,0), (0,0,v)
    Color slotSwatch{};                       // sp_bg, sp_Text, sp_Link
    std::string code;                         // the code box, UTF-8
    bool codeFlagged = false;                 // marked as no colour code
};

struct WindowSnapshot {
    std::array<SlotSnapshot, 4> slots; // indexed by slot, 1 to 3; 0 is unused
    Color textSampleBack{};
    Color linkSampleBack{};
    Color textSampleFore{};
    Color linkSampleFore{};
    bool syncCode = true;
    Vision vision = Vision::Typical; // whose eyes the preview shows
};

inline std::string describe(Color c)
{
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// Characters, not bytes: every byte that does not continue a UTF-8 sequence
// starts one.
inline std::size_t characterCount(const std::string& utf8)
{
    std::size_t count = 0;
    for (const char c : utf8) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

inline std::string upperCodeOf(Color c)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string code;
    for (const unsigned v : {unsigned{c.r}, unsigned{c.g}, unsigned{c.b}}) {
        code += kDigits[v / 16];
        code += kDigits[v % 16];
    }
    return code;
}

// Six hexadecimal digits in either case, upper-cased; nothing otherwise.
inline std::optional<std::string> upperHexCode(const std::string& text)
{
    if (text.size() != 6)
        return std::nullopt;
    std::string upper;
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            upper += c;
        else if (c >= 'A' && c <= 'F')
            upper += c;
        else if (c >= 'a' && c <= 'f')
            upper += static_cast<char>(c - 'a' + 'A');
        else
            return std::nullopt;
    }
    return upper;
}

inline std::optional<std::string> slotViolation(int slot, const SlotSnapshot& s)
{
    // Words are put together only for a violation: the fuzzer runs this
    // after every event.
    static constexpr const char* kNames[] = {"R", "G", "B"};
    const auto where = [slot] { return "slot " + std::to_string(slot) + ": "; };
    for (std::size_t k = 0; k < 3; ++k) {
        const int v = s.sliders[k];
        if (v < 0 || v > 255)
            return where() + "slider " + kNames[k] + " is at " + std::to_string(v) + ", outside 0 to 255";
        if (s.valueTexts[k] != std::to_string(v))
            return where() + "value box " + kNames[k] + " shows \"" + s.valueTexts[k] +
                   "\" but its slider is at " + std::to_string(v);
        Color alone{};
        (k == 0 ? alone.r : k == 1 ? alone.g : alone.b) = static_cast<std::uint8_t>(v);
        if (s.componentSwatches[k] != alone)
            return where() + "swatch " + kNames[k] + " is " + describe(s.componentSwatches[k]) +
                   " but its slider makes " + describe(alone);
    }

    const Color color{static_cast<std::uint8_t>(s.sliders[0]), static_cast<std::uint8_t>(s.sliders[1]),
                      static_cast<std::uint8_t>(s.sliders[2])};
    if (s.slotSwatch != color)
        return where() + "slot swatch is " + describe(s.slotSwatch) + " but the sliders make " +
               describe(color);

    const auto codeFault = [&](const std::string& what) {
        return where() + "code box holds \"" + s.code + "\"" + what;
    };
    const std::size_t length = characterCount(s.code);
    if (length > 6)
        return codeFault(", more than six characters");
    if (length < 6) {
        if (s.codeFlagged)
            return codeFault(", unfinished, yet flagged as no code");
        return std::nullopt;
    }
    const auto upper = upperHexCode(s.code);
    if (!upper) {
        if (!s.codeFlagged)
            return codeFault(", six characters that are no code, yet not flagged");
        return std::nullopt;
    }
    if (*upper != upperCodeOf(color))
        return codeFault(" but the sliders make " + upperCodeOf(color));
    if (s.codeFlagged)
        return codeFault(", the sliders' own code, yet flagged as no code");
    return std::nullopt;
}

// The first thing found out of step, in words; nothing when all agree.
inline std::optional<std::string> firstViolation(const WindowSnapshot& w)
{
    for (int slot = 1; slot <= 3; ++slot) {
        if (auto found = slotViolation(slot, w.slots[static_cast<std::size_t>(slot)]))
            return found;
    }
    const auto colorOf = [&w](int slot) {
        const auto& v = w.slots[static_cast<std::size_t>(slot)].sliders;
        return Color{static_cast<std::uint8_t>(v[0]), static_cast<std::uint8_t>(v[1]),
                     static_cast<std::uint8_t>(v[2])};
    };
    struct Preview {
        const char* what;
        Color shown;
        int slot;
    };
    const Preview previews[] = {
        {"text sample's background", w.textSampleBack, 1},
        {"link sample's background", w.linkSampleBack, 1},
        {"text sample's text colour", w.textSampleFore, 2},
        {"link sample's text colour", w.linkSampleFore, 3},
    };
    for (const Preview& p : previews) {
        const Color seen = simulate(colorOf(p.slot), w.vision);
        if (p.shown != seen)
            return std::string("the ") + p.what + " is " + describe(p.shown) + " but slot " +
                   std::to_string(p.slot) + "'s sliders make " + describe(colorOf(p.slot)) + ", seen as " +
                   describe(seen) + " under " + visionName(w.vision);
    }
    if (!w.syncCode)
        return std::string("SyncCode is false between events");
    return std::nullopt;
}

} // namespace tinctor::check
