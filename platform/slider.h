// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// A slider that raises Scroll only when the user moves it (drag, click on
// the groove, keys, wheel). Setting its value from code moves the thumb and
// raises nothing. It shows the keyboard focus with a clear frame.

#include <QSlider>

namespace platform {

class Slider : public QSlider {
    Q_OBJECT

public:
    explicit Slider(Qt::Orientation orientation, QWidget* parent = nullptr);

Q_SIGNALS:
    void Scroll();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_userMovePending = false;
};

} // namespace platform
