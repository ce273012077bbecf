// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// One sheet taken through the style engine's stages for the stage tests:
// its tokens, its rules, the gathered sheet, the small page (or a real
// page of one line of elements), the cascade, var() substitution and the
// computed styles. Every call of a stage
// function in the stage tests is made here and nowhere else, so that a
// change in what the stages are handed changes this file alone.

#include "css/tokens.h"
#include "sheet/cascade.h"
#include "sheet/computed.h"
#include "sheet/conditions.h"
#include "sheet/custom_properties.h"
#include "sheet/page_tree.h"
#include "sheet/parsed_sheet.h"
#include "sheet/rules.h"
#include "sheet/selectors.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace tinctor::stages {

// The tokens of a text, as the tokenizer makes them.
inline SheetTokens tokensOf(std::string_view text)
{
    return sheetTokens(text);
}

// A real page whose elements each hold the next, written as tags with
// their attributes: "html body p[hidden] b[title=x][lang=en]". The first
// is the root.
inline PageTree linePage(std::string_view path, bool quirks = false)
{
    PageTree page;
    page.real = true;
    page.quirks = quirks;
    std::size_t at = 0;
    while (at < path.size()) {
        const std::size_t end = std::min(path.find(' ', at), path.size());
        const std::string_view written = path.substr(at, end - at);
        at = end + 1;
        PageElement element;
        element.tag = std::string(written.substr(0, written.find('[')));
        for (std::size_t open = written.find('['); open != std::string_view::npos;
             open = written.find('[', open + 1)) {
            const std::string_view inside = written.substr(open + 1, written.find(']', open) - open - 1);
            const std::size_t equals = inside.find('=');
            element.attributes.emplace_back(
                std::string(inside.substr(0, equals)),
                equals == std::string_view::npos ? std::string() : std::string(inside.substr(equals + 1)));
        }
        const int index = static_cast<int>(page.elements.size());
        element.parent = index - 1;
        element.link =
            (element.tag == "a" || element.tag == "area") &&
            std::ranges::any_of(element.attributes, [](const auto& each) { return each.first == "href"; });
        if (index > 0)
            page.elements.back().firstChild = page.elements.back().lastChild = index;
        if (element.tag == "body")
            page.body = index;
        page.elements.push_back(std::move(element));
    }
    page.html = page.elements.empty() ? -1 : 0;
    return page;
}

class StagedSheet {
public:
    // The page is html > body > p > a, as shown with the link in no state
    // (not hovered, not visited); with a scope, html > body > div > p > a,
    // the div carrying the scope's attributes.
    explicit StagedSheet(const QByteArray& text, ColorScheme scheme = ColorScheme::Light,
                         const CarriedAttributes& scope = {})
        : m_text(text.toStdString()), m_parsed(m_text), m_sheet(gatherRules(m_parsed)),
          m_page(pageTree(scope, !scope.empty(), {})), m_scheme(scheme),
          m_cascade(cascadePage(m_parsed, m_sheet, m_page, scheme, LinkState::None))
    {}
    // A sheet on a real page.
    StagedSheet(const QByteArray& text, PageTree page, ColorScheme scheme = ColorScheme::Light)
        : m_text(text.toStdString()), m_parsed(m_text), m_sheet(gatherRules(m_parsed)),
          m_page(std::move(page)), m_scheme(scheme),
          m_cascade(cascadePage(m_parsed, m_sheet, m_page, scheme, LinkState::None))
    {}
    // The stages keep views into the text and the tokens: the sheet stays where it is built.
    StagedSheet(const StagedSheet&) = delete;
    StagedSheet& operator=(const StagedSheet&) = delete;

    // An element of the page by its tag: "html", "body", "div", "p", "a".
    int element(std::string_view tag) const
    {
        for (std::size_t at = 0; at < m_page.elements.size(); ++at) {
            if (m_page.elements[at].tag == tag)
                return static_cast<int>(at);
        }
        return -1;
    }

    // The selector list of the sheet's first rule.
    SelectorList firstSelectors() const
    {
        return parseSelectorList(m_parsed, m_parsed.rules.rules.at(0).prelude, false);
    }

