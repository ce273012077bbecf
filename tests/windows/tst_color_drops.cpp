// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// Colours dragged onto the main window's slots and out of its swatches: a
// colour in any CSS form or as colour data sets the slot it is dropped on,
// one step to undo; anything else is refused and changes nothing.

#include "mainwin/color_drops.h"
#include "mainwin/main_window.h"
#include "mainwin/page_model.h"
#include "platform/fonts.h"
#include "tests/support/find_control.h"
#include "tests/support/web_code.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QUrl>

namespace {

// What a drag carries in a row: text, or colour data given as #AARRGGBB,
// or a file.
enum class Carried { Text, Color, File };

QMimeData* carried(Carried kind, const QString& payload)
{
    auto* data = new QMimeData;
    if (kind == Carried::Text)
        data->setText(payload);
    else if (kind == Carried::Color)
        data->setColorData(QColor::fromString(payload));
    else
        data->setUrls({QUrl::fromLocalFile(payload)});
    return data;
}

// The widget a drag over `widget` goes to: the first one up from it that
// takes drops, as a window picks it.
QWidget* dropTarget(QWidget* widget)
{
    while (widget && !widget->acceptDrops())
        widget = widget->parentWidget();
    if (!widget)
        qFatal("nothing takes drops here");
    return widget;
}

// Drags the data over the widget and drops it there; whether the drag was
// welcome on entering and the drop taken.
std::pair<bool, bool> dragAndDrop(QWidget* widget, const QMimeData& data)
{
    const QPoint centre = widget->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    QDropEvent drop(centre, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
    return {enter.isAccepted(), drop.isAccepted()};
}

QStringList codes(const Form1& window)
{
    const auto* page = control<PageModel>(window, QStringLiteral("pageModel"));
    QStringList all;
    for (int slot = 1; slot <= 3; ++slot)
        all << webCode(page->slotColor(slot));
    return all;
}

} // namespace

Q_DECLARE_METATYPE(Carried)

class TestColorDrops : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void dropSetsTheSlot_data();
    void dropSetsTheSlot();
    void dropOnCodeBoxReplacesWhatIsTyped();
    void eachDropIsOneStep();
    void dragOutCarriesTheColour();
};

void TestColorDrops::initTestCase()
{
    platform::installFontSubstitutes();
}

void TestColorDrops::dropSetsTheSlot_data()
{
    QTest::addColumn<QString>("over");
    QTest::addColumn<Carried>("kind");
    QTest::addColumn<QString>("payload");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("result"); // the slot's new colour; empty when refused

    QTest::newRow("hex text on the Link code box")
        << "txtCode(3)" << Carried::Text << "#0b5cad" << 3 << "#0B5CAD";
    QTest::newRow("rgb() text on the Back swatch")
        << "sp_bg" << Carried::Text << "rgb(18, 52, 86)" << 1 << "#123456";
    QTest::newRow("named colour on the Text panel") << "Frame(2)" << Carried::Text << " rebeccapurple\n"
                                                    << 2 << "#663399";
    QTest::newRow("hsl() text over a slider goes to its panel")
        << "sl_G(1)" << Carried::Text << "hsl(0 100% 25%)" << 1 << "#800000";
    QTest::newRow("short hex on a value box sets the slot")
        << "txt_B(2)" << Carried::Text << "#abc" << 2 << "#AABBCC";
    QTest::newRow("colour data on the Link swatch")
        << "sp_Link" << Carried::Color << "#ff2e8b57" << 3 << "#2E8B57";
    QTest::newRow("junk text refused") << "txtCode(1)" << Carried::Text << "banana" << 1 << "";
    QTest::newRow("half a code refused") << "txtCode(2)" << Carried::Text << "12" << 2 << "";
    QTest::newRow("translucent colour data refused") << "sp_Text" << Carried::Color << "#802e8b57" << 2 << "";
    // A style sheet dropped anywhere is the window's to open; any other file
    // is no colour.
    QTest::newRow("a file refused on a panel") << "Frame(3)" << Carried::File << "/tmp/notes.txt" << 3 << "";
}

void TestColorDrops::dropSetsTheSlot()
{
    QFETCH(QString, over);
    QFETCH(Carried, kind);
    QFETCH(QString, payload);
    QFETCH(int, slot);
    QFETCH(QString, result);
    Form1 w;
    const QStringList before = codes(w);
    const std::unique_ptr<QMimeData> data(carried(kind, payload));

    const auto [entered, dropped] = dragAndDrop(dropTarget(control<QWidget>(w, over)), *data);
    QCOMPARE(entered, !result.isEmpty());
    QCOMPARE(dropped, !result.isEmpty());
    QStringList expected = before;
    if (!result.isEmpty())
        expected[slot - 1] = result;
    QCOMPARE(codes(w), expected);
    QCOMPARE(control<QLineEdit>(w, QStringLiteral("txtCode(%1)").arg(slot))->text(),
             expected[slot - 1].mid(1));

    QAction* undo = control<QAction>(w, QStringLiteral("mnuUndo"));
    QCOMPARE(undo->isEnabled(), !result.isEmpty());
    if (undo->isEnabled()) {
        undo->trigger();
        QCOMPARE(codes(w), before);
    }
}

// What the user half typed in the code box goes: the dropped colour's
// code stands there alone.
void TestColorDrops::dropOnCodeBoxReplacesWhatIsTyped()
{
    Form1 w;
    auto* code = control<QLineEdit>(w, QStringLiteral("txtCode(2)"));
    code->setFocus();
    code->selectAll();
    QTest::keyClicks(code, QStringLiteral("12"));
    QCOMPARE(code->text(), QStringLiteral("12"));

    QMimeData data;
    data.setText(QStringLiteral("#ff8000"));
    QVERIFY(dragAndDrop(code, data).second);
    QCOMPARE(code->text(), QStringLiteral("FF8000"));
    QCOMPARE(codes(w).at(1), QStringLiteral("#FF8000"));
}

void TestColorDrops::eachDropIsOneStep()
{
    Form1 w;
    const QStringList start = codes(w);
    QMimeData first;
    first.setText(QStringLiteral("navy"));
    QMimeData second;
    second.setColorData(QColor(0x12, 0x34, 0x56));
    dragAndDrop(control<QWidget>(w, QStringLiteral("sp_Link")), first);
    const QStringList afterFirst = codes(w);
    dragAndDrop(control<QWidget>(w, QStringLiteral("txtCode(3)")), second);
    QCOMPARE(codes(w).at(2), QStringLiteral("#123456"));

    QAction* undo = control<QAction>(w, QStringLiteral("mnuUndo"));
    undo->trigger();
    QCOMPARE(codes(w), afterFirst);
    undo->trigger();
    QCOMPARE(codes(w), start);
    QVERIFY(!undo->isEnabled());
}

// A swatch's drag data reads back, as text and as colour data alike, as
// the colour it was made from.
void TestColorDrops::dragOutCarriesTheColour()
{
    const tinctor::Color color = web(0x0B5CAD);
    const std::unique_ptr<QMimeData> data(colorDragData(color));
    QCOMPARE(data->text(), QStringLiteral("#0b5cad"));
    QCOMPARE(qvariant_cast<QColor>(data->colorData()), QColor(0x0B, 0x5C, 0xAD));
    QVERIFY(droppedColor(*data) == color);
    data->removeFormat(QStringLiteral("application/x-color"));
    QVERIFY(droppedColor(*data) == color);
}

QTEST_MAIN(TestColorDrops)
#include "tst_color_drops.moc"
