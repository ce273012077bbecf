// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The contrast strip: its three readouts at first sight and after each slot
// changes, their tooltips, and the room they need.

#include "color/start_colors.h"
#include "mainwin/contrast_strip.h"
#include "mainwin/page_model.h"
#include "tests/support/web_color.h"

#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

QToolButton* readout(const QWidget& strip, const char* name)
{
    auto* label = strip.findChild<QToolButton*>(QLatin1String(name));
    if (!label)
        qFatal("no readout %s", name);
    return label;
}

QString text(const QWidget& strip, const char* name)
{
    return readout(strip, name)->text();
}

constexpr std::array<const char*, 3> kNames = {"contrastText", "contrastLink", "contrastLinkText"};

using tinctor::check::web;

// What the readouts of a strip say, and whether the vision's name shows.
struct Readouts {
    QString vision;
    QString text;
    QString link;
    QString linkText;
};

Readouts readouts(const ContrastStrip& strip)
{
    const auto* vision = strip.findChild<QLabel*>(QStringLiteral("contrastVision"));
    return {vision && !vision->isHidden() ? vision->text() : QString(), text(strip, "contrastText"),
            text(strip, "contrastLink"), text(strip, "contrastLinkText")};
}

// The page the program starts with, which a strip's page model starts from.
const tinctor::Page kStart = {tinctor::startColor(1), tinctor::startColor(2), tinctor::startColor(3)};

void showColors(PageModel& page, uint background, uint text, uint link)
{
    page.slotShown(1, web(background));
    page.slotShown(2, web(text));
    page.slotShown(3, web(link));
}

// The lines of a tooltip between its first (what the figure means) and its
// last (what a click does).
QStringList middleLines(const QString& toolTip)
{
    QStringList lines = toolTip.split(QLatin1Char('\n'));
    return lines.mid(1, lines.size() - 2);
}

} // namespace

Q_DECLARE_METATYPE(tinctor::Vision)

class TestContrastStrip : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstSight();
    void slotColor_data();
    void slotColor();
    void readoutsAskForReadableColors();
    void simulatedVision_data();
    void simulatedVision();
    void toolTipsGiveEveryVision();
    void widestReadoutsFitUnderTheClientArea_data();
    void widestReadoutsFitUnderTheClientArea();
};

void TestContrastStrip::firstSight()
{
    PageModel page(kStart, nullptr);
    const ContrastStrip strip(page);
    QCOMPARE(text(strip, "contrastText"), QStringLiteral("✓ Text 21.00:1 AAA"));
    QCOMPARE(text(strip, "contrastLink"), QStringLiteral("✗ Link 3.99:1 AA lg"));
    QCOMPARE(text(strip, "contrastLinkText"), QStringLiteral("✓ Link/Text 5.25:1"));

    const QString textTip = readout(strip, "contrastText")->toolTip();
    QVERIFY2(textTip.contains(QLatin1String("21.00:1")) && textTip.contains(QLatin1String("AAA")),
             qPrintable(textTip));
    const QString linkTip = readout(strip, "contrastLink")->toolTip();
    QVERIFY2(linkTip.contains(QLatin1String("3.99:1")) &&
                 linkTip.contains(QLatin1String("only for large text")),
             qPrintable(linkTip));
    const QString linkTextTip = readout(strip, "contrastLinkText")->toolTip();
    QVERIFY2(linkTextTip.contains(QLatin1String("5.25:1")) && linkTextTip.contains(QLatin1String("enough")),
             qPrintable(linkTextTip));
}

