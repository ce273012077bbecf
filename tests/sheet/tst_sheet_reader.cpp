// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The style-sheet reader: rows of tiny sheets with the colours a browser
// computes for the page html > body > p > a, light and dark (nesting,
// colours built with var() and calc(), light-dark(), color-scheme, a dark
// page asked for by @media, backgrounds); where each colour is written; what
// is unresolved rather than guessed; the link's cue and states; the
// options; and sheets built to grow without bound, which must still be read.
// Each stage of the engine alone (tokens, selectors, conditions, cascade,
// variables, computed values) has its own tst_sheet_<stage>.cpp.

#include "color/color_code.h"
#include "sheet/reader.h"

#include <QTest>

#include <string>

using namespace tinctor;

namespace {

// Wraps the array's bytes as a view without copying, so the view is valid only while `bytes` lives
// unchanged. Because the size is passed explicitly, bytes after an embedded NUL stay in the view.
std::string_view viewOf(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// Reads with the given options, or the default ones, and hands back the reading. If the reader
// returns an error instead, its message is logged and `std::get` then throws
// `std::bad_variant_access`, so that row ends in an exception rather than a comparison.
SheetReading read(const QByteArray& sheet, const SheetOptions& options = {})
{
    auto result = readStyleSheet(viewOf(sheet), options);
    // The warning comes before the `std::get` so that the reader's own message reaches the log
    // before the throw.
    if (const auto* error = std::get_if<SheetReadError>(&result))
        qWarning("read error: %s", error->message.c_str());
    return std::get<SheetReading>(result);
}

QString slotText(const SlotReading& slot)
{
    // A slot with no colour prints as "?", the mark every expected string in the tables uses for
    // an unresolved slot.
    return slot.color ? QString::fromStdString(colorCode(*slot.color)) : QStringLiteral("?");
}

// "FFFFFF 000000 0000EE": back, text and link; "?" where unresolved.
QString pageText(const PageReading& page)
{
    // This order (back, text, link) is the column order of every expected string in the tables.
    return slotText(page.back) + u' ' + slotText(page.text) + u' ' + slotText(page.link);
}

QString pagesText(const SheetReading& reading)
{
    // The pages come in the reader's order. In the rows the first is the light page and a second
    // appears only when the sheet makes a dark one. No pages gives an empty string.
    QStringList pages;
    for (const PageReading& page : reading.pages)
        pages << pageText(page);
    return pages.join(QStringLiteral(" | "));
}

// The whole bytes [begin, end) of the sheet.
QByteArray bytesOf(const QByteArray& sheet, ByteRange range)
{
    // `mid` takes a start and a length, so `end` must not be below `begin`. A range running past
    // the sheet's end comes back shorter rather than failing.
    return sheet.mid(static_cast<qsizetype>(range.begin), static_cast<qsizetype>(range.end - range.begin));
}

// Builds the sheets of the growth rows. A `times` of zero or less gives an empty array.
QByteArray repeated(const QByteArray& piece, int times)
{
    QByteArray whole;
    // Reserving the full size first avoids repeated reallocation while about a mebibyte is
    // appended piece by piece.
    whole.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i)
        whole += piece;
    return whole;
}

} // namespace

// Qt Test runs each private slot as a test. Each `_data` slot fills the table its namesake reads
// row by row with QFETCH.
class TestSheetReader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pageColors_data();
    void pageColors();
    void unresolvedNamesTheConstructAndPlace_data();
    void unresolvedNamesTheConstructAndPlace();
    void sourcesPointAtTheWrittenColor();
    void linkCue_data();
    void linkCue();
    void linkStates();
    void notices();
    void scopeAndDarkWhen();
    void optionsRefused_data();
    void optionsRefused();
    void textThatIsNoStyleSheet();
    void sheetsBuiltToGrowAreStillRead_data();
    void sheetsBuiltToGrowAreStillRead();
};

