// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "mainwin/contrast_strip.h"

#include "editor/contrast.h"
#include "editor/slot_window.h"
#include "editor/start_colors.h"
#include "mainwin/accessible_names.h"

#include "platform/accessibility.h"
#include "platform/flat_button.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr int kHeight = 22;

// Shapes as well as words, so that pass and fail never depend on colour.
const QString kPass = QStringLiteral("\u2713");
const QString kFail = QStringLiteral("\u2717");
// Links that stand out from the text for typical eyes but not for everyone.
const QString kBlends = QStringLiteral("\u26A0");

QString ratioText(double ratio)
{
    return QString::fromStdString(tinctor::ratioText(ratio));
}

// The figure without its ":1", for readouts that share the strip with the
// name of a simulated vision.
QString briefRatioText(double ratio)
{
    return ratioText(ratio).section(QLatin1Char(':'), 0, 0);
}

// Short enough that the three readouts fit side by side in 315 pixels.
QString levelName(tinctor::ContrastLevel level)
{
    switch (level) {
    case tinctor::ContrastLevel::AAA:
        return QStringLiteral("AAA");
    case tinctor::ContrastLevel::AA:
        return QStringLiteral("AA");
    case tinctor::ContrastLevel::AALarge:
        return QStringLiteral("AA lg");
    case tinctor::ContrastLevel::Fail:
        break;
    }
    return QStringLiteral("fail");
}

// "4.5:1" for the threshold 4.5.
QString threshold(double ratio)
{
    return QString::number(ratio) % QStringLiteral(":1");
}

QString levelMeaning(tinctor::ContrastLevel level)
{
    const QString aaa = threshold(tinctor::kAAARatio);
    const QString aa = threshold(tinctor::kAARatio);
    const QString large = threshold(tinctor::kAALargeRatio);
    switch (level) {
    case tinctor::ContrastLevel::AAA:
        return QStringLiteral("which meets AAA (%1) for text of any size").arg(aaa);
    case tinctor::ContrastLevel::AA:
        return QStringLiteral("which meets AA (%1) for text of any size, but not AAA (%2)").arg(aa, aaa);
    case tinctor::ContrastLevel::AALarge:
        return QStringLiteral("which meets AA only for large text (%1); normal text needs %2").arg(large, aa);
    case tinctor::ContrastLevel::Fail:
        break;
    }
    return QStringLiteral("which meets no level; even large text needs %1").arg(large);
}

QString onBackgroundMark(double ratio)
{
    return tinctor::readableAsBodyText(ratio) ? kPass : kFail;
}

QString onBackgroundText(const QString& name, double ratio)
{
    return onBackgroundMark(ratio) % QLatin1Char(' ') % name % QLatin1Char(' ') % ratioText(ratio) %
           QLatin1Char(' ') % levelName(tinctor::contrastLevel(ratio));
}

// Mark, name and figure: the level is left to the tooltip.
QString briefOnBackgroundText(const QString& name, double ratio)
{
    return onBackgroundMark(ratio) % QLatin1Char(' ') % name % QLatin1Char(' ') % briefRatioText(ratio);
}

QString onBackgroundMeaning(const QString& against, double ratio)
{
    return against % QStringLiteral(": ") % ratioText(ratio) % QStringLiteral(", ") %
           levelMeaning(tinctor::contrastLevel(ratio)) % QLatin1Char('.');
}

QString linkAgainstTextMark(double ratio)
{
    return tinctor::linkStandsOutFromText(ratio) ? kPass : kFail;
}

QString linkAgainstTextText(const QString& name, double ratio)
{
    return linkAgainstTextMark(ratio) % QLatin1Char(' ') % name % QLatin1Char(' ') % ratioText(ratio);
}

// "a", "a or b", "a, b or c".
QString oneOf(const QStringList& names)
{
    if (names.size() < 2)
        return names.join(QString());
    return names.first(names.size() - 1).join(QStringLiteral(", ")) % QStringLiteral(" or ") % names.last();
}

QString linkAgainstTextMeaning(double ratio)
{
    return QStringLiteral("Links against the text around them: ") % ratioText(ratio) %
           (tinctor::linkStandsOutFromText(ratio)
                ? QStringLiteral(", enough (%1 or more) to tell a link without underline from the text.")
                : QStringLiteral(", under the %1 a link without underline needs to stand out from the text."))
               .arg(threshold(tinctor::kLinkTextRatio));
}

constexpr std::array<const char*, 3> kReadoutNames = {"contrastText", "contrastLink", "contrastLinkText"};

} // namespace

