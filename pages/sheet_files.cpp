// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "pages/sheet_files.h"

#include "css/characters.h"
#include "sheet/parsed_sheet.h"

namespace tinctor {

namespace {

using Kind = SheetToken::Kind;

std::string written(std::string_view text, const std::vector<SheetToken>& tokens, std::size_t from,
                    std::size_t to)
{
    if (from >= to)
        return {};
    return std::string(text.substr(tokens[from].begin, tokens[to - 1].end - tokens[from].begin));
}

// The parts of an @import prelude: its address, then layer, supports()
// and the media list, in that order. None when it names no address.
std::optional<SheetImport> importOf(const ParsedSheet& sheet, const SheetRule& rule)
{
    const std::vector<SheetToken>& tokens = sheet.tokens.list;
    std::size_t at = rule.prelude.begin;
    const std::size_t end = rule.prelude.end;
    const auto skipSpace = [&] {
        while (at < end && tokens[at].kind == Kind::Whitespace)
            ++at;
    };
    SheetImport import;
    if (at >= end)
        return std::nullopt;
    if (tokens[at].kind == Kind::String || tokens[at].kind == Kind::Url) {
        import.address = std::string(tokens[at].value);
        ++at;
    } else if (tokens[at].kind == Kind::Function && identIs(tokens[at], "url")) {
        const std::size_t close = closingToken(tokens, at, end);
        for (std::size_t inside = at + 1; inside < close; ++inside) {
            if (tokens[inside].kind == Kind::String)
                import.address = std::string(tokens[inside].value);
        }
        at = close + 1;
    } else {
        return std::nullopt;
    }
    skipSpace();
    if (at < end && tokens[at].kind == Kind::Ident && identIs(tokens[at], "layer")) {
        import.layer = "";
        ++at;
    } else if (at < end && tokens[at].kind == Kind::Function && identIs(tokens[at], "layer")) {
        const std::size_t close = closingToken(tokens, at, end);
        import.layer = written(sheet.text, tokens, at + 1, close);
        at = close + 1;
    }
    skipSpace();
    if (at < end && tokens[at].kind == Kind::Function && identIs(tokens[at], "supports")) {
        const std::size_t close = closingToken(tokens, at, end);
        import.supports = written(sheet.text, tokens, at + 1, close);
        at = close + 1;
    }
    skipSpace();
    import.media = written(sheet.text, tokens, std::min(at, end), end);
    return import;
}

} // namespace

SheetFile sheetFileOf(std::string bytes)
{
    SheetFile file;
    file.text = std::move(bytes);
    const ParsedSheet sheet(*file.text);
    for (const SheetRule& rule : sheet.rules.rules) {
        if (rule.kind != SheetRule::Kind::At)
            break;
        if (rule.atName == "charset" || (rule.atName == "layer" && !rule.hasBlock))
            continue;
        if (rule.atName != "import")
            break;
        std::optional<SheetImport> import = rule.hasBlock ? std::nullopt : importOf(sheet, rule);
        if (!import)
            continue; // dropped, as a browser drops an @import it cannot read
        import->begin = rule.begin;
        // The rule ends with its ";", or with the sheet.
        const std::vector<SheetToken>& tokens = sheet.tokens.list;
        std::size_t semicolon = rule.prelude.end;
        while (semicolon < tokens.size() && tokens[semicolon].kind != Kind::Semicolon)
            ++semicolon;
        import->end = semicolon < tokens.size() ? tokens[semicolon].end : sheet.text.size();
        file.imports.push_back(std::move(*import));
    }
    return file;
}

SheetFile unreadableSheetFile(std::string problem)
{
    SheetFile file;
    file.problem = std::move(problem);
    return file;
}

} // namespace tinctor
