// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "mainwin/color_vision_menu.h"

#include <QActionGroup>
#include <QMenu>

namespace {

struct Choice {
    tinctor::Vision vision;
    const char* name;
    const char* caption;
};

// Each caption's mnemonic is its own within the submenu.
constexpr std::array<Choice, 5> kChoices = {{
    {tinctor::Vision::Typical, "mnuVisionTypical", "&Typical"},
    {tinctor::Vision::Protanopia, "mnuVisionProtanopia", "&Protanopia"},
    {tinctor::Vision::Deuteranopia, "mnuVisionDeuteranopia", "&Deuteranopia"},
    {tinctor::Vision::Tritanopia, "mnuVisionTritanopia", "T&ritanopia"},
    {tinctor::Vision::Achromatopsia, "mnuVisionAchromatopsia", "&Achromatopsia"},
}};

} // namespace

ColorVisionMenu::ColorVisionMenu(QMenu* viewMenu, QObject* parent) : QObject(parent)
{
    QMenu* submenu = viewMenu->addMenu(QStringLiteral("Color &Vision"));
    submenu->setObjectName(QStringLiteral("mnuColorVision"));
    auto* group = new QActionGroup(submenu);
    group->setExclusive(true);
    for (const Choice& choice : kChoices) {
        QAction* item = submenu->addAction(QLatin1String(choice.caption));
        item->setObjectName(QLatin1String(choice.name));
        item->setCheckable(true);
        item->setChecked(choice.vision == m_vision);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, vision = choice.vision] {
            if (vision == m_vision)
                return;
            m_vision = vision;
            Q_EMIT visionChanged(vision);
        });
    }
}
