// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The picture of the Readable Colors window, a two-dimensional slider:
// every colour of one hue, lightness upwards and chroma rightwards, the
// points that miss the target hatched, a thin line where each of the slot's
// constraints is just met, a ring on the slot's colour and marks on the two
// answers. A click or a drag picks the colour under the pointer; the arrow
// keys move the ring a step and Return picks the colour under it. The
// image is kept and made again only when the hue, the other colours, the
// target or the screen's scale change, so that it can follow a drag. Where
// the lines and labels go and where the keys move the ring are
// tinctor::ReadableMap's to say; the widget paints and takes input.

#include "color/readable_map.h"

#include <QImage>
#include <QWidget>

#include <optional>

class ReadablePlane : public QWidget {
    Q_OBJECT

public:
    explicit ReadablePlane(QWidget* parent = nullptr);

    // The page, the slot the picture is for, the target and the plane's hue;
    // the slot's own colour places the ring.
    void setPicture(const tinctor::Page& page, int slot, tinctor::ReadableTarget target, double hue,
                    tinctor::Readers readers = tinctor::Readers::Typical);
    void setAnswers(std::optional<tinctor::Color> darker, std::optional<tinctor::Color> lighter);

    // Where a point of the widget lies on the plane, and the colour a click
    // there gives.
    tinctor::OkLch pointAt(QPointF position) const;
    tinctor::Color colorAt(QPointF position) const;
    // Where the plane shows a colour's lightness and chroma.
    QPointF positionOf(tinctor::OkLch lch) const;

    QSize sizeHint() const override;

    // How many times the image was made; lets a test see that a repaint
    // alone does not make it again.
    int renders() const { return m_renders; }

Q_SIGNALS:
    void picked(tinctor::Color color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRectF plane() const;
    void render();
    void drawContourLabels(QPainter& painter) const;
    void drawMarks(QPainter& painter) const;
    void moveRing(double dLightness, double dChroma);

    tinctor::Page m_page;
    int m_slot = 1;
    tinctor::ReadableTarget m_target = tinctor::ReadableTarget::AA;
    tinctor::Readers m_readers = tinctor::Readers::Typical;
    std::optional<tinctor::ReadableMap> m_map;
    std::optional<tinctor::Color> m_darker;
    std::optional<tinctor::Color> m_lighter;
    // Set while the arrow keys have moved the ring off the slot's colour.
    std::optional<tinctor::OkLch> m_ring;

    QImage m_image;
    bool m_stale = true;
    // Per line (PlaneGrid::labels), where its label goes.
    std::array<std::optional<QPointF>, 4> m_labelAt;
    int m_renders = 0;
};
