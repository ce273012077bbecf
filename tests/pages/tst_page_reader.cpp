// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// Which elements of a page are checked, and what each one's text is read
// on: the backgrounds behind it, what may paint over it unseen, the text
// around a link and what else tells the link apart, and its size.

#include "page_fixture.h"

#include <QTest>

using namespace tinctor;
using namespace tinctor::fixture;

// Run with QTEST_APPLESS_MAIN, so no Qt application object exists. Each test builds its own Site,
// so no sheet cache carries over from one test to another.
class TestPageReader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void checkedElements();
    void element_data();
    void element();
    void pageColors();
    void unknownDisplayAroundLeavesNoColour();
    void wrappersOpenedAllOrNone();
    void sharedStyleNamesEachPage();
    void nthChildPaths_data();
    void nthChildPaths();
};

// Only rendered elements with text of their own are listed.
void TestPageReader::checkedElements()
{
    Site site;
    // Each part of this page is built so it should drop out or stay: a hidden div and a
    // display:none div are dropped, a closed details keeps only its summary, a hidden p keeps only
    // its visible span, whitespace is not text of its own, and noscript stays.
    const PageRead read =
        site.read("site/p.html",
                  "<!DOCTYPE html><title>t</title><div hidden>a</div><div style='display:none'><p>b</div>"
                  "<details><summary>c</summary><p>d</details><p style='visibility:hidden'>e"
                  "<span style='visibility:visible'>f</span></p><div> \n<p>g</div><noscript>h</noscript>");
    std::vector<std::string> listed;
    // shortPath names elements without nth-child indices, which keeps the expected list readable.
    for (const ElementReading& element : read.schemes[0].elements)
        listed.push_back(shortPath(*read.document, element.element));
    // The expected order is the document order of the elements that remain.
    const std::vector<std::string> expected = {"body > details > summary", "body > p > span",
                                               "body > div > p", "body > noscript"};
    QCOMPARE(listed, expected);
}

