// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "mainwin/readable_command.h"

#include "dialogs/readable_window.h"
#include "mainwin/color_vision_menu.h"
#include "mainwin/contrast_strip.h"
#include "mainwin/main_window.h"
#include "mainwin/menus.h"

#include <QAction>
#include <QMenu>
#include <QScreen>

#include <algorithm>

namespace {

// Beside the main window rather than over it, so that the colours it
// changes stay in sight: to the right where the screen has room, else to
// the left; on a screen too narrow for either, against its right edge,
// where it covers the slider panels and leaves the swatches and the
// preview on the main window's left in view.
void placeBeside(QWidget* dialog, const QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QRect main = window.frameGeometry();
    const int width = dialog->sizeHint().width();
    constexpr int kGap = 8;
    int left = main.right() + kGap;
    if (left + width > room.right())
        left = main.left() - kGap - width >= room.left() ? main.left() - kGap - width : room.right() - width;
    dialog->move(std::max(left, room.left()), main.top());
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
            // A readout works on the first slot of its pair: the text for
            // the text readout, the links for the other two. The Link/Text
            // readout's warning asks for links every reader can tell apart.
            [this](tinctor::PagePair pair) {
                open(tinctor::pairSlots(pair)[0],
                     pair == tinctor::PagePair::LinkText && m_window.contrastStrip()->warnsOfBlending());
            });
    // Its answers are worked out for typical vision, whatever the preview shows.
    connect(window.colorVision(), &ColorVisionMenu::visionChanged, this,
            [this](tinctor::Vision vision) { setSimulationNote(vision != tinctor::Vision::Typical); });
}

void ReadableCommand::open(int slot, bool forEveryReader)
{
    m_everyReader = m_everyReader || forEveryReader;
    if (!m_dialog) {
        m_dialog = new ReadableWindow(m_window.editor().page(), slot, &m_window);
        m_dialog->setSimulationNote(m_simulation);
        m_dialog->setForEveryReader(m_everyReader);
        connect(m_dialog, &ReadableWindow::applyColor, &m_window, &Form1::applySlotColor);
        connect(m_dialog, &ReadableWindow::forEveryReaderChanged, this,
                [this](bool on) { m_everyReader = on; });
        placeBeside(m_dialog, m_window);
    }
    m_dialog->setForEveryReader(m_everyReader);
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