void TestContrastStrip::slotColor_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<uint>("color");
    QTest::addColumn<QString>("textReadout");
    QTest::addColumn<QString>("linkReadout");
    QTest::addColumn<QString>("linkTextReadout");

    QTest::newRow("grey background") << 1 << 0x767676u << QStringLiteral("✓ Text 4.62:1 AA")
                                     << QStringLiteral("✗ Link 1.13:1 fail")
                                     << QStringLiteral("✓ Link/Text 5.25:1");
    QTest::newRow("grey text") << 2 << 0x777777u << QStringLiteral("✗ Text 4.47:1 AA lg")
                               << QStringLiteral("✗ Link 3.99:1 AA lg")
                               << QStringLiteral("✗ Link/Text 1.11:1");
    QTest::newRow("blue link") << 3 << 0x0000EEu << QStringLiteral("✓ Text 21.00:1 AAA")
                               << QStringLiteral("✓ Link 9.39:1 AAA") << QStringLiteral("✗ Link/Text 2.23:1");
    QTest::newRow("link as the background")
        << 3 << 0xFFFFFFu << QStringLiteral("✓ Text 21.00:1 AAA") << QStringLiteral("✗ Link 1.00:1 fail")
        << QStringLiteral("✓ Link/Text 21.00:1");
    QTest::newRow("no slot 0") << 0 << 0x000000u << QStringLiteral("✓ Text 21.00:1 AAA")
                               << QStringLiteral("✗ Link 3.99:1 AA lg")
                               << QStringLiteral("✓ Link/Text 5.25:1");
    QTest::newRow("no slot 4") << 4 << 0x000000u << QStringLiteral("✓ Text 21.00:1 AAA")
                               << QStringLiteral("✗ Link 3.99:1 AA lg")
                               << QStringLiteral("✓ Link/Text 5.25:1");
}

void TestContrastStrip::slotColor()
{
    QFETCH(int, slot);
    QFETCH(uint, color);
    QFETCH(QString, textReadout);
    QFETCH(QString, linkReadout);
    QFETCH(QString, linkTextReadout);

    PageModel page(kStart, nullptr);
    ContrastStrip strip(page);
    page.slotShown(slot, web(color));
    QCOMPARE(text(strip, "contrastText"), textReadout);
    QCOMPARE(text(strip, "contrastLink"), linkReadout);
    QCOMPARE(text(strip, "contrastLinkText"), linkTextReadout);
}

void TestContrastStrip::widestReadoutsFitUnderTheClientArea_data()
{
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<tinctor::Vision>("vision");
    QTest::newRow("8 pt") << 8.0 << tinctor::Vision::Typical;
    QTest::newRow("8.25 pt, as the main window sets") << 8.25 << tinctor::Vision::Typical;
    // The longest vision name; greys look the same to every reader.
    QTest::newRow("8.25 pt, achromatopsia") << 8.25 << tinctor::Vision::Achromatopsia;
}

void TestContrastStrip::widestReadoutsFitUnderTheClientArea()
{
    QFETCH(double, pointSize);
    QFETCH(tinctor::Vision, vision);

    // Placed as the main window places its controls: a fixed rectangle in a
    // parent, with no layout above it to make room.
    QWidget client;
    PageModel page(kStart, nullptr);
    auto* strip = new ContrastStrip(page, &client);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(pointSize);
    strip->setFont(font);
    // Text and links both just short of AA, on either side of a mid-grey
    // background, and so far apart that the third figure has two digits.
    page.slotShown(1, web(0x7F7F7F));
    page.slotShown(2, web(0xFFFFFF));
    page.slotShown(3, web(0x1A1A1A));
    page.setVision(vision);
    if (vision == tinctor::Vision::Typical) {
        QCOMPARE(text(*strip, "contrastText"), QStringLiteral("✗ Text 4.00:1 AA lg"));
        QCOMPARE(text(*strip, "contrastLink"), QStringLiteral("✗ Link 4.34:1 AA lg"));
        QCOMPARE(text(*strip, "contrastLinkText"), QStringLiteral("✓ Link/Text 17.40:1"));
    } else {
        // Two figures of two digits, the most there can be.
        showColors(page, 0x000000, 0x1A1A1A, 0xFFFFFF);
        const Readouts shown = readouts(*strip);
        QCOMPARE(shown.vision, QStringLiteral("Achromatopsia:"));
        QCOMPARE(shown.text, QStringLiteral("✗ Text 1.20"));
        QCOMPARE(shown.link, QStringLiteral("✓ Link 21.00"));
        QCOMPARE(shown.linkText, QStringLiteral("✓ Link/Text 17.40"));
    }

    QVERIFY(strip->minimumSizeHint().width() <= 315);
    QCOMPARE(strip->sizeHint().height(), 22);
    strip->setGeometry(0, 0, 315, strip->sizeHint().height());
    strip->layout()->activate();
    QWidgetList shown;
    for (const char* name : kNames)
        shown << readout(*strip, name);
    if (vision != tinctor::Vision::Typical)
        shown << strip->findChild<QLabel*>(QStringLiteral("contrastVision"));
    for (const QWidget* control : shown) {
        const QByteArray name = control->objectName().toLatin1();
        QVERIFY2(control->width() >= control->sizeHint().width(), name);
        QVERIFY2(control->geometry().left() >= 0 && control->geometry().right() < strip->width(), name);
    }
}

