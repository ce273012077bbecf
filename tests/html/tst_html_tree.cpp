// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The document tree a page gives: elements with their places in the file,
// names the parser does not know, what a browser leaves out with scripting
// off, text of their own, attributes and <style> text where they were
// written, and the links between elements.

#include "html/html_reader.h"

#include <QTest>

using namespace tinctor;

namespace {

HtmlDocument read(const QByteArray& page)
{
    return readHtmlDocument({page.constData(), std::size_t(page.size())});
}

// The first element with this tag, or nothing.
const HtmlElement* find(const HtmlDocument& document, std::string_view tag)
{
    for (const HtmlElement& element : document.elements())
        if (element.tag == tag)
            return &element;
    return nullptr;
}

QList<QByteArray> childTags(const HtmlDocument& document, const HtmlElement& parent)
{
    QList<QByteArray> tags;
    for (ElementIndex child = parent.firstChild; child != kNoElement;
         child = document.elements()[child].nextSibling)
        tags.append(QByteArray::fromStdString(document.elements()[child].tag));
    return tags;
}

QByteArray spanText(const HtmlDocument& document, TextSpan span)
{
    const std::string_view text = document.text(span);
    return {text.data(), qsizetype(text.size())};
}

} // namespace

class TestHtmlTree : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void places_data();
    void places();
    void newerElementsByTheirWrittenNames();
    void newerElementsInsideAParagraph();
    void templateContentAndNoscript();
    void ownText_data();
    void ownText();
    void attributes();
    void styleTextAndStyleAttributes();
    void links();
};

void TestHtmlTree::places_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("fileOffset");
    QTest::newRow("first character") << QByteArray("<b>") << 1 << 1 << 0;
    QTest::newRow("a tab is one column") << QByteArray("<p>\t\t<b>") << 1 << 6 << 5;
    QTest::newRow("two-byte characters are one column") << QByteArray("<p>éé<b>") << 1 << 6 << 7;
    QTest::newRow("astral character is one column") << QByteArray("<p>\U0001F600<b>") << 1 << 5 << 7;
    QTest::newRow("line feed") << QByteArray("<p>\n\n  <b>") << 3 << 3 << 7;
    QTest::newRow("carriage return and line feed are one break") << QByteArray("<p>\r\n<b>") << 2 << 1 << 5;
    QTest::newRow("lone carriage return") << QByteArray("<p>\r\r<b>") << 3 << 1 << 5;
    QTest::newRow("after a utf-8 mark") << QByteArray("\xEF\xBB\xBF<b>") << 1 << 1 << 3;
    QTest::newRow("windows-1252 bytes") << QByteArray("<p>\xE9\xE9\xE9<b>") << 1 << 7 << 6;
    QTest::newRow("shift_jis bytes") << QByteArray("<meta charset=sjis>\n\x93\xFA\x96\x7B<b>") << 2 << 3
                                     << 24;
    QTest::newRow("iso-2022-jp escapes take no column")
        << QByteArray("<meta charset=iso-2022-jp>\x1B$B\x46\x7C\x1B(B<b>") << 1 << 28 << 34;
    QTest::newRow("utf-16le") << QByteArray("\xFF\xFE<\0p\0>\0\n\0<\0b\0>\0", 16) << 2 << 1 << 10;
}

void TestHtmlTree::places()
{
    QFETCH(QByteArray, page);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(int, fileOffset);
    const HtmlDocument document = read(page);
    const HtmlElement* b = find(document, "b");
    QVERIFY(b);
    QCOMPARE(document.placeOf(b->offset),
             (TextPlace{std::size_t(line), std::size_t(column), std::size_t(fileOffset)}));
}

// Elements newer than the parser are elements all the same, named as
// written (in lower case), with their children.
void TestHtmlTree::newerElementsByTheirWrittenNames()
{
    const HtmlDocument document =
        read("<!DOCTYPE html><DIALOG "
             "open><p>x</p></DIALOG><Search><slot></slot></Search><picture><img></picture>");
    const HtmlElement* body = find(document, "body");
    QVERIFY(body);
    QCOMPARE(childTags(document, *body), QList<QByteArray>({"dialog", "search", "picture"}));
    const HtmlElement* dialog = find(document, "dialog");
    QCOMPARE(childTags(document, *dialog), QList<QByteArray>({"p"}));
    QVERIFY(dialog->attribute("open"));
    QCOMPARE(childTags(document, *find(document, "search")), QList<QByteArray>({"slot"}));
    QCOMPARE(childTags(document, *find(document, "picture")), QList<QByteArray>({"img"}));
    QVERIFY(!find(document, "dialog")->impliedByParser);
    QVERIFY(find(document, "head")->impliedByParser);
    QVERIFY(document.notes().empty());
}

// A browser closes an open <p> at <dialog> and <search> as at <div>; the
// parser does not know them, and the reader says so where it happens.
void TestHtmlTree::newerElementsInsideAParagraph()
{
    const HtmlDocument document =
        read("<!DOCTYPE html><p>a <b><search>x</search></b><button><dialog>y</dialog>");
    QCOMPARE(document.notes().size(), std::size_t(1));
    QCOMPARE(document.notes().front().offset, document.text().find("<search>"));
    QVERIFY(QByteArray::fromStdString(document.notes().front().message).contains("<search>"));
}