void TestPageReader::element_data()
{
    // element() puts "<!DOCTYPE html><body>" in front of this text, so html's first child is head
    // and body is nth-child(2).
    QTest::addColumn<QString>(
        "body"); // the element checked is body's first child's first descendant with text
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("background");
    // An empty value means nothing is unresolved. element() checks both the prefix and the
    // emptiness.
    QTest::addColumn<QString>("unresolved"); // the start of the reason
    QTest::addColumn<bool>("large");
    // Matches the element's cue through the kCues table in element().
    QTest::addColumn<QString>("cue"); // links: "none", "underline", "border", ...; "" elsewhere

    const QString p = QStringLiteral("html > body:nth-child(2) > p:nth-child(1)");
    const QString a = QStringLiteral("html > body:nth-child(2) > p:nth-child(1) > a:nth-child(1)");
    // The black div at 50% over the white page gives 127.5, and the white p at 50% over that gives
    // 191.25, which is 0xbf.
    QTest::newRow("translucent backgrounds, inner first")
        << "<div style='background:rgb(0 0 0 / 50%)'><p style='background:rgb(255 255 255 / "
           "50%);color:#fff'>x"
        << "html > body:nth-child(2) > div:nth-child(1) > p:nth-child(1)"
        << "#ffffff"
        << "#bfbfbf"
        << "" << false << "";
    // The div's black is not painted, so the page's white is behind the text.
    QTest::newRow("display: contents paints no background")
        << "<div style='display:contents;background:#000'><p>x"
        << "html > body:nth-child(2) > div:nth-child(1) > p:nth-child(1)"
        << "#000000"
        << "#ffffff"
        << "" << false << "";
    // A gradient leaves both colours unknown, and the reason names the image.
    QTest::newRow("over a gradient") << "<p style='background:linear-gradient(#fff,#000)'>x" << p << "none"
                                     << "none"
                                     << "an image behind the text" << false << "";
    QTest::newRow("opacity below 1") << "<div style='opacity:.5'><p>x"
                                     << "html > body:nth-child(2) > div:nth-child(1) > p:nth-child(1)"
                                     << "none"
                                     << "none"
                                     << "opacity below 1" << false << "";
    // With no background of its own, what lies under the positioned box cannot be told. Row 231
    // shows that its own opaque background settles it.
    QTest::newRow("in a positioned box of no background") << "<p style='position:absolute'>x" << p << "none"
                                                          << "none"
                                                          << "a absolute box" << false << "";
    QTest::newRow("in a positioned box of its own background")
        << "<p style='position:fixed;background:#eee'>x" << p << "#000000"
        << "#eeeeee"
        << "" << false << "";
    QTest::newRow("in a transformed box of its own background")
        << "<div style='transform:rotate(1deg);background:#fff'><p>x"
        << "html > body:nth-child(2) > div:nth-child(1) > p:nth-child(1)"
        << "#000000"
        << "#ffffff"
        << "" << false << "";
    // The white of the p around the transformed span does not count. Only a background of the
    // transformed box itself would.
    QTest::newRow("in a transformed box without one")
        << "<p style='background:#fff'><span style='display:inline-block;transform:rotate(1deg)'>x"
        << "html > body:nth-child(2) > p:nth-child(1) > span:nth-child(1)"
        << "none"
        << "none"
        << "a transformed box" << false << "";
    // With no underline and no other mark, the link differs from the #333 text by colour alone, so
    // the cue is "none".
    QTest::newRow("a link told by colour alone")
        << "<p style='color:#333'><a href=x style='text-decoration:none;color:#36c'>x</a>" << a << "#3366cc"
        << "#ffffff"
        << "" << false << "none";
    // With no style given, the link has the default #0000ee and is underlined.
    QTest::newRow("an underlined link") << "<p><a href=x>x</a>" << a << "#0000ee"
                                        << "#ffffff"
                                        << "" << false << "underline";
    QTest::newRow("a link with a bottom border")
        << "<p><a href=x style='text-decoration:none;border-bottom:1px solid'>x</a>" << a << "#0000ee"
        << "#ffffff"
        << "" << false << "border";
    // font-weight comes through the custom property --strong (700), which is enough to give the
    // weight cue.
    QTest::newRow("a link bold through var()")
        << "<p style='--strong:700'><a href=x style='text-decoration:none;font-weight:var(--strong)'>x</a>"
        << a << "#0000ee"
        << "#ffffff"
        << "" << false << "weight";
    // The b is read as part of the link, and its boldness becomes the cue.
    QTest::newRow("inside a link") << "<p><a href=x style='text-decoration:none'><b>x</b></a>"
                                   << a + QStringLiteral(" > b:nth-child(1)") << "#0000ee"
                                   << "#ffffff"
                                   << "" << false << "weight";
    // The button is disabled, so the sibling rule applies and the span is blue.
    QTest::newRow("after a disabled button")
        << "<style>:disabled + span{color:#00f}</style><p><button disabled></button><span>x"
        << "html > body:nth-child(2) > p:nth-child(2) > span:nth-child(2)"
        << "#0000ff"
        << "#ffffff"
        << "" << false << "";
    // li does not match :disabled, so the text keeps the default black.
    QTest::newRow("an item is never disabled")
        << "<style>li:disabled{color:#f00}</style><ul><li>x"
        << "html > body:nth-child(2) > ul:nth-child(2) > li:nth-child(1)"
        << "#000000"
        << "#ffffff"
        << "" << false << "";
    // Red would show if the button were read as enabled. Blue shows that the disabled fieldset
    // makes the button disabled.
    QTest::newRow("after a button in a disabled fieldset")
        << "<style>:enabled + span{color:#f00} :disabled + span{color:#00f}</style><fieldset "
           "disabled><button>"
           "</button><span>x"
        << "html > body:nth-child(2) > fieldset:nth-child(2) > span:nth-child(2)"
        << "#0000ff"
        << "#ffffff"
        << "" << false << "";
    // These three rows mark where text becomes large: a heading, bold text at 14pt, and normal
    // text just under 24px.
    QTest::newRow("a heading is large") << "<h1>x"
                                        << "html > body:nth-child(2) > h1:nth-child(1)"
                                        << "#000000"
                                        << "#ffffff"
                                        << "" << true << "";
    QTest::newRow("bold at 14pt is large") << "<p style='font: bold 14pt serif'>x" << p << "#000000"
                                           << "#ffffff"
                                           << "" << true << "";
    QTest::newRow("just under 24px is not") << "<p style='font-size:23.9px'>x" << p << "#000000"
                                            << "#ffffff"
                                            << "" << false << "";
}

