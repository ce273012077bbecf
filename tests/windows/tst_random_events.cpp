// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// Thousands of things a user can do to the main window, drawn at random and
// sent as real key, mouse and wheel events, with the About and Help windows
// opening and closing in between; after each one the three slots must still
// agree with their sliders.
//
// Every run prints its seed first. TINCTOR_SEED=<seed> replays a run event
// for event; TINCTOR_EVENTS=<count> makes it longer or shorter.

#include "form_snapshot.h"
#include "mainwin/document_prompts.h"
#include "mainwin/file_commands.h"
#include "mainwin/main_window.h"
#include "platform/fonts.h"
#include "platform/screen_picker.h"
#include "recorded_links.h"
#include "scroll_bar_swing.h"
#include "tests/support/find_control.h"
#include "tests/support/slot_invariant.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>

#include <deque>
#include <random>

using tinctor::check::FormProbe;
using tinctor::check::WindowSnapshot;

namespace {

// The number of events when TINCTOR_EVENTS is not set.
constexpr int kDefaultEvents = 20000;

// Ctrl+O and Ctrl+S among the random keys would wait on a file dialog: the
// random user answers every question of the file commands with Cancel.
struct CancellingPrompts : DocumentPrompts {
    // An empty path is the random user's Cancel in the open and save dialogs.
    QString openPath() override { return {}; }
    QString savePath(const QString&) override { return {}; }
    CloseAnswer askBeforeClosing(const QString&) override { return CloseAnswer::Cancel; }
    bool askOverwrite(const QString&) override { return false; }
    void tell(const QString&) override {}
};
// How many of the latest step descriptions are kept for a failure message.
constexpr std::size_t kRecentEvents = 30;

// One key to send: its Qt key code, the text it types, and the modifiers held with it.
struct Key {
    Qt::Key key;
    QString text;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

QString printable(const QString& text)
{
    QString shown;
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() != 0x7F && !c.isSurrogate())
            shown += c;
        else
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return shown;
}

QString describe(const Key& k)
{
    const QString name = QKeySequence(k.key | k.modifiers).toString();
    return name + QStringLiteral(" \"") + printable(k.text) + QLatin1Char('"');
}

// Sends a press and a release carrying the given text rather than text worked out from the key, so
// Key_unknown can carry any characters.
void press(QWidget* widget, const Key& k)
{
    QTest::sendKeyEvent(QTest::KeyAction::Click, widget, k.key, k.text, k.modifiers);
}

// With visibleOnly false, hidden windows that still exist are found too, which the end of the run
// uses to check that closed windows were deleted.
QWidgetList windowsNamed(const char* name, bool visibleOnly)
{
    QWidgetList found;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(name) && (w->isVisible() || !visibleOnly))
            found << w;
    }
    return found;
}

QWidgetList openWindows(const char* name)
{
    return windowsNamed(name, true);
}

// A valid TINCTOR_SEED replays its run; otherwise random_device gives a fresh seed, which the
// caller prints.
quint32 seedFromEnvironment()
{
    bool ok = false;
    const quint32 seed = qEnvironmentVariable("TINCTOR_SEED").toUInt(&ok);
    return ok ? seed : std::random_device{}();
}

// What one random event did; a slider event names its slot.
struct Step {
    // How the step is shown in the failure log.
    QString what;
    // 0 when the step did not act on a slider; otherwise the slot, from 1 to 3, whose slider was
    // acted on, which turns on the slider and code check for that step.
    int sliderSlot = 0;
};

// Draws and performs one random action per act() call; every choice comes from a single mt19937
// seeded once, so a seed repeats a run event for event as long as the window's sizes and state
// come out the same, since points are drawn within widget sizes.
class RandomUser {
public:
    RandomUser(Form1& window, const FormProbe& probe, quint32 seed)
        : m_window(window), m_probe(probe), m_random(seed), m_tabs(window.findChild<QTabBar*>())
    {
        // Tab switching needs the tab bar, so the run stops at once without one.
        if (!m_tabs)
            qFatal("no tab bar");
    }

