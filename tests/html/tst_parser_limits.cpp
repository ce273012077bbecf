// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// Nesting past the limit is cut with a note, and only nesting: pages whose
// tags look deep but are not (unclosed paragraphs and list items, void
// elements, tags in scripts and comments) are read whole. Attributes past
// their limit on a tag are cut too.

#include "html/html_reader.h"
#include "html/parser_limits.h"

#include <QTest>

using namespace tinctor;

namespace {

HtmlDocument read(const QByteArray& page)
{
    return readHtmlDocument({page.constData(), std::size_t(page.size())});
}

std::size_t depthOf(const HtmlDocument& document, ElementIndex index)
{
    std::size_t depth = 0;
    for (; index != kNoElement; index = document.elements()[index].parent)
        ++depth;
    return depth;
}

std::size_t deepest(const HtmlDocument& document)
{
    std::size_t most = 0;
    for (ElementIndex index = 0; index < document.elements().size(); ++index)
        most = std::max(most, depthOf(document, index));
    return most;
}

QByteArray repeated(const QByteArray& part, int times)
{
    return part.repeated(times);
}

} // namespace

class TestParserLimits : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void notDeep_data();
    void notDeep();
    void deepNestingCut();
    void textBeyondTheLimitStays();
    void attributesPastTheLimit();
};

void TestParserLimits::notDeep_data()
{
    QTest::addColumn<QByteArray>("page");
    const int many = int(kDeepestNesting) * 3;
    QTest::newRow("unclosed paragraphs") << repeated("<p>x", many);
    QTest::newRow("unclosed list items") << "<ul>" + repeated("<li>x", many);
    QTest::newRow("unclosed table cells") << "<table>" + repeated("<tr><td>x<td>y", many);
    QTest::newRow("void elements") << repeated("<br><img src=x><input>", many);
    QTest::newRow("tags in a script") << "<script>" + repeated("<div>", many) + "</script><p>x";
    QTest::newRow("tags in a comment") << "<!--" + repeated("<div>", many) + "--><p>x";
    QTest::newRow("tags in attribute values") << repeated("<p title='<div><div>'>x</p>", many);
    QTest::newRow("end tags that close several") << repeated("<div><span><b>x</div>", many);
    QTest::newRow("many attributes on many tags") << repeated(
        "<p" + repeated(" data-x=\"1\" title='a>b' hidden", int(kMostAttributes) / 3) + ">x", 100);
    QTest::newRow("self-closing svg shapes") << "<svg>" + repeated("<path d='M0 0'/>", many) + "</svg>";
}

void TestParserLimits::notDeep()
{
    QFETCH(QByteArray, page);
    const HtmlDocument document = read(page);
    QVERIFY(document.notes().empty());
}

void TestParserLimits::deepNestingCut()
{
    const int depth = 10000;
    const QByteArray page = "<!DOCTYPE html><body>\n" + repeated("<div class=a>", depth) + "x" +
                            repeated("</div>", depth) + "<footer>end</footer>";
    const HtmlDocument document = read(page);
    QCOMPARE(document.notes().size(), std::size_t(1));
    const ReadingNote& note = document.notes().front();
    QVERIFY(QByteArray::fromStdString(note.message).contains("512"));
    // At the first tag past the limit: html and body take two levels.
    const TextPlace place = document.placeOf(note.offset);
    QCOMPARE(place.line, std::size_t(2));
    QCOMPARE(place.column, std::size_t(1 + (kDeepestNesting - 2) * 13));
    QCOMPARE(deepest(document), kDeepestNesting);
    // What follows the deep part is still read, where it belongs.
    const HtmlElement& footer = document.elements().back();
    QCOMPARE(footer.tag, std::string("footer"));
    QCOMPARE(document.elements()[footer.parent].tag, std::string("body"));
}

// The text of elements past the limit belongs to the element at the limit.
void TestParserLimits::textBeyondTheLimitStays()
{
    const int depth = int(kDeepestNesting) + 10;
    const QByteArray page =
        "<!DOCTYPE html><body>" + repeated("<span>", depth) + "deep" + repeated("</span>", depth);
    const HtmlDocument document = read(page);
    QCOMPARE(document.notes().size(), std::size_t(1));
    const HtmlElement& last = document.elements().back();
    QVERIFY(last.hasOwnText);
    QCOMPARE(depthOf(document, ElementIndex(document.elements().size() - 1)), kDeepestNesting);
}

// The tag and the attributes before the limit stay, the element too.
void TestParserLimits::attributesPastTheLimit()
{
    QByteArray attributes;
    for (int i = 0; i < int(kMostAttributes) + 50; ++i)
        attributes += " a" + QByteArray::number(i) + "='>" + QByteArray::number(i) + "'";
    const HtmlDocument document =
        read("<!DOCTYPE html><p id=first" + attributes + " class=last>x</p><i>y</i>");
    QCOMPARE(document.notes().size(), std::size_t(1));
    const HtmlElement* p = nullptr;
    for (const HtmlElement& element : document.elements())
        p = element.tag == "p" ? &element : p;
    QVERIFY(p);
    QCOMPARE(p->attributes.size(), kMostAttributes);
    QCOMPARE(p->attributes.front().name, std::string("id"));
    QVERIFY(!p->attribute("class"));
    QVERIFY(p->hasOwnText);
    QCOMPARE(document.elements().back().tag, std::string("i"));
    QCOMPARE(document.placeOf(document.notes().front().offset).column,
             std::size_t(document.text().find(" a255=") + 2));
}

QTEST_APPLESS_MAIN(TestParserLimits)
#include "tst_parser_limits.moc"
