#include "mainwin/vision_preview.h"

#include "platform/colors.h"

#include <QGroupBox>

namespace {

// Far from the greys of an ordinary frame, and two pixels wide.
const QString kSimulatedBorder = QStringLiteral("QGroupBox#Frame1 { border: 2px solid #B000B0; }");

QColor toQColor(tinctor::Color color)
{
    return {color.r, color.g, color.b};
}

} // namespace

VisionPreview::VisionPreview(QGroupBox* frame, QWidget* textSample, QWidget* linkSample)
    : QObject(frame), m_frame(frame), m_textSample(textSample), m_linkSample(linkSample)
{}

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
    m_frame->setStyleSheet(vision == tinctor::Vision::Typical ? QString() : kSimulatedBorder);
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