    Step act()
    {
        using Action = Step (RandomUser::*)();
        struct Weighted {
            int weight;
            Action action;
        };
        // The weights add up to 100, so each is a percentage: typing into a code box is drawn in
        // 30 of every 100 steps.
        static constexpr Weighted kActions[] = {
            {30, &RandomUser::typeIntoCodeBox},  {10, &RandomUser::pasteIntoCodeBox},
            {5, &RandomUser::mouseInCodeBox},    {14, &RandomUser::keyOnSlider},
            {10, &RandomUser::clickOnSlider},    {8, &RandomUser::dragSlider},
            {4, &RandomUser::wheelOnSlider},     {7, &RandomUser::switchTab},
            {3, &RandomUser::openOrCloseWindow}, {2, &RandomUser::chooseVision},
            {6, &RandomUser::editCommand},       {1, &RandomUser::pickFromScreen},
        };
        int total = 0;
        for (const Weighted& w : kActions)
            total += w.weight;
        // The draw walks down the table, each weight subtracted in turn: a draw of 42 skips typing
        // (30) and pasting (10), leaving 2, which is below the mouse action's 5.
        int drawn = pick(total);
        for (const Weighted& w : kActions) {
            if (drawn < w.weight)
                return (this->*w.action)();
            drawn -= w.weight;
        }
        // drawn is always below total, so the loop returns before getting here.
        Q_UNREACHABLE();
    }

    // Closes whatever About and Help windows are still open.
    void closeWindows()
    {
        for (const char* name : {"frmAbout", "Help"}) {
            for (QWidget* w : openWindows(name))
                w->close();
        }
    }

private:
    // Uniform in 0 to count-1; count must be at least 1.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
    // True in the given share of calls: chance(25) holds when pick(100) gives 0 to 24.
    bool chance(int percent) { return pick(100) < percent; }
    template<typename T, std::size_t N> const T& oneOf(const T (&items)[N]) { return items[pick(int(N))]; }

    // A point within the widget, or up to margin pixels beyond each edge: with width 100 and
    // margin 10, x runs from -10 to 109.
    QPoint pointIn(const QWidget* w, int margin = 0)
    {
        return {pick(w->width() + 2 * margin) - margin, pick(w->height() + 2 * margin) - margin};
    }

    static QString inSlot(int slot) { return QStringLiteral(" in slot %1").arg(slot); }

    // The slot whose sliders the user can reach: the panel on show.
    int shownSlot() const { return shownPanel(m_window); }

    // A ten-way draw: 0 to 2 a hex digit, 3 a shifted capital, 4 a character that is not hex, 5
    // Backspace, 6 a Ctrl+letter, 7 and 8 an editing key, 9 text with no key behind it.
    Key codeKey()
    {
        static const QString kHex = QStringLiteral("0123456789abcdef");
        static const QString kOther = QStringLiteral("ghklmnoqrstuvwxyz #-.,+");
        static const Key kEditing[] = {
            {Qt::Key_Left, {}},
            {Qt::Key_Right, {}},
            {Qt::Key_Home, {}},
            {Qt::Key_End, {}},
            {Qt::Key_Left, {}, Qt::ShiftModifier},
            {Qt::Key_Home, {}, Qt::ShiftModifier},
            {Qt::Key_End, {}, Qt::ShiftModifier},
            {Qt::Key_Insert, {}, Qt::ControlModifier}, // copy
            {Qt::Key_Delete, QStringLiteral("\x7f")},
            {Qt::Key_Delete, QStringLiteral("\x7f"), Qt::ShiftModifier},
            {Qt::Key_Backspace, QStringLiteral("\b"), Qt::ControlModifier},
            {Qt::Key_Return, QStringLiteral("\r")},
            {Qt::Key_Escape, QStringLiteral("\x1b")},
            {Qt::Key_Tab, QStringLiteral("\t")},
        };
        static const QString kForeign[] = {
            QStringLiteral("ф"),  QStringLiteral("é"),      QStringLiteral("\U0001F600"),
            QStringLiteral("٣"),  QStringLiteral("ａ"),     QStringLiteral("fA0"),
            QStringLiteral("ф1"), QStringLiteral("\u00a0"), QStringLiteral("ab"),
        };
        switch (pick(10)) {
        case 0:
        case 1:
        case 2: {
            // The key code follows from the character: '7' gives Key_0 + 7, 'c' gives Key_A + 2,
            // with the lower-case character as text.
            const QChar c = kHex[pick(16)];
            const auto key = c.isDigit() ? Qt::Key(Qt::Key_0 + (c.unicode() - u'0'))
                                         : Qt::Key(Qt::Key_A + (c.unicode() - u'a'));
            return {key, QString(c)};
        }
        case 3: {
            const int letter = pick(26);
            // Shift with a capital as text: a pick of 2 gives Key_C and "C".
            return {Qt::Key(Qt::Key_A + letter), QString(QChar(u'A' + letter)), Qt::ShiftModifier};
        }
        case 4: {
            const QChar c = kOther[pick(int(kOther.size()))];
            // Letters map to Key_A onward; any other character's code point is its key code, which
            // for space, '#', '-', '.', ',' and '+' is the matching Qt key value.
            return {c.isLetter() ? Qt::Key(Qt::Key_A + (c.unicode() - u'a')) : Qt::Key(c.unicode()),
                    QString(c)};
        }
        case 5:
            return {Qt::Key_Backspace, QStringLiteral("\b")};
        case 6: {
            // What a keyboard types with Ctrl held: Ctrl+V is "\x16".
            const int letter = pick(26);
            // Letter n types control character n + 1: A gives \x01, V (letter 21) gives \x16.
            return {Qt::Key(Qt::Key_A + letter), QString(QChar(char16_t(1 + letter))), Qt::ControlModifier};
        }
        case 7:
        case 8:
            return oneOf(kEditing);
        default:
            // Key_unknown with text only, as an input method would deliver it, some of it longer
            // than one character.
            return {Qt::Key_unknown, oneOf(kForeign)};
        }
    }

