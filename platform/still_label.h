// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// A label that lays its text out and draws it once, into a picture, and
// copies that picture whenever it is repainted. For a label that something
// moving above it repaints many times a second: shaping the same text anew
// each time would be most of what the movement costs. The picture is drawn
// again when what it shows changes (text, size, font, palette, pixel ratio,
// enabled state), so the label looks exactly as a QLabel does. Plain text
// only, with no frame, margin or indent: the picture is drawn as QLabel
// draws such a label, since a label cannot be told to paint into a picture
// from inside its own repaint.

#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPixmap>

namespace platform {

class StillLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What the picture was drawn from.
    struct Look {
        QString text;
        QSize size;
        QFont font;
        QPalette palette;
        qreal pixelRatio = 0;
        bool enabled = false;
        Qt::Alignment alignment;
        bool wordWrap = false;
        bool operator==(const Look&) const = default;
    };
    Look currentLook() const;
    void drawPicture();

    QPixmap m_picture;
    Look m_pictureLook;
};

} // namespace platform
