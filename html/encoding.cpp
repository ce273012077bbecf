// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "html/encoding.h"

#include "html/ascii.h"

#include <algorithm>
#include <array>
#include <string>

namespace tinctor {

namespace {

struct Label {
    std::string_view label;
    Encoding encoding;
};

constexpr Encoding kUtf8{"UTF-8", ""};
constexpr Encoding kWindows1252{"windows-1252", ""};
constexpr Encoding kUtf16Le{"UTF-16LE", ""};
constexpr Encoding kUtf16Be{"UTF-16BE", ""};
// The encodings that stand for ones no page may use any more (ISO-2022-KR,
// HZ): their whole text reads as one replacement character.
constexpr Encoding kReplacement{"replacement", ""};
constexpr Encoding kUserDefined{"x-user-defined", ""};
constexpr Encoding kGbk{"GBK", "GB18030"}; // browsers decode GBK as gb18030
constexpr Encoding kShiftJis{"Shift_JIS", "CP932"};
constexpr Encoding kEucKr{"EUC-KR", "CP949"};
constexpr Encoding kBig5{"Big5", "BIG5-HKSCS"};

// Every label of the WHATWG Encoding Standard's table (its encodings.json),
// with the C library's converter for the encodings decoded through iconv.
// Sorted by label for the search below.
constexpr auto kLabels = std::to_array<Label>({
    {"866", {"IBM866", "CP866"}},
    {"ansi_x3.4-1968", kWindows1252},
    {"arabic", {"ISO-8859-6", "ISO-8859-6"}},
    {"ascii", kWindows1252},
    {"asmo-708", {"ISO-8859-6", "ISO-8859-6"}},
    {"big5", kBig5},
    {"big5-hkscs", kBig5},
    {"chinese", kGbk},
    {"cn-big5", kBig5},
    {"cp1250", {"windows-1250", "CP1250"}},
    {"cp1251", {"windows-1251", "CP1251"}},
    {"cp1252", kWindows1252},
    {"cp1253", {"windows-1253", "CP1253"}},
    {"cp1254", {"windows-1254", "CP1254"}},
    {"cp1255", {"windows-1255", "CP1255"}},
    {"cp1256", {"windows-1256", "CP1256"}},
    {"cp1257", {"windows-1257", "CP1257"}},
    {"cp1258", {"windows-1258", "CP1258"}},
    {"cp819", kWindows1252},
    {"cp866", {"IBM866", "CP866"}},
    {"csbig5", kBig5},
    {"cseuckr", kEucKr},
    {"cseucpkdfmtjapanese", {"EUC-JP", "EUC-JP"}},
    {"csgb2312", kGbk},
    {"csibm866", {"IBM866", "CP866"}},
    {"csiso2022jp", {"ISO-2022-JP", "ISO-2022-JP"}},
    {"csiso2022kr", kReplacement},
    {"csiso58gb231280", kGbk},
    {"csiso88596e", {"ISO-8859-6", "ISO-8859-6"}},
    {"csiso88596i", {"ISO-8859-6", "ISO-8859-6"}},
    {"csiso88598e", {"ISO-8859-8", "ISO-8859-8"}},
    {"csiso88598i", {"ISO-8859-8-I", "ISO-8859-8"}},
    {"csisolatin1", kWindows1252},
    {"csisolatin2", {"ISO-8859-2", "ISO-8859-2"}},
    {"csisolatin3", {"ISO-8859-3", "ISO-8859-3"}},
    {"csisolatin4", {"ISO-8859-4", "ISO-8859-4"}},
    {"csisolatin5", {"windows-1254", "CP1254"}},
    {"csisolatin6", {"ISO-8859-10", "ISO-8859-10"}},
    {"csisolatin9", {"ISO-8859-15", "ISO-8859-15"}},
    {"csisolatinarabic", {"ISO-8859-6", "ISO-8859-6"}},
    {"csisolatincyrillic", {"ISO-8859-5", "ISO-8859-5"}},
    {"csisolatingreek", {"ISO-8859-7", "ISO-8859-7"}},
    {"csisolatinhebrew", {"ISO-8859-8", "ISO-8859-8"}},
    {"cskoi8r", {"KOI8-R", "KOI8-R"}},
    {"csksc56011987", kEucKr},
    {"csmacintosh", {"macintosh", "MACINTOSH"}},
    {"csshiftjis", kShiftJis},
    {"csunicode", kUtf16Le},
    {"cyrillic", {"ISO-8859-5", "ISO-8859-5"}},
    {"dos-874", {"windows-874", "CP874"}},
    {"ecma-114", {"ISO-8859-6", "ISO-8859-6"}},
    {"ecma-118", {"ISO-8859-7", "ISO-8859-7"}},
    {"elot_928", {"ISO-8859-7", "ISO-8859-7"}},
    {"euc-jp", {"EUC-JP", "EUC-JP"}},
    {"euc-kr", kEucKr},
    {"gb18030", {"gb18030", "GB18030"}},
    {"gb2312", kGbk},
    {"gb_2312", kGbk},
    {"gb_2312-80", kGbk},
    {"gbk", kGbk},
    {"greek", {"ISO-8859-7", "ISO-8859-7"}},
    {"greek8", {"ISO-8859-7", "ISO-8859-7"}},
    {"hebrew", {"ISO-8859-8", "ISO-8859-8"}},
    {"hz-gb-2312", kReplacement},
    {"ibm819", kWindows1252},
    {"ibm866", {"IBM866", "CP866"}},
    {"iso-10646-ucs-2", kUtf16Le},
    {"iso-2022-cn", kReplacement},
    {"iso-2022-cn-ext", kReplacement},
    {"iso-2022-jp", {"ISO-2022-JP", "ISO-2022-JP"}},
    {"iso-2022-kr", kReplacement},
    {"iso-8859-1", kWindows1252},
    {"iso-8859-10", {"ISO-8859-10", "ISO-8859-10"}},
    {"iso-8859-11", {"windows-874", "CP874"}},
    {"iso-8859-13", {"ISO-8859-13", "ISO-8859-13"}},
    {"iso-8859-14", {"ISO-8859-14", "ISO-8859-14"}},
    {"iso-8859-15", {"ISO-8859-15", "ISO-8859-15"}},
    {"iso-8859-16", {"ISO-8859-16", "ISO-8859-16"}},
    {"iso-8859-2", {"ISO-8859-2", "ISO-8859-2"}},
    {"iso-8859-3", {"ISO-8859-3", "ISO-8859-3"}},
    {"iso-8859-4", {"ISO-8859-4", "ISO-8859-4"}},
    {"iso-8859-5", {"ISO-8859-5", "ISO-8859-5"}},
    {"iso-8859-6", {"ISO-8859-6", "ISO-8859-6"}},
    {"iso-8859-6-e", {"ISO-8859-6", "ISO-8859-6"}},
    {"iso-8859-6-i", {"ISO-8859-6", "ISO-8859-6"}},
    {"iso-8859-7", {"ISO-8859-7", "ISO-8859-7"}},
    {"iso-8859-8", {"ISO-8859-8", "ISO-8859-8"}},
    {"iso-8859-8-e", {"ISO-8859-8", "ISO-8859-8"}},
    {"iso-8859-8-i", {"ISO-8859-8-I", "ISO-8859-8"}},
    {"iso-8859-9", {"windows-1254", "CP1254"}},
    {"iso-ir-100", kWindows1252},
    {"iso-ir-101", {"ISO-8859-2", "ISO-8859-2"}},
    {"iso-ir-109", {"ISO-8859-3", "ISO-8859-3"}},
    {"iso-ir-110", {"ISO-8859-4", "ISO-8859-4"}},
    {"iso-ir-126", {"ISO-8859-7", "ISO-8859-7"}},
    {"iso-ir-127", {"ISO-8859-6", "ISO-8859-6"}},
    {"iso-ir-138", {"ISO-8859-8", "ISO-8859-8"}},
    {"iso-ir-144", {"ISO-8859-5", "ISO-8859-5"}},
    {"iso-ir-148", {"windows-1254", "CP1254"}},
    {"iso-ir-149", kEucKr},
    {"iso-ir-157", {"ISO-8859-10", "ISO-8859-10"}},
    {"iso-ir-58", kGbk},
    {"iso8859-1", kWindows1252},
    {"iso8859-10", {"ISO-8859-10", "ISO-8859-10"}},
    {"iso8859-11", {"windows-874", "CP874"}},
    {"iso8859-13", {"ISO-8859-13", "ISO-8859-13"}},
    {"iso8859-14", {"ISO-8859-14", "ISO-8859-14"}},
    {"iso8859-15", {"ISO-8859-15", "ISO-8859-15"}},
    {"iso8859-2", {"ISO-8859-2", "ISO-8859-2"}},
    {"iso8859-3", {"ISO-8859-3", "ISO-8859-3"}},
    {"iso8859-4", {"ISO-8859-4", "ISO-8859-4"}},
    {"iso8859-5", {"ISO-8859-5", "ISO-8859-5"}},
    {"iso8859-6", {"ISO-8859-6", "ISO-8859-6"}},
    {"iso8859-7", {"ISO-8859-7", "ISO-8859-7"}},
    {"iso8859-8", {"ISO-8859-8", "ISO-8859-8"}},
    {"iso8859-9", {"windows-1254", "CP1254"}},
    {"iso88591", kWindows1252},
    {"iso885910", {"ISO-8859-10", "ISO-8859-10"}},
    {"iso885911", {"windows-874", "CP874"}},
    {"iso885913", {"ISO-8859-13", "ISO-8859-13"}},
    {"iso885914", {"ISO-8859-14", "ISO-8859-14"}},
    {"iso885915", {"ISO-8859-15", "ISO-8859-15"}},
    {"iso88592", {"ISO-8859-2", "ISO-8859-2"}},
    {"iso88593", {"ISO-8859-3", "ISO-8859-3"}},
    {"iso88594", {"ISO-8859-4", "ISO-8859-4"}},
    {"iso88595", {"ISO-8859-5", "ISO-8859-5"}},
    {"iso88596", {"ISO-8859-6", "ISO-8859-6"}},
    {"iso88597", {"ISO-8859-7", "ISO-8859-7"}},
    {"iso88598", {"ISO-8859-8", "ISO-8859-8"}},
    {"iso88599", {"windows-1254", "CP1254"}},
    {"iso_8859-1", kWindows1252},
    {"iso_8859-15", {"ISO-8859-15", "ISO-8859-15"}},
    {"iso_8859-1:1987", kWindows1252},
    {"iso_8859-2", {"ISO-8859-2", "ISO-8859-2"}},
    {"iso_8859-2:1987", {"ISO-8859-2", "ISO-8859-2"}},
    {"iso_8859-3", {"ISO-8859-3", "ISO-8859-3"}},
    {"iso_8859-3:1988", {"ISO-8859-3", "ISO-8859-3"}},
    {"iso_8859-4", {"ISO-8859-4", "ISO-8859-4"}},
    {"iso_8859-4:1988", {"ISO-8859-4", "ISO-8859-4"}},
    {"iso_8859-5", {"ISO-8859-5", "ISO-8859-5"}},
    {"iso_8859-5:1988", {"ISO-8859-5", "ISO-8859-5"}},
    {"iso_8859-6", {"ISO-8859-6", "ISO-8859-6"}},
    {"iso_8859-6:1987", {"ISO-8859-6", "ISO-8859-6"}},
    {"iso_8859-7", {"ISO-8859-7", "ISO-8859-7"}},
    {"iso_8859-7:1987", {"ISO-8859-7", "ISO-8859-7"}},
    {"iso_8859-8", {"ISO-8859-8", "ISO-8859-8"}},
    {"iso_8859-8:1988", {"ISO-8859-8", "ISO-8859-8"}},
    {"iso_8859-9", {"windows-1254", "CP1254"}},
    {"iso_8859-9:1989", {"windows-1254", "CP1254"}},
    {"koi", {"KOI8-R", "KOI8-R"}},
    {"koi8", {"KOI8-R", "KOI8-R"}},
    {"koi8-r", {"KOI8-R", "KOI8-R"}},
    {"koi8-ru", {"KOI8-U", "KOI8-U"}},
    {"koi8-u", {"KOI8-U", "KOI8-U"}},
    {"koi8_r", {"KOI8-R", "KOI8-R"}},
    {"korean", kEucKr},
    {"ks_c_5601-1987", kEucKr},
    {"ks_c_5601-1989", kEucKr},
    {"ksc5601", kEucKr},
    {"ksc_5601", kEucKr},
    {"l1", kWindows1252},
    {"l2", {"ISO-8859-2", "ISO-8859-2"}},
    {"l3", {"ISO-8859-3", "ISO-8859-3"}},
    {"l4", {"ISO-8859-4", "ISO-8859-4"}},
    {"l5", {"windows-1254", "CP1254"}},
    {"l6", {"ISO-8859-10", "ISO-8859-10"}},
    {"l9", {"ISO-8859-15", "ISO-8859-15"}},
    {"latin1", kWindows1252},
    {"latin2", {"ISO-8859-2", "ISO-8859-2"}},
    {"latin3", {"ISO-8859-3", "ISO-8859-3"}},
    {"latin4", {"ISO-8859-4", "ISO-8859-4"}},
    {"latin5", {"windows-1254", "CP1254"}},
    {"latin6", {"ISO-8859-10", "ISO-8859-10"}},
    {"logical", {"ISO-8859-8-I", "ISO-8859-8"}},
    {"mac", {"macintosh", "MACINTOSH"}},
    {"macintosh", {"macintosh", "MACINTOSH"}},
    {"ms932", kShiftJis},
    {"ms_kanji", kShiftJis},
    {"replacement", kReplacement},
    {"shift-jis", kShiftJis},
    {"shift_jis", kShiftJis},
    {"sjis", kShiftJis},
    {"sun_eu_greek", {"ISO-8859-7", "ISO-8859-7"}},
    {"tis-620", {"windows-874", "CP874"}},
    {"ucs-2", kUtf16Le},
    {"unicode", kUtf16Le},
    {"unicode-1-1-utf-8", kUtf8},
    {"unicode11utf8", kUtf8},
    {"unicode20utf8", kUtf8},
    {"unicodefeff", kUtf16Le},
    {"unicodefffe", kUtf16Be},
    {"us-ascii", kWindows1252},
    {"utf-16", kUtf16Le},
    {"utf-16be", kUtf16Be},
    {"utf-16le", kUtf16Le},
    {"utf-8", kUtf8},
    {"utf8", kUtf8},
    {"visual", {"ISO-8859-8", "ISO-8859-8"}},
    {"windows-1250", {"windows-1250", "CP1250"}},
    {"windows-1251", {"windows-1251", "CP1251"}},
    {"windows-1252", kWindows1252},
    {"windows-1253", {"windows-1253", "CP1253"}},
    {"windows-1254", {"windows-1254", "CP1254"}},
    {"windows-1255", {"windows-1255", "CP1255"}},
    {"windows-1256", {"windows-1256", "CP1256"}},
    {"windows-1257", {"windows-1257", "CP1257"}},
    {"windows-1258", {"windows-1258", "CP1258"}},
    {"windows-31j", kShiftJis},
    {"windows-874", {"windows-874", "CP874"}},
    {"windows-949", kEucKr},
    {"x-cp1250", {"windows-1250", "CP1250"}},
    {"x-cp1251", {"windows-1251", "CP1251"}},
    {"x-cp1252", kWindows1252},
    {"x-cp1253", {"windows-1253", "CP1253"}},
    {"x-cp1254", {"windows-1254", "CP1254"}},
    {"x-cp1255", {"windows-1255", "CP1255"}},
    {"x-cp1256", {"windows-1256", "CP1256"}},
    {"x-cp1257", {"windows-1257", "CP1257"}},
    {"x-cp1258", {"windows-1258", "CP1258"}},
    {"x-euc-jp", {"EUC-JP", "EUC-JP"}},
    {"x-gbk", kGbk},
    {"x-mac-cyrillic", {"x-mac-cyrillic", "MAC-CYRILLIC"}},
    {"x-mac-roman", {"macintosh", "MACINTOSH"}},
    {"x-mac-ukrainian", {"x-mac-cyrillic", "MAC-CYRILLIC"}},
    {"x-sjis", kShiftJis},
    {"x-unicode20utf8", kUtf8},
    {"x-user-defined", kUserDefined},
    {"x-x-big5", kBig5},
});

} // namespace

std::optional<Encoding> encodingForLabel(std::string_view label)
{
    const std::string lower = asciiLowered(trimmedOfAsciiWhitespace(label));
    const auto found = std::ranges::lower_bound(kLabels, std::string_view(lower), {}, &Label::label);
    if (found == kLabels.end() || found->label != lower)
        return std::nullopt;
    return found->encoding;
}

Encoding utf8Encoding()
{
    return kUtf8;
}

Encoding windows1252Encoding()
{
    return kWindows1252;
}

Encoding utf16LittleEndianEncoding()
{
    return kUtf16Le;
}

Encoding utf16BigEndianEncoding()
{
    return kUtf16Be;
}

} // namespace tinctor
