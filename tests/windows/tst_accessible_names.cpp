// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// What a screen reader is told about the main window, read through Qt's
// accessibility interfaces as the desktop's bridge reads them: names and
// values of the controls, swatch and readout names that follow the colours,
// and the name plate kept off the tree. The sentences of the readouts are
// checked against the levels' edges.

#include "mainwin/accessible_names.h"
#include "mainwin/main_window.h"
#include "mainwin/page_model.h"
#include "platform/fonts.h"
#include "platform/slider.h"
#include "tests/support/find_control.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace {

QAccessibleInterface* accessibleOf(const QWidget& w, const QString& name)
{
    return QAccessible::queryAccessibleInterface(control<QWidget>(w, name));
}

QString accessibleName(const QWidget& w, const QString& name)
{
    return accessibleOf(w, name)->text(QAccessible::Name);
}

} // namespace

class TestAccessibleNames : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void controlsAreNamed_data();
    void controlsAreNamed();
    void slidersReadTheirValue();
    void namesFollowTheColors();
    void namePlateIsDecoration();
    void readoutSentences_data();
    void readoutSentences();
    void blendWarningIsSpoken();
};

void TestAccessibleNames::initTestCase()
{
    platform::installFontSubstitutes();
}

void TestAccessibleNames::controlsAreNamed_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    const int text = QAccessible::EditableText;
    QTest::newRow("code box, by its label") << "txtCode(1)" << text << "Back Color Code:";
    QTest::newRow("last code box") << "txtCode(3)" << text << "Link Color Code:";
    QTest::newRow("first slider") << "sl_R(1)" << int(QAccessible::Slider) << "Back red";
    QTest::newRow("slider on a hidden panel") << "sl_G(2)" << int(QAccessible::Slider) << "Text green";
    QTest::newRow("last slider") << "sl_B(3)" << int(QAccessible::Slider) << "Link blue";
    QTest::newRow("value box") << "txt_B(2)" << text << "Text blue value";
    QTest::newRow("slot swatch") << "sp_bg" << int(QAccessible::Graphic) << "Back color FFFFFF";
    QTest::newRow("component swatch") << "sp_R(3)" << int(QAccessible::Graphic) << "Link red color FF0000";
    QTest::newRow("preview") << "Frame1" << int(QAccessible::Grouping) << "Preview";
    QTest::newRow("link sample") << "txt_LinkTest" << text << "Sample link";
    QTest::newRow("first readout") << "contrastText" << int(QAccessible::Button)
                                   << "Text on background: 21.00 to 1, passes AAA";
    QTest::newRow("panel keeps its caption") << "Frame(1)" << int(QAccessible::Grouping) << "BackColor :";
}

void TestAccessibleNames::controlsAreNamed()
{
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    Form1 w;
    QCOMPARE(accessibleName(w, control), name);
    QCOMPARE(int(accessibleOf(w, control)->role()), role);
}

void TestAccessibleNames::slidersReadTheirValue()
{
    Form1 w;
    QAccessibleValueInterface* value = accessibleOf(w, QStringLiteral("sl_R(3)"))->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 255);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), 255);
    QVERIFY(!accessibleOf(w, QStringLiteral("Frame1"))->text(QAccessible::Description).isEmpty());
}

void TestAccessibleNames::namesFollowTheColors()
{
    Form1 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* slider = control<platform::Slider>(w, QStringLiteral("sl_R(1)"));
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Home);
    QCOMPARE(slider->value(), 0);

    QCOMPARE(accessibleName(w, QStringLiteral("sp_bg")), QStringLiteral("Back color 00FFFF"));
    QCOMPARE(accessibleName(w, QStringLiteral("sp_R(1)")), QStringLiteral("Back red color 000000"));
    QCOMPARE(accessibleName(w, QStringLiteral("contrastLink")),
             QStringLiteral("Links on background: 3.18 to 1, fails, AA for large text only"));
    QCOMPARE(accessibleName(w, QStringLiteral("txt_R(1)")), QStringLiteral("Back red value"));
    QCOMPARE(accessibleOf(w, QStringLiteral("txt_R(1)"))->textInterface()->text(0, 3), QStringLiteral("0"));
}