void TestPageReader::element()
{
    QFETCH(QString, body);
    QFETCH(QString, path);
    QFETCH(QString, color);
    QFETCH(QString, background);
    QFETCH(QString, unresolved);
    QFETCH(bool, large);
    QFETCH(QString, cue);
    Site site;
    // Every row's element sits in a body opened right after the doctype.
    const PageRead read = site.read("site/p.html", "<!DOCTYPE html><body>" + body.toStdString());
    // Scheme 0 is the first scheme read, the page as written.
    const ElementReading* element = elementAt(read, 0, path.toStdString());
    QVERIFY2(element, qPrintable(path));
    QCOMPARE(QString::fromStdString(hex(element->color)), color);
    QCOMPARE(QString::fromStdString(hex(element->background)), background);
    // startsWith passes any string for an empty prefix. The next check makes an empty expected
    // value demand an empty reason.
    QVERIFY2(QString::fromStdString(element->unresolved).startsWith(unresolved), element->unresolved.c_str());
    QCOMPARE(element->unresolved.empty(), unresolved.isEmpty());
    QCOMPARE(element->large, large);
    // The names are listed in the order the test takes the cue's integer values to have.
    static const char* const kCues[] = {"none", "underline", "border", "weight", "style"};
    // Non-links compare against an empty string, matching the "" of rows without a cue.
    QCOMPARE(element->link ? QString::fromLatin1(kCues[static_cast<int>(element->cue)]) : QString(), cue);
}

// The page in three colours: the body's, and the first link of the main content.
void TestPageReader::pageColors()
{
    Site site;
    // bgcolor and text give the back and text colours. The red link in nav is passed over for the
    // link inside main.
    const PageRead read = site.read(
        "site/p.html",
        "<!DOCTYPE html><body bgcolor=#fafafa text=#222><nav><a href=/ style='color:red'>home</a></nav>"
        "<main><p><a href=x style='color:#0b3d91'>x</a></main>",
        {{"class", "dark"}});
    // `page` holds the three colours of the first scheme.
    const PageReading& page = read.schemes[0].page;
    QCOMPARE(QString::fromStdString(hex(page.back.color)), QStringLiteral("#fafafa"));
    QCOMPARE(QString::fromStdString(hex(page.text.color)), QStringLiteral("#222222"));
    QCOMPARE(QString::fromStdString(hex(page.link.color)), QStringLiteral("#0b3d91"));
    // --dark-when makes a dark page of one that has nothing for it.
    QCOMPARE(read.schemes.size(), std::size_t{2});
}

// Where nothing else is unresolved, an unknown display on an ancestor is
// the reason, and then the element has no colours either.
void TestPageReader::unknownDisplayAroundLeavesNoColour()
{
    Site site;
    // "flurb" is not a known display value, so the div's layout cannot be told.
    const PageRead read =
        site.read("site/p.html", "<!DOCTYPE html><div style='display:flurb'><p>a</p></div>");
    // The p is the only element with text, so it is the first listed.
    const ElementReading& reading = read.schemes.front().elements.front();
    QVERIFY(reading.unresolved.find("flurb") != std::string::npos);
    QVERIFY(!reading.color);
    QVERIFY(!reading.background);
}

