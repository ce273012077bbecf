// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// A row of three readouts under the preview: how far the text and the links
// stand out from the background, and the links from the text, by WCAG 2
// contrast, each with a pass or fail mark and a tooltip that says what the
// figure means. Each readout is a flat button that asks for readable colours
// for its pair. It shows only the colours it is handed and reads no other
// widget; the arithmetic is the editor's (editor/contrast.h).
//
// Under a simulated colour vision the figures are those of the colours that
// reader sees, behind the vision's name. Each tooltip gives the pair's
// ratio under every vision, and a link that stands out from the text only
// for typical eyes carries a warning sign in place of its pass mark.

#include "editor/color.h"
#include "editor/color_vision.h"

#include <QWidget>

#include <array>

class QLabel;

namespace platform {
class FlatButton;
}
namespace tinctor {
struct PageContrast;
}

class ContrastStrip : public QWidget {
    Q_OBJECT

public:
    // The pairs of page colours the readouts judge, left to right.
    enum class Pair { Text, Link, LinkText };

    explicit ContrastStrip(QWidget* parent = nullptr);

    // Slot 1 is the background, 2 the text, 3 the links; any other slot is
    // ignored. Starts as white, black and red, like the program.
    void setSlotColor(int slot, tinctor::Color color);

    // Whose eyes the figures are for; Typical at start.
    void setVision(tinctor::Vision vision);

    // As wide as the readouts' present text needs; always 22 pixels high.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // The user clicked a readout, or pressed Space or Return on it.
    void readoutActivated(ContrastStrip::Pair pair);

private:
    void showContrast();
    // A sentence for each readout, which a screen reader reads in place
    // of its marks and abbreviations.
    void nameReadouts(const tinctor::PageContrast& contrast);
    // The lines of a readout's tooltip: what its figure means, then a line
    // each that other views add, last what a click does.
    void setToolTipLines(Pair pair, const QString& meaning, const QStringList& added);

    // Indexed by slot, 1 to 3; element 0 is unused.
    std::array<tinctor::Color, 4> m_colors;
    std::array<platform::FlatButton*, 3> m_readouts{};
    QLabel* m_visionName = nullptr;
    tinctor::Vision m_vision = tinctor::Vision::Typical;
};