// Each row is a sheet and the expected pages, joined as `pagesText` joins them. The light page
// comes first and the dark page, if any, follows " | ".
void TestSheetReader::pageColors_data()
{
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<QString>("pages");

    // The browser's own light page: white behind, black text, link 0000EE. Rows that make a dark
    // page through color-scheme expect the browser's dark defaults, 121212 FFFFFF 9E9EFF.
    const QString plain = QStringLiteral("FFFFFF 000000 0000EE");
    QTest::newRow("empty sheet") << QByteArray() << plain;
    // Offering both schemes gives two pages, and the second takes the browser's dark defaults
    // without any colour in the sheet.
    QTest::newRow("color-scheme alone makes a dark page")
        << QByteArray(":root { color-scheme: light dark }")
        << plain + QStringLiteral(" | 121212 FFFFFF 9E9EFF");
    // With only dark offered, even the light page is dark, so both pages are the same.
    QTest::newRow("color-scheme dark only is dark on both pages")
        << QByteArray(":root { color-scheme: dark }")
        << QStringLiteral("121212 FFFFFF 9E9EFF | 121212 FFFFFF 9E9EFF");

    // What each stage does alone is in its own test; here, the stages together.
    QTest::newRow("invalid declarations are dropped")
        << QByteArray("p { color: red; color: nonsense; color: #12345; color: bad }")
        << QStringLiteral("FFFFFF FF0000 0000EE");
    // The comment hides the first red. `"x` runs into a newline, a bad string, and that
    // declaration is lost up to the semicolon, so `color: green` still applies. `p { oops }` is
    // dropped. `#00F` on the link reads as 0000FF.
    QTest::newRow("comments and bad tokens recovered")
        << QByteArray("/* p { color: red } */ p { color: \"x\n; color: green } p { oops } a { color: #00F }")
        << QStringLiteral("FFFFFF 008000 0000FF");

    // Nesting.
    QTest::newRow("nested rule with &")
        << QByteArray("body { & p { color: green } }") << QStringLiteral("FFFFFF 008000 0000EE");
    // Without `&`, the nested selector is still read as a descendant of body, the same as `body
    // p`.
    QTest::newRow("nested rule without &")
        << QByteArray("body { p { color: green } }") << QStringLiteral("FFFFFF 008000 0000EE");
    // `&` stands for `:is(#x, body)` and takes its highest specificity. Nested `p` is thus (1,0,1)
    // and beats the later `body p` at (0,0,2), so green wins.
    QTest::newRow("& is as specific as :is() of its list")
        << QByteArray("#x, body { p { color: green } } body p { color: red }")
        << QStringLiteral("FFFFFF 008000 0000EE");
    // `& { … }` has the specificity of `p`. The bare declarations after it are ordered after it,
    // so blue wins at equal specificity.
    QTest::newRow("declarations after a nested rule come after it")
        << QByteArray("p { & { color: red } color: blue }") << QStringLiteral("FFFFFF 0000FF 0000EE");
    // The nested @media applies only on the dark page. With no dark color-scheme, that page keeps
    // the light background and link.
    QTest::newRow("@media nested in a rule")
        << QByteArray("p { color: red; @media (prefers-color-scheme: dark) { color: blue } }")
        << QStringLiteral("FFFFFF FF0000 0000EE | FFFFFF 0000FF 0000EE");

    // @media.
    QTest::newRow("prefers-color-scheme makes a dark page")
        << QByteArray("@media (prefers-color-scheme: dark) { body { background: #000; color: #fff } }")
        << plain + QStringLiteral(" | 000000 FFFFFF 0000EE");
    // The plain `p` rule comes later at equal specificity, so it wins whether or not hover
    // matches. Compare the row with the order reversed in the unresolved table, where the text is
    // "?".
    QTest::newRow("unknown feature that cannot win")
        << QByteArray("@media (hover: hover) { p { color: red } } p { color: blue }")
        << QStringLiteral("FFFFFF 0000FF 0000EE");

    // Pseudo-elements and :host(): lists some or all browsers drop.
    QTest::newRow("pseudo-elements some browsers do not know, alone, are ignored")
        << QByteArray(
               "::-moz-selection { color: red } p::-ms-input-placeholder, ::-webkit-scrollbar { color: "
               "red } ::spelling-error, p::picker(select) { background: red } "
               "::-webkit-scrollbar-thumb:hover { color: red }")
        << plain;
    // These pseudo-elements match none of html, body, p or a, but every browser accepts them, so
    // the list stays and `a` turns green.
    QTest::newRow("pseudo-elements every browser knows leave a list that matches")
        << QByteArray("a, ::before, ::after, ::marker, ::placeholder, ::selection, ::backdrop, "
                      "::file-selector-button, ::part(x), ::highlight(x) { color: green }")
        << QStringLiteral("FFFFFF 000000 008000");
    // Each of the six lists holds one selector no browser accepts, so the whole rule is dropped
    // along with its `p`.
    QTest::newRow("selectors every browser refuses drop their list")
        << QByteArray(
               "p, ::before p { color: red } p, a:not(::before) { color: red } p, ::before.x { color: red "
               "} p, ::part(!) { color: red } p, ::slotted(p a) { color: red } p, :host(p a) { color: red }")
        << plain;
    // Neither `a` nor `head` holds a first line, so nothing on the page changes.
    QTest::newRow("::first-line of an inline element or of head paints nothing")
        << QByteArray("a::first-line, head::first-line { color: red }") << plain;
    // `:is()` forgives a bad selector in its list, dropping that selector alone, so `a` still
    // matches.
    QTest::newRow("a pseudo-element in :is() is dropped alone")
        << QByteArray(":is(a, ::-moz-selection) { color: green }") << QStringLiteral("FFFFFF 000000 008000");
    // No `:host` form matches here, but `p, :host(.x)` is still a valid list, so `p` takes the
    // #eee background.
    QTest::newRow(":host() matches nothing in a document")
        << QByteArray(":host(p), :host(*) { color: red } p, :host(.x) { background: #eee } "
                      ":host-context(body) { color: red }")
        << QStringLiteral("EEEEEE 000000 0000EE");

    // var().
    QTest::newRow("var() fallback") << QByteArray("p { color: var(--missing, green) }")
                                    << QStringLiteral("FFFFFF 008000 0000EE");
    // `--missing` has no value and no fallback, so the declaration is invalid at computed-value
    // time and p inherits green from body.
    QTest::newRow("invalid at computed-value time inherits")
        << QByteArray("body { color: green } p { color: var(--missing) }")
        << QStringLiteral("FFFFFF 008000 0000EE");
    // `--a` and `--b` form a cycle, so both are invalid. `--b`'s own fallback blue is never used,
    // and p takes its own fallback red.
    QTest::newRow("a cycle takes the fallback")
        << QByteArray(":root { --a: var(--b); --b: var(--a, blue) } p { color: var(--a, red) }")
        << QStringLiteral("FFFFFF FF0000 0000EE");
    // The last `color` declaration wins the cascade, and its fallback `inherit` then takes body's
    // green. `background-color` likewise inherits #eee.
    QTest::newRow("a keyword out of var() counts as written")
        << QByteArray(
               "body { color: green; background: #eee } p { color: var(--x, red); color: var(--x, inherit); "
               "background-color: var(--x, inherit) }")
        << QStringLiteral("EEEEEE 008000 0000EE");
    // body's color-scheme inherits `dark` from :root through the fallback, so both pages stay
    // dark.
    QTest::newRow("a keyword out of var() counts as written in color-scheme too")
        << QByteArray(":root { color-scheme: dark } body { color-scheme: var(--x, inherit) }")
        << QStringLiteral("121212 FFFFFF 9E9EFF | 121212 FFFFFF 9E9EFF");
    // Colours built with var() and calc().
    QTest::newRow("var() inside rgb()") << QByteArray(":root { --g: 0, 128, 0 } p { color: rgb(var(--g)) }")
                                        << QStringLiteral("FFFFFF 008000 0000EE");
    // `calc(100 + 28)` is 128, hex 80, giving 800000. hsl(180deg 100% 25%) has chroma 0.5, which
    // is about 128, on green and blue, giving 008080.
    QTest::newRow("calc() inside rgb() and hsl()")
        << QByteArray(
               "p { color: rgb(calc(100 + 28) 0 0) } a { color: hsl(calc(0.5turn) 100% calc(50% / 2)) }")
        << QStringLiteral("FFFFFF 800000 008080");

    // light-dark() and color-scheme.
    QTest::newRow("light-dark() follows color-scheme")
        << QByteArray(":root { color-scheme: light dark } p { color: light-dark(#111, #eee) }")
        << QStringLiteral("FFFFFF 111111 0000EE | 121212 EEEEEE 9E9EFF");
    // With no dark color-scheme, light-dark() takes #111 on both pages. The @media rule alone
    // makes the second page, where only the link turns red.
    QTest::newRow("light-dark() without a dark color-scheme stays light")
        << QByteArray(
               "p { color: light-dark(#111, #eee) } @media (prefers-color-scheme: dark) { a { color: red } }")
        << QStringLiteral("FFFFFF 111111 0000EE | FFFFFF 111111 FF0000");

    // Backgrounds.
    QTest::newRow("background shorthand's colour")
        << QByteArray("body { background: #eee no-repeat }") << QStringLiteral("EEEEEE 000000 0000EE");
    // Black at half alpha over the white canvas: 255 × 0.5 = 127.5, giving 80 on each channel.
    QTest::newRow("translucent body over the canvas")
        << QByteArray("body { background-color: rgba(0, 0, 0, 0.5) }")
        << QStringLiteral("808080 000000 0000EE");
    // p's opaque white covers the image on html, so the unknown image does not make the back
    // unresolved.
    QTest::newRow("an opaque paragraph hides an image below")
        << QByteArray("html { background: url(x.png) } p { background: #fff }") << plain;
    // 50% alpha kept as 128 of 255. White at 128/255 over black is 128 per channel, hex 80.
    QTest::newRow("translucent text over the background")
        << QByteArray("body { background: #000 } p { color: rgb(255 255 255 / 50%) }")
        << QStringLiteral("000000 808080 0000EE");
    // `#8888` is 136 at alpha 136: 136 × 136 / 255 ≈ 72.5, shown as 48. Alpha 0.7777 × 255 ≈ 198,
    // so white over black gives C6.
    QTest::newRow("alpha kept in 8 bits as the browser gives it")
        << QByteArray("p { background: #000; color: #8888 } a { color: hsl(0 0% 100% / 0.7777) }")
        << QStringLiteral("000000 484848 C6C6C6");
    // `currentcolor` takes the element's own color, so the back and the text come out the same.
    QTest::newRow("currentcolor background")
        << QByteArray("p { color: #123456; background-color: currentcolor }")
        << QStringLiteral("123456 123456 0000EE");
    // The shorthand resets `background-color` to its initial transparent, so the earlier red is
    // lost and the canvas shows.
    QTest::newRow("an image's shorthand resets the colour")
        << QByteArray("body { background-color: red; background: none }") << plain;
    QTest::newRow("background: inherit takes the parent's colour and its want of an image")
        << QByteArray("body { background: #eee } p { background: inherit }")
        << QStringLiteral("EEEEEE 000000 0000EE");

    // Animations.
    QTest::newRow("keyframes of other properties, and of custom properties no colour uses")
        << QByteArray("@keyframes slide { from { transform: translateX(9px) } } @keyframes glow { to { "
                      "--shadow: red } } "
                      ":root { --text: #333 } p { color: var(--text); box-shadow: 0 0 2px var(--shadow); "
                      "animation: slide 1s, 2s glow infinite }")
        << QStringLiteral("FFFFFF 333333 0000EE");
    // `flashy` names no @keyframes, so p keeps #333. `animation-name: none` on the link animates
    // nothing either.
    QTest::newRow("an animation naming no keyframes animates nothing")
        << QByteArray("@keyframes flash { from { color: red } } p { color: #333; animation: flashy 1s } "
                      "a { animation-name: none }")
        << QStringLiteral("FFFFFF 333333 0000EE");
    // An @keyframes nested in a style rule is not used, and a keyframe declaration marked
    // !important is ignored, so neither animation touches a colour.
    QTest::newRow("keyframes in a style rule and !important in keyframes are ignored")
        << QByteArray("p { color: #333; animation: x 1s; @keyframes x { from { color: red } } } "
                      "@keyframes y { from { color: red !important } } a { animation: y 1s }")
        << QStringLiteral("FFFFFF 333333 0000EE");
}

