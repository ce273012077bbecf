// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The rules and declarations of a sheet, from its tokens, as CSS Syntax
// consumes them: a list of rules at the top, style rules' blocks holding
// declarations and nested rules in their order, at-rules with their
// preludes. Only the group rules (@media, @supports, @layer, @container,
// @scope, @starting-style) and @keyframes have their blocks read; other
// at-rules keep their prelude only. What any rule or declaration means is for later stages: this
// one refers to the tokens by their index and copies no text.

#include "css/tokens.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tinctor {

// Tokens [begin, end) of the sheet's token list.
struct TokenSpan {
    std::size_t begin = 0;
    std::size_t end = 0;

    bool empty() const { return begin >= end; }
};

struct SheetDeclaration {
    std::string name; // lower case; a custom property's name as written
    std::size_t nameToken = 0;
    TokenSpan value; // white space around and "!important" left out
    bool important = false;
    std::size_t valueEnd = 0; // byte after the value, before any "!important"
};

struct SheetRule {
    enum class Kind {
        Style,
        // Declarations written after a nested rule: they apply as the
        // enclosing style rule's own, in their place in the order.
        NestedDeclarations,
        At
    };

    Kind kind = Kind::Style;
    std::string atName;    // lower case, without "@"
    std::size_t begin = 0; // byte where the rule starts
    TokenSpan prelude;     // a style rule's selector, an at-rule's prelude, white space around left out
    bool hasBlock = false;
    std::vector<SheetDeclaration> declarations;
    std::vector<SheetRule> rules;
};

struct SheetRules {
    std::vector<SheetRule> rules;
    // Blocks nested deeper than the reader follows: the first such block's
    // byte. Its rules are not read, so nothing the sheet says is certain.
    std::optional<std::size_t> tooDeep;
};

// How deep blocks may nest before the reader stops following them.
constexpr int kDeepestBlock = 128;

SheetRules consumeStyleSheet(const std::vector<SheetToken>& tokens);

} // namespace tinctor
