// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// A pick mode over a still image of a screen: a frameless window that
// covers the screen and shows the image taken when picking started, with a
// magnifier around the pointer that draws the pixel grid and the code of
// the pixel under it. A left click or Return picks that pixel's exact
// value; Esc, a right click or closing the window cancels. The arrow keys
// move the pointer by one device pixel.
//
// It reads pixels only; what a picked colour is for is up to the caller.
// It works where the screen can be read back, that is on X11; a Wayland
// compositor hands out no screen image and the desktop's portal has to be
// asked instead.

#include <QImage>
#include <QList>
#include <QWidget>

#include <functional>

namespace platform {

class ScreenPicker : public QWidget {
    Q_OBJECT

public:
    // Takes a still image of the screen under the pointer, now; null when
    // there is no screen to read.
    static ScreenPicker* overScreenUnderPointer();

    // A pick mode that shows `still` (in device pixels, with its device
    // pixel ratio set) over `area`, in logical screen coordinates.
    ScreenPicker(const QImage& still, const QRect& area);

    // Shows the pick mode over its area and takes the keyboard and mouse.
    void start();

    // How the magnifier writes a colour; Qt's own name of it ("#ff8000")
    // until the caller gives its own way.
    void setCodeFormat(std::function<QString(const QColor&)> format) { m_format = std::move(format); }

    // The device pixel of the image under the pointer, and its code.
    QPoint pixel() const { return m_pixel; }
    QString codeUnderPointer() const;

Q_SIGNALS:
    void picked(QColor color);
    void cancelled();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPoint pixelAt(QPointF logical) const;
    QPointF logicalOf(QPoint pixel) const;
    void moveTo(QPoint pixel);
    void finish(bool pick);
    QRect magnifierRect() const;

    QImage m_still;
    QPoint m_pixel;
    std::function<QString(const QColor&)> m_format = [](const QColor& color) { return color.name(); };
    // Where the keys sent the pointer, oldest first, so that the moves this
    // causes, which come later, do not round the pixel away on a
    // high-density screen.
    QList<QPoint> m_warps;
    bool m_finished = false;
};

} // namespace platform
