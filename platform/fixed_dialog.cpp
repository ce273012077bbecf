// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "platform/fixed_dialog.h"

#include "platform/taskbar.h"
#include "platform/twips.h"

namespace platform {

FixedDialog::FixedDialog(const QString& name, const QString& caption, int widthTwips, int heightTwips)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    setFixedSize(toPixels(widthTwips), toPixels(heightTwips));
}

void FixedDialog::showEvent(QShowEvent* event)
{
    // Called before the window is mapped, as the taskbar state must be.
    if (!m_shown) {
        keepOutOfTaskbar(this);
        m_shown = true;
    }
    QDialog::showEvent(event);
}

} // namespace platform