// Rows are read with default options, so no scope and no dark-when apply.
void TestSheetReader::pageColors()
{
    QFETCH(QByteArray, sheet);
    QFETCH(QString, pages);
    QCOMPARE(pagesText(read(sheet)), pages);
}

// Rows whose pages hold a "?". The third column is text that the reason of the first unresolved
// slot on the first page must contain. Places are line:column, counted from 1.
void TestSheetReader::unresolvedNamesTheConstructAndPlace_data()
{
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<QString>("pages");
    QTest::addColumn<QString>("reason"); // of the first unresolved slot

    // The @container rule starts the second line, so its place is 2:1.
    QTest::newRow("@container") << QByteArray(
                                       "p { color: blue }\n@container (min-width: 1px) { p { color: red } }")
                                << QStringLiteral("FFFFFF ? 0000EE") << QStringLiteral("@container at 2:1");
    QTest::newRow("@scope") << QByteArray("@scope (body) { p { color: red } }")
                            << QStringLiteral("FFFFFF ? 0000EE") << QStringLiteral("@scope at 1:1");
    // "p { color: " is eleven characters, so the value starts at column 12.
    QTest::newRow("color-mix()") << QByteArray("p { color: color-mix(in srgb, red, blue) }")
                                 << QStringLiteral("FFFFFF ? 0000EE")
                                 << QStringLiteral("color-mix() at 1:12");
    QTest::newRow("relative colour") << QByteArray("a { color: rgb(from red r g b) }")
                                     << QStringLiteral("FFFFFF 000000 ?") << QStringLiteral("at 1:12");
    // "body { " is seven characters, so the declaration starts at column 8.
    QTest::newRow("gradient behind the text")
        << QByteArray("body { background-image: linear-gradient(red, blue) }")
        << QStringLiteral("? 000000 0000EE") << QStringLiteral("at 1:8");
    // The conditional rule comes last, so red would win whenever hover matches. Since the reader
    // cannot tell, the text slot stays unresolved.
    QTest::newRow("unknown media feature that could win")
        << QByteArray("p { color: blue } @media (hover: hover) { p { color: red } }")
        << QStringLiteral("FFFFFF ? 0000EE") << QStringLiteral("hover");
    QTest::newRow("pseudo-class not evaluated")
        << QByteArray("p, p:unknown-thing { color: red }") << QStringLiteral("FFFFFF ? 0000EE")
        << QStringLiteral(":unknown-thing");
    // ::first-line and ::first-letter paint the paragraph's text and what
    // lies behind it, over its own values.
    QTest::newRow("::first-line over a more specific rule")
        << QByteArray("body p { color: blue } p::first-line { color: red }")
        << QStringLiteral("FFFFFF ? 0000EE") << QStringLiteral("the pseudo-element ::first-line at 1:25");
    // body's ::first-letter paints behind the paragraph's first letter even over !important, so
    // the back is unknown. It sets no colour, so the green text stays.
    QTest::newRow("::first-letter of a block around the paragraph, over !important")
        << QByteArray("p { color: green !important; background: #fff !important }\n"
                      "body::first-letter { background: yellow }")
        << QStringLiteral("? 008000 0000EE") << QStringLiteral("the pseudo-element ::first-letter at 2:5");
    // Browsers that do not know a pseudo-element drop the whole list.
    QTest::newRow("vendor pseudo-element beside a matching selector")
        << QByteArray("a, ::-moz-selection { color: red }") << QStringLiteral("FFFFFF 000000 ?")
        << QStringLiteral("::-moz-selection, unknown to some browsers, at 1:4");
    QTest::newRow("-webkit- pseudo-element beside a matching selector")
        << QByteArray("p,\n::-webkit-scrollbar { color: red }") << QStringLiteral("FFFFFF ? 0000EE")
        << QStringLiteral("::-webkit-scrollbar, unknown to some browsers, at 2:1");
    QTest::newRow("pseudo-element only some browsers know beside a matching selector")
        << QByteArray("body, ::spelling-error { background: red }") << QStringLiteral("? 000000 0000EE")
        << QStringLiteral("::spelling-error");
    QTest::newRow("pseudo-class after a pseudo-element beside a matching selector")
        << QByteArray("p, ::selection:window-inactive { color: red }") << QStringLiteral("FFFFFF ? 0000EE")
        << QStringLiteral("a selector after a pseudo-element");
    QTest::newRow(":host-context() beside a matching selector")
        << QByteArray("p, :host-context(p) { color: red }") << QStringLiteral("FFFFFF ? 0000EE")
        << QStringLiteral(":host-context(), unknown to some browsers, at 1:4");
    QTest::newRow("other system colours") << QByteArray("p { background: Highlight }")
                                          << QStringLiteral("? 000000 0000EE") << QStringLiteral("Highlight");
    // The image leaves the back unknown, and the translucent text blends over that unknown back,
    // so both slots are "?". Back comes first, so its reason is the one checked.
    QTest::newRow("translucent text over an unknown background")
        << QByteArray("body { background: url(a.png) } p { color: #0008 }") << QStringLiteral("? ? 0000EE")
        << QStringLiteral("image");
    // "p { color: #333; " takes 17 columns, so the animation declaration is at 2:18. The reason
    // also names where its @keyframes starts.
    QTest::newRow("animation of a colour")
        << QByteArray("@keyframes flash { 50% { color: red } }\np { color: #333; animation: 1s flash }")
        << QStringLiteral("? ? 0000EE")
        << QStringLiteral("the animation flash at 2:18 (its @keyframes at 1:1)");
    // The quoted name still matches `flash`. The place 1:57 is body's `animation-name`. p sets its
    // own #333, so its text keeps that colour.
    QTest::newRow("animation of a colour leaves what does not inherit it")
        << QByteArray("@-webkit-keyframes \"flash\" { to { color: red } } body { animation-name: flash } "
                      "p { color: #333 }")
        << QStringLiteral("? 333333 0000EE") << QStringLiteral("the animation flash at 1:57");
    // The reason points at body's `animation` at 1:43, since p's `inherit` takes body's animation.
    QTest::newRow("animation-name: inherit takes the parent's animation")
        << QByteArray("@keyframes k { to { color: red } } body { animation: k 1s } "
                      "p { color: #333; animation-name: inherit }")
        << QStringLiteral("? ? 0000EE") << QStringLiteral("the animation k at 1:43");
    // body animates `--c`, and the text slot becomes unresolved while body's own #eee background
    // is still read. The reason places the animation in body's rule.
    QTest::newRow("animation of a custom property a colour takes, there and below")
        << QByteArray("@keyframes pulse { to { --c: red } } :root { --text: var(--c, #333) } "
                      "p { color: var(--text) } body { animation: pulse 1s; background: #eee }")
        << QStringLiteral("EEEEEE ? 0000EE") << QStringLiteral("the animation pulse at 1:103");
    // A name given through var() is unknown before substitution, so any @keyframes may apply.
    QTest::newRow("animation named through var()")
        << QByteArray("@keyframes flash { to { background: red } } p { animation: var(--motion) }")
        << QStringLiteral("? ? 0000EE") << QStringLiteral("an animation through var() at 1:49");
    QTest::newRow("registered custom property")
        << QByteArray("@property --c { syntax: '<color>'; inherits: true; initial-value: red } p { color: "
                      "var(--c) }")
        << QStringLiteral("FFFFFF ? 0000EE") << QStringLiteral("@property at 1:1");
    // Whether the page is dark at all is unknown, so all six slots on both pages are "?". The
    // reason is prefixed with the property that made it so.
    QTest::newRow("color-scheme that may apply")
        << QByteArray(
               "@container (min-width: 1px) { :root { color-scheme: dark } } p { color: light-dark(#111, "
               "#eee) }")
        << QStringLiteral("? ? ? | ? ? ?") << QStringLiteral("color-scheme: @container at 1:1");
    // body computes light-dark() under dark. p switches to light, and the inherited text is left
    // unresolved on both pages.
    QTest::newRow("light-dark() inherited into another color-scheme")
        << QByteArray(":root { color-scheme: dark } body { color: light-dark(#111, #eee) } p { color-scheme: "
                      "light }")
        << QStringLiteral("121212 ? 0000EE | 121212 ? 0000EE")
        << QStringLiteral("inherited into another color-scheme");
    // Only the link is animated, so only the link slot is "?". `animation` starts at column 40.
    QTest::newRow("animation") << QByteArray("@keyframes k { to { color: red } } a { animation: k 1s }")
                               << QStringLiteral("FFFFFF 000000 ?")
                               << QStringLiteral("the animation k at 1:40");
}

