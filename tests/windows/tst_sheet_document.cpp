// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The document's decisions that need no window: the pages a sheet opens
// with where the reader has no colour, what a save writes with no sheet,
// which ending saves what, and when closing asks first.

#include "color/page_css.h"
#include "mainwin/sheet_document.h"
#include "sheet/reader.h"
#include "tests/support/web_color.h"

#include <QTest>

using tinctor::check::web;

class TestSheetDocument : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void unknownSlotsStandInAsTheBrowsersDefault();
    void newSheetHoldsEveryPage();
    void saveFormByEnding_data();
    void saveFormByEnding();
    void closingAsks_data();
    void closingAsks();
};

void TestSheetDocument::unknownSlotsStandInAsTheBrowsersDefault()
{
    const auto read = tinctor::readStyleSheet("body { color: color-mix(in srgb, red, blue) }\n"
                                              "@media (prefers-color-scheme: dark) {\n"
                                              "  a { color: color-mix(in srgb, red, blue) } }\n",
                                              {});
    const auto pages = pagesOfSheet(std::get<tinctor::SheetReading>(read));
    QCOMPARE(pages.size(), std::size_t(2));
    QCOMPARE(pages[0].colors, (tinctor::Page{web(0xFFFFFF), web(0x000000), web(0x0000EE)}));
    QVERIFY(QString::fromStdString(pages[0].unknown[1]).contains(QStringLiteral("1:15")));
    QVERIFY(pages[0].unknown[0].empty() && pages[0].unknown[2].empty());
    QCOMPARE(pages[1].colors.link, web(0x9E9EFF));
    QVERIFY(QString::fromStdString(pages[1].unknown[2]).contains(QStringLiteral("3:")));
}

void TestSheetDocument::newSheetHoldsEveryPage()
{
    const tinctor::Page light{web(0xFAFAFA), web(0x222222), web(0x0B5CAD)};
    const tinctor::Page dark{web(0x121212), web(0xEEEEEE), web(0x99CCFF)};
    const auto one = sheetToSave(nullptr, {{light, {}}});
    QCOMPARE(std::get<tinctor::WrittenSheet>(one).text, tinctor::pageStyleSheet(light));

    const auto two = sheetToSave(nullptr, {{light, {}}, {dark, {}}});
    const std::string& text = std::get<tinctor::WrittenSheet>(two).text;
    QVERIFY(text.starts_with(tinctor::pageStyleSheet(light)));
    const auto read = tinctor::readStyleSheet(text, {});
    const auto& pages = std::get<tinctor::SheetReading>(read).pages;
    QCOMPARE(pages.size(), std::size_t(2));
    QCOMPARE(*pages[1].back.color, dark.background);
    QCOMPARE(*pages[1].text.color, dark.text);
    QCOMPARE(*pages[1].link.color, dark.link);
}

void TestSheetDocument::saveFormByEnding_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("form");
    QTest::newRow("style sheet") << QStringLiteral("/tmp/site.css") << int(SaveForm::StyleSheet);
    QTest::newRow("upper-case ending") << QStringLiteral("SITE.CSS") << int(SaveForm::StyleSheet);
    QTest::newRow("design tokens") << QStringLiteral("colors.tokens.json") << int(SaveForm::DesignTokens);
    QTest::newRow("plain json") << QStringLiteral("colors.json") << int(SaveForm::Unknown);
    QTest::newRow("no ending") << QStringLiteral("colors") << int(SaveForm::Unknown);
}

void TestSheetDocument::saveFormByEnding()
{
    QFETCH(QString, path);
    QFETCH(int, form);
    QCOMPARE(int(saveFormOf(path)), form);
}

void TestSheetDocument::closingAsks_data()
{
    QTest::addColumn<bool>("hasSheet");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("asks");
    QTest::newRow("no sheet, colours changed") << false << true << 1 << false;
    QTest::newRow("no sheet, dark page added") << false << true << 2 << true;
    QTest::newRow("sheet unchanged") << true << false << 2 << false;
    QTest::newRow("sheet changed") << true << true << 1 << true;
}

void TestSheetDocument::closingAsks()
{
    QFETCH(bool, hasSheet);
    QFETCH(bool, modified);
    QFETCH(int, pages);
    QFETCH(bool, asks);
    QCOMPARE(asksBeforeClosing(hasSheet, modified, pages), asks);
}

QTEST_APPLESS_MAIN(TestSheetDocument)
#include "tst_sheet_document.moc"
