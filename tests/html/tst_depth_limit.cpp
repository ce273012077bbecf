// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// Nesting past the limit is cut with a note, and only nesting: pages whose
// tags look deep but are not (unclosed paragraphs and list items, void
// elements, tags in scripts and comments) are read whole.

#include "html/depth_limit.h"
#include "html/html_reader.h"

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

class TestDepthLimit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void notDeep_data();
    void notDeep();
    void deepNestingCut();
    void textBeyondTheLimitStays();
};

void TestDepthLimit::notDeep_data()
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
    QTest::newRow("self-closing svg shapes") << "<svg>" + repeated("<path d='M0 0'/>", many) + "</svg>";
}

void TestDepthLimit::notDeep()
{
    QFETCH(QByteArray, page);
    const HtmlDocument document = read(page);
    QVERIFY(document.notes().empty());
}

void TestDepthLimit::deepNestingCut()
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
void TestDepthLimit::textBeyondTheLimitStays()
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

QTEST_APPLESS_MAIN(TestDepthLimit)
#include "tst_depth_limit.moc"
