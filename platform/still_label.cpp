// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "platform/still_label.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

namespace platform {

// Look gathers every input the picture depends on. Comparing it with the stored Look decides
// whether to draw again.
StillLabel::Look StillLabel::currentLook() const
{
    return {text(), size(), font(), palette(), devicePixelRatioF(), isEnabled(), alignment(), wordWrap()};
}

void StillLabel::drawPicture()
{
    const Look look = currentLook();
    // The pixmap is sized in device pixels and then given the ratio, so painting into it uses
    // logical units. A 100×20 label at ratio 1.5 gets a 150×30 pixmap.
    m_picture = QPixmap(look.size * look.pixelRatio);
    m_picture.setDevicePixelRatio(look.pixelRatio);
    // The background is painted in only when the label fills its own background; otherwise the
    // pixmap stays transparent.
    m_picture.fill(autoFillBackground() ? look.palette.color(backgroundRole()) : Qt::transparent);
    QPainter painter(&m_picture);
    painter.setFont(look.font);
    // The alignment is mirrored for the layout direction, and the text's direction is forced from
    // its own content.
    const int flags = QStyle::visualAlignment(layoutDirection(), look.alignment) |
                      (look.wordWrap ? Qt::TextWordWrap : 0) |
                      (look.text.isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    style()->drawItemText(&painter, rect(), flags, look.palette, look.enabled, look.text, foregroundRole());
    m_pictureLook = look;
}

void StillLabel::paintEvent(QPaintEvent* event)
{
    // The picture is drawn lazily, here at paint time, the first time and whenever any part of the
    // Look has changed.
    if (m_picture.isNull() || currentLook() != m_pictureLook)
        drawPicture();
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawPixmap(0, 0, m_picture);
}

} // namespace platform