void TestContrastStrip::simulatedVision_data()
{
    QTest::addColumn<uint>("background");
    QTest::addColumn<uint>("text");
    QTest::addColumn<uint>("link");
    QTest::addColumn<tinctor::Vision>("vision");
    QTest::addColumn<QString>("visionReadout");
    QTest::addColumn<QString>("textReadout");
    QTest::addColumn<QString>("linkReadout");
    QTest::addColumn<QString>("linkTextReadout");

    // Figures worked out apart from the program.
    QTest::newRow("start colours, deuteranopia")
        << 0xFFFFFFu << 0x000000u << 0xFF0000u << tinctor::Vision::Deuteranopia
        << QStringLiteral("Deuteranopia:") << QStringLiteral("✓ Text 21.00") << QStringLiteral("✗ Link 3.20")
        << QStringLiteral("✓ Link/Text 6.54");
    QTest::newRow("start colours, protanopia")
        << 0xFFFFFFu << 0x000000u << 0xFF0000u << tinctor::Vision::Protanopia << QStringLiteral("Protanopia:")
        << QStringLiteral("✓ Text 21.00") << QStringLiteral("✓ Link 6.38")
        << QStringLiteral("✓ Link/Text 3.28");
    // Blue links in dark red text: enough apart for typical eyes, not for a
    // reader with deuteranopia, so typical vision warns of it too.
    QTest::newRow("links blend for deuteranopia, typical")
        << 0xFFFFFFu << 0x660000u << 0x0088DDu << tinctor::Vision::Typical << QString()
        << QStringLiteral("✓ Text 13.41:1 AAA") << QStringLiteral("✗ Link 3.77:1 AA lg")
        << QStringLiteral("⚠ Link/Text 3.55:1");
    QTest::newRow("links blend for deuteranopia, deuteranopia")
        << 0xFFFFFFu << 0x660000u << 0x0088DDu << tinctor::Vision::Deuteranopia
        << QStringLiteral("Deuteranopia:") << QStringLiteral("✓ Text 12.12") << QStringLiteral("✗ Link 4.11")
        << QStringLiteral("✗ Link/Text 2.94");
    QTest::newRow("links blend for deuteranopia, tritanopia")
        << 0xFFFFFFu << 0x660000u << 0x0088DDu << tinctor::Vision::Tritanopia << QStringLiteral("Tritanopia:")
        << QStringLiteral("✓ Text 13.19") << QStringLiteral("✗ Link 3.63")
        << QStringLiteral("⚠ Link/Text 3.62");
    QTest::newRow("links that fail for everyone carry no warning")
        << 0xFFFFFFu << 0x777777u << 0x0000EEu << tinctor::Vision::Typical << QString()
        << QStringLiteral("✗ Text 4.47:1 AA lg") << QStringLiteral("✓ Link 9.39:1 AAA")
        << QStringLiteral("✗ Link/Text 2.09:1");
}

void TestContrastStrip::simulatedVision()
{
    QFETCH(uint, background);
    QFETCH(uint, text);
    QFETCH(uint, link);
    QFETCH(tinctor::Vision, vision);
    QFETCH(QString, visionReadout);
    QFETCH(QString, textReadout);
    QFETCH(QString, linkReadout);
    QFETCH(QString, linkTextReadout);

    PageModel page(kStart, nullptr);
    ContrastStrip strip(page);
    page.setVision(vision);
    showColors(page, background, text, link);
    const Readouts shown = readouts(strip);
    QCOMPARE(shown.vision, visionReadout);
    QCOMPARE(shown.text, textReadout);
    QCOMPARE(shown.link, linkReadout);
    QCOMPARE(shown.linkText, linkTextReadout);

    // Back to typical eyes, the figures are the real colours' again.
    page.setVision(tinctor::Vision::Typical);
    PageModel typicalPage(kStart, nullptr);
    ContrastStrip typical(typicalPage);
    showColors(typicalPage, background, text, link);
    const Readouts real = readouts(typical);
    QCOMPARE(readouts(strip).vision, QString());
    QCOMPARE(readouts(strip).linkText, real.linkText);
    QCOMPARE(readouts(strip).text, real.text);
}