// Besides the whole pages string, only the first page is checked. Its slots are scanned in the
// order back, text, link, and only the first unresolved one is matched against the reason.
void TestSheetReader::unresolvedNamesTheConstructAndPlace()
{
    QFETCH(QByteArray, sheet);
    QFETCH(QString, pages);
    QFETCH(QString, reason);
    const SheetReading reading = read(sheet);
    QCOMPARE(pagesText(reading), pages);
    const PageReading& page = reading.pages[0];
    for (const SlotReading* slot : {&page.back, &page.text, &page.link}) {
        if (!slot->color) {
            // On a mismatch, the slot's actual reason is printed with the failure.
            QVERIFY2(QString::fromStdString(slot->unresolved).contains(reason), slot->unresolved.c_str());
            return;
        }
    }
    // Reached only when all three slots on the first page have a colour, which contradicts the
    // row's "?".
    QFAIL("no slot is unresolved");
}

void TestSheetReader::sourcesPointAtTheWrittenColor()
{
    // The color-scheme rule is appended after this text, so byte ranges into the read sheet still
    // index these same bytes in `sheet`.
    const QByteArray sheet = ":root {\n  --bg: #abcdef;\n}\nbody { background-color: var(--bg) }\n"
                             "p { color: light-dark(#111, #eee); }\n";
    const SheetReading reading = read(sheet + ":root { color-scheme: light dark }");
    const PageReading& light = reading.pages.at(0);

    QVERIFY(light.back.source);
    const ValueSource& back = *light.back.source;
    QCOMPARE(back.declaration, (SheetPlace{4, 8}));
    QCOMPARE(back.declarationText, std::string("background-color: var(--bg)"));
    QCOMPARE(bytesOf(sheet, back.value), QByteArray("#abcdef"));
    // "  --bg: " is eight characters, so the colour starts at 2:9.
    QCOMPARE(back.valuePlace, (SheetPlace{2, 9}));
    // The colour was written whole in one place, not assembled from several.
    QVERIFY(!back.builtFromParts);

    QVERIFY(light.text.source);
    const ValueSource& text = *light.text.source;
    QCOMPARE(bytesOf(sheet, text.value), QByteArray("#111"));
    QCOMPARE(bytesOf(sheet, *text.lightArgument), QByteArray("#111"));
    QCOMPARE(bytesOf(sheet, *text.darkArgument), QByteArray("#eee"));
    // The light page's value is the light argument. The dark page's value is the dark argument.
    QCOMPARE(bytesOf(sheet, reading.pages.at(1).text.source->value), QByteArray("#eee"));

    // The browser's own colour has no place in the sheet.
    QCOMPARE(slotText(light.link), QStringLiteral("0000EE"));
    // The default link colour comes from the browser, so the link slot carries no source.
    QVERIFY(!light.link.source);

    const QByteArray parts = ":root { --g: 128 } p { color: rgb(0 var(--g) 0) }";
    const SlotReading built = read(parts).pages.at(0).text;
    QCOMPARE(slotText(built), QStringLiteral("008000"));
    QVERIFY(built.source->builtFromParts);
    // When a colour is assembled from parts, the value range covers the whole `rgb()` call, not
    // the `128` brought in by var().
    QCOMPARE(bytesOf(parts, built.source->value), QByteArray("rgb(0 var(--g) 0)"));
}

