// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// A page's style put together from its sheets, blocks and attributes: each
// colour found where it is written, each piece read apart from the next,
// and what is missing or remote said.

#include "page_fixture.h"

#include <QTest>

using namespace tinctor;
using namespace tinctor::fixture;

namespace {

// Every page here has its first p as body's first child, after a head that the parser opens.
constexpr std::string_view kFirstP = "html > body:nth-child(2) > p:nth-child(1)";

// "site/css/a.css:2:10": where the value of the element's colour is written.
std::string colorWrittenAt(const PageRead& read, const ElementReading& element)
{
    // With no source, the colour is the browser's default.
    if (!element.colorSource)
        return "the browser";
    // placeOf maps an offset in the combined style text back to the file it came from and a line
    // and column there.
    const SourcePlace place = read.style.placeOf(element.colorSource->value.begin);
    return read.style.sources[static_cast<std::size_t>(place.source)].file + ':' +
           std::to_string(place.place.line) + ':' + std::to_string(place.place.column);
}

} // namespace

class TestPageStyle : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void colourWrittenAt_data();
    void colourWrittenAt();
    void piecesStayApart_data();
    void piecesStayApart();
    void sheetsNotRead_data();
    void sheetsNotRead();
    void remoteSheetLeavesColoursUnresolved();
    void boundedCopies_data();
    void boundedCopies();
};

void TestPageStyle::colourWrittenAt_data()
{
    // colourWrittenAt() puts "<!DOCTYPE html>" (15 characters) in front of this text, which the
    // columns in rows 487 and 491 count.
    QTest::addColumn<QString>("body");  // the page's <head> and <body> content
    QTest::addColumn<QString>("sheet"); // site/css/a.css
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("writtenAt");
    QTest::newRow("linked, root-relative, with a query") << "<link rel=stylesheet href='/css/a.css?v=2'><p>x"
                                                         << "body {}\np { color: #123456 }"
                                                         << "#123456"
                                                         << "site/css/a.css:2:12";
    QTest::newRow("a <style> block") << "<style>\n  p { color: #654321 }</style><p>x"
                                     << ""
                                     << "#654321"
                                     << "site/index.html:2:14";
    // 15 characters of doctype plus "<p style='color: " (17) put '#' at column 33.
    QTest::newRow("a style attribute") << "<p style='color: #0000aa'>x"
                                       << ""
                                       << "#0000aa"
                                       << "site/index.html:1:33";
    // The doctype (15) plus "<body text='" (12) gives column 28, the '#' of the value.
    QTest::newRow("a legacy attribute") << "<body text='#00aa00'><p>x"
                                        << ""
                                        << "#00aa00"
                                        << "site/index.html:1:28";
    // main.css imports a.css, and the place given is in a.css, where the value is written.
    QTest::newRow("through @import in a linked sheet") << "<link rel=stylesheet href=css/main.css><p>x"
                                                       << "p { color: #aa0000 }"
                                                       << "#aa0000"
                                                       << "site/css/a.css:1:12";
    QTest::newRow("a windows-1252 sheet, columns in characters")
        << "<meta charset=windows-1252><link rel=stylesheet href=css/a.css><p>x"
        << "/* \xe9\xe9 */ p { color: #00aaaa }"
        << "#00aaaa"
        << "site/css/a.css:1:21";
}

void TestPageStyle::colourWrittenAt()
{
    QFETCH(QString, body);
    QFETCH(QString, sheet);
    QFETCH(QString, color);
    QFETCH(QString, writtenAt);
    Site site;
    // toLatin1 gives one byte per character of the row's text.
    site.add("site/css/a.css", sheet.toLatin1().toStdString());
    // Only the @import row links main.css. The other rows leave it unread.
    site.add("site/css/main.css", "@import 'a.css';\n");
    const std::string page = "<!DOCTYPE html>" + body.toStdString();
    const PageRead read = site.read("site/index.html", page);
    const ElementReading* p = elementAt(read, 0, std::string(kFirstP));
    QVERIFY(p);
    QCOMPARE(QString::fromStdString(hex(p->color)), color);
    QCOMPARE(QString::fromStdString(colorWrittenAt(read, *p)), writtenAt);
}

