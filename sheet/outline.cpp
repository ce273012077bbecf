// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "sheet/outline.h"

#include "css/characters.h"

#include <algorithm>

namespace tinctor {

namespace {

using Kind = SheetToken::Kind;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isLineBreak(char c)
{
    return c == '\n' || c == '\r';
}

} // namespace

SheetOutline::SheetOutline(std::string_view text) : m_sheet(text)
{
    // The line ending most lines end with.
    std::size_t crlf = 0;
    std::size_t lf = 0;
    std::size_t cr = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
            ++crlf;
            ++at;
        } else if (text[at] == '\n') {
            ++lf;
        } else if (text[at] == '\r') {
            ++cr;
        }
    }
    if (crlf > lf && crlf >= cr)
        m_lineEnding = "\r\n";
    else if (cr > lf && cr > crlf)
        m_lineEnding = "\r";

    // The indentation unit: a tab, or the fewest spaces a line is indented
    // by (comment lines that go on with " *" left out).
    std::size_t tabLines = 0;
    std::size_t spaceLines = 0;
    std::size_t fewestSpaces = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = start;
        while (end < text.size() && !isLineBreak(text[end]))
            ++end;
        std::size_t first = start;
        while (first < end && (text[first] == ' ' || text[first] == '\t'))
            ++first;
        if (first > start && first < end && text[first] != '*') {
            if (text[start] == '\t') {
                ++tabLines;
            } else {
                ++spaceLines;
                const std::size_t spaces = first - start;
                fewestSpaces = fewestSpaces == 0 ? spaces : std::min(fewestSpaces, spaces);
            }
        }
        start = end;
        while (start < text.size() && isLineBreak(text[start]))
            ++start;
    }
    if (tabLines > spaceLines)
        m_indentUnit = "\t";
    else if (fewestSpaces > 0)
        m_indentUnit = std::string(fewestSpaces, ' ');

    std::size_t upper = 0;
    std::size_t lower = 0;
    for (const SheetToken& token : m_sheet.tokens.list) {
        if (token.kind != Kind::Hash || !std::all_of(token.value.begin(), token.value.end(), isHexDigit))
            continue;
        for (const char c : token.value) {
            upper += c >= 'A' && c <= 'F';
            lower += c >= 'a' && c <= 'f';
        }
    }
    m_hexCase = upper > lower ? HexCase::Upper : HexCase::Lower;
}

std::size_t SheetOutline::tokenAt(std::size_t byte) const
{
    const auto& list = m_sheet.tokens.list;
    return static_cast<std::size_t>(
        std::lower_bound(list.begin(), list.end(), byte,
                         [](const SheetToken& token, std::size_t at) { return token.begin < at; }) -
        list.begin());
}

std::optional<RuleBlock> SheetOutline::blockOf(const SheetRule& rule) const
{
    if (!rule.hasBlock)
        return std::nullopt;
    const auto& list = m_sheet.tokens.list;
    std::size_t open = tokenAt(rule.begin);
    while (open < list.size() && list[open].kind != Kind::OpenCurly) {
        if (closerOf(list[open].kind))
            open = closingToken(list, open, list.size());
        ++open;
    }
    if (open >= list.size())
        return std::nullopt;
    const std::size_t close = closingToken(list, open, list.size());
    if (close >= list.size())
        return std::nullopt; // the block runs to the end of the sheet
    return RuleBlock{&rule, list[open].begin, list[close].begin};
}

std::optional<SheetOutline::Holder> SheetOutline::topLevelDeclarationAt(std::size_t byte) const
{
    const auto holds = [&](const SheetDeclaration& declaration) {
        return !declaration.value.empty() && m_sheet.tokens.list[declaration.value.begin].begin <= byte &&
               byte < declaration.valueEnd;
    };
    for (const SheetRule& rule : m_sheet.rules.rules) {
        if (rule.kind != SheetRule::Kind::Style)
            continue;
        for (const SheetDeclaration& declaration : rule.declarations) {
            if (holds(declaration))
                return Holder{&rule, &declaration};
        }
        for (const SheetRule& nested : rule.rules) {
            if (nested.kind != SheetRule::Kind::NestedDeclarations)
                continue;
            for (const SheetDeclaration& declaration : nested.declarations) {
                if (holds(declaration))
                    return Holder{&rule, &declaration};
            }
        }
    }
    return std::nullopt;
}

std::string_view SheetOutline::selectorOf(const SheetRule& rule) const
{
    if (rule.prelude.empty())
        return {};
    const std::size_t begin = m_sheet.tokens.list[rule.prelude.begin].begin;
    return m_sheet.text.substr(begin, m_sheet.tokens.list[rule.prelude.end - 1].end - begin);
}

std::optional<RuleBlock> SheetOutline::lastRuleFor(std::string_view type, const RuleBlock* inside) const
{
    const std::vector<SheetRule>& rules = inside ? inside->rule->rules : m_sheet.rules.rules;
    std::optional<RuleBlock> last;
    for (const SheetRule& rule : rules) {
        if (rule.kind == SheetRule::Kind::Style && rule.prelude.end == rule.prelude.begin + 1 &&
            identIs(m_sheet.tokens.list[rule.prelude.begin], type)) {
            if (const auto block = blockOf(rule))
                last = block;
        }
    }
    return last;
}

