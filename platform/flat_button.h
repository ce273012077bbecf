// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// A flat button that reads like text until the pointer or the focus is on
// it: a pointing hand over it, and Return or Enter press it as Space does,
// so that it serves keyboard users as well as a link would. It shows the
// keyboard focus with a clear frame.

#include <QToolButton>

namespace platform {

class FlatButton : public QToolButton {
    Q_OBJECT

public:
    explicit FlatButton(QWidget* parent = nullptr);

    // As wide as its text and a hair more: a row of them fits where a row
    // of labels would.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace platform