void TestPageStyle::piecesStayApart_data()
{
    // The page links a.css, then a <style> block sets p to #00f. The p also carries this style
    // attribute.
    QTest::addColumn<QString>("sheet"); // linked before a <style> block that colours p
    QTest::addColumn<QString>("style"); // p's style attribute
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("background");
    // An unclosed comment at the end of a.css must not swallow the <style> block that follows, so
    // the p stays blue.
    QTest::newRow("an open comment") << "p { color: red } /* open"
                                     << ""
                                     << "#0000ff"
                                     << "#ffffff";
    QTest::newRow("an open block") << "@media screen { p { color: red"
                                   << ""
                                   << "#0000ff"
                                   << "#ffffff";
    // The dangling "h1" must not join the block's "p" into one selector.
    QTest::newRow("a rule without its block") << "p { color: red } h1"
                                              << ""
                                              << "#0000ff"
                                              << "#ffffff";
    // An open url( ends with its sheet. The block after it still colours the p.
    QTest::newRow("an open url()") << "a { background: url(x"
                                   << ""
                                   << "#0000ff"
                                   << "#ffffff";
    // The attribute's red is dropped with the stray brace, but the declaration after it still
    // gives the yellow background.
    QTest::newRow("a stray brace in a style attribute") << ""
                                                        << "color: red } ; background-color: #ffff00"
                                                        << "#0000ff"
                                                        << "#ffff00";
    // Everything before the opened block applies, while the red inside it does not.
    QTest::newRow("a style attribute that opens a block") << ""
                                                          << "background-color: #ffff00; x { color: red"
                                                          << "#0000ff"
                                                          << "#ffff00";
}

void TestPageStyle::piecesStayApart()
{
    QFETCH(QString, sheet);
    QFETCH(QString, style);
    QFETCH(QString, color);
    QFETCH(QString, background);
    Site site;
    site.add("site/a.css", sheet.toStdString());
    // The second p ("y") is there so the checked p is not the last element.
    const std::string page = "<!DOCTYPE html><link rel=stylesheet href=a.css><style>p { color: #00f }</style>"
                             "<p style='" +
                             style.toStdString() + "'>x</p><p>y";
    const PageRead read = site.read("site/index.html", page);
    const ElementReading* p = elementAt(read, 0, std::string(kFirstP));
    QVERIFY(p);
    QCOMPARE(QString::fromStdString(hex(p->color)), color);
    QCOMPARE(QString::fromStdString(hex(p->background)), background);
}

// A sheet that cannot be read, or an @import that leads back (by another
// path too: a symbolic link), is one warning; the page is read as a
// browser shows it without that sheet.
void TestPageStyle::sheetsNotRead_data()
{
    // An empty value adds no site/a.css, as in the missing-sheet row.
    QTest::addColumn<QString>("sheet"); // site/a.css, where not empty
    QTest::addColumn<bool>("aliased");  // site/loop/a.css leads to site/a.css
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("warning"); // a part of it
    QTest::addColumn<QString>("color");   // the first p's

    const QString linking = QStringLiteral("<!DOCTYPE html><link rel=stylesheet href=a.css><p>x");
    // a.css imports b.css, which imports a.css back (see sheetsNotRead). The rest of a.css is
    // still read, so the p is #111.
    QTest::newRow("import cycle") << "@import 'b.css'; p { color: #111 }" << false << linking << "leads back"
                                  << "#111111";
    // gone.css is not found, so the p keeps the default black.
    QTest::newRow("missing sheet") << QString() << false
                                   << "<!DOCTYPE html><link rel=stylesheet href=gone.css><p>x"
                                   << "site/gone.css is missing"
                                   << "#000000";
    QTest::newRow("cycle through another path")
        << "@import \"loop/a.css\";\np { color: #123456 }" << true << linking
        << "site/a.css:1:1: @import of site/loop/a.css leads back"
        << "#123456";
}