void TestAccessibleNames::namePlateIsDecoration()
{
    Form1 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QAccessibleInterface* plate = accessibleOf(w, QStringLiteral("Frame2"));
    QCOMPARE(plate->childCount(), 0);
    QVERIFY(plate->text(QAccessible::Name).isEmpty());
    QVERIFY(plate->state().invisible);
    QVERIFY(!plate->state().focusable);
}

void TestAccessibleNames::readoutSentences_data()
{
    QTest::addColumn<int>("pair");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<tinctor::Vision>("vision");
    QTest::addColumn<QString>("name");
    const int text = int(tinctor::PagePair::TextBackground);
    const int link = int(tinctor::PagePair::LinkBackground);
    const int linkText = int(tinctor::PagePair::LinkText);
    const auto typical = tinctor::Vision::Typical;
    QTest::newRow("AAA at 7") << text << 7.0 << true << typical
                              << "Text on background: 7.00 to 1, passes AAA";
    QTest::newRow("just short of AAA")
        << text << 6.999 << true << typical << "Text on background: 6.99 to 1, passes AA";
    QTest::newRow("AA at 4.5") << link << 4.5 << true << typical
                               << "Links on background: 4.50 to 1, passes AA";
    QTest::newRow("large text only") << link << 3.0 << false << typical
                                     << "Links on background: 3.00 to 1, fails, AA for large text only";
    QTest::newRow("fails every level")
        << text << 1.0 << false << typical << "Text on background: 1.00 to 1, fails";
    QTest::newRow("links stand out") << linkText << 3.0 << true << typical
                                     << "Links against text: 3.00 to 1, passes";
    QTest::newRow("links blend in") << linkText << 2.999 << false << typical
                                    << "Links against text: 2.99 to 1, fails";
    QTest::newRow("a simulated figure names its vision")
        << text << 12.12 << true << tinctor::Vision::Deuteranopia
        << "Text on background as seen with deuteranopia: 12.12 to 1, passes AAA";
}

void TestAccessibleNames::readoutSentences()
{
    QFETCH(int, pair);
    QFETCH(double, ratio);
    QFETCH(bool, passes);
    QFETCH(tinctor::Vision, vision);
    QFETCH(QString, name);
    const tinctor::PairVerdict verdict{ratio, passes, {}};
    QCOMPARE(accessible::readoutName(static_cast<tinctor::PagePair>(pair), verdict, vision), name);
}

// The Link/Text readout warns (⚠) where links stand out from the text for
// typical eyes but blend into it for some readers; its name says the same,
// and under a simulated vision names that vision.
void TestAccessibleNames::blendWarningIsSpoken()
{
    Form1 w;
    w.applySlotColor(2, {0x66, 0x00, 0x00});
    w.applySlotColor(3, {0x00, 0x88, 0xDD});
    auto* linkText = control<QToolButton>(w, QStringLiteral("contrastLinkText"));
    QVERIFY(linkText->text().startsWith(QStringLiteral("⚠")));
    QCOMPARE(
        linkText->accessibleName(),
        QStringLiteral("Links against text: 3.55 to 1, warning: links without underline blend into the text "
                       "for readers with deuteranopia"));
    control<PageModel>(w, QStringLiteral("pageModel"))->setVision(tinctor::Vision::Tritanopia);
    QVERIFY(linkText->text().startsWith(QStringLiteral("⚠")));
    QCOMPARE(linkText->accessibleName(),
             QStringLiteral("Links against text as seen with tritanopia: 3.62 to 1, warning: links without "
                            "underline blend into the text for readers with deuteranopia"));
    control<PageModel>(w, QStringLiteral("pageModel"))->setVision(tinctor::Vision::Deuteranopia);
    QVERIFY(linkText->text().startsWith(QStringLiteral("✗")));
    QCOMPARE(linkText->accessibleName(),
             QStringLiteral("Links against text as seen with deuteranopia: 2.94 to 1, fails"));
}

QTEST_MAIN(TestAccessibleNames)
#include "tst_accessible_names.moc"