// The cue is carried as an int, so the column needs no metatype for LinkCue. `underlined` checks
// `linksUnderlined` apart from the cue.
void TestSheetReader::linkCue_data()
{
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<int>("cue");
    QTest::addColumn<bool>("underlined");

    QTest::newRow("browser's underline") << QByteArray() << int(LinkCue::Underline) << true;
    QTest::newRow("underline turned off")
        << QByteArray("a { text-decoration: none }") << int(LinkCue::None) << false;
    QTest::newRow("longhand underline")
        << QByteArray("a { text-decoration: none; text-decoration-line: underline }")
        << int(LinkCue::Underline) << true;
    // `revert` rolls the property back to the browser's own styles, which underline links.
    QTest::newRow("revert gives the browser's underline back")
        << QByteArray("a { text-decoration: none } a { text-decoration: revert }") << int(LinkCue::Underline)
        << true;
    QTest::newRow("bottom border") << QByteArray("a { text-decoration: none; border-bottom: 1px solid }")
                                   << int(LinkCue::Border) << false;
    // A border of zero width is not a visible cue, so the cue is None.
    QTest::newRow("border of zero width")
        << QByteArray("a { text-decoration: none; border-bottom: 0 solid }") << int(LinkCue::None) << false;
    // `inherit` takes the paragraph's 1px border onto the link, so the cue is Border.
    QTest::newRow("border inherited from the paragraph")
        << QByteArray("p { border-bottom: 1px solid } a { text-decoration: none; border-bottom: inherit }")
        << int(LinkCue::Border) << false;
    QTest::newRow("bold link") << QByteArray("a { text-decoration: none; font-weight: bold }")
                               << int(LinkCue::Weight) << false;
    // p's bold, set through the font shorthand, is inherited by the link. The link then looks no
    // different from the text around it, so weight is no cue.
    QTest::newRow("bold text and link alike")
        << QByteArray("a { text-decoration: none } p { font: bold 16px serif }") << int(LinkCue::None)
        << false;
    QTest::newRow("italic link") << QByteArray("a { text-decoration: none; font-style: italic }")
                                 << int(LinkCue::Style) << false;
}

