// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "mainwin/accessible_names.h"

#include "dialogs/slot_names.h"
#include "editor/color_code.h"
#include "editor/contrast.h"
#include "mainwin/slot_panel.h"
#include "platform/accessibility.h"
#include "platform/shape.h"
#include "platform/slider.h"

#include <QGroupBox>
#include <QLineEdit>

#include <array>

using tinctor::Component;

namespace accessible {

namespace {

constexpr std::array<Component, 3> kComponents = {Component::R, Component::G, Component::B};

QString componentName(Component component)
{
    switch (component) {
    case Component::R:
        return QStringLiteral("red");
    case Component::G:
        return QStringLiteral("green");
    case Component::B:
        break;
    }
    return QStringLiteral("blue");
}

QString code(tinctor::Color color)
{
    return QString::fromStdString(tinctor::colorCode(color));
}

// The ratio as the strip shows it, read out: "21.00:1" becomes "21.00 to 1".
QString spokenRatio(double ratio)
{
    return QString::fromStdString(tinctor::ratioText(ratio))
        .replace(QLatin1Char(':'), QStringLiteral(" to "));
}

// Worded as the strip marks it: text and links pass at AA and above.
QString levelVerdict(double ratio)
{
    switch (tinctor::contrastLevel(ratio)) {
    case tinctor::ContrastLevel::AAA:
        return QStringLiteral("passes AAA");
    case tinctor::ContrastLevel::AA:
        return QStringLiteral("passes AA");
    case tinctor::ContrastLevel::AALarge:
        return QStringLiteral("fails, AA for large text only");
    case tinctor::ContrastLevel::Fail:
        break;
    }
    return QStringLiteral("fails");
}

} // namespace

void namePanel(SlotPanel& panel, int slot)
{
    for (Component c : kComponents) {
        const QString name = slotName(slot) % QLatin1Char(' ') % componentName(c);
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
    platform::setAccessibleNameKept(&swatch, slotName(slot) % QStringLiteral(" color ") % code(color));
}

void nameComponentSwatch(platform::Shape& swatch, int slot, Component component, tinctor::Color color)
{
    platform::setAccessibleNameKept(&swatch, slotName(slot) % QLatin1Char(' ') % componentName(component) %
                                                 QStringLiteral(" color ") % code(color));
}

QString readoutName(ContrastStrip::Pair pair, double ratio)
{
    switch (pair) {
    case ContrastStrip::Pair::Text:
        return QStringLiteral("Text on background: ") % spokenRatio(ratio) % QStringLiteral(", ") %
               levelVerdict(ratio);
    case ContrastStrip::Pair::Link:
        return QStringLiteral("Links on background: ") % spokenRatio(ratio) % QStringLiteral(", ") %
               levelVerdict(ratio);
    case ContrastStrip::Pair::LinkText:
        break;
    }
    return QStringLiteral("Links against text: ") % spokenRatio(ratio) %
           (tinctor::linkStandsOutFromText(ratio) ? QStringLiteral(", passes") : QStringLiteral(", fails"));
}

} // namespace accessible
