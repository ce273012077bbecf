// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "sheet/writer.h"

#include "sheet/outline.h"
#include "sheet/reader.h"
#include "sheet/slot_writes.h"

#include <algorithm>
#include <map>

namespace tinctor {

namespace {

class SheetWriter {
public:
    SheetWriter(std::string_view text, const SheetReading& reading, const std::vector<WishedPage>& wished,
                const SheetOptions& options)
        : m_text(text), m_reading(reading), m_wished(wished), m_options(options), m_outline(text)
    {}

    std::variant<WrittenSheet, SheetWriteRefusal> run();

private:
    std::string valueText(ByteRange range) const
    {
        return std::string(m_text.substr(range.begin, range.end - range.begin));
    }
    void refuse(std::string reason)
    {
        if (std::find(m_reasons.begin(), m_reasons.end(), reason) == m_reasons.end())
            m_reasons.push_back(std::move(reason));
    }

    void addDarkPage(const WishedPage& dark);

    std::string_view m_text;
    const SheetReading& m_reading;
    const std::vector<WishedPage>& m_wished;
    const SheetOptions& m_options;
    SheetOutline m_outline;
    std::vector<std::string> m_reasons;
    std::vector<AddedRule> m_newDarkRules;
};

// The new dark page's colours are declared where the light page's are, in
// the same rule's selector and property (a custom property stays one), so
// that they win over them; or in body and a.
void SheetWriter::addDarkPage(const WishedPage& dark)
{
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
        const SlotReading& lightSlot = slotReading(light, kFirstSlot + static_cast<int>(slot));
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

std::variant<WrittenSheet, SheetWriteRefusal> SheetWriter::run()
{
    SlotWrites writes = slotWrites(
        {m_text, m_reading.pages, m_wished,
         [this](ByteRange value, Color color) {
             return colorInNotationOf(color, valueText(value), m_outline.hexCase());
         },
         [](const ValueSource& source) {
             return std::to_string(source.valuePlace.line) + ":" + std::to_string(source.valuePlace.column);
         }});
    m_reasons = std::move(writes.reasons);
    for (const WishedPage& page : writes.newPages) {
        if (page.scheme == ColorScheme::Dark)
            addDarkPage(page);
    }
    if (!m_reasons.empty())
        return SheetWriteRefusal{m_reasons};

    std::vector<TextEdit> edits = std::move(writes.replacements);
    for (TextEdit& addition : declarationsAdded(m_outline, writes.declarations, m_newDarkRules))
        edits.push_back(std::move(addition));
    if (edits.empty())
        return WrittenSheet{std::string(m_text), {}};
    const std::string written = withEdits(m_text, std::move(edits));
    const auto read = readStyleSheet(written, m_options);
    if (const auto* error = std::get_if<SheetReadError>(&read))
        return SheetWriteRefusal{
            {"the written sheet could not be read again (" + error->message + "); nothing is written"}};
    const auto mismatches = readBackMismatches(m_reading.pages, m_wished, std::get<SheetReading>(read).pages,
                                               "the written sheet");
    if (!mismatches.empty())
        return SheetWriteRefusal{mismatches};
    return WrittenSheet{written, std::move(writes.notes)};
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