ContrastStrip::ContrastStrip(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ContrastStrip"));
    for (int slot = tinctor::kFirstSlot; slot <= tinctor::kLastSlot; ++slot)
        m_colors[slot] = tinctor::startColor(slot);

    // Equal shares keep each readout in its place while its figures change.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 0, 1, 0);
    layout->setSpacing(3);
    for (std::size_t k = 0; k < m_readouts.size(); ++k) {
        auto* readout = new platform::FlatButton(this);
        readout->setObjectName(QLatin1String(kReadoutNames[k]));
        readout->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        const auto pair = static_cast<Pair>(k);
        connect(readout, &platform::FlatButton::clicked, this,
                [this, pair] { Q_EMIT readoutActivated(pair); });
        layout->addWidget(readout, 1);
        m_readouts[k] = readout;
    }

    m_visionName = new QLabel(this);
    m_visionName->setObjectName(QStringLiteral("contrastVision"));
    m_visionName->hide();
    layout->insertWidget(0, m_visionName);

    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    showContrast();
}

void ContrastStrip::setSlotColor(int slot, tinctor::Color color)
{
    if (slot < tinctor::kFirstSlot || slot > tinctor::kLastSlot || m_colors[slot] == color)
        return;
    m_colors[slot] = color;
    showContrast();
}

void ContrastStrip::setVision(tinctor::Vision vision)
{
    if (vision == m_vision)
        return;
    m_vision = vision;
    showContrast();
}

QSize ContrastStrip::sizeHint() const
{
    return {QWidget::sizeHint().width(), kHeight};
}

QSize ContrastStrip::minimumSizeHint() const
{
    return {QWidget::minimumSizeHint().width(), kHeight};
}

void ContrastStrip::showContrast()
{
    // The page as each reader sees it, in the order of kVisions, which is
    // that of the enumeration.
    std::array<tinctor::PageContrast, tinctor::kVisions.size()> seen;
    QStringList textLines;
    QStringList linkLines;
    QStringList linkTextLines;
    QStringList blending;
    for (std::size_t v = 0; v < seen.size(); ++v) {
        const tinctor::Vision vision = tinctor::kVisions[v];
        seen[v] = tinctor::pageContrast(tinctor::simulate(m_colors[1], vision),
                                        tinctor::simulate(m_colors[2], vision),
                                        tinctor::simulate(m_colors[3], vision));
        const QString name = QLatin1String(tinctor::visionName(vision));
        textLines << onBackgroundText(name, seen[v].text);
        linkLines << onBackgroundText(name, seen[v].link);
        linkTextLines << linkAgainstTextText(name, seen[v].linkText);
        if (!tinctor::linkStandsOutFromText(seen[v].linkText))
            blending << name.toLower();
    }
    const tinctor::PageContrast& typical = seen[static_cast<std::size_t>(tinctor::Vision::Typical)];
    const bool blendsForSome = tinctor::linkStandsOutFromText(typical.linkText) && !blending.isEmpty();
    if (blendsForSome) {
        linkTextLines << QStringLiteral("Links without underline blend into the text for readers with ") %
                             oneOf(blending) % QLatin1Char('.');
    }

    const tinctor::PageContrast& contrast = seen[static_cast<std::size_t>(m_vision)];
    const bool simulated = m_vision != tinctor::Vision::Typical;
    m_visionName->setText(QLatin1String(tinctor::visionName(m_vision)) % QLatin1Char(':'));
    m_visionName->setVisible(simulated);

    const QString textName = QStringLiteral("Text");
    const QString linkName = QStringLiteral("Link");
    m_readouts[0]->setText(simulated ? briefOnBackgroundText(textName, contrast.text)
                                     : onBackgroundText(textName, contrast.text));
    setToolTipLines(Pair::Text, onBackgroundMeaning(QStringLiteral("Text on the background"), contrast.text),
                    textLines);
    m_readouts[1]->setText(simulated ? briefOnBackgroundText(linkName, contrast.link)
                                     : onBackgroundText(linkName, contrast.link));
    setToolTipLines(Pair::Link, onBackgroundMeaning(QStringLiteral("Links on the background"), contrast.link),
                    linkLines);
    const bool stands = tinctor::linkStandsOutFromText(contrast.linkText);
    const QString linkTextMark = !stands ? kFail : blendsForSome ? kBlends : kPass;
    m_readouts[2]->setText(linkTextMark % QStringLiteral(" Link/Text ") %
                           (simulated ? briefRatioText(contrast.linkText) : ratioText(contrast.linkText)));
    setToolTipLines(Pair::LinkText, linkAgainstTextMeaning(contrast.linkText), linkTextLines);
    nameReadouts(contrast);
}

void ContrastStrip::nameReadouts(const tinctor::PageContrast& contrast)
{
    const std::array<double, 3> ratios = {contrast.text, contrast.link, contrast.linkText};
    for (std::size_t k = 0; k < m_readouts.size(); ++k)
        platform::setAccessibleNameKept(m_readouts[k],
                                        accessible::readoutName(static_cast<Pair>(k), ratios[k]));
}

void ContrastStrip::setToolTipLines(Pair pair, const QString& meaning, const QStringList& added)
{
    const QStringList lines =
        QStringList{meaning} + added + QStringList{QStringLiteral("Click for readable colors.")};
    m_readouts[static_cast<std::size_t>(pair)]->setToolTip(lines.join(QLatin1Char('\n')));
}
