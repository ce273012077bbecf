// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "sheet/cascade.h"

#include "css/characters.h"
#include "sheet/colors.h"
#include "sheet/rule_filing.h"

#include <algorithm>
#include <array>
#include <set>

namespace tinctor {

namespace {

using Kind = SheetToken::Kind;

// The properties the page's colours are computed from.
constexpr std::array<std::string_view, 6> kColorProperties = {
    "color", "background-color", "background", "background-image", "color-scheme", "all"};

bool isColorProperty(std::string_view name)
{
    return among(kColorProperties, name);
}

// The layers as a tree of names in the order they first appear. A layer's
// own rules come after its sublayers'; the rules outside any layer, the
// root's, come last.
struct Layer {
    std::vector<std::pair<std::string, int>> children; // in order of appearance
};

class Gatherer {
public:
    explicit Gatherer(const ParsedSheet& parsed) : m_parsed(parsed), m_tokens(parsed.tokens.list)
    {
        m_layers.emplace_back();
    }

    GatheredSheet run();

private:
    struct Context {
        int parent = -1; // the enclosing style rule's entry
        std::vector<int> conditions;
        int layer = 0;
    };
    void rule(const SheetRule& rule, const Context& context);
    void groupRule(const SheetRule& rule, Context context);
    int addDeclarations(const std::vector<SheetDeclaration>& declarations, std::size_t begin, int selectors,
                        const Context& context);
    int layerNamed(int within, TokenSpan name, const Context& context);
    int childLayer(int within, const std::string& name, const Context& context);
    void rankLayers(int layer, int& next);
    void keyframes(const SheetRule& rule);
    void findColorKeyframes();
    std::vector<std::string> varNames(const SheetDeclaration& declaration) const;

