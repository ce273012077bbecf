// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// What the page reader gives for each element it checks on small pages:
// which elements are rendered, the backdrop their text lies on through
// translucent and skipped boxes, what may paint over them, and the links;
// each element's selector among many siblings.

#include "color/color_code.h"
#include "fake_site.h"
#include "pages/nth_child_paths.h"

#include <QTest>

using namespace tinctor;

namespace {

// "p #333333 on #FFFFFF", "a link #0000EE on #FFFFFF" or "p: why", one
// element a line, for the light page.
QByteArray readings(FakeSite& site, const std::string& page)
{
    const PageRead read = site.read(page);
    QByteArrayList lines;
    for (const ElementReading& reading : read.schemes.front().elements) {
        std::string line = read.document->elements()[reading.element].tag;
        if (reading.link)
            line += " link";
        if (!reading.unresolved.empty())
            line += ": " + reading.unresolved;
        else
            line += " #" + colorCode(*reading.color) + " on #" + colorCode(*reading.background);
        lines << QByteArray::fromStdString(line);
    }
    return lines.join('\n');
}

} // namespace

class TestPageReader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void elements_data();
    void elements();
    void unknownDisplayAroundLeavesNoColour();
    void wrappersOpenedAllOrNone();
    void nthChildPaths_data();
    void nthChildPaths();
};

void TestPageReader::elements_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("closed details without a summary hides all it holds")
        << QByteArray("<details><p>a</p><div><p>b</p></div></details><p>after</p>")
        << QByteArray("p #000000 on #FFFFFF");
    QTest::newRow("closed details shows its first summary only")
        << QByteArray("<details><p>a</p><summary>s</summary><summary>t</summary></details>")
        << QByteArray("summary #000000 on #FFFFFF");
    QTest::newRow("open details shows everything")
        << QByteArray("<details open><summary>s</summary><p>a</p></details>")
        << QByteArray("summary #000000 on #FFFFFF\np #000000 on #FFFFFF");
    QTest::newRow("display none and hidden on an ancestor")
        << QByteArray("<div style='display:none'><p>a</p></div><div hidden><p>b</p></div><p>c</p>")
        << QByteArray("p #000000 on #FFFFFF");
    QTest::newRow("translucent backgrounds laid over each other")
        << QByteArray("<body style='background:#000'><div style='background:rgba(255,255,255,.5)'>"
                      "<p style='background:rgba(255,0,0,.5);color:#fff'>a</p></div>")
        << QByteArray("p #FFFFFF on #BF4040");
    QTest::newRow("a transparent box and display contents add no background")
        << QByteArray("<body style='background:#eee'><div style='display:contents;background:#000'>"
                      "<div style='background:transparent'><p>a</p></div></div>")
        << QByteArray("p #000000 on #EEEEEE");
    QTest::newRow("an opaque background stops the walk up")
        << QByteArray("<body style='background:rgba(1,2,3,.5)'><div style='background:#123'>"
                      "<p style='background:rgba(255,255,255,0.25)'>a</p></div>")
        << QByteArray("p #000000 on #4D5966");
    QTest::newRow("opacity anywhere above, even over an opaque background")
        << QByteArray("<div style='opacity:.5'><div style='background:#fff'><p>a</p></div></div>")
        << QByteArray("p: opacity below 1 on body > div");
    QTest::newRow("a positioned box without a background of its own")
        << QByteArray("<div style='position:absolute'><p>a</p></div>")
        << QByteArray("p: a absolute box without a background of its own (body > div) may lie over anything");
    QTest::newRow("a positioned box behind an opaque background")
        << QByteArray("<div style='position:absolute'><p style='background:#fff'>a</p></div>")
        << QByteArray("p #000000 on #FFFFFF");
    QTest::newRow("a transformed box further up")
        << QByteArray("<section style='transform:rotate(1deg)'><div><p>a</p></div></section>")
        << QByteArray(
               "p: a transformed box without a background of its own (body > section) may lie over anything");
    QTest::newRow("text inside a link and around it")
        << QByteArray("<p>t <a href=x><span>in</span></a></p><a>no address</a>")
        << QByteArray("p #000000 on #FFFFFF\nspan link #0000EE on #FFFFFF\na #000000 on #FFFFFF");
}

void TestPageReader::elements()
{
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, expected);
    FakeSite site;
    QCOMPARE(readings(site, "<!DOCTYPE html>" + page.toStdString()), expected);
}

// Where nothing else is unresolved, an unknown display on an ancestor is
// the reason, and then the element has no colours either.
void TestPageReader::unknownDisplayAroundLeavesNoColour()
{
    FakeSite site;
    const PageRead read = site.read("<!DOCTYPE html><div style='display:flurb'><p>a</p></div>");
    const ElementReading& reading = read.schemes.front().elements.front();
    QVERIFY(reading.unresolved.find("flurb") != std::string::npos);
    QVERIFY(!reading.color);
    QVERIFY(!reading.background);
}

// A wrapper that cannot be written (a supports() condition with a string)
// drops the imported sheet, and leaves no @media opened before it around
// the rest of the page's style.
void TestPageReader::wrappersOpenedAllOrNone()
{
    FakeSite site;
    site.files["site/x.css"] = "p { color: #fedcba }";
    QCOMPARE(readings(site, "<!DOCTYPE html><style>@import url(x.css) supports(content: \"x\") print;"
                            "p { color: #123456 }</style><p>a</p>"),
             QByteArray("p #123456 on #FFFFFF"));
}

void TestPageReader::nthChildPaths_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("the root") << QByteArray("<p id=x>") << QByteArray() << QByteArray("html");
    QTest::newRow("text between elements does not count")
        << QByteArray("<body>a<p>b</p>c<p id=x>d</p>") << QByteArray("x")
        << QByteArray("html > body:nth-child(2) > p:nth-child(2)");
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
    FakeSite site;
    const PageRead read = site.read(page.toStdString());
    const std::vector<HtmlElement>& elements = read.document->elements();
    ElementIndex element = 0;
    while (
        !id.isEmpty() && element < elements.size() &&
        !(elements[element].attribute("id") && elements[element].attribute("id")->value == id.toStdString()))
        ++element;
    QVERIFY(element < elements.size());
    QCOMPARE(QByteArray::fromStdString(NthChildPaths(*read.document).of(element)), expected);
}

QTEST_APPLESS_MAIN(TestPageReader)
#include "tst_page_reader.moc"
