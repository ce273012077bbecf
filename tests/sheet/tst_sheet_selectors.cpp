// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// Selectors: the specificity of each selector in Selectors Level 4's own
// examples, attribute selectors and the pseudo-classes that take selector
// arguments; and what the selectors match on the small page
// html > (head, body > p > a href="https://example.org/").

#include "stage_fixture.h"

#include <QTest>

using namespace tinctor;

namespace {

QString specificityText(const Specificity& specificity)
{
    return QStringLiteral("%1,%2,%3").arg(specificity.ids).arg(specificity.classes).arg(specificity.types);
}

} // namespace

class TestSheetSelectors : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void specificity_data();
    void specificity();
    void matches_data();
    void matches();
};

void TestSheetSelectors::specificity_data()
{
    QTest::addColumn<QByteArray>("selector");
    QTest::addColumn<QString>("specificity"); // ids, classes, types

    // Selectors Level 4, 16. Calculating a selector's specificity: the
    // examples, every one, "a=0 b=0 c=0" written "0,0,0".
    QTest::newRow("*") << QByteArray("*") << QStringLiteral("0,0,0");
    QTest::newRow("LI") << QByteArray("LI") << QStringLiteral("0,0,1");
    QTest::newRow("UL LI") << QByteArray("UL LI") << QStringLiteral("0,0,2");
    QTest::newRow("UL OL+LI") << QByteArray("UL OL+LI") << QStringLiteral("0,0,3");
    QTest::newRow("H1 + *[REL=up]") << QByteArray("H1 + *[REL=up]") << QStringLiteral("0,1,1");
    QTest::newRow("UL OL LI.red") << QByteArray("UL OL LI.red") << QStringLiteral("0,1,3");
    QTest::newRow("LI.red.level") << QByteArray("LI.red.level") << QStringLiteral("0,2,1");
    QTest::newRow("#x34y") << QByteArray("#x34y") << QStringLiteral("1,0,0");
    QTest::newRow("#s12:not(FOO)") << QByteArray("#s12:not(FOO)") << QStringLiteral("1,0,1");
    QTest::newRow(".foo :is(.bar, #baz)") << QByteArray(".foo :is(.bar, #baz)") << QStringLiteral("1,1,0");
    // The same section's examples of the pseudo-classes that take selectors.
    QTest::newRow(":is(em, #foo)") << QByteArray(":is(em, #foo)") << QStringLiteral("1,0,0");
    QTest::newRow(".qux:where(em, #foo#bar#baz)")
        << QByteArray(".qux:where(em, #foo#bar#baz)") << QStringLiteral("0,1,0");
    QTest::newRow(":nth-child(even of li, .item)")
        << QByteArray(":nth-child(even of li, .item)") << QStringLiteral("0,2,0");
    QTest::newRow(":not(em, strong#foo)") << QByteArray(":not(em, strong#foo)") << QStringLiteral("1,0,1");

    // The section's rules applied: attribute selectors count as classes
    // (B), whatever their operator; pseudo-classes as classes and
    // pseudo-elements as types; :has() as its most specific argument.
    QTest::newRow("attribute present") << QByteArray("[href]") << QStringLiteral("0,1,0");
    QTest::newRow("attribute with a value") << QByteArray("a[href='x']") << QStringLiteral("0,1,1");
    QTest::newRow("attribute prefix, ignoring case")
        << QByteArray("a[href^=https i]") << QStringLiteral("0,1,1");
    QTest::newRow("two attributes") << QByteArray("h1[rel][lang|=en]") << QStringLiteral("0,2,1");
    QTest::newRow("attribute against a type") << QByteArray("[x] p") << QStringLiteral("0,1,1");
    QTest::newRow("pseudo-class") << QByteArray("a:hover") << QStringLiteral("0,1,1");
    QTest::newRow("pseudo-element") << QByteArray("p::before") << QStringLiteral("0,0,2");
    QTest::newRow(":has() of an id") << QByteArray(":has(> #a)") << QStringLiteral("1,0,0");
    QTest::newRow(":has() of a list") << QByteArray("p:has(.x, [y] z)") << QStringLiteral("0,1,2");
    QTest::newRow(":not() of an attribute") << QByteArray("a:not([href])") << QStringLiteral("0,1,1");
    QTest::newRow(":where() in :is()") << QByteArray(":is(:where(#a), b)") << QStringLiteral("0,0,1");
    QTest::newRow("the greatest in a list") << QByteArray("p, .x, #y z") << QStringLiteral("1,0,1");
}