    Step typeIntoCodeBox()
    {
        // Any of the three code boxes, whichever panel is on show; sliders, by contrast, are drawn
        // only from the shown slot.
        const int slot = 1 + pick(3);
        const Key k = codeKey();
        press(m_probe.codeBox(slot), k);
        return {QStringLiteral("key ") + describe(k) + inSlot(slot)};
    }

    QString clipboardText()
    {
        static const QString kPieces[] = {
            QStringLiteral("0"), QStringLiteral("7"), QStringLiteral("a"),          QStringLiteral("F"),
            QStringLiteral("z"), QStringLiteral("#"), QStringLiteral(" "),          QStringLiteral("\n"),
            QStringLiteral("ц"), QStringLiteral("٣"), QStringLiteral("\U0001F600"), QStringLiteral("\t"),
        };
        QString text;
        // Four pastes in ten start with six hex digits in mixed case.
        if (chance(40)) {
            // A colour code in either case, now and then with more after it.
            static const QString kDigits = QStringLiteral("0123456789abcdefABCDEF");
            for (int n = 0; n < 6; ++n)
                text += kDigits[pick(int(kDigits.size()))];
        }
        // Then up to 3 or up to 11 random pieces, the bound itself drawn half and half.
        for (int n = pick(chance(50) ? 4 : 12); n > 0; --n)
            text += oneOf(kPieces);
        return text;
    }

    Step pasteIntoCodeBox()
    {
        const int slot = 1 + pick(3);
        QLineEdit* box = m_probe.codeBox(slot);
        const QString text = clipboardText();
        // The text goes through the real clipboard and is pasted with Shift+Insert.
        QApplication::clipboard()->setText(text);
        QString how = QStringLiteral("paste \"") + printable(text) + QLatin1Char('"');
        // Six pastes in ten first select the whole box with Home then Shift+End, so the paste
        // replaces it; the rest insert at the cursor.
        if (chance(60)) {
            press(box, {Qt::Key_Home, {}});
            press(box, {Qt::Key_End, {}, Qt::ShiftModifier});
            how += QStringLiteral(" over all");
        }
        press(box, {Qt::Key_Insert, {}, Qt::ShiftModifier});
        return {how + inSlot(slot)};
    }

