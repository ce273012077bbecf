// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "platform/screen_picker.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The magnifier: an odd number of cells, so that one stands in the middle.
constexpr int kCells = 15;
// Each magnifier cell is 9 logical pixels square, so the 15 cells make a 135-pixel grid, or 137
// with its one-pixel border on each side.
constexpr int kCellSize = 9;
constexpr int kGap = 20; // between the pointer and the magnifier

} // namespace

// If the pointer is over no screen, the primary screen is used instead. Null comes back when there
// is no screen at all or the grab gives an empty pixmap. The widget it returns has no parent and
// deletes itself when it closes.
ScreenPicker* ScreenPicker::overScreenUnderPointer()
{
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return nullptr;
    const QPixmap shot = screen->grabWindow(0);
    if (shot.isNull())
        return nullptr;
    return new ScreenPicker(shot.toImage(), screen->geometry());
}

// The still is converted to RGB32 so that pixelColor reads every pixel the same way, whatever
// format the grab produced.
ScreenPicker::ScreenPicker(const QImage& still, const QRect& area)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::X11BypassWindowManagerHint),
      m_still(still.convertToFormat(QImage::Format_RGB32))
{
    setObjectName(QStringLiteral("ScreenPicker"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    setGeometry(area);
    // The image's own size decides its density, whatever the grab reported.
    if (area.width() > 0)
        m_still.setDevicePixelRatio(qreal(m_still.width()) / area.width());
    // The first pixel is the one under the pointer now, taken relative to the area's corner
    // because pixelAt works in widget coordinates. At ratio 2, a pointer 100.3 logical pixels from
    // the left edge lands on pixel column 200.
    m_pixel = pixelAt(QCursor::pos() - area.topLeft());
}

void ScreenPicker::start()
{
    show();
    raise();
    activateWindow();
    // Without the grabs a key or click could reach a window beneath.
    grabKeyboard();
    // The window is shown, raised and activated before the grabs, so that it is on top and has the
    // focus when it takes the input.
    grabMouse();
}

QString ScreenPicker::codeUnderPointer() const
{
    return m_format(m_still.pixelColor(m_pixel));
}

// The logical position is scaled by the ratio, floored and then clamped into the image. At ratio
// 1.5, a logical x of 10.7 gives 16.05, which floors to column 16. For an empty image, both bounds
// become 0.
QPoint ScreenPicker::pixelAt(QPointF logical) const
{
    const qreal ratio = m_still.devicePixelRatio();
    const int x = int(std::floor(logical.x() * ratio));
    const int y = int(std::floor(logical.y() * ratio));
    return {std::clamp(x, 0, std::max(0, m_still.width() - 1)),
            std::clamp(y, 0, std::max(0, m_still.height() - 1))};
}

// Returns the centre of the pixel, so pixelAt(logicalOf(p)) gives back p. At ratio 2, pixel 5 maps
// to 2.75.
QPointF ScreenPicker::logicalOf(QPoint pixel) const
{
    const qreal ratio = m_still.devicePixelRatio();
    return {(pixel.x() + 0.5) / ratio, (pixel.y() + 0.5) / ratio};
}

void ScreenPicker::moveTo(QPoint pixel)
{
    // The round trip clamps the target into the image. An arrow key pressed at an edge therefore
    // gives the same pixel, and nothing moves.
    const QPoint to = pixelAt(logicalOf(pixel));
    if (to == m_pixel)
        return;
    const QRect before = magnifierRect();
    m_pixel = to;
    const QPointF logical = logicalOf(m_pixel);
    // The pointer can only land on whole logical pixels. At ratio 2, pixels 4 and 5 both floor to
    // logical 2, and the move event the warp causes would map back to pixel 4. The warp is
    // recorded in m_warps so that mouseMoveEvent skips that event.
    const QPoint warp = mapToGlobal(QPoint(int(std::floor(logical.x())), int(std::floor(logical.y()))));
    m_warps.append(warp);
    QCursor::setPos(warp);
    // The union of the old and new magnifier rects is repainted, so the old magnifier is covered
    // again by the still.
    update(before | magnifierRect());
}

void ScreenPicker::finish(bool pick)
{
    // The guard makes finish act only once. The close() below calls closeEvent, which then sees
    // m_finished and does not emit cancelled a second time.
    if (m_finished)
        return;
    m_finished = true;
    releaseKeyboard();
    releaseMouse();
    close();
    // Under WA_DeleteOnClose the deletion waits for the event loop, so both signals still come
    // from a live object.
    if (pick)
        Q_EMIT picked(m_still.pixelColor(m_pixel));
    else
        Q_EMIT cancelled();
}

QRect ScreenPicker::magnifierRect() const
{
    // The box's height adds one text line plus 6 pixels for the label below the grid.
    const int side = kCells * kCellSize + 2;
    const QSize size(side, side + fontMetrics().height() + 6);
    const QPoint pointer = logicalOf(m_pixel).toPoint();
    // Below and right of the pointer, or across it where that leaves the
    // screen, and never beyond its edges.
    QPoint corner = pointer + QPoint(kGap, kGap);
    // The box flips to the pointer's other side when it would overflow, and is then clamped. With
    // a width of 1920 and the pointer at x 1850, 1870 + 137 overflows, so x becomes 1850 − 20 −
    // 137 = 1693.
    if (corner.x() + size.width() > width())
        corner.rx() = pointer.x() - kGap - size.width();
    if (corner.y() + size.height() > height())
        corner.ry() = pointer.y() - kGap - size.height();
    corner.rx() = std::clamp(corner.x(), 0, std::max(0, width() - size.width()));
    corner.ry() = std::clamp(corner.y(), 0, std::max(0, height() - size.height()));
    return {corner, size};
}

void ScreenPicker::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawImage(QPoint(0, 0), m_still);

    const QRect box = magnifierRect();
    // The grid starts one pixel inside the box, leaving room for the outline drawn at the end.
    const QPoint grid = box.topLeft() + QPoint(1, 1);
    const QRect image = m_still.rect();
    constexpr int half = kCells / 2;
    for (int row = 0; row < kCells; ++row) {
        for (int column = 0; column < kCells; ++column) {
            const QPoint source = m_pixel + QPoint(column - half, row - half);
            // Cells around a pixel near the image's edge that fall outside it are painted black.
            const QColor color = image.contains(source) ? m_still.pixelColor(source) : QColor(Qt::black);
            painter.fillRect(grid.x() + column * kCellSize, grid.y() + row * kCellSize, kCellSize, kCellSize,
                             color);
        }
    }
    // The grid lines are a half-transparent grey, so they show over both light and dark cells.
    painter.setPen(QColor(128, 128, 128, 140));
    for (int line = 1; line < kCells; ++line) {
        const int at = line * kCellSize;
        painter.drawLine(grid.x() + at, grid.y(), grid.x() + at, grid.y() + kCells * kCellSize - 1);
        painter.drawLine(grid.x(), grid.y() + at, grid.x() + kCells * kCellSize - 1, grid.y() + at);
    }
    // The middle cell framed in black and white, to show on any colour.
    const QRect middle(grid.x() + half * kCellSize, grid.y() + half * kCellSize, kCellSize, kCellSize);
    painter.setPen(Qt::black);
    painter.drawRect(middle.adjusted(-1, -1, 0, 0));
    painter.setPen(Qt::white);
    painter.drawRect(middle.adjusted(-2, -2, 1, 1));

    // The label takes the rest of the box below the grid: from the grid's bottom edge down to the
    // box's bottom row, inclusive.
    const QRect label(box.left(), grid.y() + kCells * kCellSize, box.width(),
                      box.bottom() - grid.y() - kCells * kCellSize + 1);
    painter.fillRect(label, Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(label, Qt::AlignCenter, codeUnderPointer());
    painter.drawRect(box.adjusted(0, 0, -1, -1));
}

void ScreenPicker::mouseMoveEvent(QMouseEvent* event)
{
    // If the event sits where a key sent the pointer, that warp is dropped along with every older
    // one, and the event is ignored. The position it carries is rounded, and tracking it would
    // move the pixel away from where the key put it.
    const qsizetype warp = m_warps.indexOf(event->globalPosition().toPoint());
    if (warp >= 0) {
        m_warps.remove(0, warp + 1);
        return;
    }
    const QRect before = magnifierRect();
    m_pixel = pixelAt(event->position());
    update(before | magnifierRect());
}

void ScreenPicker::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // A click picks the pixel under the click itself, not the last one tracked.
        m_pixel = pixelAt(event->position());
        finish(true);
    } else if (event->button() == Qt::RightButton) {
        // Any other button does nothing.
        finish(false);
    }
}

void ScreenPicker::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        finish(false);
        break;
    // Return and Enter pick the current pixel, which the arrow keys may have moved.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        finish(true);
        break;
    case Qt::Key_Left:
        moveTo(m_pixel + QPoint(-1, 0));
        break;
    case Qt::Key_Right:
        moveTo(m_pixel + QPoint(1, 0));
        break;
    case Qt::Key_Up:
        moveTo(m_pixel + QPoint(0, -1));
        break;
    case Qt::Key_Down:
        moveTo(m_pixel + QPoint(0, 1));
        break;
    default:
        // Keys not handled here go to QWidget's own handling.
        QWidget::keyPressEvent(event);
    }
}

void ScreenPicker::closeEvent(QCloseEvent* event)
{
    // Closed from outside, say as the program ends: nothing is picked.
    if (!m_finished) {
        m_finished = true;
        Q_EMIT cancelled();
    }
    // The base handler accepts the close, and the window then deletes itself through
    // WA_DeleteOnClose.
    QWidget::closeEvent(event);
}

} // namespace platform
