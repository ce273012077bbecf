// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The slot editor against a window of plain values: start-up, slider moves,
// typed and pasted codes, and the one-level nesting of code-box writes.

#include "color/color_code.h"
#include "fake_slot_window.h"
#include "slots/slot_editor.h"
#include "tests/support/fake_window_snapshot.h"
#include "tests/support/slot_invariant.h"
#include "tests/support/web_color.h"

#include <QTest>

using namespace tinctor;
using tinctor::check::webNumber;

namespace {

constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
constexpr Color kRed{255, 0, 0};
constexpr Color kOrange{255, 128, 0};

// A window and its editor after the start-up pass, as the user first sees them.
struct Started {
    FakeSlotWindow window;
    SlotEditor editor{window};

    Started()
    {
        window.attach(editor);
        editor.startUp();
    }
};

QString code(const Started& s, int slot)
{
    return QString::fromStdString(s.window.shown.codes[slot]);
}

} // namespace

class TestSlotEditor : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startUpDerivesEverySlot_data();
    void startUpDerivesEverySlot();
    void startUpPaintsPreview();
    void sliderMoveUpdatesSlot_data();
    void sliderMoveUpdatesSlot();
    void typedCodeMovesSlidersOnSixthCharacter();
    void nextSliderMoveRewritesTypedCodeInUpperCase();
    void deletingACharacterChangesNothing();
    void codeThatIsNotHexChangesNothing_data();
    void codeThatIsNotHexChangesNothing();
    void onlyTheBackSlotTouchesTheBackground();
    void setSlotColorActsLikeSliderMoves_data();
    void setSlotColorActsLikeSliderMoves();
    void slotOutsideOneToThreeIsIgnored();
};

void TestSlotEditor::startUpDerivesEverySlot_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<uint>("swatchR");
    QTest::addColumn<uint>("swatchG");
    QTest::addColumn<uint>("swatchB");
    QTest::addColumn<uint>("slotSwatch");
    const QStringList full{QStringLiteral("255"), QStringLiteral("255"), QStringLiteral("255")};
    const QStringList none{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    const QStringList redOnly{QStringLiteral("255"), QStringLiteral("0"), QStringLiteral("0")};
    QTest::newRow("back is white") << 1 << QStringLiteral("FFFFFF") << full << 0xFF0000u << 0x00FF00u
                                   << 0x0000FFu << webNumber(kWhite);
    QTest::newRow("text is black") << 2 << QStringLiteral("000000") << none << 0u << 0u << 0u
                                   << webNumber(kBlack);
    QTest::newRow("link is red") << 3 << QStringLiteral("FF0000") << redOnly << 0xFF0000u << 0u << 0u
                                 << webNumber(kRed);
}

void TestSlotEditor::startUpDerivesEverySlot()
{
    QFETCH(int, slot);
    QFETCH(QString, code);
    QFETCH(QStringList, values);
    QFETCH(uint, swatchR);
    QFETCH(uint, swatchG);
    QFETCH(uint, swatchB);
    QFETCH(uint, slotSwatch);

    const Started s;
    QCOMPARE(::code(s, slot), code);
    for (int k = 0; k < 3; ++k)
        QCOMPARE(QString::fromStdString(s.window.shown.valueTexts[slot][k]), values[k]);
    const auto& swatches = s.window.shown.componentSwatches[slot];
    QCOMPARE(webNumber(swatches[0]), swatchR);
    QCOMPARE(webNumber(swatches[1]), swatchG);
    QCOMPARE(webNumber(swatches[2]), swatchB);
    QCOMPARE(webNumber(s.window.shown.slotSwatches[slot]), slotSwatch);
    QCOMPARE(s.window.shown.codeStates[slot], CodeState::Valid);
    QVERIFY(s.editor.syncCode());
}

void TestSlotEditor::startUpPaintsPreview()
{
    const Started s;
    QCOMPARE(s.window.shown.sampleBack, kWhite);
    QCOMPARE(s.window.shown.textSampleFore, kBlack);
    QCOMPARE(s.window.shown.linkSampleFore, kRed);
}

