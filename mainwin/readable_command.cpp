#include "mainwin/readable_command.h"

#include "dialogs/readable_window.h"
#include "mainwin/contrast_strip.h"
#include "mainwin/main_window.h"
#include "mainwin/menus.h"

#include <QAction>
#include <QMenu>
#include <QScreen>

namespace {

// The text readout judges the text; the other two judge the links.
int slotOfPair(ContrastStrip::Pair pair)
{
    return pair == ContrastStrip::Pair::Text ? 2 : 3;
}

tinctor::Color shownColor(const Form1& window, int slot)
{
    const auto value = [&](tinctor::Component c) {
        return static_cast<std::uint8_t>(window.sliderValue(slot, c));
    };
    return {value(tinctor::Component::R), value(tinctor::Component::G), value(tinctor::Component::B)};
}

// Beside the main window rather than over it, so that the colours it
// changes stay in sight: to the right where the screen has room, else to
// the left; over it only when neither side has room.
void placeBeside(QWidget* dialog, const QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QRect main = window.frameGeometry();
    const QSize size = dialog->sizeHint();
    constexpr int kGap = 8;
    if (main.right() + kGap + size.width() <= room.right())
        dialog->move(main.right() + kGap, main.top());
    else if (main.left() - kGap - size.width() >= room.left())
        dialog->move(main.left() - kGap - size.width(), main.top());
}

} // namespace

ReadableCommand::ReadableCommand(Form1& window) : QObject(&window), m_window(window)
{
    QAction* item =
        window.menus().menu(Menus::Bar::Edit)->addAction(QStringLiteral("Su&ggest Readable Colors…"));
    item->setObjectName(QStringLiteral("mnuSuggestReadable"));
    item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(item, &QAction::triggered, this, [this] { open(m_window.commandSlot()); });
    connect(window.contrastStrip(), &ContrastStrip::readoutActivated, this,
            [this](ContrastStrip::Pair pair) { open(slotOfPair(pair)); });
}

void ReadableCommand::open(int slot)
{
    if (!m_dialog) {
        m_dialog = new ReadableWindow(&m_window);
        for (int each = tinctor::kFirstSlot; each <= tinctor::kLastSlot; ++each)
            m_dialog->setSlotColor(each, shownColor(m_window, each));
        m_dialog->setSimulationNote(m_simulation);
        connect(m_dialog, &ReadableWindow::applyColor, &m_window, &Form1::applySlotColor);
        placeBeside(m_dialog, m_window);
    }
    m_dialog->setSlot(slot);
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
}

void ReadableCommand::setSlotColor(int slot, tinctor::Color color)
{
    if (m_dialog)
        m_dialog->setSlotColor(slot, color);
}

void ReadableCommand::setSimulationNote(bool on)
{
    m_simulation = on;
    if (m_dialog)
        m_dialog->setSimulationNote(on);
}

ReadableWindow* ReadableCommand::window() const
{
    return m_dialog;
}