    Step mouseInCodeBox()
    {
        const int slot = 1 + pick(3);
        QLineEdit* box = m_probe.codeBox(slot);
        const QPoint at = pointIn(box);
        switch (pick(3)) {
        case 0:
            QTest::mouseClick(box, Qt::LeftButton, {}, at);
            return {QStringLiteral("click code box at %1").arg(at.x()) + inSlot(slot)};
        case 1:
            // A click, then a double click, then a release: the order a real double click arrives
            // in.
            QTest::mouseClick(box, Qt::LeftButton, {}, at);
            QTest::mouseDClick(box, Qt::LeftButton, {}, at);
            QTest::mouseRelease(box, Qt::LeftButton, {}, at);
            return {QStringLiteral("double-click code box") + inSlot(slot)};
        default: {
            // The end may lie up to 10 pixels outside the box, so a selection can be dragged past
            // its edges.
            const QPoint to = pointIn(box, 10);
            QTest::mousePress(box, Qt::LeftButton, {}, at);
            QTest::mouseMove(box, to);
            QTest::mouseRelease(box, Qt::LeftButton, {}, to);
            return {QStringLiteral("select in code box from %1 to %2").arg(at.x()).arg(to.x()) +
                    inSlot(slot)};
        }
        }
    }

    // The shown slot and one of its sliders.
    std::pair<int, QSlider*> reachableSlider()
    {
        const int slot = shownSlot();
        // Only the shown slot's sliders are drawn, and among them any of the three.
        return {slot, m_probe.slider(slot, std::size_t(pick(3)))};
    }

    static QString sliderName(const QSlider* s) { return s->objectName(); }

    Step keyOnSlider()
    {
        static const Qt::Key kKeys[] = {Qt::Key_Up,   Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
                                        Qt::Key_Home, Qt::Key_End,  Qt::Key_Left,   Qt::Key_Right};
        const auto [slot, s] = reachableSlider();
        const Qt::Key key = oneOf(kKeys);
        QTest::keyClick(s, key);
        return {QKeySequence(key).toString() + QStringLiteral(" on ") + sliderName(s), slot};
    }

    Step clickOnSlider()
    {
        // Left is listed twice, so it is drawn half the time and middle and right a quarter each.
        static const Qt::MouseButton kButtons[] = {Qt::LeftButton, Qt::LeftButton, Qt::MiddleButton,
                                                   Qt::RightButton};
        const auto [slot, s] = reachableSlider();
        const Qt::MouseButton button = oneOf(kButtons);
        const QPoint at = pointIn(s);
        QTest::mouseClick(s, button, {}, at);
        return {QStringLiteral("click button %1 at (%2,%3) on ").arg(int(button)).arg(at.x()).arg(at.y()) +
                    sliderName(s),
                slot};
    }

    // Where the thumb roughly is: the top stands for 255.
    QPoint nearThumb(const QSlider* s)
    {
        // Maps the value onto the slider's height with 8 pixels kept at each end: 255 gives y 8
        // and 0 gives height minus 8, then a jitter of -4 to 4 pixels is added.
        const int y = 8 + (255 - s->value()) * (s->height() - 16) / 255;
        return {s->width() / 2, y + pick(9) - 4};
    }

    Step dragSlider()
    {
        const auto [slot, s] = reachableSlider();
        // The middle button sets the slider where it is pressed and then drags.
        const Qt::MouseButton button = chance(50) ? Qt::LeftButton : Qt::MiddleButton;
        // Most left-button drags start on the thumb so they take hold of it; the rest, and every
        // middle-button drag, start anywhere on the slider.
        const QPoint from = button == Qt::LeftButton && chance(80) ? nearThumb(s) : pointIn(s);
        QString how =
            QStringLiteral("drag with button %1 from (%2,%3)").arg(int(button)).arg(from.x()).arg(from.y());
        QTest::mousePress(s, button, {}, from);
        QPoint to = from;
        for (int n = 1 + pick(4); n > 0; --n) {
            // Each move may end up to 30 pixels past the slider, so drags overshoot its ends.
            to = pointIn(s, 30);
            QTest::mouseMove(s, to);
            how += QStringLiteral(" to (%1,%2)").arg(to.x()).arg(to.y());
        }
        QTest::mouseRelease(s, button, {}, to);
        return {how + QStringLiteral(" on ") + sliderName(s), slot};
    }

