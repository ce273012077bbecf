// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "dialogs/readable_plane.h"

#include "color/readable.h"
#include "words/window_words.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using tinctor::Color;
using tinctor::OkLch;
using tinctor::PlanePoint;

namespace {

constexpr int kSide = 240;
// Room around the plane for the ring and the marks on its edges.
constexpr int kMargin = 7;
// One press of an arrow key: a hundredth of the lightness or of the
// plane's chroma; Page Up and Page Down a tenth of the lightness.
constexpr double kStep = 0.01;
constexpr double kPageStep = 0.1;

// A point that misses the target keeps its colour, striped with grey:
// dimmed on every other diagonal band, so that it still reads as its
// colour and the stripes, not the colour, say "fails".
QRgb shown(Color c, bool meets, int x, int y, int band)
{
    if (meets)
        return qRgb(c.r, c.g, c.b);
    const int keep = ((x + y) / band) % 2 == 0 ? 45 : 80; // per cent
    const auto mix = [keep](int v) { return (v * keep + 128 * (100 - keep)) / 100; };
    return qRgb(mix(c.r), mix(c.g), mix(c.b));
}

} // namespace

ReadablePlane::ReadablePlane(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ReadablePlane"));
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(sizeHint());
    setCursor(Qt::CrossCursor);
    setAccessibleName(QStringLiteral("Readable colors of this hue"));
}

QSize ReadablePlane::sizeHint() const
{
    return {kSide + 2 * kMargin, kSide + 2 * kMargin};
}

QRectF ReadablePlane::plane() const
{
    return {kMargin, kMargin, kSide, kSide};
}

void ReadablePlane::setPicture(const tinctor::Page& page, int slot, tinctor::ReadableTarget target,
                               double hue, tinctor::Readers readers)
{
    const bool samePlane = m_map && m_map->hue() == hue && slot == m_slot && target == m_target &&
                           readers == m_readers && page.withSlot(slot, {}) == m_page.withSlot(m_slot, {});
    if (!samePlane) {
        m_map.emplace(page, slot, target, hue, readers);
        m_stale = true;
    }
    m_page = page;
    m_slot = slot;
    m_target = target;
    m_readers = readers;
    setAccessibleName(QStringLiteral("Readable colors of this hue ") +
                      QString::fromStdString(words::forReaders(readers)));
    setToolTip(QStringLiteral("Shaded where a color misses the target ") +
               QString::fromStdString(words::forReaders(readers)) + QLatin1Char('.'));
    m_ring.reset();
    update();
}

void ReadablePlane::setAnswers(std::optional<Color> darker, std::optional<Color> lighter)
{
    m_darker = darker;
    m_lighter = lighter;
    update();
}

OkLch ReadablePlane::pointAt(QPointF position) const
{
    const QRectF area = plane();
    return m_map->pointAt((position.x() - area.left()) / area.width(),
                          (area.bottom() - position.y()) / area.height());
}

Color ReadablePlane::colorAt(QPointF position) const
{
    const QRectF area = plane();
    return m_map->colorAt((position.x() - area.left()) / area.width(),
                          (area.bottom() - position.y()) / area.height());
}

QPointF ReadablePlane::positionOf(OkLch lch) const
{
    const tinctor::PlaneFraction at = m_map->place(lch);
    const QRectF area = plane();
    return {area.left() + at.x * area.width(), area.bottom() - at.y * area.height()};
}

void ReadablePlane::render()
{
    const qreal scale = devicePixelRatioF();
    const int side = qRound(kSide * scale);
    tinctor::PlaneGrid grid;
    m_map->fill(side, side, grid);

    m_image = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
    m_image.setDevicePixelRatio(scale);
    m_image.fill(Qt::transparent);
    const int band = std::max(1, qRound(4 * scale));
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(y));
        const PlanePoint* row = grid.points.data() + static_cast<std::size_t>(y) * side;
        for (int x = 0; x < side; ++x) {
            const PlanePoint& p = row[x];
            if (!(p.flags & PlanePoint::kInGamut))
                break;
            // The lines are black with white beneath, so that they show on
            // any colour.
            if (p.flags & PlanePoint::kOnLine)
                line[x] = qRgb(0, 0, 0);
            else if (p.flags & PlanePoint::kUnderLine)
                line[x] = qRgb(255, 255, 255);
            else
                line[x] =
                    shown(p.color, (p.flags & PlanePoint::kMeetsBoth) == PlanePoint::kMeetsBoth, x, y, band);
        }
    }
    for (std::size_t k = 0; k < m_labelAt.size(); ++k) {
        m_labelAt[k].reset();
        if (const auto cell = grid.labels[k])
            m_labelAt[k] = QPointF(cell->column / scale, cell->row / scale);
    }
    m_stale = false;
    ++m_renders;
}

void ReadablePlane::paintEvent(QPaintEvent*)
{
    if (!m_map)
        return;
    if (m_stale || m_image.devicePixelRatio() != devicePixelRatioF())
        render();
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.drawImage(plane().topLeft(), m_image);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(plane().adjusted(-1, -1, 0, 0));
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
    painter.setRenderHint(QPainter::Antialiasing);
    drawContourLabels(painter);
    drawMarks(painter);
}

