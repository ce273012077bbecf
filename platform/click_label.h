// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// A label that raises Click when the user clicks it.

#include <QLabel>

namespace platform {

class ClickLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

Q_SIGNALS:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace platform
