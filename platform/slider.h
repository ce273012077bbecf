#pragma once

// A slider that raises Scroll only when the user moves it (drag, click on
// the groove, keys, wheel). Setting its value from code moves the thumb and
// raises nothing.

#include <QSlider>

namespace platform {

class Slider : public QSlider {
    Q_OBJECT

public:
    explicit Slider(Qt::Orientation orientation, QWidget* parent = nullptr);

Q_SIGNALS:
    void Scroll();

private:
    bool m_userMovePending = false;
};

} // namespace platform