void TestSheetReader::linkCue()
{
    QFETCH(QByteArray, sheet);
    QFETCH(int, cue);
    QFETCH(bool, underlined);
    const PageReading page = read(sheet).pages.at(0);
    QCOMPARE(int(page.linkCue), cue);
    QCOMPARE(page.linksUnderlined, underlined);
}

// States come in the order visited, hover, focus, active, each with its link colour and cue.
// `a:link:visited` can never match, since a link is never both, so visited stays purple.
void TestSheetReader::linkStates()
{
    const SheetReading reading = read(
        "a:visited { color: purple } a:hover { color: red; text-decoration: none } a:focus { outline: 1px }"
        " a:link:visited { color: blue } a:active { color: var(--none, #00F8) }");
    const PageReading& page = reading.pages.at(0);
    QCOMPARE(page.states.size(), std::size_t(4));
    QCOMPARE(page.states[0].state, std::string("visited"));
    QCOMPARE(slotText(page.states[0].link), QStringLiteral("800080"));
    QCOMPARE(page.states[1].state, std::string("hover"));
    QCOMPARE(slotText(page.states[1].link), QStringLiteral("FF0000"));
    QCOMPARE(page.states[1].cue, LinkCue::None);
    QCOMPARE(page.states[2].state, std::string("focus"));
    // The focus rule sets only an outline, so that state keeps the default colour and underline.
    QCOMPARE(slotText(page.states[2].link), QStringLiteral("0000EE"));
    QCOMPARE(page.states[2].cue, LinkCue::Underline);
    QCOMPARE(page.states[3].state, std::string("active"));
    // #00F8 is blue at alpha 136 over white. Red and green are 255 × 119 / 255 = 119, hex 77, so
    // the result is 7777FF.
    QCOMPARE(slotText(page.states[3].link), QStringLiteral("7777FF"));

    // A sheet with no state rules yields no states at all.
    QVERIFY(read("a { color: red }").pages.at(0).states.empty());
}