void ReadablePlane::drawContourLabels(QPainter& painter) const
{
    QFont small = font();
    small.setPointSizeF(font().pointSizeF() * 0.85);
    painter.setFont(small);
    const QFontMetrics metrics(small);
    const std::array<tinctor::PagePair, 2> pairs = tinctor::slotPairs(m_slot);
    QList<QRectF> drawn;
    for (std::size_t line = 0; line < m_labelAt.size(); ++line) {
        if (!m_labelAt[line])
            continue;
        const tinctor::PagePair pair = pairs[line / 2];
        const QString text = QString::fromStdString(words::slotName(tinctor::pairedSlot(m_slot, pair))) +
                             QLatin1Char(' ') +
                             QString::fromStdString(words::threshold(tinctor::pairThreshold(pair, m_target)));
        QRectF box(0, 0, metrics.horizontalAdvance(text) + 4, metrics.height());
        // Just above its line, near the grey axis; beside a label already
        // there where two lines run close.
        box.moveBottomLeft(plane().topLeft() + *m_labelAt[line] + QPointF(2, -1));
        if (box.top() < plane().top())
            box.moveTop(plane().top() + m_labelAt[line]->y() + 2);
        for (const QRectF& other : drawn) {
            if (box.intersects(other))
                box.moveLeft(other.right() + 4);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 200));
        painter.drawRoundedRect(box, 2, 2);
        painter.setPen(Qt::black);
        painter.drawText(box, Qt::AlignCenter, text);
        drawn << box;
    }
}

void ReadablePlane::drawMarks(QPainter& painter) const
{
    // The answers: a triangle pointing the way the colour went.
    const auto answer = [&](std::optional<Color> color, bool down) {
        if (!color)
            return;
        const QPointF at = positionOf(tinctor::okLch(*color));
        const double s = 5;
        QPainterPath triangle;
        triangle.moveTo(at + QPointF(-s, down ? -s : s));
        triangle.lineTo(at + QPointF(s, down ? -s : s));
        triangle.lineTo(at + QPointF(0, down ? s : -s));
        triangle.closeSubpath();
        painter.setPen(QPen(Qt::black, 1.5));
        painter.setBrush(Qt::white);
        painter.drawPath(triangle);
    };

    // The walk the answers come from: straight down and up through the
    // slot's colour, along the gamut's edge where the chroma had to be cut.
    const tinctor::OkLch start = tinctor::okLch(m_page.slot(m_slot));
    QPainterPath walk;
    constexpr int kWalkPoints = 120;
    for (int i = 0; i <= kWalkPoints; ++i) {
        const QPointF at = positionOf(tinctor::hueKeptPoint(start, static_cast<double>(i) / kWalkPoints));
        i == 0 ? walk.moveTo(at) : walk.lineTo(at);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 160), 2.5));
    painter.drawPath(walk);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawPath(walk);
    answer(m_darker, true);
    answer(m_lighter, false);

    // The ring: black outside, white inside, so that it shows on any colour.
    const QPointF current = positionOf(start);
    const QPointF ring = m_ring ? positionOf(*m_ring) : current;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawEllipse(ring, 6, 6);
    painter.setPen(QPen(Qt::white, 1.5));
    painter.drawEllipse(ring, 6, 6);
    if (m_ring) {
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(current + QPointF(-3, 0), current + QPointF(3, 0));
        painter.drawLine(current + QPointF(0, -3), current + QPointF(0, 3));
    }
}

void ReadablePlane::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_map)
        return QWidget::mousePressEvent(event);
    mouseMoveEvent(event);
}

void ReadablePlane::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !m_map)
        return QWidget::mouseMoveEvent(event);
    const Color color = colorAt(event->position());
    if (color != m_page.slot(m_slot))
        Q_EMIT picked(color);
}

void ReadablePlane::moveRing(double dLightness, double dChroma)
{
    const OkLch from = m_ring.value_or(pointAt(positionOf(tinctor::okLch(m_page.slot(m_slot)))));
    m_ring = m_map->moved(from, dLightness, dChroma);
    update();
}

void ReadablePlane::keyPressEvent(QKeyEvent* event)
{
    if (!m_map)
        return QWidget::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Up:
        return moveRing(kStep, 0);
    case Qt::Key_Down:
        return moveRing(-kStep, 0);
    case Qt::Key_Right:
        return moveRing(0, kStep);
    case Qt::Key_Left:
        return moveRing(0, -kStep);
    case Qt::Key_PageUp:
        return moveRing(kPageStep, 0);
    case Qt::Key_PageDown:
        return moveRing(-kPageStep, 0);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Without a moved ring, Return is the window's: it takes the
        // nearer answer.
        if (m_ring) {
            const Color color = tinctor::colorFromOkLch(*m_ring);
            m_ring.reset();
            update();
            if (color != m_page.slot(m_slot))
                Q_EMIT picked(color);
            return;
        }
        break;
    case Qt::Key_Escape:
        if (m_ring) {
            m_ring.reset();
            update();
            return;
        }
        break;
    }
    QWidget::keyPressEvent(event);
}
