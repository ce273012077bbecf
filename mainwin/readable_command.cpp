// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "mainwin/readable_command.h"

#include "dialogs/readable_window.h"
#include "mainwin/contrast_strip.h"
#include "mainwin/page_model.h"
#include "mainwin/slot_commands.h"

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

ReadableCommand::ReadableCommand(SlotCommands& commands, const PageModel& page, QWidget& window,
                                 QMenu* mnuEdit, const ContrastStrip& strip)
    : QObject(&window), m_commands(commands), m_page(page), m_window(window)
{
    QAction* item = mnuEdit->addAction(QStringLiteral("Su&ggest Readable Colors…"));
    item->setObjectName(QStringLiteral("mnuSuggestReadable"));
    item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(item, &QAction::triggered, this, [this] { open(m_commands.commandSlot()); });
    // A readout works on the first slot of its pair: the text for the text
    // readout, the links for the other two. The Link/Text readout's warning
    // asks for links every reader can tell from the text.
    connect(&strip, &ContrastStrip::readoutActivated, this, [this](tinctor::PagePair pair) {
        const tinctor::PairVerdict verdict = tinctor::pairVerdict(m_page.page(), pair, m_page.vision());
        open(tinctor::pairSlots(pair)[0],
             pair == tinctor::PagePair::LinkText && verdict.passes && !verdict.blendsFor.empty());
    });
    connect(&page, &PageModel::slotColorChanged, this, [this](int slot, tinctor::Color color) {
        if (m_dialog)
            m_dialog->setSlotColor(slot, color);
    });
    // Its answers are worked out for typical vision, whatever the preview shows.
    connect(&page, &PageModel::visionChanged, this, [this](tinctor::Vision vision) {
        if (m_dialog)
            m_dialog->setSimulationNote(vision != tinctor::Vision::Typical);
    });
}

void ReadableCommand::open(int slot, bool forEveryReader)
{
    m_everyReader = m_everyReader || forEveryReader;
    if (!m_dialog) {
        m_dialog = new ReadableWindow(m_page.page(), slot, &m_window);
        m_dialog->setSimulationNote(m_page.vision() != tinctor::Vision::Typical);
        connect(m_dialog, &ReadableWindow::applyColor, this,
                [this](int slot, tinctor::Color color) { m_commands.applySlotColor(slot, color); });
        connect(m_dialog, &ReadableWindow::forEveryReaderChanged, this,
                [this](bool on) { m_everyReader = on; });
        // Its answers' width depends on the box: set before it is placed.
        m_dialog->setForEveryReader(m_everyReader);
        placeBeside(m_dialog, m_window);
    }
    m_dialog->setForEveryReader(m_everyReader);
    m_dialog->setSlot(slot);
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
}