    Specificity specificity() const { return greatestSpecificity(firstSelectors(), {}); }

    Truth matches(std::string_view tag) const
    {
        return matchSelectorList(firstSelectors(), m_page, element(tag), LinkState::None, {}).truth;
    }

    // The condition of the sheet's first rule, an @media or @supports rule.
    ConditionAnswer mediaCondition() const
    {
        return evaluateMediaQueries(m_parsed, m_parsed.rules.rules.at(0).prelude, m_scheme);
    }
    ConditionAnswer supportsCondition() const
    {
        return evaluateSupports(m_parsed, m_parsed.rules.rules.at(0).prelude);
    }

    // The declaration of a property that wins the cascade on an element, if any.
    const CascadeCandidate* winner(std::string_view tag, std::string_view property) const
    {
        const ElementCascade& cascade = m_cascade.elements.at(static_cast<std::size_t>(element(tag)));
        const auto found = cascade.find(property);
        return found == cascade.end() || found->second.empty() ? nullptr : &found->second.front();
    }

    // A declaration's value as written, without "!important".
    std::string written(const SheetDeclaration& declaration) const
    {
        if (declaration.value.empty())
            return {};
        const std::size_t begin = m_parsed.tokens.list[declaration.value.begin].begin;
        return m_text.substr(begin, declaration.valueEnd - begin);
    }

    // The winning declaration's value on an element with var() substituted:
    // its tokens as written, one space between each two, white space left
    // out; "invalid" at computed-value time, "unresolved" where the engine
    // does not evaluate it, "none" where nothing is declared. A custom
    // property's own declaration is substituted as written: whether the
    // property is on a cycle shows in a declaration that uses it.
    std::string substituted(std::string_view tag, std::string_view property) const
    {
        const CascadeCandidate* won = winner(tag, property);
        if (!won)
            return "none";
        CustomProperties custom(m_parsed, m_sheet, m_page, m_cascade);
        const SubstitutedValue value = custom.substitute(element(tag), *won->declaration);
        if (value.state == SubstitutedValue::State::Invalid)
            return "invalid";
        if (value.state == SubstitutedValue::State::Unresolved)
            return "unresolved";
        std::string tokens;
        for (const ValuePiece& piece : value.pieces) {
            const SheetToken& token = m_parsed.tokens.list[piece.token];
            if (token.kind == SheetToken::Kind::Whitespace)
                continue;
            tokens += (tokens.empty() ? "" : " ") + m_text.substr(token.begin, token.end - token.begin);
        }
        return tokens;
    }

    std::vector<ElementStyle> styles() const
    {
        return computePageStyle(m_parsed, m_sheet, m_page, m_cascade, m_scheme, LinkState::None);
    }

    ElementStyle style(std::string_view tag) const
    {
        return styles().at(static_cast<std::size_t>(element(tag)));
    }

    // The innermost element's style on a page of one line of elements.
    ElementStyle innermostStyle() const { return styles().back(); }

private:
    std::string m_text;
    ParsedSheet m_parsed;
    GatheredSheet m_sheet;
    PageTree m_page;
    ColorScheme m_scheme;
    PageCascade m_cascade;
};

// "0000EE", or "00000000" with the alpha as two more digits when it is
// translucent; "?" when unresolved.
inline QString colorText(const ComputedColor& color)
{
    if (!color.rgba)
        return QStringLiteral("?");
    const auto hex = [](double value, double scale) {
        return QStringLiteral("%1")
            .arg(static_cast<int>(std::lround(value * scale)), 2, 16, QLatin1Char('0'))
            .toUpper();
    };
    const Rgba& rgba = *color.rgba;
    QString text = hex(rgba.r, 1) + hex(rgba.g, 1) + hex(rgba.b, 1);
    if (rgba.a < 1)
        text += hex(rgba.a, 255);
    return text;
}

inline QString truthText(Truth truth)
{
    return truth == Truth::Yes  ? QStringLiteral("yes")
           : truth == Truth::No ? QStringLiteral("no")
                                : QStringLiteral("maybe");
}

} // namespace tinctor::stages