void TestSheetReader::notices()
{
    // The @import is listed as not followed, at 1:1. light-dark() with no dark color-scheme makes
    // only one page and gives one warning, placed where the call is written.
    const SheetReading reading = read("@import url(base.css);\np { color: light-dark(#111, #eee) }");
    QCOMPARE(reading.pages.size(), std::size_t(1));
    QCOMPARE(reading.notFollowed.size(), std::size_t(1));
    QCOMPARE(reading.notFollowed[0].place, (SheetPlace{1, 1}));
    QCOMPARE(reading.warnings.size(), std::size_t(1));
    QVERIFY(
        QString::fromStdString(reading.warnings[0].message).contains(QStringLiteral("light-dark() at 2:12")));
}

// `scope` places the paragraph inside an element that matches the selector. `darkWhen` adds a dark
// page on which that selector holds. The options object is changed from step to step, so each
// later expectation depends on the settings made before it.
void TestSheetReader::scopeAndDarkWhen()
{
    const QByteArray sheet =
        ".markdown-body { background: #eee } .markdown-body p { color: #222 } "
        "[data-theme=dark] body { background: #000; color: #fff } "
        "[data-theme=dark] .markdown-body { background: #111 } div#main.x { color: red }";
    SheetOptions options;
    // Without a scope, no rule here matches html, body, p or a.
    QCOMPARE(pagesText(read(sheet, options)), QStringLiteral("FFFFFF 000000 0000EE"));
    options.scope = ".markdown-body";
    QCOMPARE(pagesText(read(sheet, options)), QStringLiteral("EEEEEE 222222 0000EE"));
    options.darkWhen = "[data-theme=dark]";
    // On the dark page, .markdown-body's #111 covers body's #000. The #222 set on p itself beats
    // body's inherited #fff.
    QCOMPARE(pagesText(read(sheet, options)), QStringLiteral("EEEEEE 222222 0000EE | 111111 222222 0000EE"));
    options.scope = "#main.x";
    options.darkWhen.clear();
    // darkWhen is cleared, so only one page remains. `div#main.x` matches the scope element, and
    // its red is inherited by the paragraph.
    QCOMPARE(pagesText(read(sheet, options)), QStringLiteral("FFFFFF FF0000 0000EE"));
}

// Options the reader must refuse. The accepted pair checked in `optionsRefused` shows the allowed
// shape: one compound of classes, ids and `=` attribute tests, with no id in dark-when.
void TestSheetReader::optionsRefused_data()
{
    QTest::addColumn<QString>("scope");
    QTest::addColumn<QString>("darkWhen");
    QTest::newRow("descendant scope") << QStringLiteral(".a .b") << QString();
    QTest::newRow("child scope") << QStringLiteral("div > p") << QString();
    QTest::newRow("scope with a pseudo-class") << QStringLiteral(".a:hover") << QString();
    QTest::newRow("scope with a prefix match") << QStringLiteral("[x^=y]") << QString();
    QTest::newRow("two scope selectors") << QStringLiteral(".a, .b") << QString();
    QTest::newRow("dark-when with an id") << QString() << QStringLiteral("#dark");
    QTest::newRow("dark-when that is no selector") << QString() << QStringLiteral("[data-theme");
}