    const ParsedSheet& m_parsed;
    const std::vector<SheetToken>& m_tokens;
    GatheredSheet m_sheet;
    std::vector<Layer> m_layers;
    std::vector<int> m_entryLayer; // layer index of each entry, ranked at the end
    std::vector<int> m_rank;
    int m_anonymous = 0;
    // Each @keyframes' name and the properties its keyframes set.
    std::vector<std::pair<std::string, std::size_t>> m_keyframesAt;
    std::vector<std::set<std::string_view>> m_keyframesSet;
};

int Gatherer::addDeclarations(const std::vector<SheetDeclaration>& declarations, std::size_t begin,
                              int selectors, const Context& context)
{
    for (const SheetDeclaration& declaration : declarations) {
        if ((declaration.name != "color" && declaration.name != "background-color") ||
            usesVar(m_tokens, declaration))
            continue;
        const std::vector<ValuePiece> pieces = piecesOf(declaration);
        DeclaredColor color{evaluatePropertyColor(m_parsed, pieces, ColorScheme::Light), {}};
        if (color.light.dependsOnScheme)
            color.dark = evaluatePropertyColor(m_parsed, pieces, ColorScheme::Dark);
        m_sheet.colors.emplace(&declaration, std::move(color));
    }
    RuleEntry entry;
    entry.declarations = &declarations;
    entry.begin = begin;
    entry.selectors = selectors;
    entry.parent = context.parent;
    entry.conditions = context.conditions;
    m_sheet.entries.push_back(std::move(entry));
    m_entryLayer.push_back(context.layer);
    return static_cast<int>(m_sheet.entries.size()) - 1;
}

int Gatherer::childLayer(int within, const std::string& name, const Context& context)
{
    for (const auto& [childName, child] : m_layers[static_cast<std::size_t>(within)].children) {
        if (childName == name)
            return child;
    }
    const int child = static_cast<int>(m_layers.size());
    m_layers.emplace_back();
    m_layers[static_cast<std::size_t>(within)].children.emplace_back(name, child);
    if (!context.conditions.empty() && m_sheet.layerOrderConditions.empty()) {
        m_sheet.layerOrderConditions = context.conditions;
        m_sheet.layerOrderAt = m_sheet.conditions[static_cast<std::size_t>(context.conditions.back())].at;
    }
    return child;
}

// "a.b.c" within a layer: the layer for it, made where missing; -1 when the
// tokens are no layer name.
int Gatherer::layerNamed(int within, TokenSpan name, const Context& context)
{
    int layer = within;
    bool wantName = true;
    for (std::size_t at = name.begin; at < name.end; ++at) {
        const SheetToken& token = m_tokens[at];
        if (wantName && token.kind == Kind::Ident) {
            layer = childLayer(layer, std::string(token.value), context);
            wantName = false;
        } else if (!wantName && token.kind == Kind::Delim && token.value == ".") {
            wantName = true;
        } else {
            return -1;
        }
    }
    return wantName ? -1 : layer;
}

void Gatherer::groupRule(const SheetRule& rule, Context context)
{
    const std::string& name = rule.atName;
    if (name == "layer") {
        if (!rule.hasBlock) {
            // "@layer a, b;" names layers in order and holds no rules.
            std::size_t begin = rule.prelude.begin;
            for (std::size_t at = rule.prelude.begin; at <= rule.prelude.end; ++at) {
                if (at < rule.prelude.end && m_tokens[at].kind != Kind::Comma)
                    continue;
                TokenSpan one{begin, at};
                while (one.begin < one.end && m_tokens[one.begin].kind == Kind::Whitespace)
                    ++one.begin;
                while (one.end > one.begin && m_tokens[one.end - 1].kind == Kind::Whitespace)
                    --one.end;
                layerNamed(context.layer, one, context);
                begin = at + 1;
            }
            return;
        }
        if (rule.prelude.empty()) {
            context.layer = childLayer(context.layer, " anonymous " + std::to_string(m_anonymous++), context);
        } else {
            const int layer = layerNamed(context.layer, rule.prelude, context);
            if (layer < 0)
                return; // not a layer name: the browser drops the rule
            context.layer = layer;
        }
    } else {
        RuleCondition condition;
        condition.prelude = rule.prelude;
        condition.at = rule.begin;
        condition.name = "@" + name;
        if (name == "media") {
            condition.kind = RuleCondition::Kind::Media;
            m_sheet.asksForDark = m_sheet.asksForDark || asksForDarkScheme(m_tokens, rule.prelude);
        } else if (name == "supports") {
            condition.kind = RuleCondition::Kind::Supports;
        } else if (name == "starting-style") {
            condition.kind = RuleCondition::Kind::Never; // only where a transition starts
        } else {
            condition.kind = RuleCondition::Kind::NotEvaluated;
        }
        m_sheet.conditions.push_back(condition);
        context.conditions.push_back(static_cast<int>(m_sheet.conditions.size()) - 1);
    }
    if (context.parent >= 0 && !rule.declarations.empty())
        addDeclarations(rule.declarations, rule.begin, -1, context);
    for (const SheetRule& inner : rule.rules)
        this->rule(inner, context);
}

void Gatherer::rule(const SheetRule& rule, const Context& context)
{
    switch (rule.kind) {
    case SheetRule::Kind::NestedDeclarations:
        if (context.parent >= 0)
            addDeclarations(rule.declarations, rule.begin, -1, context);
        return;
    case SheetRule::Kind::Style: {
        m_sheet.selectors.push_back(parseSelectorList(m_parsed, rule.prelude, context.parent >= 0));
        if (!m_sheet.selectors.back().valid)
            return; // the browser drops the rule and what it holds
        Context inner = context;
        inner.parent = addDeclarations(rule.declarations, rule.begin,
                                       static_cast<int>(m_sheet.selectors.size()) - 1, context);
        for (const SheetRule& nested : rule.rules)
            this->rule(nested, inner);
        return;
    }
    case SheetRule::Kind::At:
        break;
    }
    const std::string& name = rule.atName;
    if (name == "media" || name == "supports" || name == "layer" || name == "container" || name == "scope" ||
        name == "starting-style") {
        groupRule(rule, context);
    } else if (name == "keyframes" || name == "-webkit-keyframes") {
        keyframes(rule);
    } else if (name == "import") {
        m_sheet.imports.push_back(rule.begin);
        // "layer(name)" gives the layer its place in the order, though the
        // sheet that would fill it is not read.
        for (std::size_t at = rule.prelude.begin; at < rule.prelude.end; ++at) {
            if (functionIs(m_tokens[at], "layer")) {
                TokenSpan name{at + 1, closingToken(m_tokens, at, rule.prelude.end)};
                while (name.begin < name.end && m_tokens[name.begin].kind == Kind::Whitespace)
                    ++name.begin;
                while (name.end > name.begin && m_tokens[name.end - 1].kind == Kind::Whitespace)
                    --name.end;
                layerNamed(context.layer, name, context);
                break;
            }
        }
    } else if (name == "property") {
        for (std::size_t at = rule.prelude.begin; at < rule.prelude.end; ++at) {
            if (m_tokens[at].kind == Kind::Ident)
                m_sheet.registered.emplace_back(m_tokens[at].value, rule.begin);
        }
    } else if (name == "namespace") {
        // A default namespace other than HTML's would keep type selectors
        // from matching the page.
        std::size_t at = rule.prelude.begin;
        const bool prefixed = at < rule.prelude.end && m_tokens[at].kind == Kind::Ident;
        const bool html = std::any_of(
            m_tokens.begin() + static_cast<std::ptrdiff_t>(rule.prelude.begin),
            m_tokens.begin() + static_cast<std::ptrdiff_t>(rule.prelude.end),
            [](const SheetToken& token) { return token.value == "http://www.w3.org/1999/xhtml"; });
        if (!prefixed && !html)
            m_sheet.notEvaluatedRules.emplace_back("@namespace", rule.begin);
    } else if (name == "function" || name == "mixin" || name == "apply") {
        m_sheet.notEvaluatedRules.emplace_back("@" + name, rule.begin);
    }
}

void Gatherer::keyframes(const SheetRule& rule)
{
    std::size_t at = rule.prelude.begin;
    if (at >= rule.prelude.end || (m_tokens[at].kind != Kind::Ident && m_tokens[at].kind != Kind::String))
        return; // no name: no animation can use it
    std::set<std::string_view> set;
    for (const SheetRule& keyframe : rule.rules) {
        for (const SheetDeclaration& declaration : keyframe.declarations) {
            if (!declaration.important) // which keyframes ignore
                set.insert(declaration.name);
        }
    }
    m_keyframesAt.emplace_back(m_tokens[at].value, rule.begin);
    m_keyframesSet.push_back(std::move(set));
}

// The custom properties named in var() in a declaration's value.
std::vector<std::string> Gatherer::varNames(const SheetDeclaration& declaration) const
{
    std::vector<std::string> names;
    for (std::size_t at = declaration.value.begin; at < declaration.value.end; ++at) {
        if (m_tokens[at].kind != Kind::Function || asciiLowerCase(m_tokens[at].value) != "var")
            continue;
        std::size_t name = at + 1;
        while (name < declaration.value.end && m_tokens[name].kind == Kind::Whitespace)
            ++name;
        if (name < declaration.value.end && m_tokens[name].kind == Kind::Ident)
            names.emplace_back(m_tokens[name].value);
    }
    return names;
}

// Which keyframes set what the colours depend on: a colour property, or a
// custom property that one uses through var(), directly or through other
// custom properties, wherever in the sheet.
void Gatherer::findColorKeyframes()
{
    if (m_keyframesAt.empty())
        return;
    std::set<std::string> used;
    std::vector<std::string> toFollow;
    std::unordered_map<std::string, std::vector<std::string>>
        uses; // custom property -> the ones its values name
    for (const RuleEntry& entry : m_sheet.entries) {
        for (const SheetDeclaration& declaration : *entry.declarations) {
            if (isColorProperty(declaration.name)) {
                for (std::string& name : varNames(declaration))
                    toFollow.push_back(std::move(name));
            } else if (declaration.name.starts_with("--")) {
                for (std::string& name : varNames(declaration))
                    uses[declaration.name].push_back(std::move(name));
            }
        }
    }
    while (!toFollow.empty()) {
        std::string name = std::move(toFollow.back());
        toFollow.pop_back();
        if (!used.insert(name).second)
            continue;
        if (const auto found = uses.find(name); found != uses.end())
            toFollow.insert(toFollow.end(), found->second.begin(), found->second.end());
    }
    for (std::size_t index = 0; index < m_keyframesAt.size(); ++index) {
        const auto& [name, at] = m_keyframesAt[index];
        bool colors = false;
        bool custom = false;
        for (const std::string_view property : m_keyframesSet[index]) {
            colors = colors || isColorProperty(property);
            custom = custom || used.contains(std::string(property));
        }
        if (!colors && !custom)
            continue;
        ColorKeyframes& found = m_sheet.colorKeyframes.try_emplace(name, ColorKeyframes{at}).first->second;
        found.colors = found.colors || colors;
        found.customProperties = found.customProperties || custom;
    }
}

void Gatherer::rankLayers(int layer, int& next)
{
    for (const auto& child : m_layers[static_cast<std::size_t>(layer)].children)
        rankLayers(child.second, next);
    m_rank[static_cast<std::size_t>(layer)] = next++;
}

GatheredSheet Gatherer::run()
{
    for (const SheetRule& each : m_parsed.rules.rules)
        rule(each, Context{});
    m_rank.assign(m_layers.size(), 0);
    int next = 0;
    rankLayers(0, next);
    m_sheet.unlayeredRank = m_rank[0];
    for (std::size_t i = 0; i < m_sheet.entries.size(); ++i)
        m_sheet.entries[i].layerRank = m_rank[static_cast<std::size_t>(m_entryLayer[i])];
    findColorKeyframes();
    return std::move(m_sheet);
}

// The paragraph's first line is the first line of each block around it
// too: a ::first-line or ::first-letter of any of them paints its text
// and background, whatever the paragraph's own values. The reader leaves
// them unsure.
void addFirstLine(PageCascade& cascade, const SelectorList& list, const RuleEntry& entry,
                  const PageTree& page, LinkState state, const NestingContext& nesting)
{
    if (page.p < 0)
        return;
    for (int element = 0; element < static_cast<int>(page.elements.size()); ++element) {
        if (element != page.p && !page.contains(element, page.p))
            continue;
        const SimpleSelector* pseudo = matchFirstLine(list, page, element, state, nesting);
        if (!pseudo)
            continue;
        CascadeCandidate candidate;
        candidate.layerRank = entry.layerRank;
        candidate.applies = Truth::Maybe;
        candidate.paintsText = true;
        candidate.unsure = "the pseudo-element ::" + pseudo->name;
        candidate.unsureAt = pseudo->position;
        for (const SheetDeclaration& declaration : *entry.declarations) {
            candidate.declaration = &declaration;
            cascade.elements[static_cast<std::size_t>(page.p)][declaration.name].push_back(candidate);
        }
        return;
    }
}

} // namespace

GatheredSheet gatherRules(const ParsedSheet& sheet)
{
    return Gatherer(sheet).run();
}

bool outranks(const CascadeCandidate& x, const CascadeCandidate& y)
{
    if (x.paintsText != y.paintsText)
        return x.paintsText;
    const bool xImportant = x.declaration->important;
    if (xImportant != y.declaration->important)
        return xImportant;
    const bool xStyleAttribute = x.attached == AttachedDeclarations::Kind::StyleAttribute;
    if (xStyleAttribute != (y.attached == AttachedDeclarations::Kind::StyleAttribute))
        return xStyleAttribute;
    if (x.layerRank != y.layerRank)
        return xImportant ? x.layerRank < y.layerRank : x.layerRank > y.layerRank;
    if (x.specificity != y.specificity)
        return x.specificity > y.specificity;
    return x.declaration->nameToken > y.declaration->nameToken;
}

PageCascade cascadePage(const ParsedSheet& parsed, const GatheredSheet& sheet, const PageTree& page,
                        ColorScheme scheme, LinkState state)
{
    const std::size_t elementCount = page.elements.size();
    // The conditions, once each for this page.
    std::vector<ConditionAnswer> answers;
    for (const RuleCondition& condition : sheet.conditions) {
        ConditionAnswer answer;
        switch (condition.kind) {
        case RuleCondition::Kind::Media:
            answer = evaluateMediaQueries(parsed, condition.prelude, scheme);
            break;
        case RuleCondition::Kind::Supports:
            answer = evaluateSupports(parsed, condition.prelude);
            break;
        case RuleCondition::Kind::Never:
            answer.truth = Truth::No;
            break;
        case RuleCondition::Kind::NotEvaluated:
            answer.truth = Truth::Maybe;
            answer.notEvaluated = condition.name;
            answer.notEvaluatedAt = condition.at;
            break;
        }
        answers.push_back(std::move(answer));
    }
    const auto conditionsHold = [&](const std::vector<int>& conditions, ConditionAnswer& why) {
        Truth truth = Truth::Yes;
        for (const int index : conditions) {
            const ConditionAnswer& answer = answers[static_cast<std::size_t>(index)];
            if (answer.truth < truth) {
                truth = answer.truth;
                why = answer;
            }
        }
        return truth;
    };
    ConditionAnswer layerWhy;
    const Truth layerOrderSure = conditionsHold(sheet.layerOrderConditions, layerWhy);

    // An unchanging link state for comparing: the rule matches with the
    // link visited only.
    const bool visited = state == LinkState::Visited;
    PageCascade cascade;
    cascade.elements.resize(elementCount);
    std::unordered_map<std::size_t, const AttachedDeclarations*> attachedAt;
    for (const AttachedDeclarations& attached : page.attached)
        attachedAt.emplace(attached.ruleBegin, &attached);
    const int hintRank = -1; // below every layer's rank

    // What an entry matches, element by element. Kept for the entries
    // that rules are nested in, whose & stands for them; the others reuse
    // one row.
    struct Matches {
        std::vector<Truth> truths;
        std::vector<Specificity> specificities;
        std::vector<char> visitedOnly;
        Specificity asParent;
    };
    const std::size_t entryCount = sheet.entries.size();
    std::vector<char> isParent(entryCount, 0);
    for (const RuleEntry& entry : sheet.entries) {
        if (entry.parent >= 0)
            isParent[static_cast<std::size_t>(entry.parent)] = 1;
    }
    std::unordered_map<std::size_t, Matches> parents;
    Matches scratch;
    scratch.truths.resize(elementCount);
    scratch.specificities.resize(elementCount);
    scratch.visitedOnly.resize(elementCount);
    RuleFiling filing(page);
    for (std::size_t index = 0; index < entryCount; ++index) {
        const RuleEntry& entry = sheet.entries[index];
        if (const auto found = attachedAt.find(entry.begin); found != attachedAt.end() && entry.parent < 0) {
            const AttachedDeclarations& attached = *found->second;
            if (attached.element < 0 || static_cast<std::size_t>(attached.element) >= elementCount)
                continue;
            CascadeCandidate candidate;
            candidate.attached = attached.kind;
            candidate.layerRank =
                attached.kind == AttachedDeclarations::Kind::Hint ? hintRank : sheet.unlayeredRank;
            for (const SheetDeclaration& declaration : *entry.declarations) {
                candidate.declaration = &declaration;
                cascade.elements[static_cast<std::size_t>(attached.element)][declaration.name].push_back(
                    candidate);
            }
            continue;
        }
        ConditionAnswer why;
        const Truth condition = conditionsHold(entry.conditions, why);
        if (condition == Truth::No && !isParent[index])
            continue;
        // A rule that others are nested in keeps its matches for every
        // element; the others are written and read only where they may match.
        Matches& matches = isParent[index] ? parents[index] : scratch;
        if (isParent[index]) {
            matches.truths.assign(elementCount, Truth::No);
            matches.specificities.assign(elementCount, Specificity{});
            matches.visitedOnly.assign(elementCount, 0);
        }
        NestingContext nesting;
        const Matches* parent = nullptr;
        if (entry.parent >= 0) {
            parent = &parents[static_cast<std::size_t>(entry.parent)];
            nesting.matches = parent->truths.data();
            nesting.specificity = parent->asParent;
        }
        std::string selectorWhy;
        std::size_t selectorAt = 0;
        const std::vector<int>* targets = &filing.every();
        if (entry.selectors >= 0) {
            const SelectorList& list = sheet.selectors[static_cast<std::size_t>(entry.selectors)];
            targets = &filing.candidates(list);
            for (const int target : *targets) {
                const auto element = static_cast<std::size_t>(target);
                if (!filing.ancestorsMayMatch(list, target)) {
                    matches.truths[element] = Truth::No;
                    matches.visitedOnly[element] = 0;
                    continue;
                }
                const MatchResult result = matchSelectorList(list, page, target, state, nesting);
                matches.truths[element] = result.truth;
                matches.specificities[element] = result.specificity;
                matches.visitedOnly[element] =
                    visited && result.truth != Truth::No &&
                    matchSelectorList(list, page, target, LinkState::None, nesting).truth == Truth::No;
            }
            if (!list.notEvaluated.empty()) {
                selectorWhy = list.notEvaluated;
                selectorAt = list.notEvaluatedAt;
            } else {
                // What the page does not say (a form control's state, say).
                selectorWhy = "the selector";
                selectorAt = entry.begin;
            }
            matches.asParent = greatestSpecificity(list, nesting);
        } else if (parent) {
            matches.truths = parent->truths;
            matches.visitedOnly = parent->visitedOnly;
            matches.specificities.assign(elementCount, nesting.specificity);
            matches.asParent = nesting.specificity;
        } else {
            continue;
        }
        if (condition == Truth::No)
            continue;
        for (const int target : *targets) {
            const auto element = static_cast<std::size_t>(target);
            const Truth matched = matches.truths[element];
            const Truth applies = std::min(matched, condition);
            if (applies == Truth::No)
                continue;
            CascadeCandidate candidate;
            candidate.layerRank = entry.layerRank;
            candidate.specificity = matches.specificities[element];
            candidate.visitedOnly = matches.visitedOnly[element] != 0;
            if (condition == Truth::Maybe) {
                candidate.unsure = why.notEvaluated;
                candidate.unsureAt = why.notEvaluatedAt;
            } else if (matched == Truth::Maybe) {
                candidate.unsure = selectorWhy;
                candidate.unsureAt = selectorAt;
            }
            candidate.applies = applies;
            for (const SheetDeclaration& declaration : *entry.declarations) {
                candidate.declaration = &declaration;
                cascade.elements[element][declaration.name].push_back(candidate);
            }
        }
        if (entry.selectors >= 0)
            addFirstLine(cascade, sheet.selectors[static_cast<std::size_t>(entry.selectors)], entry, page,
                         state, nesting);
    }
    // With the layers' order unsure, every layered declaration only may
    // rank where it seems to.
    if (layerOrderSure != Truth::Yes) {
        const int unlayered = sheet.unlayeredRank;
        for (ElementCascade& element : cascade.elements) {
            for (auto& [name, candidates] : element) {
                for (CascadeCandidate& candidate : candidates) {
                    if (candidate.layerRank != unlayered && !candidate.attached &&
                        candidate.applies == Truth::Yes) {
                        candidate.applies = Truth::Maybe;
                        candidate.unsure = "the order of @layer named inside " +
                                           (layerWhy.notEvaluated.empty() ? std::string("a condition")
                                                                          : layerWhy.notEvaluated);
                        candidate.unsureAt = sheet.layerOrderAt;
                    }
                }
            }
        }
    }
    for (ElementCascade& element : cascade.elements) {
        for (auto& [name, candidates] : element)
            std::stable_sort(candidates.begin(), candidates.end(), outranks);
    }
    return cascade;
}

} // namespace tinctor
