#include "mainwin/contrast_strip.h"

#include "editor/contrast.h"
#include "editor/slot_window.h"
#include "editor/start_colors.h"

#include <QHBoxLayout>
#include <QLabel>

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

QString levelMeaning(tinctor::ContrastLevel level)
{
    switch (level) {
    case tinctor::ContrastLevel::AAA:
        return QStringLiteral("which meets AAA (7:1) for text of any size");
    case tinctor::ContrastLevel::AA:
        return QStringLiteral("which meets AA (4.5:1) for text of any size, but not AAA (7:1)");
    case tinctor::ContrastLevel::AALarge:
        return QStringLiteral("which meets AA only for large text (3:1); normal text needs 4.5:1");
    case tinctor::ContrastLevel::Fail:
        break;
    }
    return QStringLiteral("which meets no level; even large text needs 3:1");
}

// Body text and links are normal-size text, so they pass at AA and above.
void showOnBackground(QLabel* readout, const QString& name, const QString& against, double ratio)
{
    const tinctor::ContrastLevel level = tinctor::contrastLevel(ratio);
    const QString mark = level >= tinctor::ContrastLevel::AA ? kPass : kFail;
    readout->setText(mark % QLatin1Char(' ') % name % QLatin1Char(' ') % ratioText(ratio) % QLatin1Char(' ') %
                     levelName(level));
    readout->setToolTip(against % QStringLiteral(": ") % ratioText(ratio) % QStringLiteral(", ") %
                        levelMeaning(level) % QLatin1Char('.'));
}

void showLinkAgainstText(QLabel* readout, double ratio)
{
    const bool standsOut = tinctor::linkStandsOutFromText(ratio);
    readout->setText((standsOut ? kPass : kFail) % QStringLiteral(" Link/Text ") % ratioText(ratio));
    readout->setToolTip(
        QStringLiteral("Links against the text around them: ") % ratioText(ratio) %
        (standsOut
             ? QStringLiteral(", enough (3:1 or more) to tell a link without underline from the text.")
             : QStringLiteral(", under the 3:1 a link without underline needs to stand out from the text.")));
}

QLabel* makeReadout(const QString& name, QWidget* parent)
{
    auto* readout = new QLabel(parent);
    readout->setObjectName(name);
    readout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return readout;
}

} // namespace

ContrastStrip::ContrastStrip(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ContrastStrip"));
    for (int slot = tinctor::kFirstSlot; slot <= tinctor::kLastSlot; ++slot)
        m_colors[slot] = tinctor::startColor(slot);

    m_text = makeReadout(QStringLiteral("contrastText"), this);
    m_link = makeReadout(QStringLiteral("contrastLink"), this);
    m_linkText = makeReadout(QStringLiteral("contrastLinkText"), this);

    // Equal shares keep each readout in its place while its figures change.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 0, 3, 0);
    layout->setSpacing(6);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_link, 1);
    layout->addWidget(m_linkText, 1);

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
    showOnBackground(m_text, QStringLiteral("Text"), QStringLiteral("Text on the background"), contrast.text);
    showOnBackground(m_link, QStringLiteral("Link"), QStringLiteral("Links on the background"),
                     contrast.link);
    showLinkAgainstText(m_linkText, contrast.linkText);
}
