// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "platform/click_label.h"

#include <QMouseEvent>

namespace platform {

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A press dragged off the label and let go elsewhere is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT Click();
    QLabel::mouseReleaseEvent(event);
}

} // namespace platform
