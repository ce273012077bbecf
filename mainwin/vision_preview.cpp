// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "mainwin/vision_preview.h"

#include "mainwin/page_model.h"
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

VisionPreview::VisionPreview(const PageModel& page, QGroupBox* frame, QWidget* textSample,
                             QWidget* linkSample)
    : QObject(frame), m_page(page), m_frame(frame), m_textSample(textSample), m_linkSample(linkSample)
{
    m_frame->installEventFilter(this);
    connect(&page, &PageModel::slotColorChanged, this, [this](int slot) { paintSlot(slot); });
    connect(&page, &PageModel::visionChanged, this, &VisionPreview::paintVision);
    for (int slot = tinctor::kFirstSlot; slot <= tinctor::kLastSlot; ++slot)
        paintSlot(slot);
}

void VisionPreview::paintVision()
{
    m_frame->update();
    for (int slot = tinctor::kFirstSlot; slot <= tinctor::kLastSlot; ++slot)
        paintSlot(slot);
}

void VisionPreview::paintSlot(int slot)
{
    const QColor seen = toQColor(tinctor::simulate(m_page.slotColor(slot), m_page.vision()));
    switch (slot) {
    case tinctor::kBackSlot:
        platform::setBackColor(m_textSample, seen);
        platform::setBackColor(m_linkSample, seen);
        break;
    case tinctor::kTextSlot:
        platform::setForeColor(m_textSample, seen);
        break;
    case tinctor::kLinkSlot:
        platform::setForeColor(m_linkSample, seen);
        break;
    }
}

// While a simulation is on, the frame's own border gives way to ours. A
// style sheet would do the same but would take the samples' palettes from
// them.
bool VisionPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_frame || event->type() != QEvent::Paint || m_page.vision() == tinctor::Vision::Typical)
        return QObject::eventFilter(watched, event);
    QPainter painter(m_frame);
    qDrawPlainRect(&painter, m_frame->rect(), kSimulatedBorder, kSimulatedBorderWidth);
    return true;
}
