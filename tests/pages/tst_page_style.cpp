// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// A page's style put together from its sheets: an @import that leads back
// by another path to a sheet that imports it is a cycle, and sheets that
// would copy themselves without end, or links that would copy one sheet
// over and over, stop at a bound with a warning, every colour unresolved.

#include "color/color_code.h"
#include "fake_site.h"

#include <QTest>

using namespace tinctor;

namespace {

bool anyHas(const std::vector<std::string>& lines, const std::string& part)
{
    return std::ranges::any_of(lines,
                               [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

} // namespace

class TestPageStyle : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cycleThroughAnotherPath();
    void boundedCopies_data();
    void boundedCopies();
};

void TestPageStyle::cycleThroughAnotherPath()
{
    FakeSite site;
    site.files["site/a.css"] = "@import \"loop/a.css\";\np { color: #123456 }";
    site.aliases["site/loop/a.css"] = "site/a.css";
    const PageRead read = site.read("<link rel=stylesheet href=a.css><p>x</p>");
    QVERIFY(anyHas(read.style.warnings, "site/a.css:1:1: @import of site/loop/a.css leads back"));
    QVERIFY(read.style.everythingUnresolved.empty());
    QCOMPARE(colorCode(*read.schemes.front().elements.front().color), std::string("123456"));
}

void TestPageStyle::boundedCopies_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("everySheet");

    // Every sheet imports six others, each of which imports the rest: 6!
    // chains, each one more copy.
    QByteArray imports;
    for (const char name : QByteArray("abcdef"))
        imports += "@import \"" + QByteArray(1, name) + ".css\";\n";
    QTest::newRow("imports that branch at every level")
        << QByteArray("<link rel=stylesheet href=a.css><p>x</p>") << imports + "p { color: #333 }";
    QTest::newRow("a large sheet linked many times")
        << QByteArray("<link rel=stylesheet href=big.css>").repeated(40) + "<p>x</p>"
        << "p { color: #333 }\n/*" + QByteArray(1 << 20, 'x') + "*/";
}

void TestPageStyle::boundedCopies()
{
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, everySheet);
    FakeSite site;
    site.everywhere = everySheet.toStdString();
    const PageRead read = site.read(page.toStdString());
    QVERIFY(anyHas(read.style.warnings, "come to more than 256 sheets or 16 MiB: the rest are not read"));
    QCOMPARE(
        std::ranges::count_if(read.style.warnings,
                              [](const std::string& line) { return line.find("come to more") != line.npos; }),
        1);
    QVERIFY(read.style.text.size() < (std::size_t(17) << 20));
    QVERIFY(!read.schemes.front().elements.front().color);
    QCOMPARE(read.schemes.front().elements.front().unresolved,
             std::string("the page's sheets are too many or too large to read all"));
}

QTEST_APPLESS_MAIN(TestPageStyle)
#include "tst_page_style.moc"