void TestSheetSelectors::specificity()
{
    QFETCH(QByteArray, selector);
    QFETCH(QString, specificity);
    const stages::StagedSheet sheet(selector + " {}");
    QVERIFY(sheet.firstSelectors().valid);
    QCOMPARE(specificityText(sheet.specificity()), specificity);
}

void TestSheetSelectors::matches_data()
{
    QTest::addColumn<QByteArray>("selector");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("matches"); // yes, no or maybe

    // Selectors Level 4, 6. Attribute selectors: [att^=val], [att$=val],
    // [att*=val], [att~=val], [att|=val] and the "i" flag.
    QTest::newRow("prefix") << QByteArray("a[href^='https']") << QStringLiteral("a") << QStringLiteral("yes");
    QTest::newRow("suffix ignoring case")
        << QByteArray("a[href$='ORG/' i]") << QStringLiteral("a") << QStringLiteral("yes");
    QTest::newRow("suffix in the wrong case")
        << QByteArray("a[href$='ORG/']") << QStringLiteral("a") << QStringLiteral("no");
    QTest::newRow("substring") << QByteArray("[href*=example]") << QStringLiteral("a")
                               << QStringLiteral("yes");
    QTest::newRow("whole word of a list")
        << QByteArray("[href~='https://example.org/']") << QStringLiteral("a") << QStringLiteral("yes");
    QTest::newRow("hyphen-separated start")
        << QByteArray("[href|=https]") << QStringLiteral("a") << QStringLiteral("no");
    QTest::newRow("missing attribute") << QByteArray("p[x]") << QStringLiteral("p") << QStringLiteral("no");

    // 4. Logical combinations and 14. Combinators.
    QTest::newRow(":not() of a class it lacks")
        << QByteArray("p:not(.x)") << QStringLiteral("p") << QStringLiteral("yes");
    QTest::newRow(":where() before a descendant")
        << QByteArray(":where(body) a") << QStringLiteral("a") << QStringLiteral("yes");
    QTest::newRow(":has() with a child combinator")
        << QByteArray("body:has(> p a)") << QStringLiteral("body") << QStringLiteral("yes");
    QTest::newRow(":has() of a grandchild as a child")
        << QByteArray("body:has(> a)") << QStringLiteral("body") << QStringLiteral("no");
    QTest::newRow(":is() forgives an invalid argument")
        << QByteArray(":is(p, p!x)") << QStringLiteral("p") << QStringLiteral("yes");
    QTest::newRow("an invalid selector drops the list")
        << QByteArray("p, p!x") << QStringLiteral("p") << QStringLiteral("no");

    // 13. Tree-structural pseudo-classes: head comes before body.
    QTest::newRow("body is the second child")
        << QByteArray("body:nth-child(2)") << QStringLiteral("body") << QStringLiteral("yes");
    QTest::newRow("body is not the first child")
        << QByteArray("body:first-child") << QStringLiteral("body") << QStringLiteral("no");
    QTest::newRow("body follows head")
        << QByteArray("head + body") << QStringLiteral("body") << QStringLiteral("yes");

    // 9. Location pseudo-classes; 10. User action pseudo-classes, with no
    // user acting; pseudo-elements are no element of the page.
    QTest::newRow(":link") << QByteArray("a:link") << QStringLiteral("a") << QStringLiteral("yes");
    QTest::newRow(":any-link") << QByteArray(":any-link") << QStringLiteral("a") << QStringLiteral("yes");
    QTest::newRow(":visited") << QByteArray("a:visited") << QStringLiteral("a") << QStringLiteral("no");
    QTest::newRow(":hover") << QByteArray("a:hover") << QStringLiteral("a") << QStringLiteral("no");
    QTest::newRow("pseudo-element") << QByteArray("p::before") << QStringLiteral("p") << QStringLiteral("no");
}

void TestSheetSelectors::matches()
{
    QFETCH(QByteArray, selector);
    QFETCH(QString, element);
    QFETCH(QString, matches);
    const stages::StagedSheet sheet(selector + " {}");
    QCOMPARE(stages::truthText(sheet.matches(element.toStdString())), matches);
}

QTEST_APPLESS_MAIN(TestSheetSelectors)
#include "tst_sheet_selectors.moc"