// Scripting off: <noscript> holds elements, in the head and in the body.
// A template's content is not part of the page: not its paragraphs, not
// its sheets.
void TestHtmlTree::templateContentAndNoscript()
{
    const HtmlDocument document = read("<!DOCTYPE html><head><noscript><style>p{}</style></noscript></head>"
                                       "<body><template><style>q{}</style><p>t</p></template>"
                                       "<noscript><p class=js>Turn scripts on</p></noscript>");
    const HtmlElement* head = find(document, "head");
    QCOMPARE(childTags(document, *head), QList<QByteArray>({"noscript"}));
    QCOMPARE(childTags(document, document.elements()[head->firstChild]), QList<QByteArray>({"style"}));
    const HtmlElement* body = find(document, "body");
    QCOMPARE(childTags(document, *body), QList<QByteArray>({"template", "noscript"}));
    QCOMPARE(find(document, "template")->firstChild, kNoElement);
    const HtmlElement& noscript = document.elements()[body->lastChild];
    QCOMPARE(childTags(document, noscript), QList<QByteArray>({"p"}));
    QVERIFY(document.elements()[noscript.firstChild].hasOwnText);
    int styles = 0;
    for (const HtmlElement& element : document.elements())
        styles += element.tag == "style" ? 1 : 0;
    QCOMPARE(styles, 1);
}

void TestHtmlTree::ownText_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("ownText");
    QTest::newRow("words") << QByteArray("Hello") << true;
    QTest::newRow("white space alone") << QByteArray(" \t\r\n\f ") << false;
    QTest::newRow("a no-break space written") << QByteArray("\xC2\xA0") << true;
    QTest::newRow("a no-break space by reference") << QByteArray("&nbsp;") << true;
    QTest::newRow("a space by reference") << QByteArray("&#32;") << false;
    QTest::newRow("text only in a child") << QByteArray(" <span>Hello</span> ") << false;
    QTest::newRow("text beside a child") << QByteArray("<span>Hello</span>.") << true;
    QTest::newRow("a comment") << QByteArray("<!-- Hello -->") << false;
    QTest::newRow("other white space is text") << QByteArray("\xE2\x80\x83") << true;
}

void TestHtmlTree::ownText()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, ownText);
    const HtmlDocument document = read("<!DOCTYPE html><div>" + content + "</div>");
    QCOMPARE(find(document, "div")->hasOwnText, ownText);
}

void TestHtmlTree::attributes()
{
    const HtmlDocument document = read("<P CLASS=\"a&amp;b\" Id=x hidden data-Mode='dark'>");
    const HtmlElement* p = find(document, "p");
    QVERIFY(p);
    QCOMPARE(p->attributes.size(), std::size_t(4));
    const HtmlAttribute* className = p->attribute("class");
    QVERIFY(className);
    QCOMPARE(className->value, std::string("a&b"));
    QCOMPARE(spanText(document, className->written), QByteArray("a&amp;b"));
    QCOMPARE(spanText(document, p->attribute("id")->written), QByteArray("x"));
    const HtmlAttribute* hidden = p->attribute("hidden");
    QVERIFY(hidden);
    QCOMPARE(hidden->value, std::string());
    QCOMPARE(hidden->written, (TextSpan{30, 30}));
    QCOMPARE(p->attribute("data-mode")->value, std::string("dark"));
}

// What a style-sheet reader needs: the text as written and where it is.
void TestHtmlTree::styleTextAndStyleAttributes()
{
    const HtmlDocument document = read("<!DOCTYPE html>\n<style media=screen>\n\tp { color: red }\n</style>\n"
                                       "<p style=\"color: &quot;x&quot;\">é <em style=''>x</em>");
    const HtmlElement* style = find(document, "style");
    QVERIFY(style && style->styleText);
    QCOMPARE(spanText(document, *style->styleText), QByteArray("\n\tp { color: red }\n"));
    QCOMPARE(document.placeOf(style->styleText->begin + 2), (TextPlace{3, 2, 38}));
    const HtmlAttribute* inline_ = find(document, "p")->attribute("style");
    QCOMPARE(inline_->value, std::string("color: \"x\""));
    QCOMPARE(spanText(document, inline_->written), QByteArray("color: &quot;x&quot;"));
    QCOMPARE(document.placeOf(inline_->written.begin), (TextPlace{5, 11, 74}));
    const HtmlAttribute* empty = find(document, "em")->attribute("style");
    QCOMPARE(spanText(document, empty->written), QByteArray());
    QCOMPARE(document.placeOf(empty->written.begin).column, std::size_t(46));
}

void TestHtmlTree::links()
{
    const HtmlDocument document = read("<!DOCTYPE html><title>t</title><p>a<p>b<div><i></i></div>");
    const auto& elements = document.elements();
    QCOMPARE(elements.front().tag, std::string("html"));
    QCOMPARE(childTags(document, elements.front()), QList<QByteArray>({"head", "body"}));
    const HtmlElement* body = find(document, "body");
    QCOMPARE(childTags(document, *body), QList<QByteArray>({"p", "p", "div"}));
    // Every link agrees with its counterpart.
    for (ElementIndex index = 0; index < elements.size(); ++index) {
        const HtmlElement& element = elements[index];
        if (element.nextSibling != kNoElement)
            QCOMPARE(elements[element.nextSibling].previousSibling, index);
        if (element.firstChild != kNoElement)
            QCOMPARE(elements[element.firstChild].parent, index);
        if (element.lastChild != kNoElement)
            QCOMPARE(elements[element.lastChild].nextSibling, kNoElement);
        if (element.parent != kNoElement)
            QVERIFY(element.parent < index);
    }
    QCOMPARE(elements[body->lastChild].lastChild, elements[body->lastChild].firstChild);
}

QTEST_APPLESS_MAIN(TestHtmlTree)
#include "tst_html_tree.moc"
