// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "mainwin/vision_preview.h"

#include "mainwin/q_color.h"
#include "platform/colors.h"

#include <QEvent>
#include <QGroupBox>
#include <QPainter>
#include <qdrawutil.h>

namespace {

// Far from the greys of an ordinary frame, and two pixels wide.
const QColor kSimulatedBorder(0xB0, 0x00, 0xB0);
constexpr int kSimulatedBorderWidth = 2;

} // namespace

VisionPreview::VisionPreview(QGroupBox* frame, QWidget* textSample, QWidget* linkSample)
    : QObject(frame), m_frame(frame), m_textSample(textSample), m_linkSample(linkSample)
{
    m_frame->installEventFilter(this);
}

void VisionPreview::setBackColor(tinctor::Color color)
{
    m_back = color;
    paintBack();
}

void VisionPreview::setTextColor(tinctor::Color color)
{
    m_text = color;
    paintText();
}

void VisionPreview::setLinkColor(tinctor::Color color)
{
    m_link = color;
    paintLink();
}

void VisionPreview::setVision(tinctor::Vision vision)
{
    if (vision == m_vision)
        return;
    m_vision = vision;
    m_frame->update();
    paintBack();
    paintText();
    paintLink();
}

void VisionPreview::paintBack()
{
    const QColor back = toQColor(tinctor::simulate(m_back, m_vision));
    platform::setBackColor(m_textSample, back);
    platform::setBackColor(m_linkSample, back);
}

void VisionPreview::paintText()
{
    platform::setForeColor(m_textSample, toQColor(tinctor::simulate(m_text, m_vision)));
}

void VisionPreview::paintLink()
{
    platform::setForeColor(m_linkSample, toQColor(tinctor::simulate(m_link, m_vision)));
}

// While a simulation is on, the frame's own border gives way to ours. A
// style sheet would do the same but would take the samples' palettes from
// them.
bool VisionPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_frame || event->type() != QEvent::Paint || m_vision == tinctor::Vision::Typical)
        return QObject::eventFilter(watched, event);
    QPainter painter(m_frame);
    qDrawPlainRect(&painter, m_frame->rect(), kSimulatedBorder, kSimulatedBorderWidth);
    return true;
}
