// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// A row of three readouts under the preview: how far the text and the links
// stand out from the background, and the links from the text, by WCAG 2
// contrast, each with a pass or fail mark and a tooltip that says what the
// figure means. Each readout is a flat button that asks for readable colours
// for its pair. It shows only the colours it is handed and reads no other
// widget; the arithmetic and the rules are the editor's (editor/page.h).
//
// Under a simulated colour vision the figures are those of the colours that
// reader sees, behind the vision's name. Each tooltip gives the pair's
// ratio under every vision, and a link that stands out from the text only
// for typical eyes carries a warning sign in place of its pass mark.

#include "editor/color_vision.h"
#include "editor/page.h"

#include <QWidget>

#include <array>

class QLabel;

namespace platform {
class FlatButton;
}

class ContrastStrip : public QWidget {
    Q_OBJECT

public:
    explicit ContrastStrip(QWidget* parent = nullptr);

    // Slot 1 is the background, 2 the text, 3 the links; any other slot is
    // ignored. Starts as white, black and red, like the program.
    void setSlotColor(int slot, tinctor::Color color);

    // Whose eyes the figures are for; Typical at start.
    void setVision(tinctor::Vision vision);

    // As wide as the readouts' present text needs; always 22 pixels high.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Whether the Link/Text readout shows its warning that links blend into
    // the text for some readers.
    bool warnsOfBlending() const { return m_warnsOfBlending; }

Q_SIGNALS:
    // The user clicked a readout, or pressed Space or Return on it.
    void readoutActivated(tinctor::PagePair pair);

private:
    // The readouts, their tooltips and, for a screen reader to read in place
    // of the marks and abbreviations, a sentence each.
    void showContrast();
    // The lines of a readout's tooltip: what its figure means, then a line
    // each that other views add, last what a click does.
    void setToolTipLines(tinctor::PagePair pair, const QString& meaning, const QStringList& added);

    tinctor::Page m_page;
    std::array<platform::FlatButton*, 3> m_readouts{};
    QLabel* m_visionName = nullptr;
    tinctor::Vision m_vision = tinctor::Vision::Typical;
    bool m_warnsOfBlending = false;
};