void TestSlotEditor::sliderMoveUpdatesSlot_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<Component>("component");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("code");
    QTest::addColumn<uint>("swatch");
    QTest::newRow("back green to 5") << 1 << Component::G << 5 << QStringLiteral("FF05FF") << 0x000500u;
    QTest::newRow("back red to 0") << 1 << Component::R << 0 << QStringLiteral("00FFFF") << 0u;
    QTest::newRow("text blue to 171") << 2 << Component::B << 171 << QStringLiteral("0000AB") << 0x0000ABu;
    QTest::newRow("link green to 128") << 3 << Component::G << 128 << QStringLiteral("FF8000") << 0x008000u;
}

void TestSlotEditor::sliderMoveUpdatesSlot()
{
    QFETCH(int, slot);
    QFETCH(Component, component);
    QFETCH(int, value);
    QFETCH(QString, code);
    QFETCH(uint, swatch);

    Started s;
    const auto k = static_cast<std::size_t>(component);
    const int writesBefore = s.window.codeWrites[slot];
    s.window.maxCodeDepth = 0;
    s.window.scroll(slot, component, value);

    QCOMPARE(::code(s, slot), code);
    QCOMPARE(s.window.shown.sliders[slot][k], value);
    QCOMPARE(s.window.shown.valueTexts[slot][k], std::to_string(value));
    QCOMPARE(webNumber(s.window.shown.componentSwatches[slot][k]), swatch);
    QCOMPARE(QString::fromStdString(colorCode(s.window.shown.slotSwatches[slot])), code);
    // One write, whose nested pass leaves the code box alone.
    QCOMPARE(s.window.codeWrites[slot] - writesBefore, 1);
    QCOMPARE(s.window.maxCodeDepth, 1);
    QVERIFY(s.editor.syncCode());
}

void TestSlotEditor::typedCodeMovesSlidersOnSixthCharacter()
{
    Started s;
    s.window.shown.codes[2].clear();
    const Displays before = s.window.shown;

    const std::string typed = "ff8000";
    for (std::size_t n = 0; n < typed.size(); ++n) {
        s.window.type(2, typed[n]);
        QVERIFY(s.editor.syncCode());
        if (n < 5) {
            QCOMPARE(s.window.shown.sliders, before.sliders);
            QCOMPARE(s.window.shown.codeStates[2], CodeState::Incomplete);
        }
    }

    const auto& shown = s.window.shown;
    QCOMPARE(shown.sliders[2], (std::array<int, 3>{255, 128, 0}));
    QCOMPARE(shown.valueTexts[2], (std::array<std::string, 3>{"255", "128", "0"}));
    QCOMPARE(shown.textSampleFore, kOrange);
    QCOMPARE(shown.slotSwatches[2], kOrange);
    QCOMPARE(code(s, 2), QStringLiteral("ff8000"));
    QCOMPARE(shown.codeStates[2], CodeState::Valid);
    QCOMPARE(shown.sampleBack, kWhite);
}

void TestSlotEditor::nextSliderMoveRewritesTypedCodeInUpperCase()
{
    Started s;
    s.window.userEdit(3, "ab12cd");
    s.window.scroll(3, Component::B, 0xce);
    QCOMPARE(code(s, 3), QStringLiteral("AB12CE"));
}

void TestSlotEditor::deletingACharacterChangesNothing()
{
    Started s;
    Displays expected = s.window.shown;
    s.window.backspace(1);
    expected.codes[1] = "FFFFF";
    expected.codeStates[1] = CodeState::Incomplete;
    QCOMPARE(s.window.shown, expected);
    QVERIFY(s.editor.syncCode());
}

