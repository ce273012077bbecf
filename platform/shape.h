// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// An opaque rectangle in one colour with a one-pixel outline in the
// window-text colour: a colour swatch.

#include <QColor>
#include <QWidget>

namespace platform {

class Shape : public QWidget {
    Q_OBJECT

public:
    explicit Shape(QWidget* parent = nullptr);

    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_backColor = Qt::white;
};

} // namespace platform
