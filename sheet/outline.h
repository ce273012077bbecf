// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// What a writer needs to know of a sheet to add declarations to it as its
// author would: the top-level rules with the bytes of their blocks, the
// rule and declaration that hold a given byte, the last unconditional rule
// for a selector, the last @media (prefers-color-scheme: dark) block, and
// the author's habits (line ending, indentation unit, hex case). It also
// writes the text of added declarations and rules in those habits. It
// decides nothing about colours or the cascade.

#include "color/color_notation.h"
#include "css/tokens.h"
#include "sheet/answers.h"
#include "sheet/parsed_sheet.h"
#include "sheet/rules.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tinctor {

// A style rule's or group rule's block: the bytes of "{" and of "}".
struct RuleBlock {
    const SheetRule* rule = nullptr;
    std::size_t open = 0;  // byte of "{"
    std::size_t close = 0; // byte of "}"
};

// A declaration to add: "color: #0b5cad", without ";".
struct AddedDeclaration {
    std::string text;
};

// A rule to add: the selector as written, and its declarations.
struct AddedRule {
    std::string selector;
    std::vector<AddedDeclaration> declarations;
};

class SheetOutline {
public:
    // The text must outlive the outline.
    explicit SheetOutline(std::string_view text);

    const std::string& lineEnding() const { return m_lineEnding; }
    const std::string& indentUnit() const { return m_indentUnit; }
    HexCase hexCase() const { return m_hexCase; }

    // The declaration whose value holds the byte, in a top-level style rule
    // outside any condition, layer or nesting; with that rule.
    struct Holder {
        const SheetRule* rule = nullptr;
        const SheetDeclaration* declaration = nullptr;
    };
    std::optional<Holder> topLevelDeclarationAt(std::size_t byte) const;
    // The selector of a rule as written.
    std::string_view selectorOf(const SheetRule& rule) const;

    // The last top-level style rule whose selector is exactly this one type
    // selector ("body", "a"), outside any condition; or the last such rule
    // in the block given.
    std::optional<RuleBlock> lastRuleFor(std::string_view type, const RuleBlock* inside = nullptr) const;
    // The last top-level @media (prefers-color-scheme: dark) block.
    std::optional<RuleBlock> lastDarkBlock() const;

    // Where and what to insert to add declarations at the end of a rule's
    // block, in its indentation.
    struct Insertion {
        std::size_t at = 0;
        std::string text;
    };
    Insertion addToRule(const RuleBlock& block, const std::vector<AddedDeclaration>& declarations) const;
    // Rules added at the end of a group rule's block.
    Insertion addRulesInside(const RuleBlock& block, const std::vector<AddedRule>& rules) const;
    // Rules added at the end of the sheet after a blank line, and after
    // them a new @media (prefers-color-scheme: dark) block holding
    // `darkRules`, where there are any.
    Insertion addRulesAtEnd(const std::vector<AddedRule>& rules,
                            const std::vector<AddedRule>& darkRules) const;

private:
    std::optional<RuleBlock> blockOf(const SheetRule& rule) const;
    std::size_t tokenAt(std::size_t byte) const;
    std::string indentOfLine(std::size_t byte) const;
    std::size_t lineStart(std::size_t byte) const;
    bool lineBreakBetween(std::size_t begin, std::size_t end) const;
    std::string rulesText(const std::vector<AddedRule>& rules, const std::string& indent) const;

    ParsedSheet m_sheet;
    std::string m_lineEnding = "\n";
    std::string m_indentUnit = "    ";
    HexCase m_hexCase = HexCase::Lower;
};

} // namespace tinctor