void TestSlotEditor::codeThatIsNotHexChangesNothing_data()
{
    QTest::addColumn<QByteArray>("pasted");
    QTest::addColumn<CodeState>("state");
    QTest::newRow("bad blue pair") << QByteArray("ff80zz") << CodeState::NotHex;
    QTest::newRow("bad red pair only") << QByteArray("zz8000") << CodeState::NotHex;
    QTest::newRow("blank inside") << QByteArray("12 456") << CodeState::NotHex;
    QTest::newRow("hash prefix") << QByteArray("#ff800") << CodeState::NotHex;
    QTest::newRow("six cyrillic letters") << QByteArray("ффффф\xd1\x84") << CodeState::NotHex;
    QTest::newRow("three cyrillic letters, six bytes") << QByteArray("ффф") << CodeState::Incomplete;
}

void TestSlotEditor::codeThatIsNotHexChangesNothing()
{
    QFETCH(QByteArray, pasted);
    QFETCH(CodeState, state);

    Started s;
    Displays expected = s.window.shown;
    s.window.userEdit(2, pasted.toStdString());
    expected.codes[2] = pasted.toStdString();
    expected.codeStates[2] = state;
    QCOMPARE(s.window.shown, expected);
    QVERIFY(s.editor.syncCode());

    // A valid code afterwards clears the mark and moves the sliders.
    s.window.userEdit(2, "808080");
    QCOMPARE(s.window.shown.codeStates[2], CodeState::Valid);
    QCOMPARE(s.window.shown.sliders[2], (std::array<int, 3>{128, 128, 128}));
}

void TestSlotEditor::onlyTheBackSlotTouchesTheBackground()
{
    Started s;
    const int backWrites = s.window.sampleBackWrites;
    for (int slot : {2, 3}) {
        s.window.scroll(slot, Component::R, 10);
        s.window.scroll(slot, Component::G, 20);
        s.window.userEdit(slot, "123456");
    }
    QCOMPARE(s.window.sampleBackWrites, backWrites);
    QCOMPARE(s.window.shown.sampleBack, kWhite);

    s.window.scroll(1, Component::B, 0);
    QCOMPARE(s.window.shown.sampleBack, (Color{255, 255, 0}));
}

void TestSlotEditor::setSlotColorActsLikeSliderMoves_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("before"); // what the user left in the code box
    QTest::addColumn<Color>("color");
    QTest::newRow("back to orange") << 1 << QString() << kOrange;
    QTest::newRow("text over a typed lower-case code") << 2 << QStringLiteral("ab12cd") << Color{18, 52, 86};
    QTest::newRow("link over a code that is no code") << 3 << QStringLiteral("zz8000") << Color{5, 0, 10};
    QTest::newRow("link over a half-typed code") << 3 << QStringLiteral("ff8") << kBlack;
    QTest::newRow("back to the colour it has") << 1 << QString() << kWhite;
}

// The same displays as the same colour reached by moving the three sliders.
void TestSlotEditor::setSlotColorActsLikeSliderMoves()
{
    QFETCH(int, slot);
    QFETCH(QString, before);
    QFETCH(Color, color);

    Started bySliders;
    bySliders.window.scroll(slot, Component::R, color.r);
    bySliders.window.scroll(slot, Component::G, color.g);
    bySliders.window.scroll(slot, Component::B, color.b);

    Started set;
    if (!before.isEmpty())
        set.window.userEdit(slot, before.toStdString());
    set.editor.setSlotColor(slot, color);

    QCOMPARE(set.window.shown, bySliders.window.shown);
    QCOMPARE(code(set, slot), QString::fromStdString(colorCode(color)));
    QVERIFY(set.editor.syncCode());
    const auto fault = check::firstViolation(check::snapshotOf(set.window, set.editor));
    QVERIFY2(!fault, fault ? fault->c_str() : "");
}

void TestSlotEditor::slotOutsideOneToThreeIsIgnored()
{
    Started s;
    const Displays before = s.window.shown;
    s.editor.sliderScrolled(0, Component::R);
    s.editor.sliderScrolled(4, Component::G);
    s.editor.codeChanged(-1);
    s.editor.setSlotColor(0, kOrange);
    s.editor.setSlotColor(4, kOrange);
    QCOMPARE(s.window.shown, before);
}

QTEST_APPLESS_MAIN(TestSlotEditor)
#include "tst_slot_editor.moc"
