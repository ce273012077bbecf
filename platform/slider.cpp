// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "platform/slider.h"

#include "platform/focus_frame.h"

namespace platform {

Slider::Slider(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent)
{
    // A user action comes before the value it sets; an action that leaves
    // the value where it was (a key at the end of the range) sets nothing.
    connect(this, &QAbstractSlider::actionTriggered, this,
            [this] { m_userMovePending = sliderPosition() != value(); });
    connect(this, &QAbstractSlider::valueChanged, this, [this] {
        if (!m_userMovePending)
            return;
        m_userMovePending = false;
        Q_EMIT Scroll();
    });
}

void Slider::paintEvent(QPaintEvent* event)
{
    QSlider::paintEvent(event);
    paintFocusFrame(*this);
}

} // namespace platform
