// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "pages/closed_pieces.h"

#include "css/tokens.h"

#include <vector>

namespace tinctor {

using Kind = SheetToken::Kind;

// Keeps a stack of the closing token kinds the piece still owes; `text` is the piece, changed only
// where a stray '}' in a declaration list becomes ']'.
Closed closedPiece(std::string_view piece, bool declarationList)
{
    Closed closed{std::string(piece), {}};
    const SheetTokens tokens = sheetTokens(piece);
    std::vector<Kind> open;
    bool dangling = false; // top-level tokens after the last rule ended
    for (const SheetToken& token : tokens.list) {
        if (!open.empty() && token.kind == open.back()) {
            open.pop_back();
            // A '}' that empties the stack ends a rule, so nothing at top level is left pending.
            if (open.empty() && token.kind == Kind::CloseCurly)
                dangling = false;
            continue;
        }
        if (const auto closer = closerOf(token.kind)) {
            open.push_back(*closer);
            dangling = dangling || *closer != Kind::CloseCurly;
            continue;
        }
        if (open.empty() && token.kind == Kind::CloseCurly && declarationList) {
            closed.text[token.begin] = ']';
            continue;
        }
        if (open.empty() && token.kind == Kind::Semicolon)
            dangling = false;
        else if (open.empty() && token.kind != Kind::Whitespace && token.kind != Kind::Cdo &&
                 token.kind != Kind::Cdc)
            dangling = true;
    }
    const std::size_t tail = tokens.list.empty() ? 0 : tokens.list.back().end;
    for (std::size_t comment = piece.find("/*", tail); comment != std::string_view::npos;) {
        const std::size_t end = piece.find("*/", comment + 2);
        if (end == std::string_view::npos) {
            closed.closers += "*/";
            break;
        }
        comment = piece.find("/*", end + 2);
    }
    // The newline ends a string left open, as CSS ends a string at a line break.
    closed.closers += '\n';
    if (!tokens.list.empty() && tokens.list.back().kind == Kind::Url && !piece.ends_with(')'))
        closed.closers += ')';
    for (auto closer = open.rbegin(); closer != open.rend(); ++closer)
        closed.closers += *closer == Kind::CloseCurly ? '}' : *closer == Kind::CloseParen ? ')' : ']';
    // A selector or at-rule prelude left at top level, such as the piece "h1", gets "\n{}" so that
    // it does not take the next piece's first block as its own.
    if (dangling && !declarationList && open.empty())
        closed.closers += "{}";
    return closed;
}

} // namespace tinctor
