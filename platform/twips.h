#pragma once

// Places and sizes of the windows are laid out in twips, 15 to a logical
// pixel. Qt's high-DPI scaling then turns logical pixels into device pixels,
// so geometry and fonts grow together on any screen.

#include <QRect>
#include <QWidget>
#include <QtMath>

namespace platform {

inline constexpr double kTwipsPerPixel = 15.0;

inline int twips(double t)
{
    return qRound(t / kTwipsPerPixel);
}

inline QRect twipsRect(int left, int top, int width, int height)
{
    return {twips(left), twips(top), twips(width), twips(height)};
}

inline void placeTwips(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsRect(left, top, width, height));
}

inline void moveTwips(QWidget* widget, int left, int top)
{
    widget->move(twips(left), twips(top));
}

} // namespace platform
