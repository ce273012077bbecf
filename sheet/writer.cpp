// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "sheet/writer.h"

#include "color/color_code.h"
#include "color/color_notation.h"
#include "sheet/outline.h"
#include "sheet/reader.h"

#include <algorithm>
#include <map>

namespace tinctor {

namespace {

constexpr std::array<std::string_view, 3> kSlotNames = {"background", "text", "link"};
// Where a slot the sheet leaves to the browser is declared.
constexpr std::array<std::string_view, 3> kSlotTypes = {"body", "body", "a"};
constexpr std::array<std::string_view, 3> kSlotProperties = {"background-color", "color", "color"};

std::string pageName(ColorScheme scheme)
{
    return scheme == ColorScheme::Dark ? "dark" : "light";
}

// The writer's tables count slots from 0, a reading's from 1.
const SlotReading& slotOf(const PageReading& page, std::size_t slot)
{
    return slotReading(page, kFirstSlot + static_cast<int>(slot));
}

std::string shown(const std::optional<Color>& color)
{
    return color ? "#" + colorCode(*color) : std::string("no colour");
}

bool overlap(ByteRange x, ByteRange y)
{
    return x.begin < y.end && y.begin < x.end;
}

// One page's slot, as the messages name it: "the light page's link".
struct SlotUse {
    ColorScheme scheme = ColorScheme::Light;
    std::size_t slot = 0;

    std::string name() const
    {
        return "the " + pageName(scheme) + " page's " + std::string(kSlotNames[slot]);
    }
};

struct Edit {
    ByteRange range; // empty for an insertion
    std::string text;
};

class SheetWriter {
public:
    SheetWriter(std::string_view text, const SheetReading& reading, const std::vector<WishedPage>& wished,
                const SheetOptions& options)
        : m_text(text), m_reading(reading), m_wished(wished), m_options(options), m_outline(text)
    {}

    std::variant<WrittenSheet, SheetWriteRefusal> run();

private:
    const WishedPage* wishFor(ColorScheme scheme) const
    {
        for (const WishedPage& page : m_wished) {
            if (page.scheme == scheme)
                return &page;
        }
        return nullptr;
    }
    // The colour a slot will have: the one wished, or the one it has.
    std::optional<Color> colorAfter(const PageReading& page, std::size_t slot) const
    {
        const WishedPage* wish = wishFor(page.scheme);
        if (wish && wish->slots[slot])
            return wish->slots[slot];
        return slotOf(page, slot).color;
    }
    std::string placeOf(const ValueSource& source) const
    {
        return std::to_string(source.valuePlace.line) + ":" + std::to_string(source.valuePlace.column);
    }
    std::string valueText(ByteRange range) const
    {
        return std::string(m_text.substr(range.begin, range.end - range.begin));
    }
    void refuse(std::string reason)
    {
        if (std::find(m_reasons.begin(), m_reasons.end(), reason) == m_reasons.end())
            m_reasons.push_back(std::move(reason));
    }

    void writeSlot(const PageReading& page, std::size_t slot, Color color);
    void replace(const PageReading& page, std::size_t slot, Color color);
    void declare(const PageReading& page, std::size_t slot, Color color);
    void addDarkPage(const WishedPage& dark);
    std::vector<Edit> additions() const;
    void checkReadBack(const std::string& written);