// Every readout's tooltip gives its pair under each of the five visions,
// whichever is shown; the links' tooltip names the readers for whom links
// blend into the text.
void TestContrastStrip::toolTipsGiveEveryVision()
{
    PageModel page(kStart, nullptr);
    ContrastStrip strip(page);
    page.setVision(tinctor::Vision::Deuteranopia);
    showColors(page, 0xFFFFFF, 0x660000, 0x0088DD);

    QCOMPARE(
        middleLines(readout(strip, "contrastText")->toolTip()),
        (QStringList{QStringLiteral("✓ Typical 13.41:1 AAA"), QStringLiteral("✓ Protanopia 16.10:1 AAA"),
                     QStringLiteral("✓ Deuteranopia 12.12:1 AAA"), QStringLiteral("✓ Tritanopia 13.19:1 AAA"),
                     QStringLiteral("✓ Achromatopsia 13.38:1 AAA")}));
    QCOMPARE(middleLines(readout(strip, "contrastLink")->toolTip()),
             (QStringList{
                 QStringLiteral("✗ Typical 3.77:1 AA lg"), QStringLiteral("✗ Protanopia 3.30:1 AA lg"),
                 QStringLiteral("✗ Deuteranopia 4.11:1 AA lg"), QStringLiteral("✗ Tritanopia 3.63:1 AA lg"),
                 QStringLiteral("✗ Achromatopsia 3.79:1 AA lg")}));
    QCOMPARE(middleLines(readout(strip, "contrastLinkText")->toolTip()),
             (QStringList{QStringLiteral("✓ Typical 3.55:1"), QStringLiteral("✓ Protanopia 4.87:1"),
                          QStringLiteral("✗ Deuteranopia 2.94:1"), QStringLiteral("✓ Tritanopia 3.62:1"),
                          QStringLiteral("✓ Achromatopsia 3.53:1"),
                          QStringLiteral("Links without underline blend into the text for readers with "
                                         "deuteranopia.")}));
    // The first line explains the figure shown, the simulated one.
    QVERIFY(readout(strip, "contrastLinkText")
                ->toolTip()
                .startsWith(QLatin1String("Links against the text around them: 2.94:1")));
}

// A click, Space or Return on a readout asks for readable colours for its
// pair; the tooltip says so on its last line.
void TestContrastStrip::readoutsAskForReadableColors()
{
    PageModel page(kStart, nullptr);
    ContrastStrip strip(page);
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    QSignalSpy asked(&strip, &ContrastStrip::readoutActivated);
    QTest::mouseClick(readout(strip, "contrastLink"), Qt::LeftButton);
    QToolButton* linkText = readout(strip, "contrastLinkText");
    QCOMPARE(linkText->focusPolicy(), Qt::StrongFocus);
    QTest::keyClick(linkText, Qt::Key_Space);
    QTest::keyClick(readout(strip, "contrastText"), Qt::Key_Return);
    QTRY_COMPARE(asked.count(), 3);
    QCOMPARE(asked[0][0].value<tinctor::PagePair>(), tinctor::PagePair::LinkBackground);
    QCOMPARE(asked[1][0].value<tinctor::PagePair>(), tinctor::PagePair::LinkText);
    QCOMPARE(asked[2][0].value<tinctor::PagePair>(), tinctor::PagePair::TextBackground);
    for (const char* name : kNames)
        QVERIFY(readout(strip, name)->toolTip().endsWith(QLatin1String("\nClick for readable colors.")));
}

QTEST_MAIN(TestContrastStrip)
#include "tst_contrast_strip.moc"
