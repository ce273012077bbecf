// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "mainwin/accessible_names.h"

#include "editor/contrast.h"
#include "mainwin/slot_panel.h"
#include "platform/accessibility.h"
#include "platform/shape.h"
#include "platform/slider.h"
#include "words/window_words.h"

#include <QGroupBox>
#include <QLineEdit>

#include <array>

using tinctor::Component;

namespace accessible {

namespace {

constexpr std::array<Component, 3> kComponents = {Component::R, Component::G, Component::B};

} // namespace

void namePanel(SlotPanel& panel, int slot)
{
    for (Component c : kComponents) {
        const QString name = words::slotName(slot) % QLatin1Char(' ') % words::componentName(c);
        panel.slider(c)->setAccessibleName(name);
        panel.valueBox(c)->setAccessibleName(name % QStringLiteral(" value"));
    }
}

void namePreview(QGroupBox& preview, QWidget& linkSample, QWidget& textSample)
{
    preview.setAccessibleName(QStringLiteral("Preview"));
    preview.setAccessibleDescription(
        QStringLiteral("A sample link and sample text in the link and text colors on the background color."));
    linkSample.setAccessibleName(QStringLiteral("Sample link"));
    textSample.setAccessibleName(QStringLiteral("Sample text"));
}

void nameSlotSwatch(platform::Shape& swatch, int slot, tinctor::Color color)
{
    platform::setAccessibleNameKept(&swatch,
                                    words::slotName(slot) % QStringLiteral(" color ") % words::code(color));
}

void nameComponentSwatch(platform::Shape& swatch, int slot, Component component, tinctor::Color color)
{
    platform::setAccessibleNameKept(&swatch, words::slotName(slot) % QLatin1Char(' ') %
                                                 words::componentName(component) % QStringLiteral(" color ") %
                                                 words::code(color));
}

QString readoutName(tinctor::PagePair pair, double ratio)
{
    const QString start = words::pairWords(pair).spoken % QStringLiteral(": ") % words::spokenRatio(ratio) %
                          QStringLiteral(", ");
    if (pair != tinctor::PagePair::LinkText)
        return start % words::levelWords(tinctor::contrastLevel(ratio)).verdict;
    return start % (ratio >= tinctor::kLinkTextRatio ? QStringLiteral("passes") : QStringLiteral("fails"));
}

} // namespace accessible
