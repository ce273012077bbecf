// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// A row of three readouts under the preview: how far the text and the links
// stand out from the background, and the links from the text, by WCAG 2
// contrast, each with a pass or fail mark and a tooltip that says what the
// figure means. Each readout is a flat button that asks for readable colours
// for its pair. It shows the page model's colours and vision and reads no
// widget; the arithmetic and the rules are the editor's (editor/page.h).
//
// Under a simulated colour vision the figures are those of the colours that
// reader sees, behind the vision's name. Each tooltip gives the pair's
// ratio under every vision, and a link that stands out from the text only
// for typical eyes carries a warning sign in place of its pass mark.

#include "color/page.h"

#include <QWidget>

#include <array>

class PageModel;
class QLabel;

namespace platform {
class FlatButton;
}

class ContrastStrip : public QWidget {
    Q_OBJECT

public:
    // Shows the page's contrast at once and follows each change.
    explicit ContrastStrip(const PageModel& page, QWidget* parent = nullptr);

    // As wide as the readouts' present text needs; always 22 pixels high.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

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

    const PageModel& m_page;
    std::array<platform::FlatButton*, 3> m_readouts{};
    QLabel* m_visionName = nullptr;
};