    Step wheelOnSlider()
    {
        const auto [slot, s] = reachableSlider();
        // From -3 to 3 notches at 120 units each; zero notches sends a wheel event with no
        // movement.
        const int notches = pick(7) - 3;
        const Qt::KeyboardModifiers modifiers = chance(25) ? Qt::ControlModifier : Qt::NoModifier;
        const QPointF at = pointIn(s);
        // The event is built by hand and sent straight to the slider, at the same point in widget
        // and screen coordinates.
        QWheelEvent wheel(at, s->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(s, &wheel);
        return {QStringLiteral("wheel %1 notches%2 on ")
                        .arg(notches)
                        .arg(modifiers ? QStringLiteral(" with Ctrl") : QString()) +
                    sliderName(s),
                slot};
    }

    Step switchTab()
    {
        if (chance(75)) {
            // Three switches in four click a random tab at its centre; the rest press Left or
            // Right on the tab bar.
            const int index = pick(m_tabs->count());
            QTest::mouseClick(m_tabs, Qt::LeftButton, {}, m_tabs->tabRect(index).center());
            return {QStringLiteral("click tab %1").arg(index + 1)};
        }
        const Qt::Key key = chance(50) ? Qt::Key_Left : Qt::Key_Right;
        QTest::keyClick(m_tabs, key);
        return {QKeySequence(key).toString() + QStringLiteral(" on the tabs")};
    }

    Step openOrCloseWindow()
    {
        const QWidgetList about = openWindows("frmAbout");
        const QWidgetList help = openWindows("Help");
        // While any About or Help window shows, six steps in ten close one of them.
        if (about.size() + help.size() > 0 && chance(60)) {
            // About is taken half the time when it is open; otherwise Help, falling back to About
            // when no Help window shows.
            QWidget* w = chance(50) && !about.isEmpty() ? about.first() : help.value(0, about.value(0));
            switch (pick(3)) {
            case 0:
                w->close();
                return {QStringLiteral("close ") + w->objectName()};
            case 1:
                QTest::keyClick(w, Qt::Key_Escape);
                return {QStringLiteral("Esc on ") + w->objectName()};
            default:
                // A window without a cmdOK button is closed directly instead.
                if (auto* ok = w->findChild<QPushButton*>(QStringLiteral("cmdOK"))) {
                    QTest::mouseClick(ok, Qt::LeftButton);
                    return {QStringLiteral("click OK on ") + w->objectName()};
                }
                w->close();
                return {QStringLiteral("close ") + w->objectName()};
            }
        }
        if (!about.isEmpty() && chance(30)) {
            // Clicks Label1(0) or Label1(1) on About when it exists; the step is logged whether or
            // not the label was found.
            const QString name = QStringLiteral("Label1(%1)").arg(pick(2));
            if (auto* link = about.first()->findChild<QWidget*>(name))
                QTest::mouseClick(link, Qt::LeftButton);
            return {QStringLiteral("click ") + name + QStringLiteral(" on frmAbout")};
        }
        const char* item = chance(50) ? "mnuAbout" : "mnuHelp";
        // Triggering Help or About while one is already open exercises reusing that window.
        m_window.findChild<QAction*>(QLatin1String(item))->trigger();
        // Windows closed earlier are deleted once the loop runs.
        QCoreApplication::processEvents();
        return {QStringLiteral("menu ") + QLatin1String(item)};
    }

    Step chooseVision()
    {
        // Each vision is drawn equally often, and its menu item is found as mnuVision followed by
        // the vision's name.
        const tinctor::Vision vision = tinctor::kVisions[std::size_t(pick(int(tinctor::kVisions.size())))];
        const QString name = QLatin1String(tinctor::visionName(vision));
        m_window.findChild<QAction*>(QStringLiteral("mnuVision") + name)->trigger();
        return {QStringLiteral("menu Color Vision > ") + name};
    }

    // Undo, redo or Paste Color, by the menu or by the keys in a code box;
    // the pasted text is a colour or not.
    Step editCommand()
    {
        // Valid colours in several notations mixed with text that is not one, an empty string
        // among it.
        static const QString kPasted[] = {
            QStringLiteral("#ff8000"),
            QStringLiteral("rgb(12, 34, 56)"),
            QStringLiteral("hsl(200 50% 40%)"),
            QStringLiteral("rebeccapurple"),
            QStringLiteral(" 0f8;\n"),
            QStringLiteral("#ff800080"),
            QStringLiteral("transparent"),
            QStringLiteral("rgb(12, 34"),
            QStringLiteral("lab(50% 20 30)"),
            QString(),
            QStringLiteral("ф"),
            QStringLiteral("hsl(1e999 5% 5%)"),
        };
        static const struct {
            const char* action;
            Key key;
        } kCommands[] = {
            {"mnuUndo", {Qt::Key_Z, QStringLiteral("\x1a"), Qt::ControlModifier}},
            {"mnuRedo", {Qt::Key_Z, QStringLiteral("\x1a"), Qt::ControlModifier | Qt::ShiftModifier}},
            {"mnuPasteColor", {Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier | Qt::ShiftModifier}},
        };
        // For Paste Color the clipboard is loaded with one of the texts above before the command
        // runs.
        const auto& command = oneOf(kCommands);
        QString how = QLatin1String(command.action);
        if (command.key.key == Qt::Key_V) {
            const QString text = oneOf(kPasted);
            QApplication::clipboard()->setText(text);
            how += QStringLiteral(" \"") + printable(text) + QLatin1Char('"');
        }
        // Half the time the command goes through the menu action, otherwise its keys are pressed
        // in a random code box.
        if (chance(50)) {
            m_window.findChild<QAction*>(QLatin1String(command.action))->trigger();
            return {QStringLiteral("menu ") + how};
        }
        const int slot = 1 + pick(3);
        press(m_probe.codeBox(slot), command.key);
        return {describe(command.key) + QStringLiteral(" for ") + how + inSlot(slot)};
    }

    // The X11 pick mode over the screen, left by a pick or cancelled.
    Step pickFromScreen()
    {
        // Both variables are removed before the trigger so that the pick starts in the X11 mode
        // named above.
        qunsetenv("WAYLAND_DISPLAY");
        qunsetenv("XDG_SESSION_TYPE");
        m_window.findChild<QAction*>(QStringLiteral("mnuPickScreen"))->trigger();
        platform::ScreenPicker* mode = nullptr;
        // Takes the visible pick mode among the top-level widgets; with more than one, the last
        // found is used.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<platform::ScreenPicker*>(w); found && found->isVisible())
                mode = found;
        }
        // The run stops if the trigger opened no visible pick mode.
        if (!mode)
            qFatal("no pick mode");
        // Keys act on the pixel under the pointer wherever it was left.
        const QPoint at = pointIn(mode);
        QString how;
        // Four endings: Esc, a right click, Right then Return from the keyboard, or a left click.
        switch (pick(4)) {
        case 0:
            QTest::keyClick(mode, Qt::Key_Escape);
            how = QStringLiteral("Esc");
            break;
        case 1:
            QTest::mouseClick(mode, Qt::RightButton, {}, at);
            how = QStringLiteral("right click at (%1,%2)").arg(at.x()).arg(at.y());
            break;
        case 2:
            QTest::keyClick(mode, Qt::Key_Right);
            QTest::keyClick(mode, Qt::Key_Return);
            how = QStringLiteral("Right, Return");
            break;
        default:
            QTest::mouseClick(mode, Qt::LeftButton, {}, at);
            how = QStringLiteral("click at (%1,%2)").arg(at.x()).arg(at.y());
        }
        // Lets the pick's result reach the window before the next snapshot is taken.
        QCoreApplication::processEvents();
        return {QStringLiteral("pick mode, ") + how};
    }

