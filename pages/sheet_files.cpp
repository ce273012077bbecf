// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "pages/sheet_files.h"

#include "css/characters.h"
#include "html/encoding_sniffer.h"
#include "html/text_decoder.h"
#include "pages/closed_pieces.h"
#include "sheet/parsed_sheet.h"

#include <algorithm>

namespace tinctor {

namespace {

using Kind = SheetToken::Kind;

// The text from the first token's start to the last token's end in [from, to), comments and
// spacing inside included; empty when the range is.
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
    // An empty prelude names no address.
    if (at >= end)
        return std::nullopt;
    // A string or url token carries the address itself.
    if (tokens[at].kind == Kind::String || tokens[at].kind == Kind::Url) {
        import.address = std::string(tokens[at].value);
        ++at;
    } else if (functionIs(tokens[at], "url")) {
        const std::size_t close = closingToken(tokens, at, end);
        // In a url() function the last string inside is taken; with none the address stays empty.
        for (std::size_t inside = at + 1; inside < close; ++inside) {
            if (tokens[inside].kind == Kind::String)
                import.address = std::string(tokens[inside].value);
        }
        at = close + 1;
    } else {
        return std::nullopt;
    }
    skipSpace();
    // A bare "layer" is an anonymous layer, set but empty; layer(name) keeps the name's text.
    if (at < end && tokens[at].kind == Kind::Ident && identIs(tokens[at], "layer")) {
        import.layer = "";
        ++at;
    } else if (at < end && functionIs(tokens[at], "layer")) {
        const std::size_t close = closingToken(tokens, at, end);
        import.layer = written(sheet.text, tokens, at + 1, close);
        at = close + 1;
    }
    skipSpace();
    if (at < end && functionIs(tokens[at], "supports")) {
        const std::size_t close = closingToken(tokens, at, end);
        import.supports = written(sheet.text, tokens, at + 1, close);
        at = close + 1;
    }
    skipSpace();
    import.media = written(sheet.text, tokens, std::min(at, end), end);
    return import;
}

// The encoding of a sheet's bytes, and the byte-order mark's length.
std::pair<Encoding, std::size_t> sheetEncoding(std::string_view bytes, const Encoding& environment)
{
    // A byte-order mark wins and its length is skipped when decoding; @charset and the environment
    // skip nothing.
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return {utf8Encoding(), 3};
    if (bytes.starts_with("\xFE\xFF"))
        return {utf16BigEndianEncoding(), 2};
    if (bytes.starts_with("\xFF\xFE"))
        return {utf16LittleEndianEncoding(), 2};
    constexpr std::string_view kCharset = "@charset \"";
    // Only the exact bytes @charset " count, with the closing "; within 64 bytes.
    if (bytes.starts_with(kCharset)) {
        const std::size_t close = bytes.find("\";", kCharset.size());
        if (close != std::string_view::npos && close - kCharset.size() < 64) {
            if (std::optional<Encoding> named =
                    encodingForLabel(bytes.substr(kCharset.size(), close - kCharset.size()))) {
                // A sheet that says UTF-16 in ASCII bytes is not UTF-16.
                const bool sixteen =
                    *named == utf16LittleEndianEncoding() || *named == utf16BigEndianEncoding();
                return {sixteen ? utf8Encoding() : *named, 0};
            }
        }
    }
    // With no mark and no readable @charset, the environment's encoding is used.
    return {environment, 0};
}

} // namespace

SheetFile sheetFileOf(std::string bytes, const Encoding& environment)
{
    SheetFile file;
    const auto [encoding, skip] = sheetEncoding(bytes, environment);
    const bool ascii =
        std::ranges::all_of(bytes, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    const bool sixteen = encoding == utf16LittleEndianEncoding() || encoding == utf16BigEndianEncoding();
    // Valid UTF-8, or pure ASCII in any encoding but UTF-16, is kept as its bytes, so text offsets
    // are file offsets and nothing is decoded.
    if ((encoding == utf8Encoding() && isValidUtf8(bytes)) || (ascii && !sixteen)) {
        file.text = std::move(bytes);
    } else if (std::optional<DecodedText> decoded = decodeText(bytes, skip, encoding)) {
        file.decoded.emplace(*decoded);
        file.text = std::string(file.decoded->text());
    } else {
        file.decoded.emplace(*decodeText(bytes, skip, utf8Encoding()));
        file.text = std::string(file.decoded->text());
    }
    const ParsedSheet sheet(*file.text);
    // Only leading at-rules can import: the walk stops at the first style rule or at any at-rule
    // other than @charset, a statement @layer and @import.
    for (const SheetRule& rule : sheet.rules.rules) {
        if (rule.kind != SheetRule::Kind::At)
            break;
        if (rule.atName == "charset" || (rule.atName == "layer" && !rule.hasBlock))
            continue;
        if (rule.atName != "import")
            break;
        // An @import with a block is dropped like one with no address.
        std::optional<SheetImport> import = rule.hasBlock ? std::nullopt : importOf(sheet, rule);
        if (!import)
            continue; // dropped, as a browser drops an @import it cannot read
        import->begin = rule.begin;
        // The rule ends with its ";", or with the sheet.
        const std::vector<SheetToken>& tokens = sheet.tokens.list;
        // Searches tokens from the prelude's end for the semicolon.
        std::size_t semicolon = rule.prelude.end;
        while (semicolon < tokens.size() && tokens[semicolon].kind != Kind::Semicolon)
            ++semicolon;
        import->end = semicolon < tokens.size() ? tokens[semicolon].end : sheet.text.size();
        file.imports.push_back(std::move(*import));
    }
    // The text after the last import, clamped to the text's size.
    const std::size_t tail = file.imports.empty() ? 0 : std::min(file.imports.back().end, file.text->size());
    // The closers of what that text leaves open, so the sheet is closed on its own.
    file.closers = closedPiece(std::string_view(*file.text).substr(tail), false).closers;
    return file;
}

// A file with only its problem and no text.
SheetFile unreadableSheetFile(std::string problem)
{
    SheetFile file;
    file.problem = std::move(problem);
    return file;
}

} // namespace tinctor
