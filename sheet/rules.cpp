// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "sheet/rules.h"

#include "css/characters.h"

#include <array>
#include <string_view>

namespace tinctor {

namespace {

using Kind = SheetToken::Kind;

constexpr std::array<std::string_view, 6> kGroupRules = {"media",     "supports", "layer",
                                                         "container", "scope",    "starting-style"};

bool isGroupRule(const std::string& name)
{
    for (const std::string_view group : kGroupRules) {
        if (name == group)
            return true;
    }
    return false;
}

bool isKeyframes(const std::string& name)
{
    return name == "keyframes" || name == "-webkit-keyframes";
}

class RuleParser {
public:
    explicit RuleParser(const std::vector<SheetToken>& tokens) : m_tokens(tokens) {}

    SheetRules run();

private:
    bool atEnd() const { return m_at >= m_tokens.size(); }
    Kind kind() const { return m_tokens[m_at].kind; }
    bool at(Kind expected) const { return !atEnd() && kind() == expected; }
    void skipWhitespace()
    {
        while (at(Kind::Whitespace))
            ++m_at;
    }
    // One component value: a token, or a whole block or function.
    void consumeComponentValue();
    TokenSpan trimmed(std::size_t begin, std::size_t end) const;

    std::vector<SheetRule> consumeRuleList(int depth);
    void consumeBlockContents(SheetRule& parent, int depth);
    std::optional<SheetRule> consumeQualifiedRule(bool nested, int depth);
    SheetRule consumeAtRule(bool nested, int depth);
    std::optional<SheetDeclaration> consumeDeclaration();
    void consumeBlock(SheetRule& rule, bool nested, int depth);