    // Held by reference: the window and the probe must outlive the user.
    Form1& m_window;
    const FormProbe& m_probe;
    std::mt19937 m_random;
    QTabBar* m_tabs;
};

// A slider the user moved writes its slot's code in capitals.
std::optional<std::string> codeAfterSliderMove(const WindowSnapshot& before, const WindowSnapshot& after,
                                               int slot)
{
    // Only a slot whose sliders changed in this step is checked.
    const auto& moved = after.slots[std::size_t(slot)];
    if (moved.sliders == before.slots[std::size_t(slot)].sliders)
        return std::nullopt;
    // The code must be the upper-case code of the three slider values: sliders at 11, 61 and 145
    // must show "0B3D91".
    const tinctor::Color color{std::uint8_t(moved.sliders[0]), std::uint8_t(moved.sliders[1]),
                               std::uint8_t(moved.sliders[2])};
    if (moved.code == tinctor::check::upperCodeOf(color))
        return std::nullopt;
    return "slot " + std::to_string(slot) + ": the sliders moved but the code box holds \"" + moved.code +
           "\"";
}

} // namespace

class TestRandomEvents : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void slotsStayConsistent();
};

void TestRandomEvents::initTestCase()
{
    // Runs once before the test function, ahead of any window being built.
    platform::installFontSubstitutes();
}

