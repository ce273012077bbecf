// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "mainwin/color_drops.h"

#include "color/color_code.h"
#include "color/css_color.h"
#include "mainwin/page_model.h"
#include "mainwin/q_color.h"
#include "mainwin/slot_commands.h"
#include "mainwin/slot_panel.h"
#include "platform/drag_source.h"
#include "platform/drop_target.h"

#include <QLineEdit>
#include <QMimeData>

#include <array>

std::optional<tinctor::Color> droppedColor(const QMimeData& data)
{
    if (data.hasColor()) {
        const auto color = qvariant_cast<QColor>(data.colorData());
        // A page colour is opaque, as a pasted or typed one must be.
        if (color.isValid() && color.alpha() == 255)
            return fromQColor(color);
        return std::nullopt;
    }
    if (data.hasText())
        return tinctor::parseCssColor(data.text().toStdString()).color;
    return std::nullopt;
}

QMimeData* colorDragData(tinctor::Color color)
{
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(tinctor::cssHexCode(color)));
    data->setColorData(toQColor(color));
    return data;
}

void wireColorDrags(SlotCommands& commands, const PageModel& page, int slot, QWidget* codeBox,
                    QWidget* swatch, SlotPanel* panel)
{
    const auto welcomes = [](const QMimeData& data) { return droppedColor(data).has_value(); };
    const auto take = [&commands, slot](const QMimeData& data) {
        if (const auto color = droppedColor(data))
            commands.applySlotColor(slot, *color);
    };
    // The value boxes too: they would take a dropped colour's text as their
    // own.
    const std::array<QWidget*, 6> targets = {codeBox,
                                             swatch,
                                             panel,
                                             panel->valueBox(tinctor::Component::R),
                                             panel->valueBox(tinctor::Component::G),
                                             panel->valueBox(tinctor::Component::B)};
    for (QWidget* target : targets)
        platform::takeDrops(target, welcomes, take);
    platform::dragFrom(swatch, [&page, slot] { return colorDragData(page.slotColor(slot)); });
}