    std::string_view m_text;
    const SheetReading& m_reading;
    const std::vector<WishedPage>& m_wished;
    const SheetOptions& m_options;
    SheetOutline m_outline;
    std::vector<Edit> m_replacements;
    std::vector<std::string> m_notes;
    std::vector<std::string> m_reasons;
    // Declarations for slots the sheet leaves to the browser, by the type
    // selector of their rule: on the light page, and on the dark page.
    using Declarations = std::vector<std::pair<std::string_view, std::vector<AddedDeclaration>>>;
    Declarations m_lightDeclarations;
    Declarations m_darkDeclarations;
    std::vector<AddedRule> m_newDarkRules;
    bool m_newDarkPage = false;
};

void SheetWriter::writeSlot(const PageReading& page, std::size_t slot, Color color)
{
    const SlotReading& reading = slotOf(page, slot);
    if (reading.source) {
        replace(page, slot, color);
        return;
    }
    if (!reading.color) {
        refuse(SlotUse{page.scheme, slot}.name() + " cannot be written: " + reading.unresolved +
               "; change it by hand");
        return;
    }
    declare(page, slot, color);
}

void SheetWriter::replace(const PageReading& page, std::size_t slot, Color color)
{
    const SlotUse use{page.scheme, slot};
    const SlotReading& reading = slotOf(page, slot);
    const ValueSource& source = *reading.source;
    if (source.builtFromParts) {
        refuse(use.name() + " is built from parts, in '" + source.declarationText + "' at " +
               placeOf(source) + "; change it by hand");
        return;
    }
    // Every other slot whose colour is written in the same bytes must end
    // up with the same colour.
    for (const PageReading& other : m_reading.pages) {
        for (std::size_t otherSlot = 0; otherSlot < 3; ++otherSlot) {
            const SlotReading& otherReading = slotOf(other, otherSlot);
            if ((other.scheme == page.scheme && otherSlot == slot) || !otherReading.source ||
                !overlap(otherReading.source->value, source.value))
                continue;
            const std::optional<Color> otherColor = colorAfter(other, otherSlot);
            if (otherColor != color) {
                const SlotUse otherUse{other.scheme, otherSlot};
                refuse("'" + valueText(source.value) + "' at " + placeOf(source) + " gives " + use.name() +
                       " and " + otherUse.name() + " their colour, and " + use.name() + " would become " +
                       shown(color) + " while " + otherUse.name() + " would stay " + shown(otherColor) +
                       ": give both the same colour, or change the sheet by hand");
            }
        }
    }
    const std::string written = colorInNotationOf(color, valueText(source.value), m_outline.hexCase());
    for (const Edit& edit : m_replacements) {
        if (edit.range == source.value && edit.text == written)
            return;
        if (overlap(edit.range, source.value)) {
            refuse(use.name() + " is written at " + placeOf(source) +
                   " where another colour is written too; change it by hand");
            return;
        }
    }
    m_replacements.push_back({source.value, written});
    if (!reading.color)
        m_notes.push_back("'" + valueText(source.value) + "' at " + placeOf(source) + ", which gave " +
                          use.name() + " no colour (" + reading.unresolved + "), is replaced by " + written);
}

void SheetWriter::declare(const PageReading& page, std::size_t slot, Color color)
{
    Declarations& declarations = page.scheme == ColorScheme::Dark ? m_darkDeclarations : m_lightDeclarations;
    const std::string_view type = kSlotTypes[slot];
    auto rule = std::find_if(declarations.begin(), declarations.end(),
                             [&](const auto& each) { return each.first == type; });
    if (rule == declarations.end())
        rule = declarations.insert(declarations.end(), {type, {}});
    rule->second.push_back(
        {std::string(kSlotProperties[slot]) + ": " + colorInNotationOf(color, {}, m_outline.hexCase())});
}

// The new dark page's colours are declared where the light page's are, in
// the same rule's selector and property (a custom property stays one), so
// that they win over them; or in body and a.
void SheetWriter::addDarkPage(const WishedPage& dark)
{
    m_newDarkPage = true;
    m_newDarkRules.push_back({":root", {{"color-scheme: dark"}}});
    std::map<std::pair<std::string, std::string>, std::string> declared;
    const PageReading& light = m_reading.pages[0];
    for (std::size_t slot = 0; slot < 3; ++slot) {
        if (!dark.slots[slot]) {
            refuse("a new dark page needs its background, text and link colours; the " +
                   std::string(kSlotNames[slot]) + " is missing");
            continue;
        }
        const Color color = *dark.slots[slot];
        std::string selector(kSlotTypes[slot]);
        std::string property(kSlotProperties[slot]);
        std::string value = colorInNotationOf(color, {}, m_outline.hexCase());
        std::string important;
        const SlotReading& lightSlot = slotOf(light, slot);
        if (lightSlot.source && !lightSlot.source->builtFromParts) {
            const auto holder = m_outline.topLevelDeclarationAt(lightSlot.source->value.begin);
            const std::string name = holder ? holder->declaration->name : std::string();
            if (name.starts_with("--") || name == "color" || name == "background" ||
                name == "background-color") {
                std::string derivedProperty = name == "background" ? "background-color" : name;
                std::string derivedSelector(m_outline.selectorOf(*holder->rule));
                const auto taken = declared.find({derivedSelector, derivedProperty});
                const std::string derivedValue =
                    colorInNotationOf(color, valueText(lightSlot.source->value), m_outline.hexCase());
                if (taken == declared.end() || taken->second == derivedValue) {
                    selector = std::move(derivedSelector);
                    property = std::move(derivedProperty);
                    value = derivedValue;
                    important = holder->declaration->important ? " !important" : "";
                }
            }
        }
        if (!declared.emplace(std::pair{selector, property}, value).second)
            continue;
        const std::string text = property + ": " + value + important;
        const auto rule = std::find_if(m_newDarkRules.begin(), m_newDarkRules.end(),
                                       [&](const AddedRule& added) { return added.selector == selector; });
        if (rule != m_newDarkRules.end())
            rule->declarations.push_back({text});
        else
            m_newDarkRules.push_back({selector, {{text}}});
    }
}

std::vector<Edit> SheetWriter::additions() const
{
    std::vector<Edit> edits;
    std::vector<AddedRule> endRules;
    std::vector<AddedRule> endDarkRules = m_newDarkRules;
    const auto insert = [&](const SheetOutline::Insertion& insertion) {
        edits.push_back({{insertion.at, insertion.at}, insertion.text});
    };
    for (const auto& [type, declarations] : m_lightDeclarations) {
        if (const auto rule = m_outline.lastRuleFor(type))
            insert(m_outline.addToRule(*rule, declarations));
        else
            endRules.push_back({std::string(type), declarations});
    }
    if (!m_darkDeclarations.empty()) {
        const auto block = m_outline.lastDarkBlock();
        std::vector<AddedRule> blockRules;
        for (const auto& [type, declarations] : m_darkDeclarations) {
            if (const auto rule = block ? m_outline.lastRuleFor(type, &*block) : std::nullopt)
                insert(m_outline.addToRule(*rule, declarations));
            else
                blockRules.push_back({std::string(type), declarations});
        }
        if (block && !blockRules.empty())
            insert(m_outline.addRulesInside(*block, blockRules));
        else
            endDarkRules.insert(endDarkRules.end(), blockRules.begin(), blockRules.end());
    }
    if (!endRules.empty() || !endDarkRules.empty())
        insert(m_outline.addRulesAtEnd(endRules, endDarkRules));
    return edits;
}

void SheetWriter::checkReadBack(const std::string& written)
{
    const auto read = readStyleSheet(written, m_options);
    if (const auto* error = std::get_if<SheetReadError>(&read)) {
        refuse("the written sheet could not be read again (" + error->message + "); nothing is written");
        return;
    }
    const SheetReading& again = std::get<SheetReading>(read);
    const std::size_t pages = m_reading.pages.size() + (m_newDarkPage ? 1 : 0);
    if (again.pages.size() != pages) {
        refuse("the written sheet reads as " + std::to_string(again.pages.size()) + " pages, not " +
               std::to_string(pages) + "; nothing is written");
        return;
    }
    for (const PageReading& page : again.pages) {
        const WishedPage* wish = wishFor(page.scheme);
        const auto before = std::find_if(m_reading.pages.begin(), m_reading.pages.end(),
                                         [&](const PageReading& old) { return old.scheme == page.scheme; });
        for (std::size_t slot = 0; slot < 3; ++slot) {
            std::optional<Color> expected;
            if (wish && wish->slots[slot])
                expected = wish->slots[slot];
            else if (before != m_reading.pages.end())
                expected = slotOf(*before, slot).color;
            const SlotReading& now = slotOf(page, slot);
            if (now.color == expected)
                continue;
            refuse("the written sheet, read again, gives " + SlotUse{page.scheme, slot}.name() + " " +
                   (now.color ? shown(now.color) : "no colour (" + now.unresolved + ")") + " instead of " +
                   shown(expected) + "; nothing is written");
        }
    }
}

std::variant<WrittenSheet, SheetWriteRefusal> SheetWriter::run()
{
    for (const WishedPage& wish : m_wished) {
        const auto page = std::find_if(m_reading.pages.begin(), m_reading.pages.end(),
                                       [&](const PageReading& read) { return read.scheme == wish.scheme; });
        if (page == m_reading.pages.end()) {
            if (wish.scheme == ColorScheme::Dark)
                addDarkPage(wish);
            continue;
        }
        for (std::size_t slot = 0; slot < 3; ++slot) {
            if (wish.slots[slot] && wish.slots[slot] != slotOf(*page, slot).color)
                writeSlot(*page, slot, *wish.slots[slot]);
        }
    }
    if (!m_reasons.empty())
        return SheetWriteRefusal{m_reasons};

    std::vector<Edit> edits = m_replacements;
    for (Edit& addition : additions())
        edits.push_back(std::move(addition));
    // From the end, so that earlier offsets stay; an insertion goes before a
    // replacement that starts where it stands.
    std::stable_sort(edits.begin(), edits.end(), [](const Edit& x, const Edit& y) {
        return x.range.begin > y.range.begin || (x.range.begin == y.range.begin && x.range.end > y.range.end);
    });
    std::string written(m_text);
    for (const Edit& edit : edits)
        written.replace(edit.range.begin, edit.range.end - edit.range.begin, edit.text);
    if (edits.empty())
        return WrittenSheet{written, {}};
    checkReadBack(written);
    if (!m_reasons.empty())
        return SheetWriteRefusal{m_reasons};
    return WrittenSheet{written, m_notes};
}

} // namespace

std::variant<WrittenSheet, SheetWriteRefusal> writeStyleSheet(std::string_view text,
                                                              const SheetReading& reading,
                                                              const std::vector<WishedPage>& wished,
                                                              const SheetOptions& options)
{
    return SheetWriter(text, reading, wished, options).run();
}

} // namespace tinctor
