// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The preview as a reader with the chosen colour vision sees it: it keeps
// the page's real background, text and link colours, paints the samples in
// the simulated ones, and repaints them when the vision changes. While a
// simulation is on, the preview's border takes a colour of its own, so that
// a simulated page is never taken for the real one. It paints only the
// preview; the sliders, swatches and codes keep the real colours.

#include "editor/color.h"
#include "editor/color_vision.h"

#include <QObject>

class QGroupBox;
class QWidget;

class VisionPreview : public QObject {
    Q_OBJECT

public:
    // The frame and the two samples inside it; the text sample and the link
    // sample share the background.
    VisionPreview(QGroupBox* frame, QWidget* textSample, QWidget* linkSample);

    void setBackColor(tinctor::Color color);
    void setTextColor(tinctor::Color color);
    void setLinkColor(tinctor::Color color);
    void setVision(tinctor::Vision vision);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintBack();
    void paintText();
    void paintLink();

    QGroupBox* m_frame;
    QWidget* m_textSample;
    QWidget* m_linkSample;
    tinctor::Color m_back{};
    tinctor::Color m_text{};
    tinctor::Color m_link{};
    tinctor::Vision m_vision = tinctor::Vision::Typical;
};