std::optional<RuleBlock> SheetOutline::lastDarkBlock() const
{
    std::optional<RuleBlock> last;
    for (const SheetRule& rule : m_sheet.rules.rules) {
        if (rule.kind != SheetRule::Kind::At || rule.atName != "media")
            continue;
        std::vector<const SheetToken*> prelude;
        for (std::size_t at = rule.prelude.begin; at < rule.prelude.end; ++at) {
            if (m_sheet.tokens.list[at].kind != Kind::Whitespace)
                prelude.push_back(&m_sheet.tokens.list[at]);
        }
        if (prelude.size() == 5 && prelude[0]->kind == Kind::OpenParen &&
            identIs(*prelude[1], "prefers-color-scheme") && prelude[2]->kind == Kind::Colon &&
            identIs(*prelude[3], "dark") && prelude[4]->kind == Kind::CloseParen) {
            if (const auto block = blockOf(rule))
                last = block;
        }
    }
    return last;
}

std::size_t SheetOutline::lineStart(std::size_t byte) const
{
    while (byte > 0 && !isLineBreak(m_sheet.text[byte - 1]))
        --byte;
    if (byte == 0 && m_sheet.text.starts_with(kByteOrderMark))
        byte = kByteOrderMark.size();
    return byte;
}

std::string SheetOutline::indentOfLine(std::size_t byte) const
{
    std::size_t end = lineStart(byte);
    const std::size_t begin = end;
    while (end < m_sheet.text.size() && (m_sheet.text[end] == ' ' || m_sheet.text[end] == '\t'))
        ++end;
    return std::string(m_sheet.text.substr(begin, end - begin));
}

bool SheetOutline::lineBreakBetween(std::size_t begin, std::size_t end) const
{
    return std::any_of(m_sheet.text.begin() + static_cast<std::ptrdiff_t>(begin),
                       m_sheet.text.begin() + static_cast<std::ptrdiff_t>(end), isLineBreak);
}

SheetOutline::Insertion SheetOutline::addToRule(const RuleBlock& block,
                                                const std::vector<AddedDeclaration>& declarations) const
{
    const auto& list = m_sheet.tokens.list;
    const std::size_t openToken = tokenAt(block.open);
    std::size_t last = tokenAt(block.close);
    while (last > openToken + 1 && list[last - 1].kind == Kind::Whitespace)
        --last;
    const bool empty = last == openToken + 1;
    const std::size_t after = empty ? block.open + 1 : list[last - 1].end;
    const bool multiLine = lineBreakBetween(after, block.close);
    const std::string indent = !empty && lineBreakBetween(block.open, list[last - 1].begin)
                                   ? indentOfLine(list[last - 1].begin)
                                   : indentOfLine(block.open) + m_indentUnit;
    Insertion insertion{after, {}};
    const Kind lastKind = empty ? Kind::OpenCurly : list[last - 1].kind;
    const bool ended =
        lastKind == Kind::OpenCurly || lastKind == Kind::Semicolon || lastKind == Kind::CloseCurly;
    if (!ended)
        insertion.text = ";";
    for (const AddedDeclaration& declaration : declarations)
        insertion.text += (multiLine ? m_lineEnding + indent : std::string(" ")) + declaration.text + ";";
    if (!multiLine && block.close > 0 && m_sheet.text[block.close - 1] != ' ')
        insertion.text += " ";
    // After a comment that ends the line, rather than before it.
    if (ended && multiLine && !empty) {
        std::size_t at = after;
        for (;;) {
            while (at < block.close && (m_sheet.text[at] == ' ' || m_sheet.text[at] == '\t'))
                ++at;
            if (m_sheet.text.substr(at, 2) != "/*")
                break;
            const std::size_t close = m_sheet.text.find("*/", at + 2);
            if (close == std::string_view::npos || lineBreakBetween(at, close))
                break;
            at = close + 2;
        }
        if (at < block.close && isLineBreak(m_sheet.text[at]))
            insertion.at = at;
    }
    return insertion;
}

std::string SheetOutline::rulesText(const std::vector<AddedRule>& rules, const std::string& indent) const
{
    std::string text;
    for (const AddedRule& rule : rules) {
        if (!text.empty())
            text += m_lineEnding;
        text += indent + rule.selector + " {" + m_lineEnding;
        for (const AddedDeclaration& declaration : rule.declarations)
            text += indent + m_indentUnit + declaration.text + ";" + m_lineEnding;
        text += indent + "}";
    }
    return text;
}

SheetOutline::Insertion SheetOutline::addRulesInside(const RuleBlock& block,
                                                     const std::vector<AddedRule>& rules) const
{
    const auto& list = m_sheet.tokens.list;
    const std::size_t openToken = tokenAt(block.open);
    std::size_t last = tokenAt(block.close);
    while (last > openToken + 1 && list[last - 1].kind == Kind::Whitespace)
        --last;
    const std::size_t after = last == openToken + 1 ? block.open + 1 : list[last - 1].end;
    return {after, m_lineEnding + rulesText(rules, indentOfLine(block.open) + m_indentUnit)};
}

SheetOutline::Insertion SheetOutline::addRulesAtEnd(const std::vector<AddedRule>& rules,
                                                    const std::vector<AddedRule>& darkRules) const
{
    std::string text;
    const bool blank = m_sheet.text == kByteOrderMark ||
                       std::all_of(m_sheet.text.begin(), m_sheet.text.end(),
                                   [](char c) { return c == ' ' || c == '\t' || isLineBreak(c); });
    const auto separate = [&] {
        if (blank && text.empty())
            return;
        if (text.empty() && !isLineBreak(m_sheet.text.back()))
            text += m_lineEnding;
        text += m_lineEnding;
    };
    if (!rules.empty()) {
        separate();
        text += rulesText(rules, "") + m_lineEnding;
    }
    if (!darkRules.empty()) {
        separate();
        text += "@media (prefers-color-scheme: dark) {" + m_lineEnding + rulesText(darkRules, m_indentUnit) +
                m_lineEnding + "}" + m_lineEnding;
    }
    return {m_sheet.text.size(), text};
}

} // namespace tinctor