// A wrapper that cannot be written (a supports() condition with a string)
// leaves the imported sheet out, with a warning and every colour
// unresolved, and opens no @media before it around the rest of the style.
void TestPageReader::wrappersOpenedAllOrNone()
{
    Site site;
    site.add("site/x.css", "p { color: #fedcba }");
    // The @import carries both a supports() condition with a string and a print media query. The
    // imported sheet's colour #fedcba must not reach the p.
    const PageRead read =
        site.read("site/p.html", "<!DOCTYPE html><style>@import url(x.css) supports(content: \"x\") "
                                 "print;p { color: #123456 }</style><p>a</p>");
    // Exactly one warning, for the import that is left out.
    QCOMPARE(read.style.warnings.size(), std::size_t{1});
    // The combined style text has no @media, because the print query is not opened when the
    // wrapper around it cannot be written.
    QVERIFY(read.style.text.find("@media") == std::string::npos);
    const ElementReading* p = elementAt(read, 0, "html > body:nth-child(2) > p:nth-child(1)");
    QVERIFY(p);
    QVERIFY(!p->color);
    // The p's own rule #123456 is not used either: the colour stays unresolved with this reason.
    QVERIFY(p->unresolved.starts_with("a sheet under a condition that is not read"));
}

void TestPageReader::nthChildPaths_data()
{
    // An empty id makes nthChildPaths() take element 0, the root.
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("the root") << QByteArray("<p id=x>") << QByteArray() << QByteArray("html");
    // The text nodes a and c are not counted, so the second p is nth-child(2).
    QTest::newRow("text between elements does not count")
        << QByteArray("<body>a<p>b</p>c<p id=x>d</p>") << QByteArray("x")
        << QByteArray("html > body:nth-child(2) > p:nth-child(2)");
    // Items 1 to 4999 plus the final li make 5000 siblings. This checks an index far past a
    // handful.
    QByteArray many = "<ul>";
    for (int item = 1; item < 5000; ++item)
        many += "<li>" + QByteArray::number(item);
    many += "<li id=x><b>last</b></ul>";
    QTest::newRow("the last of many siblings")
        << many << QByteArray("x")
        << QByteArray("html > body:nth-child(2) > ul:nth-child(1) > li:nth-child(5000)");
}

void TestPageReader::nthChildPaths()
{
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, id);
    QFETCH(QByteArray, expected);
    Site site;
    const PageRead read = site.read("site/p.html", page.toStdString());
    const std::vector<HtmlElement>& elements = read.document->elements();
    ElementIndex element = 0;
    // Stops at the first element whose id attribute equals `id`. For an empty id, the search stays
    // at 0.
    while (
        !id.isEmpty() && element < elements.size() &&
        !(elements[element].attribute("id") && elements[element].attribute("id")->value == id.toStdString()))
        ++element;
    // Fails here when no element has the id, before indexing past the end.
    QVERIFY(element < elements.size());
    QCOMPARE(QByteArray::fromStdString(NthChildPaths(*read.document).of(element)), expected);
}

// Pages read one after another share the parsed style of the sheets they
// link, but a page's own bytes are named by that page, even where two
// pages write the same <style> block.
void TestPageReader::sharedStyleNamesEachPage()
{
    // One Site and one ParsedStyleCache serve all four reads, so the later reads can reuse the
    // parse of s.css.
    Site site;
    site.add("site/s.css", "p { color: color-mix(in srgb, red 50%, blue) }");
    ParsedStyleCache styles;
    const std::string linking = "<link rel=stylesheet href=s.css><p>x";
    const std::string writing = "<style>p { color: color-mix(in srgb, red 50%, blue) }</style><p>x";
    // Returns the reason of the first element of the first scheme after reading `bytes` as `page`.
    const auto reason = [&](const std::string& page, const std::string& bytes) {
        const PageRead read = site.read(page, bytes, {}, &styles);
        return QString::fromStdString(read.schemes.at(0).elements.at(0).unresolved);
    };
    for (const char* page : {"site/a.html", "site/b.html"})
        QCOMPARE(reason(page, linking), QStringLiteral("color-mix() at site/s.css:1:12 is not evaluated"));
    // "<style>" (7 characters) and "p { color: " (11) put color-mix at column 19, named after the
    // page whose bytes hold it.
    QCOMPARE(reason("site/a.html", writing),
             QStringLiteral("color-mix() at site/a.html:1:19 is not evaluated"));
    QCOMPARE(reason("site/b.html", writing),
             QStringLiteral("color-mix() at site/b.html:1:19 is not evaluated"));
}

QTEST_APPLESS_MAIN(TestPageReader)
#include "tst_page_reader.moc"
