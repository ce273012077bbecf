// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The preview as a reader with the chosen colour vision sees it: it follows
// the page model's real background, text and link colours and its vision,
// and paints the samples in the simulated colours. While a
// simulation is on, the preview's border takes a colour of its own, so that
// a simulated page is never taken for the real one. It paints only the
// preview; the sliders, swatches and codes keep the real colours.

#include <QObject>

class PageModel;
class QGroupBox;
class QWidget;

class VisionPreview : public QObject {
    Q_OBJECT

public:
    // The frame and the two samples inside it; the text sample and the link
    // sample share the background. Paints them at once.
    VisionPreview(const PageModel& page, QGroupBox* frame, QWidget* textSample, QWidget* linkSample);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintSlot(int slot);
    void paintVision();

    const PageModel& m_page;
    QGroupBox* m_frame;
    QWidget* m_textSample;
    QWidget* m_linkSample;
};