    const std::vector<SheetToken>& m_tokens;
    std::size_t m_at = 0;
    std::optional<std::size_t> m_tooDeep;
};

void RuleParser::consumeComponentValue()
{
    const auto closer = closerOf(kind());
    ++m_at;
    if (!closer)
        return;
    std::vector<Kind> open = {*closer};
    while (!atEnd() && !open.empty()) {
        if (kind() == open.back())
            open.pop_back();
        else if (const auto inner = closerOf(kind()))
            open.push_back(*inner);
        ++m_at;
    }
}

TokenSpan RuleParser::trimmed(std::size_t begin, std::size_t end) const
{
    while (begin < end && m_tokens[begin].kind == Kind::Whitespace)
        ++begin;
    while (end > begin && m_tokens[end - 1].kind == Kind::Whitespace)
        --end;
    return {begin, end};
}

std::vector<SheetRule> RuleParser::consumeRuleList(int depth)
{
    std::vector<SheetRule> rules;
    for (;;) {
        if (atEnd())
            return rules;
        const Kind k = kind();
        if (k == Kind::Whitespace || (depth == 0 && (k == Kind::Cdo || k == Kind::Cdc))) {
            ++m_at;
        } else if (k == Kind::CloseCurly && depth > 0) {
            return rules;
        } else if (k == Kind::AtKeyword) {
            rules.push_back(consumeAtRule(false, depth));
        } else if (auto rule = consumeQualifiedRule(false, depth)) {
            rules.push_back(std::move(*rule));
        }
    }
}

void RuleParser::consumeBlock(SheetRule& rule, bool nested, int depth)
{
    ++m_at; // the "{"
    rule.hasBlock = true;
    if (depth + 1 > kDeepestBlock) {
        if (!m_tooDeep)
            m_tooDeep = m_tokens[m_at - 1].begin;
        --m_at;
        consumeComponentValue();
        return;
    }
    if (rule.kind == SheetRule::Kind::Style || nested)
        consumeBlockContents(rule, depth + 1);
    else
        rule.rules = consumeRuleList(depth + 1);
    if (at(Kind::CloseCurly))
        ++m_at;
}

std::optional<SheetRule> RuleParser::consumeQualifiedRule(bool nested, int depth)
{
    SheetRule rule;
    rule.begin = m_tokens[m_at].begin;
    const std::size_t preludeBegin = m_at;
    while (!atEnd()) {
        const Kind k = kind();
        if (k == Kind::OpenCurly) {
            rule.prelude = trimmed(preludeBegin, m_at);
            consumeBlock(rule, nested, depth);
            return rule;
        }
        if (nested && k == Kind::Semicolon) {
            ++m_at;
            return std::nullopt;
        }
        // The end of the enclosing block ends this rule, which has none.
        if ((nested || depth > 0) && k == Kind::CloseCurly)
            return std::nullopt;
        consumeComponentValue();
    }
    return std::nullopt;
}

SheetRule RuleParser::consumeAtRule(bool nested, int depth)
{
    SheetRule rule;
    rule.kind = SheetRule::Kind::At;
    rule.begin = m_tokens[m_at].begin;
    rule.atName = asciiLowerCase(m_tokens[m_at].value);
    ++m_at;
    const std::size_t preludeBegin = m_at;
    while (!atEnd()) {
        const Kind k = kind();
        if (k == Kind::Semicolon) {
            rule.prelude = trimmed(preludeBegin, m_at);
            ++m_at;
            return rule;
        }
        if ((nested || depth > 0) && k == Kind::CloseCurly)
            break;
        if (k == Kind::OpenCurly) {
            rule.prelude = trimmed(preludeBegin, m_at);
            // Keyframes hold rules of declarations, read as style rules;
            // inside a style rule they are no keyframes.
            if (isGroupRule(rule.atName) || (!nested && isKeyframes(rule.atName))) {
                consumeBlock(rule, nested, depth);
            } else {
                consumeComponentValue();
                rule.hasBlock = true;
            }
            return rule;
        }
        consumeComponentValue();
    }
    rule.prelude = trimmed(preludeBegin, m_at);
    return rule;
}

// "Consume a declaration": a name, a colon and a value up to ";" or "}".
// Nothing when the tokens are no declaration, and then the caller reads
// them again as a nested rule.
std::optional<SheetDeclaration> RuleParser::consumeDeclaration()
{
    if (!at(Kind::Ident))
        return std::nullopt;
    SheetDeclaration declaration;
    declaration.nameToken = m_at;
    const std::string_view written = m_tokens[m_at].value;
    const bool custom = written.starts_with("--");
    declaration.name = custom ? std::string(written) : asciiLowerCase(written);
    ++m_at;
    skipWhitespace();
    if (!at(Kind::Colon))
        return std::nullopt;
    ++m_at;
    const std::size_t valueBegin = m_at;
    bool block = false;
    bool other = false;
    while (!atEnd() && kind() != Kind::Semicolon && kind() != Kind::CloseCurly) {
        if (kind() == Kind::OpenCurly)
            block = true;
        else if (kind() != Kind::Whitespace)
            other = true;
        // A block after other values, outside a custom property, makes this
        // a nested rule: no need to read on.
        if (block && other && !custom)
            return std::nullopt;
        consumeComponentValue();
    }
    TokenSpan value = trimmed(valueBegin, m_at);
    // "!important" at the end, with any white space between and after.
    if (value.end - value.begin >= 2) {
        std::size_t last = value.end - 1;
        if (identIs(m_tokens[last], "important")) {
            std::size_t bang = last;
            while (bang > value.begin && m_tokens[bang - 1].kind == Kind::Whitespace)
                --bang;
            if (bang > value.begin && m_tokens[bang - 1].kind == Kind::Delim &&
                m_tokens[bang - 1].value == "!") {
                declaration.important = true;
                value = trimmed(value.begin, bang - 1);
            }
        }
    }
    declaration.value = value;
    declaration.valueEnd = value.empty() ? m_tokens[valueBegin - 1].end : m_tokens[value.end - 1].end;
    return declaration;
}

void RuleParser::consumeBlockContents(SheetRule& parent, int depth)
{
    // Declarations after a nested rule gather in a rule of their own.
    SheetRule* declarationsGoTo = &parent;
    for (;;) {
        if (atEnd() || kind() == Kind::CloseCurly)
            return;
        const Kind k = kind();
        if (k == Kind::Whitespace || k == Kind::Semicolon) {
            ++m_at;
            continue;
        }
        if (k == Kind::AtKeyword) {
            parent.rules.push_back(consumeAtRule(true, depth));
            declarationsGoTo = nullptr;
            continue;
        }
        const std::size_t mark = m_at;
        if (auto declaration = consumeDeclaration()) {
            if (!declarationsGoTo) {
                SheetRule nestedDeclarations;
                nestedDeclarations.kind = SheetRule::Kind::NestedDeclarations;
                nestedDeclarations.begin = m_tokens[mark].begin;
                parent.rules.push_back(std::move(nestedDeclarations));
                declarationsGoTo = &parent.rules.back();
            }
            declarationsGoTo->declarations.push_back(std::move(*declaration));
            continue;
        }
        m_at = mark;
        if (auto rule = consumeQualifiedRule(true, depth)) {
            parent.rules.push_back(std::move(*rule));
            declarationsGoTo = nullptr;
        }
    }
}

SheetRules RuleParser::run()
{
    SheetRules sheet;
    sheet.rules = consumeRuleList(0);
    sheet.tooDeep = m_tooDeep;
    return sheet;
}

} // namespace

SheetRules consumeStyleSheet(const std::vector<SheetToken>& tokens)
{
    return RuleParser(tokens).run();
}

} // namespace tinctor