void TestSheetReader::optionsRefused()
{
    QFETCH(QString, scope);
    QFETCH(QString, darkWhen);
    // Aggregate order is scope first, then dark-when.
    const SheetOptions options{scope.toStdString(), darkWhen.toStdString()};
    // The check of the options and `readStyleSheet` must refuse the same options, the second by
    // returning an error for any sheet.
    QVERIFY(sheetOptionsProblem(options));
    QVERIFY(std::holds_alternative<SheetReadError>(readStyleSheet("p { color: red }", options)));
    // This accepted pair is checked again on every row.
    QVERIFY(!sheetOptionsProblem({".a.b[data-x=y]#main", ".dark[data-theme='dark']"}));
}

void TestSheetReader::textThatIsNoStyleSheet()
{
    const auto notUtf8 = readStyleSheet("p { color: red }\na { color: \xff }", {});
    QVERIFY(std::holds_alternative<SheetReadError>(notUtf8));
    QCOMPARE(std::get<SheetReadError>(notUtf8).place, (SheetPlace{2, 12}));
    // The explicit size keeps the NUL byte inside the view.
    QVERIFY(std::holds_alternative<SheetReadError>(readStyleSheet(std::string_view("p\0", 2), {})));
    // The leading newline and two spaces put `<!DOCTYPE` at 2:3.
    const auto markup = readStyleSheet("\n  <!DOCTYPE html><style>p { color: red }</style>", {});
    QVERIFY(std::holds_alternative<SheetReadError>(markup));
    QCOMPARE(std::get<SheetReadError>(markup).place, (SheetPlace{2, 3}));
    // The syntax's own comment opener is no markup.
    QCOMPARE(pagesText(read("<!-- p { color: red } -->")), QStringLiteral("FFFFFF FF0000 0000EE"));
    // A byte-order mark is no character of the sheet.
    QCOMPARE(pagesText(read("\xEF\xBB\xBFp { color: red }")), QStringLiteral("FFFFFF FF0000 0000EE"));
}

// Each sheet is about a mebibyte, from a piece repeated just often enough, and reading it must
// still finish with the expected text slot. Deep nesting and deep substitution are expected to
// come back "?", not as a colour.
void TestSheetReader::sheetsBuiltToGrowAreStillRead_data()
{
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<QString>("text"); // the text slot, "?" for unresolved

    // 1 << 20 is 1048576. For example, "p{" (2 bytes) × 524288 makes exactly one mebibyte.
    const int mebibyte = 1 << 20;
    QTest::newRow("nested blocks") << repeated("p{", mebibyte / 2) << QStringLiteral("?");
    QTest::newRow("nested rules with colons") << repeated("p:hover{", mebibyte / 8) << QStringLiteral("?");
    // The selector asks for some 200000 nested body ancestors, which the page lacks, so the rule
    // never applies and the text stays black.
    QTest::newRow("long selector") << repeated("body ", mebibyte / 5) + "p { color: red }"
                                   << QStringLiteral("000000");
    // `html > * p` matches this page's paragraph, so the red rule applies however long the list
    // is.
    QTest::newRow("long selector list")
        << repeated("html > * p, ", mebibyte / 12) + "p { color: red }" << QStringLiteral("FF0000");
    QTest::newRow("nested :is()") << repeated(":is(", mebibyte / 4) + "p" + repeated(")", mebibyte / 4) +
                                         " { color: red }"
                                  << QStringLiteral("?");
    // 30000 custom properties, each taking the one before, with green only at the bottom.
    QByteArray chain = ":root { --v0: green;";
    for (int i = 1; i < 30000; ++i)
        chain += " --v" + QByteArray::number(i) + ": var(--v" + QByteArray::number(i - 1) + ");";
    QTest::newRow("long var() chain") << chain + " } p { color: var(--v29999) }" << QStringLiteral("?");
    // Each step names the one before twice, so a fully substituted `--d59` would be 2^59 copies of
    // `1px`.
    QByteArray doubling = ":root { --d0: 1px;";
    for (int i = 1; i < 60; ++i)
        doubling += " --d" + QByteArray::number(i) + ": var(--d" + QByteArray::number(i - 1) + ") var(--d" +
                    QByteArray::number(i - 1) + ");";
    QTest::newRow("var() doubling at every step")
        << doubling + " } p { color: var(--d59) }" << QStringLiteral("?");
    QTest::newRow("many rules") << repeated("p { color: red } .x:hover > a { color: blue } ", mebibyte / 45)
                                << QStringLiteral("FF0000");
    // The brackets are never closed, so no rule forms and the text stays black.
    QTest::newRow("open brackets") << repeated("([{", mebibyte / 3) << QStringLiteral("000000");
    QTest::newRow("nested media") << repeated("@media screen{", mebibyte / 14) + "p{color:red}"
                                  << QStringLiteral("?");
}

// Only the text slot of the first page is compared, read with default options.
void TestSheetReader::sheetsBuiltToGrowAreStillRead()
{
    QFETCH(QByteArray, sheet);
    QFETCH(QString, text);
    QCOMPARE(slotText(read(sheet).pages.at(0).text), text);
}

// Builds `main` without a QApplication. The .moc include is needed because this Q_OBJECT class is
// declared in this file.
QTEST_APPLESS_MAIN(TestSheetReader)
#include "tst_sheet_reader.moc"
