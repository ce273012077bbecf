// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "mainwin/screen_pick_command.h"

#include "color/srgb.h"
#include "mainwin/q_color.h"
#include "mainwin/slot_commands.h"
#include "platform/portal_color_picker.h"
#include "platform/screen_picker.h"
#include "words/window_words.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>

namespace {

const QString kCancelled = QStringLiteral("Pick cancelled; the color is unchanged.");

} // namespace

ScreenPickCommand::ScreenPickCommand(SlotCommands& commands, QWidget& window, QMenu* mnuEdit)
    : QObject(&window), m_commands(commands), m_window(window)
{
    QAction* item = mnuEdit->addAction(QStringLiteral("Pick from &Screen"));
    item->setObjectName(QStringLiteral("mnuPickScreen"));
    item->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    connect(item, &QAction::triggered, this, &ScreenPickCommand::start);
}

ScreenPickCommand::~ScreenPickCommand() = default;

bool ScreenPickCommand::usePortal()
{
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           qEnvironmentVariable("XDG_SESSION_TYPE").compare(QLatin1String("wayland"), Qt::CaseInsensitive) ==
               0 ||
           QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void ScreenPickCommand::start()
{
    const int slot = m_commands.commandSlot();
    if (usePortal())
        startPortal(slot);
    else
        startPickMode(slot);
}

void ScreenPickCommand::startPickMode(int slot)
{
    if (m_pickMode) // one at a time; it holds the keyboard anyway
        return;
    m_pickMode = platform::ScreenPicker::overScreenUnderPointer();
    if (!m_pickMode) {
        m_commands.showSlotMessage(slot,
                                   QStringLiteral("The screen cannot be read; the color is unchanged."));
        return;
    }
    m_pickMode->setWindowTitle(QStringLiteral("Pick from Screen"));
    m_pickMode->setCodeFormat(
        [](const QColor& color) { return QString::fromStdString(words::hashCode(fromQColor(color))); });
    // The main window takes the keyboard back once the pick mode has gone.
    connect(m_pickMode, &platform::ScreenPicker::picked, this, [this, slot](QColor color) {
        m_window.activateWindow();
        m_commands.applySlotColor(slot, fromQColor(color));
    });
    connect(m_pickMode, &platform::ScreenPicker::cancelled, this, [this, slot] {
        m_window.activateWindow();
        m_commands.showSlotMessage(slot, kCancelled);
    });
    m_pickMode->start();
}

void ScreenPickCommand::startPortal(int slot)
{
    using Failure = platform::PortalColorPicker::Failure;
    m_portal = std::make_unique<platform::PortalColorPicker>();
    connect(m_portal.get(), &platform::PortalColorPicker::picked, this,
            [this, slot](double red, double green, double blue) {
                m_commands.applySlotColor(slot, tinctor::colorFromEncoded({red, green, blue}));
            });
    connect(m_portal.get(), &platform::PortalColorPicker::failed, this,
            [this, slot](Failure why, const QString& detail) {
                switch (why) {
                case Failure::NoPortal:
                    m_commands.showSlotMessage(
                        slot, QStringLiteral("This desktop offers no color picker; the color is unchanged."));
                    break;
                case Failure::Cancelled:
                    m_commands.showSlotMessage(slot, kCancelled);
                    break;
                case Failure::Failed:
                    m_commands.showSlotMessage(
                        slot,
                        QStringLiteral("The desktop could not pick a color (%1); the color is unchanged.")
                            .arg(detail));
                    break;
                }
            });
    m_portal->start(&m_window);
}
