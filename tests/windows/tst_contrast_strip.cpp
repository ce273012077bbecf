// The contrast strip: its three readouts at first sight and after each slot
// changes, their tooltips, and the room they need.

#include "mainwin/contrast_strip.h"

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

// Colours are written here as on a web page, 0xRRGGBB.
tinctor::Color web(uint code)
{
    return {static_cast<std::uint8_t>(code >> 16), static_cast<std::uint8_t>(code >> 8),
            static_cast<std::uint8_t>(code)};
}

} // namespace

class TestContrastStrip : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstSight();
    void slotColor_data();
    void slotColor();
    void readoutsAskForReadableColors();
    void widestReadoutsFitUnderTheClientArea_data();
    void widestReadoutsFitUnderTheClientArea();
};

void TestContrastStrip::firstSight()
{
    const ContrastStrip strip;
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

    ContrastStrip strip;
    strip.setSlotColor(slot, web(color));
    QCOMPARE(text(strip, "contrastText"), textReadout);
    QCOMPARE(text(strip, "contrastLink"), linkReadout);
    QCOMPARE(text(strip, "contrastLinkText"), linkTextReadout);
}

void TestContrastStrip::widestReadoutsFitUnderTheClientArea_data()
{
    QTest::addColumn<double>("pointSize");
    QTest::newRow("8 pt") << 8.0;
    QTest::newRow("8.25 pt, as the main window sets") << 8.25;
}

void TestContrastStrip::widestReadoutsFitUnderTheClientArea()
{
    QFETCH(double, pointSize);

    // Placed as the main window places its controls: a fixed rectangle in a
    // parent, with no layout above it to make room.
    QWidget client;
    auto* strip = new ContrastStrip(&client);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(pointSize);
    strip->setFont(font);
    // Text and links both just short of AA, on either side of a mid-grey
    // background, and so far apart that the third figure has two digits.
    strip->setSlotColor(1, web(0x7F7F7F));
    strip->setSlotColor(2, web(0xFFFFFF));
    strip->setSlotColor(3, web(0x1A1A1A));
    QCOMPARE(text(*strip, "contrastText"), QStringLiteral("✗ Text 4.00:1 AA lg"));
    QCOMPARE(text(*strip, "contrastLink"), QStringLiteral("✗ Link 4.34:1 AA lg"));
    QCOMPARE(text(*strip, "contrastLinkText"), QStringLiteral("✓ Link/Text 17.40:1"));

    QVERIFY(strip->minimumSizeHint().width() <= 315);
    QCOMPARE(strip->sizeHint().height(), 22);
    strip->setGeometry(0, 0, 315, strip->sizeHint().height());
    strip->layout()->activate();
    for (const char* name : kNames) {
        const QToolButton* label = readout(*strip, name);
        QVERIFY2(label->width() >= label->sizeHint().width(), name);
        QVERIFY2(label->geometry().right() < strip->width(), name);
    }
}

// A click, Space or Return on a readout asks for readable colours for its
// pair; the tooltip says so on its last line.
void TestContrastStrip::readoutsAskForReadableColors()
{
    ContrastStrip strip;
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    QSignalSpy asked(&strip, &ContrastStrip::readoutActivated);
    QTest::mouseClick(readout(strip, "contrastLink"), Qt::LeftButton);
    QToolButton* linkText = readout(strip, "contrastLinkText");
    QCOMPARE(linkText->focusPolicy(), Qt::StrongFocus);
    QTest::keyClick(linkText, Qt::Key_Space);
    QTest::keyClick(readout(strip, "contrastText"), Qt::Key_Return);
    QTRY_COMPARE(asked.count(), 3);
    QCOMPARE(asked[0][0].value<ContrastStrip::Pair>(), ContrastStrip::Pair::Link);
    QCOMPARE(asked[1][0].value<ContrastStrip::Pair>(), ContrastStrip::Pair::LinkText);
    QCOMPARE(asked[2][0].value<ContrastStrip::Pair>(), ContrastStrip::Pair::Text);
    for (const char* name : kNames)
        QVERIFY(readout(strip, name)->toolTip().endsWith(QLatin1String("\nClick for readable colors.")));
}

QTEST_MAIN(TestContrastStrip)
#include "tst_contrast_strip.moc"
