// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "mainwin/slot_panel.h"

#include "mainwin/accessible_names.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/shape.h"
#include "platform/slider.h"
#include "platform/twips.h"

#include <QLabel>
#include <QLineEdit>

namespace {

struct Column {
    tinctor::Component component;
    const char* name;
    QColor headingColor;
    int left; // of the slider and value box, in twips
};

const std::array<Column, 3> kColumns = {{
    {tinctor::Component::R, "R", QColor(255, 0, 0), 120},
    {tinctor::Component::G, "G", QColor(0, 255, 0), 840},
    {tinctor::Component::B, "B", QColor(0, 0, 255), 1560},
}};

QLabel* makeHeading(const Column& column, QWidget* parent)
{
    auto* heading = new QLabel(QLatin1String(column.name), parent);
    heading->setObjectName(QStringLiteral("Label1"));
    heading->setAlignment(Qt::AlignCenter);
    heading->setFont(platform::makeFont(QStringLiteral("Times New Roman"), 11.25, true));
    platform::setPaletteColor(heading, QPalette::WindowText, column.headingColor);
    platform::placeTwips(heading, column.left + 120, 240, 255, 255);
    return heading;
}

} // namespace

SlotPanel::SlotPanel(int slot, const QString& caption, QWidget* parent) : QGroupBox(caption, parent)
{
    setObjectName(QStringLiteral("Frame(%1)").arg(slot));
    const QString suffix = QStringLiteral("(%1)").arg(slot);

    for (std::size_t k = 0; k < kColumns.size(); ++k) {
        const Column& column = kColumns[k];
        const QString name = QLatin1String(column.name) + suffix;
        makeHeading(column, this);

        auto* slider = new platform::Slider(Qt::Vertical, this);
        slider->setObjectName(QStringLiteral("sl_") + name);
        slider->setRange(0, 255);
        slider->setSingleStep(1);
        slider->setPageStep(20);
        slider->setTickPosition(QSlider::TicksBothSides);
        slider->setTickInterval(50);
        platform::placeTwips(slider, column.left, 480, 480, 2175);
        m_sliders[k] = slider;

        auto* swatch = new platform::Shape(this);
        swatch->setObjectName(QStringLiteral("sp_") + name);
        platform::placeTwips(swatch, column.left + 120, 2760, 255, 255);
        m_swatches[k] = swatch;

        auto* valueBox = new QLineEdit(QStringLiteral("255"), this);
        valueBox->setObjectName(QStringLiteral("txt_") + name);
        valueBox->setAlignment(Qt::AlignCenter);
        valueBox->setMaxLength(3);
        valueBox->setTextMargins(0, 0, 0, 0);
        platform::placeTwips(valueBox, column.left, 3120, 495, 270);
        m_valueBoxes[k] = valueBox;
        accessible::nameComponentControls(*slider, *valueBox, slot, column.component);
    }
    // The keyboard goes through the sliders left to right, then through
    // their value boxes.
    const std::array<QWidget*, 6> keyOrder = {m_sliders[0],    m_sliders[1],    m_sliders[2],
                                              m_valueBoxes[0], m_valueBoxes[1], m_valueBoxes[2]};
    for (std::size_t k = 1; k < keyOrder.size(); ++k)
        QWidget::setTabOrder(keyOrder[k - 1], keyOrder[k]);
}
