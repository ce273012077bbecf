// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "mainwin/accessible_names.h"

#include "color/contrast.h"
#include "platform/accessibility.h"
#include "platform/shape.h"
#include "words/window_words.h"

#include <QGroupBox>

using tinctor::Component;

namespace accessible {

void nameComponentControls(QWidget& slider, QWidget& valueBox, int slot, Component component)
{
    const QString name = words::slotName(slot) % QLatin1Char(' ') % words::componentName(component);
    slider.setAccessibleName(name);
    valueBox.setAccessibleName(name % QStringLiteral(" value"));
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

QString linksBlendWarning(const std::vector<tinctor::Vision>& visions)
{
    if (visions.empty())
        return {};
    QStringList names;
    for (const tinctor::Vision vision : visions)
        names << words::visionInSentence(vision);
    // "a", "a or b", "a, b or c".
    const QString readers = names.size() < 2 ? names.join(QString())
                                             : names.first(names.size() - 1).join(QStringLiteral(", ")) %
                                                   QStringLiteral(" or ") % names.last();
    return QStringLiteral("Links without underline blend into the text for readers with ") % readers;
}

QString readoutName(tinctor::PagePair pair, const tinctor::PairVerdict& verdict, tinctor::Vision vision)
{
    QString start = words::pairWords(pair).spoken;
    if (vision != tinctor::Vision::Typical)
        start += QStringLiteral(" as seen with ") % words::visionInSentence(vision);
    start += QStringLiteral(": ") % words::spokenRatio(verdict.ratio) % QStringLiteral(", ");
    if (pair != tinctor::PagePair::LinkText)
        return start % words::levelWords(tinctor::contrastLevel(verdict.ratio)).verdict;
    if (!verdict.passes)
        return start % QStringLiteral("fails");
    if (verdict.blendsFor.empty())
        return start % QStringLiteral("passes");
    // What the warning sign says in place of the pass mark.
    return start % QStringLiteral("warning: ") % linksBlendWarning(verdict.blendsFor).toLower();
}

} // namespace accessible
