#include "mainwin/contrast_strip.h"

#include "editor/contrast.h"
#include "editor/slot_window.h"
#include "editor/start_colors.h"

#include "platform/flat_button.h"

#include <QHBoxLayout>

namespace {

constexpr int kHeight = 22;

// Shapes as well as words, so that pass and fail never depend on colour.
const QString kPass = QStringLiteral("\u2713");
const QString kFail = QStringLiteral("\u2717");

QString ratioText(double ratio)
{
    return QString::fromStdString(tinctor::ratioText(ratio));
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

QString onBackgroundText(const QString& name, double ratio)
{
    const QString mark = tinctor::readableAsBodyText(ratio) ? kPass : kFail;
    return mark % QLatin1Char(' ') % name % QLatin1Char(' ') % ratioText(ratio) % QLatin1Char(' ') %
           levelName(tinctor::contrastLevel(ratio));
}

QString onBackgroundMeaning(const QString& against, double ratio)
{
    return against % QStringLiteral(": ") % ratioText(ratio) % QStringLiteral(", ") %
           levelMeaning(tinctor::contrastLevel(ratio)) % QLatin1Char('.');
}

QString linkAgainstTextText(double ratio)
{
    return (tinctor::linkStandsOutFromText(ratio) ? kPass : kFail) % QStringLiteral(" Link/Text ") %
           ratioText(ratio);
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
    const tinctor::PageContrast contrast = tinctor::pageContrast(m_colors[1], m_colors[2], m_colors[3]);
    m_readouts[0]->setText(onBackgroundText(QStringLiteral("Text"), contrast.text));
    setToolTipLines(Pair::Text, onBackgroundMeaning(QStringLiteral("Text on the background"), contrast.text));
    m_readouts[1]->setText(onBackgroundText(QStringLiteral("Link"), contrast.link));
    setToolTipLines(Pair::Link,
                    onBackgroundMeaning(QStringLiteral("Links on the background"), contrast.link));
    m_readouts[2]->setText(linkAgainstTextText(contrast.linkText));
    setToolTipLines(Pair::LinkText, linkAgainstTextMeaning(contrast.linkText));
}

void ContrastStrip::setToolTipLines(Pair pair, const QString& meaning)
{
    const QStringList lines = {meaning, QStringLiteral("Click for readable colors.")};
    m_readouts[static_cast<std::size_t>(pair)]->setToolTip(lines.join(QLatin1Char('\n')));
}
