// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "sheet/slot_writes.h"

#include "color/color_code.h"

#include <algorithm>
#include <array>

namespace tinctor {

namespace {

// The tables here count slots from 0, a reading's from 1.
const SlotReading& slotOf(const PageReading& page, std::size_t slot)
{
    return slotReading(page, kFirstSlot + static_cast<int>(slot));
}

std::string shown(const std::optional<Color>& color)
{
    return color ? "#" + colorCode(*color) : std::string("no colour");
}

const WishedPage* wishFor(const std::vector<WishedPage>& wished, ColorScheme scheme)
{
    const auto found = std::find_if(wished.begin(), wished.end(),
                                    [&](const WishedPage& page) { return page.scheme == scheme; });
    return found == wished.end() ? nullptr : &*found;
}

class SlotWriter {
public:
    explicit SlotWriter(const SlotWriteInput& input) : m_input(input) {}

    SlotWrites run()
    {
        for (const WishedPage& wish : m_input.wished) {
            const auto page =
                std::find_if(m_input.pages.begin(), m_input.pages.end(),
                             [&](const PageReading& read) { return read.scheme == wish.scheme; });
            if (page == m_input.pages.end()) {
                m_writes.newPages.push_back(wish);
                continue;
            }
            for (std::size_t slot = 0; slot < 3; ++slot) {
                if (wish.slots[slot] && wish.slots[slot] != slotOf(*page, slot).color)
                    writeSlot(*page, slot, *wish.slots[slot]);
            }
        }
        return std::move(m_writes);
    }

private:
    // The colour a slot will have: the one wished, or the one it has.
    std::optional<Color> colorAfter(const PageReading& page, std::size_t slot) const
    {
        const WishedPage* wish = wishFor(m_input.wished, page.scheme);
        if (wish && wish->slots[slot])
            return wish->slots[slot];
        return slotOf(page, slot).color;
    }
    std::string valueText(ByteRange range) const
    {
        return std::string(m_input.text.substr(range.begin, range.end - range.begin));
    }
    void refuse(std::string reason)
    {
        std::vector<std::string>& reasons = m_writes.reasons;
        if (std::find(reasons.begin(), reasons.end(), reason) == reasons.end())
            reasons.push_back(std::move(reason));
    }

    void writeSlot(const PageReading& page, std::size_t slot, Color color)
    {
        const SlotReading& reading = slotOf(page, slot);
        if (reading.source)
            replace(page, slot, color);
        else if (!reading.color)
            refuse(slotUseName(page.scheme, slot) + " cannot be written: " + reading.unresolved +
                   "; change it by hand");
        else
            m_writes.declarations.push_back({page.scheme, slot, color});
    }
    void replace(const PageReading& page, std::size_t slot, Color color);