void TestPageStyle::sheetsNotRead()
{
    QFETCH(QString, sheet);
    QFETCH(bool, aliased);
    QFETCH(QString, page);
    QFETCH(QString, warning);
    QFETCH(QString, color);
    Site site;
    if (!sheet.isEmpty())
        site.add("site/a.css", sheet.toStdString());
    site.add("site/b.css", "@import 'a.css';");
    if (aliased)
        site.alias("site/loop/a.css", "site/a.css");
    const PageRead read = site.read("site/index.html", page.toStdString());
    // Exactly one warning per row, whatever the cause.
    QCOMPARE(read.style.warnings.size(), std::size_t{1});
    QVERIFY2(read.style.warnings[0].find(warning.toStdString()) != std::string::npos,
             read.style.warnings[0].c_str());
    QCOMPARE(QString::fromStdString(hex(elementAt(read, 0, std::string(kFirstP))->color)), color);
}

// A remote sheet could change anything: nothing is guessed.
void TestPageStyle::remoteSheetLeavesColoursUnresolved()
{
    Site site;
    // A remote sheet is a notice, not a warning, and it is the only notice here.
    const PageRead remote = site.read(
        "site/index.html", "<!DOCTYPE html><link rel=stylesheet href=https://cdn.example/x.css><p>x");
    QCOMPARE(remote.style.notices.size(), std::size_t{1});
    const ElementReading* p = elementAt(remote, 0, std::string(kFirstP));
    // Even the default black is not assumed, since the remote sheet could change it.
    QVERIFY(!p->color);
    QCOMPARE(QString::fromStdString(p->unresolved),
             QStringLiteral("the remote sheet https://cdn.example/x.css is not read"));
}

// Sheets that would copy themselves without end, or one sheet linked over
// and over, stop at a bound with one warning, every colour unresolved.
void TestPageStyle::boundedCopies_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("everySheet");
    // Every sheet imports six others, each of which imports the rest: 6! chains.
    QByteArray imports;
    // Each name from a to f adds one @import line. Through everywhere(), every sheet holds the
    // same text.
    for (const char name : QByteArray("abcdef"))
        imports += "@import \"" + QByteArray(1, name) + ".css\";\n";
    QTest::newRow("imports that branch at every level")
        << QByteArray("<link rel=stylesheet href=a.css><p>x</p>") << imports + "p { color: #333 }";
    // Each copy carries a comment of 1 << 20 bytes, so the 40 links come to about 40 MiB, far past
    // 16 MiB after about 16 copies.
    QTest::newRow("a large sheet linked many times")
        << QByteArray("<link rel=stylesheet href=big.css>").repeated(40) + "<p>x</p>"
        << "p { color: #333 }\n/*" + QByteArray(1 << 20, 'x') + "*/";
}

void TestPageStyle::boundedCopies()
{
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, everySheet);
    Site site;
    // Every path, a.css to f.css and big.css alike, holds this one text.
    site.everywhere(everySheet.toStdString());
    const PageRead read = site.read("site/index.html", page.toStdString());
    // Only one warning about the bound, however many sheets are passed over.
    QCOMPARE(std::ranges::count_if(read.style.warnings,
                                   [](const std::string& line) {
                                       return line.find(
                                                  "come to more than 256 sheets or 16 MiB: the rest are not "
                                                  "read") != line.npos;
                                   }),
             1);
    // 17 << 20 is 17 MiB. The combined text must stay below it, so the reading stops near the 16
    // MiB bound.
    QVERIFY(read.style.text.size() < (std::size_t(17) << 20));
    const ElementReading& first = read.schemes.front().elements.front();
    QVERIFY(!first.color);
    // The reason is exact, not a prefix.
    QCOMPARE(first.unresolved, std::string("the page's sheets are too many or too large to read all"));
}

QTEST_APPLESS_MAIN(TestPageStyle)
#include "tst_page_style.moc"
