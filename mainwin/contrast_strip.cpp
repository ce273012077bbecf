// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "mainwin/contrast_strip.h"

#include "color/contrast.h"
#include "mainwin/accessible_names.h"
#include "mainwin/page_model.h"
#include "platform/accessibility.h"
#include "platform/flat_button.h"
#include "words/document_words.h"
#include "words/window_words.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr int kHeight = 22;

// Shapes as well as words, so that pass and fail never depend on colour.
const QString kPass = QStringLiteral("\u2713");
const QString kFail = QStringLiteral("\u2717");
// Links that stand out from the text for typical eyes but not for everyone.
const QString kBlends = QStringLiteral("\u26A0");
// In place of a fail mark where the figure is for information only.
const QString kInformation = QStringLiteral("\u2139");
// In place of the mark and the figure of a pair with a colour not known.
const QString kUnknown = QStringLiteral("?");

using tinctor::PagePair;

QString passMark(const tinctor::Page& page, PagePair pair)
{
    return tinctor::pairPasses(page, pair, tinctor::ReadableTarget::AA) ? kPass : kFail;
}

// Mark, name, ratio and, for a pair on the background, the level reached;
// under a simulated vision, which the strip names before the readouts, the
// figure alone.
QString readoutText(const QString& mark, const tinctor::Page& page, PagePair pair, bool brief)
{
    const double ratio = tinctor::pairRatio(page, pair);
    QString text = mark % QLatin1Char(' ') % QString::fromStdString(words::pairWords(pair).readout) %
                   QLatin1Char(' ') %
                   QString::fromStdString(brief ? words::ratioFigure(ratio) : words::ratio(ratio));
    if (!brief && pair != PagePair::LinkText)
        text +=
            QLatin1Char(' ') % QString::fromStdString(words::levelWords(tinctor::contrastLevel(ratio)).brief);
    return text;
}

// A line of a tooltip: the readout as that vision's reader sees it.
QString visionLine(const tinctor::Page& seen, PagePair pair, tinctor::Vision vision)
{
    const double ratio = tinctor::pairRatio(seen, pair);
    QString line = passMark(seen, pair) % QLatin1Char(' ') %
                   QString::fromStdString(words::visionName(vision)) % QLatin1Char(' ') %
                   QString::fromStdString(words::ratio(ratio));
    if (pair != PagePair::LinkText)
        line +=
            QLatin1Char(' ') % QString::fromStdString(words::levelWords(tinctor::contrastLevel(ratio)).brief);
    return line;
}

// What the figure means: the pair, its ratio and the level it meets.
QString meaning(const tinctor::Page& page, PagePair pair)
{
    const double ratio = tinctor::pairRatio(page, pair);
    const QString start = QString::fromStdString(words::pairWords(pair).meaning + ": " + words::ratio(ratio));
    if (pair != PagePair::LinkText)
        return start %
               QString::fromStdString(", " + words::levelWords(tinctor::contrastLevel(ratio)).meaning + '.');
    const QString needed = QString::fromStdString(words::threshold(tinctor::kLinkTextRatio));
    return start %
           (tinctor::pairPasses(page, pair, tinctor::ReadableTarget::AA)
                ? QStringLiteral(", enough (%1 or more) to tell a link without underline from the text.")
                : QStringLiteral(", under the %1 a link without underline needs to stand out from the text."))
               .arg(needed);
}

constexpr std::array<const char*, 3> kReadoutNames = {"contrastText", "contrastLink", "contrastLinkText"};

} // namespace

ContrastStrip::ContrastStrip(const PageModel& page, QWidget* parent) : QWidget(parent), m_page(page)
{
    setObjectName(QStringLiteral("ContrastStrip"));

    // Equal shares keep each readout in its place while its figures change.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 0, 1, 0);
    layout->setSpacing(3);
    for (std::size_t k = 0; k < m_readouts.size(); ++k) {
        auto* readout = new platform::FlatButton(this);
        readout->setObjectName(QLatin1String(kReadoutNames[k]));
        readout->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        const auto pair = tinctor::kPagePairs[k];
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
    connect(&page, &PageModel::slotColorChanged, this, &ContrastStrip::showContrast);
    connect(&page, &PageModel::visionChanged, this, &ContrastStrip::showContrast);
    connect(&page, &PageModel::slotKnownChanged, this, &ContrastStrip::showContrast);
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
    const tinctor::Page& page = m_page.page();
    std::array<QStringList, 3> visionLines;
    for (const tinctor::Vision vision : tinctor::kVisions) {
        const tinctor::Page seen = tinctor::seenWith(page, vision);
        for (const PagePair pair : tinctor::kPagePairs)
            visionLines[static_cast<std::size_t>(pair)] << visionLine(seen, pair, vision);
    }
    const QString blending = accessible::linksBlendWarning(tinctor::visionsWhereLinksBlend(page));
    if (!blending.isEmpty())
        visionLines[static_cast<std::size_t>(PagePair::LinkText)] << blending % QLatin1Char('.');

    const tinctor::Vision vision = m_page.vision();
    const tinctor::Page seen = tinctor::seenWith(page, vision);
    const bool simulated = vision != tinctor::Vision::Typical;
    m_visionName->setText(QString::fromStdString(words::visionName(vision) + ':'));
    m_visionName->setVisible(simulated);
    for (const PagePair pair : tinctor::kPagePairs) {
        const auto k = static_cast<std::size_t>(pair);
        const auto slots = tinctor::pairSlots(pair);
        if (!m_page.slotKnown(slots[0]) || !m_page.slotKnown(slots[1])) {
            // No figure for a colour the document does not tell.
            m_readouts[k]->setText(kUnknown % QLatin1Char(' ') %
                                   QString::fromStdString(words::pairWords(pair).readout) % QLatin1Char(' ') %
                                   kUnknown);
            setToolTipLines(pair, QString::fromStdString(words::unknownPair(pair)), {});
            platform::setAccessibleNameKept(
                m_readouts[k], QString::fromStdString(words::pairWords(pair).spoken + ": not known"));
            continue;
        }
        const tinctor::PairVerdict verdict = tinctor::pairVerdict(page, pair, vision);
        QString mark = !verdict.passes ? kFail : !verdict.blendsFor.empty() ? kBlends : kPass;
        QStringList lines = visionLines[k];
        // Links told from the text by more than colour need not stand out
        // from it by colour: the figure is for information.
        const QString toldBy = pair == PagePair::LinkText
                                   ? QString::fromStdString(words::linksToldBy(m_page.linkCue()))
                                   : QString();
        if (!toldBy.isEmpty()) {
            if (mark != kPass)
                mark = kInformation;
            lines.prepend(toldBy);
        }
        m_readouts[k]->setText(readoutText(mark, seen, pair, simulated));
        setToolTipLines(pair, meaning(seen, pair), lines);
        const QString name = accessible::readoutName(pair, verdict, vision);
        platform::setAccessibleNameKept(m_readouts[k],
                                        toldBy.isEmpty() ? name : name % QStringLiteral(". ") % toldBy);
    }
}

void ContrastStrip::setToolTipLines(tinctor::PagePair pair, const QString& meaning, const QStringList& added)
{
    const QStringList lines =
        QStringList{meaning} + added + QStringList{QStringLiteral("Click for readable colors.")};
    m_readouts[static_cast<std::size_t>(pair)]->setToolTip(lines.join(QLatin1Char('\n')));
}