void TestRandomEvents::slotsStayConsistent()
{
    const quint32 seed = seedFromEnvironment();
    bool countSet = false;
    // countSet is false when the variable is unset or not a number, and the default is used then;
    // a set 0 runs no events.
    int count = qEnvironmentVariableIntValue("TINCTOR_EVENTS", &countSet);
    if (!countSet)
        count = kDefaultEvents;
    // The seed is printed before any event, so even a run that crashes can be replayed.
    qInfo("seed %u: TINCTOR_SEED=%u replays this run", seed, seed);

    const RecordedLinks links; // nothing opens for real
    Form1 w;
    CancellingPrompts prompts;
    w.findChild<FileCommands*>()->setPrompts(&prompts);
    w.show();
    // Waits until the window is on screen so widget sizes, and with them the drawn points, are
    // real.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const FormProbe probe(w);
    const ScrollBarSwing swing(w);
    RandomUser user(w, probe, seed);
    std::deque<QString> recent;
    int movedBySlider = 0;
    int movedByCode = 0;
    int flagged = 0;

    // The slots must agree before the first event, so any later failure belongs to an event.
    QVERIFY2(!tinctor::check::firstViolation(probe.snapshot()), "out of step before any event");
    for (int n = 1; n <= count; ++n) {
        // Each step is judged by snapshots taken just before and just after it.
        const auto before = probe.snapshot();
        const Step step = user.act();
        recent.push_back(step.what);
        if (recent.size() > kRecentEvents)
            recent.pop_front();

        const auto after = probe.snapshot();
        // Slots run from 1 to 3; index 0 is not used.
        for (std::size_t slot = 1; slot <= 3; ++slot) {
            // A slider change counts as moved by a slider when the step named a slider slot,
            // otherwise as moved by a code.
            if (after.slots[slot].sliders != before.slots[slot].sliders)
                ++(step.sliderSlot ? movedBySlider : movedByCode);
            // Counts only code boxes that became flagged in this step, not ones already flagged.
            flagged += after.slots[slot].codeFlagged && !before.slots[slot].codeFlagged;
        }
        // Checks run in order, the slots' agreement, then the scroll bars, then the slider's code,
        // and only the first problem found is reported.
        auto violation = tinctor::check::firstViolation(after);
        if (!violation && !swing.stopped().isEmpty())
            violation = "scroll bars keep coming and going in " +
                        swing.stopped().join(QStringLiteral(", ")).toStdString();
        if (!violation && step.sliderSlot)
            violation = codeAfterSliderMove(before, after, step.sliderSlot);
        if (violation) {
            // The message gives the seed, the failing event's number out of the count, and the
            // recent steps oldest first, so the run can be replayed and read back.
            QString message = QStringLiteral("seed %1, event %2 of %3: %4\nlast events, oldest first:")
                                  .arg(seed)
                                  .arg(n)
                                  .arg(count)
                                  .arg(QString::fromStdString(*violation));
            for (const QString& event : recent)
                message += QStringLiteral("\n  ") + event;
            QFAIL(qPrintable(message));
        }
    }

    // Closes the About and Help windows still showing so the check below can wait for their
    // deletion.
    user.closeWindows();
    // Closed is deleted: none is left behind, not even hidden.
    QTRY_VERIFY(windowsNamed("frmAbout", false).isEmpty() && windowsNamed("Help", false).isEmpty());
    // A summary of how the events moved the slots, for judging whether the mix of actions reached
    // the sliders and codes.
    qInfo("%d events: %d moved sliders, %d codes moved them, %d codes were flagged, %lld links opened", count,
          movedBySlider, movedByCode, flagged, qlonglong(links.opened.size()));
}

QTEST_MAIN(TestRandomEvents)
#include "tst_random_events.moc"
