// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The submenu "Color Vision" of the View menu: five exclusive choices of
// whose eyes the preview and the contrast strip show the page through,
// Typical at start. The choice lasts as long as the run and is never saved.

#include "color/color_vision.h"

#include <QObject>

class QMenu;

class ColorVisionMenu : public QObject {
    Q_OBJECT

public:
    // Adds the submenu to the end of viewMenu.
    ColorVisionMenu(QMenu* viewMenu, QObject* parent);

    tinctor::Vision vision() const { return m_vision; }

Q_SIGNALS:
    void visionChanged(tinctor::Vision vision);

private:
    tinctor::Vision m_vision = tinctor::Vision::Typical;
};