    const SlotWriteInput& m_input;
    SlotWrites m_writes;
};

void SlotWriter::replace(const PageReading& page, std::size_t slot, Color color)
{
    const std::string use = slotUseName(page.scheme, slot);
    const SlotReading& reading = slotOf(page, slot);
    const ValueSource& source = *reading.source;
    const std::string at = m_input.placeOf(source);
    if (source.builtFromParts) {
        refuse(use + " is built from parts, in '" + source.declarationText + "' at " + at +
               "; change it by hand");
        return;
    }
    // Every other slot whose colour is written in the same bytes must end
    // up with the same colour.
    for (const PageReading& other : m_input.pages) {
        for (std::size_t otherSlot = 0; otherSlot < 3; ++otherSlot) {
            const SlotReading& otherReading = slotOf(other, otherSlot);
            if ((other.scheme == page.scheme && otherSlot == slot) || !otherReading.source ||
                !overlap(otherReading.source->value, source.value))
                continue;
            const std::optional<Color> otherColor = colorAfter(other, otherSlot);
            if (otherColor != color) {
                const std::string otherUse = slotUseName(other.scheme, otherSlot);
                refuse("'" + valueText(source.value) + "' at " + at + " gives " + use + " and " + otherUse +
                       " their colour, and " + use + " would become " + shown(color) + " while " + otherUse +
                       " would stay " + shown(otherColor) +
                       ": give both the same colour, or change it by hand");
            }
        }
    }
    const std::string written = m_input.written(source.value, color);
    for (const TextEdit& edit : m_writes.replacements) {
        if (edit.range == source.value && edit.text == written)
            return;
        if (overlap(edit.range, source.value)) {
            refuse(use + " is written at " + at + " where another colour is written too; change it by hand");
            return;
        }
    }
    m_writes.replacements.push_back({source.value, written});
    if (!reading.color)
        m_writes.notes.push_back("'" + valueText(source.value) + "' at " + at + ", which gave " + use +
                                 " no colour (" + reading.unresolved + "), is replaced by " + written);
}

} // namespace

SlotWrites slotWrites(const SlotWriteInput& input)
{
    return SlotWriter(input).run();
}

std::string slotUseName(ColorScheme scheme, std::size_t slot)
{
    return std::string("the ") + (scheme == ColorScheme::Dark ? "dark" : "light") + " page's " +
           std::string(kSlotNames[slot]);
}

std::vector<TextEdit> declarationsAdded(const SheetOutline& outline,
                                        const std::vector<SlotDeclaration>& declarations,
                                        const std::vector<AddedRule>& darkRules)
{
    // The declarations by the type selector of their rule, on each page.
    std::vector<AddedRule> light;
    std::vector<AddedRule> dark;
    for (const SlotDeclaration& declaration : declarations) {
        std::vector<AddedRule>& rules = declaration.scheme == ColorScheme::Dark ? dark : light;
        const std::string type(kSlotTypes[declaration.slot]);
        auto rule = std::find_if(rules.begin(), rules.end(),
                                 [&](const AddedRule& each) { return each.selector == type; });
        if (rule == rules.end())
            rule = rules.insert(rules.end(), {type, {}});
        rule->declarations.push_back({std::string(kSlotProperties[declaration.slot]) + ": " +
                                      colorInNotationOf(declaration.color, {}, outline.hexCase())});
    }

    std::vector<TextEdit> edits;
    std::vector<AddedRule> endRules;
    std::vector<AddedRule> endDarkRules = darkRules;
    const auto insert = [&](const SheetOutline::Insertion& insertion) {
        edits.push_back({{insertion.at, insertion.at}, insertion.text});
    };
    for (const AddedRule& added : light) {
        if (const auto rule = outline.lastRuleFor(added.selector))
            insert(outline.addToRule(*rule, added.declarations));
        else
            endRules.push_back(added);
    }
    if (!dark.empty()) {
        const auto block = outline.lastDarkBlock();
        std::vector<AddedRule> blockRules;
        for (const AddedRule& added : dark) {
            if (const auto rule = block ? outline.lastRuleFor(added.selector, &*block) : std::nullopt)
                insert(outline.addToRule(*rule, added.declarations));
            else
                blockRules.push_back(added);
        }
        if (block && !blockRules.empty())
            insert(outline.addRulesInside(*block, blockRules));
        else
            endDarkRules.insert(endDarkRules.end(), blockRules.begin(), blockRules.end());
    }
    if (!endRules.empty() || !endDarkRules.empty())
        insert(outline.addRulesAtEnd(endRules, endDarkRules));
    return edits;
}

std::string withEdits(std::string_view text, std::vector<TextEdit> edits)
{
    // From the end, so that earlier offsets stay; an insertion goes before a
    // replacement that starts where it stands.
    std::stable_sort(edits.begin(), edits.end(), [](const TextEdit& x, const TextEdit& y) {
        return x.range.begin > y.range.begin || (x.range.begin == y.range.begin && x.range.end > y.range.end);
    });
    std::string written(text);
    for (const TextEdit& edit : edits)
        written.replace(edit.range.begin, edit.range.end - edit.range.begin, edit.text);
    return written;
}

std::vector<std::string> readBackMismatches(const std::vector<PageReading>& before,
                                            const std::vector<WishedPage>& wished,
                                            const std::vector<PageReading>& again, std::string_view written)
{
    std::size_t pages = before.size();
    for (const WishedPage& wish : wished) {
        pages += std::none_of(before.begin(), before.end(),
                              [&](const PageReading& page) { return page.scheme == wish.scheme; });
    }
    if (again.size() != pages)
        return {std::string(written) + " reads as " + std::to_string(again.size()) + " pages, not " +
                std::to_string(pages) + "; nothing is written"};
    std::vector<std::string> reasons;
    for (const PageReading& page : again) {
        const WishedPage* wish = wishFor(wished, page.scheme);
        const auto old = std::find_if(before.begin(), before.end(),
                                      [&](const PageReading& each) { return each.scheme == page.scheme; });
        for (std::size_t slot = 0; slot < 3; ++slot) {
            std::optional<Color> expected;
            if (wish && wish->slots[slot])
                expected = wish->slots[slot];
            else if (old != before.end())
                expected = slotOf(*old, slot).color;
            const SlotReading& now = slotOf(page, slot);
            if (now.color == expected)
                continue;
            reasons.push_back(std::string(written) + ", read again, gives " + slotUseName(page.scheme, slot) +
                              " " + (now.color ? shown(now.color) : "no colour (" + now.unresolved + ")") +
                              " instead of " + shown(expected) + "; nothing is written");
        }
    }
    return reasons;
}

} // namespace tinctor
