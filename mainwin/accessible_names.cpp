// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "mainwin/accessible_names.h"

#include "color/contrast.h"
#include "platform/accessibility.h"
#include "platform/shape.h"
#include "words/window_words.h"

#include <QGroupBox>

#include <array>

using tinctor::Component;

namespace accessible {

namespace {

// "Back red": the slot and the component of a slider, a value box or a
// component swatch.
std::string componentControlName(int slot, Component component)
{
    constexpr std::array<const char*, 3> kComponentNames = {"red", "green", "blue"};
    return words::slotName(slot) + ' ' + kComponentNames[static_cast<std::size_t>(component)];
}

} // namespace

void nameComponentControls(QWidget& slider, QWidget& valueBox, int slot, Component component)
{
    const std::string name = componentControlName(slot, component);
    slider.setAccessibleName(QString::fromStdString(name));
    valueBox.setAccessibleName(QString::fromStdString(name + " value"));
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
    platform::setAccessibleNameKept(
        &swatch, QString::fromStdString(words::slotName(slot) + " color " + words::code(color)));
}

void nameComponentSwatch(platform::Shape& swatch, int slot, Component component, tinctor::Color color)
{
    platform::setAccessibleNameKept(&swatch, QString::fromStdString(componentControlName(slot, component) +
                                                                    " color " + words::code(color)));
}

QString linksBlendWarning(const std::vector<tinctor::Vision>& visions)
{
    if (visions.empty())
        return {};
    QStringList names;
    for (const tinctor::Vision vision : visions)
        names << QString::fromStdString(words::visionInSentence(vision));
    // "a", "a or b", "a, b or c".
    const QString readers = names.size() < 2 ? names.join(QString())
                                             : names.first(names.size() - 1).join(QStringLiteral(", ")) %
                                                   QStringLiteral(" or ") % names.last();
    return QStringLiteral("Links without underline blend into the text for readers with ") % readers;
}

QString readoutName(tinctor::PagePair pair, const tinctor::PairVerdict& verdict, tinctor::Vision vision)
{
    std::string opening = words::pairWords(pair).spoken;
    if (vision != tinctor::Vision::Typical)
        opening += " as seen with " + words::visionInSentence(vision);
    const QString start = QString::fromStdString(opening + ": " + words::spokenRatio(verdict.ratio) + ", ");
    if (pair != tinctor::PagePair::LinkText)
        return start %
               QString::fromStdString(words::levelWords(tinctor::contrastLevel(verdict.ratio)).verdict);
    if (!verdict.passes)
        return start % QStringLiteral("fails");
    if (verdict.blendsFor.empty())
        return start % QStringLiteral("passes");
    // What the warning sign says in place of the pass mark.
    return start % QStringLiteral("warning: ") % linksBlendWarning(verdict.blendsFor).toLower();
}

} // namespace accessible
