// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Places and sizes of the windows are laid out in twips, 15 to a logical
// pixel. Qt's high-DPI scaling then turns logical pixels into device pixels,
// so geometry and fonts grow together on any screen.

#include <QRect>
#include <QWidget>
#include <QtMath>

namespace platform {

inline constexpr double kTwipsPerPixel = 15.0;

// A length in twips as whole logical pixels.
inline int toPixels(double t)
{
    return qRound(t / kTwipsPerPixel);
}

inline QRect twipsRect(int left, int top, int width, int height)
{
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}

inline void placeTwips(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsRect(left, top, width, height));
}

inline void moveTwips(QWidget* widget, int left, int top)
{
    widget->move(toPixels(left), toPixels(top));
}

} // namespace platform
