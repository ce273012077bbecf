// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "dialogs/readable_window.h"

#include "color/contrast.h"
#include "dialogs/readable_plane.h"
#include "words/window_words.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

using tinctor::Color;
using tinctor::PagePair;
using tinctor::ReadableAnswer;
using tinctor::ReadableTarget;

namespace {

// " (deuteranopia)" after a figure for every reader; nothing for typical
// readers, whose figures are the only ones WCAG states.
QString visionNoteFor(tinctor::Readers readers, tinctor::Vision vision)
{
    if (readers == tinctor::Readers::Typical)
        return {};
    return QStringLiteral(" (") + QString::fromStdString(words::visionInSentence(vision)) + QLatin1Char(')');
}

} // namespace

ReadableWindow::ReadableWindow(const tinctor::Page& page, int slot, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_page(page), m_slot(std::clamp(slot, tinctor::kFirstSlot, tinctor::kLastSlot))
{
    setObjectName(QStringLiteral("ReadableWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Readable Colors"));
    if (parent)
        setWindowIcon(parent->windowIcon());

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("readableSlot"));
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_title->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_ratios = new QLabel(this);
    m_ratios->setObjectName(QStringLiteral("readableRatios"));

    m_aa = new QRadioButton(QStringLiteral("&AA"), this);
    m_aa->setObjectName(QStringLiteral("targetAA"));
    m_aa->setChecked(true);
    m_aaa = new QRadioButton(QStringLiteral("AA&A"), this);
    m_aaa->setObjectName(QStringLiteral("targetAAA"));
    auto* targets = new QButtonGroup(this);
    targets->addButton(m_aa);
    targets->addButton(m_aaa);
    connect(targets, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool on) {
        if (on)
            refresh();
    });
    auto* targetRow = new QHBoxLayout;
    targetRow->addWidget(new QLabel(QStringLiteral("Target:"), this));
    targetRow->addWidget(m_aa);
    targetRow->addWidget(m_aaa);
    targetRow->addStretch();

    // Off at first: WCAG's ratios are for typical vision.
    m_everyReader = new QCheckBox(QStringLiteral("For every &reader"), this);
    m_everyReader->setObjectName(QStringLiteral("readableEveryReader"));
    m_everyReader->setToolTip(QStringLiteral("Suggest colors that pass ") +
                              QString::fromStdString(words::forReaders(tinctor::Readers::Every)) +
                              QLatin1Char('.'));
    connect(m_everyReader, &QCheckBox::toggled, this, [this](bool on) {
        refresh();
        Q_EMIT forEveryReaderChanged(on);
    });

    m_plane = new ReadablePlane(this);
    connect(m_plane, &ReadablePlane::picked, this, [this](Color color) {
        m_picked = color;
        Q_EMIT applyColor(m_slot, color);
    });

    m_darker = new QPushButton(this);
    m_darker->setObjectName(QStringLiteral("readableDarker"));
    m_lighter = new QPushButton(this);
    m_lighter->setObjectName(QStringLiteral("readableLighter"));
    const auto offer = [this](QPushButton* button,
                              const ReadableAnswer& (*side)(const tinctor::ReadableSuggestion&)) {
        connect(button, &QPushButton::clicked, this, [this, side] {
            if (const std::optional<Color> color = side(m_suggestion).color) {
                m_picked.reset();
                Q_EMIT applyColor(m_slot, *color);
            }
        });
    };
    offer(m_darker, [](const tinctor::ReadableSuggestion& s) -> const ReadableAnswer& { return s.darker; });
    offer(m_lighter, [](const tinctor::ReadableSuggestion& s) -> const ReadableAnswer& { return s.lighter; });
    m_joint = new QPushButton(this);
    m_joint->setObjectName(QStringLiteral("readableJoint"));
    // One colour after the other, each a change of its own slot; a copy,
    // as the first change makes the window look again.
    connect(m_joint, &QPushButton::clicked, this, [this] {
        if (const std::optional<tinctor::JointAnswer> joint = m_jointAnswer) {
            m_picked.reset();
            const tinctor::Page before = m_page;
            if (joint->text != before.text)
                Q_EMIT applyColor(tinctor::kTextSlot, joint->text);
            if (joint->link != before.link)
                Q_EMIT applyColor(tinctor::kLinkSlot, joint->link);
        }
    });

    m_passes = new QLabel(this);
    m_passes->setObjectName(QStringLiteral("readablePasses"));
    m_passes->setWordWrap(true);
    m_simulation = new QLabel(QStringLiteral("Answers are for typical vision."), this);
    m_simulation->setObjectName(QStringLiteral("readableSimulationNote"));
    m_simulation->setWordWrap(true);
    m_simulation->hide();

    auto* side = new QVBoxLayout;
    side->addWidget(m_title);
    side->addWidget(m_ratios);
    side->addLayout(targetRow);
    side->addWidget(m_everyReader);
    side->addSpacing(6);
    side->addWidget(m_darker);
    side->addWidget(m_lighter);
    side->addWidget(m_joint);
    side->addWidget(m_passes);
    side->addStretch();
    side->addWidget(m_simulation);
    auto* columns = new QHBoxLayout(this);
    columns->addWidget(m_plane, 0, Qt::AlignTop);
    columns->addLayout(side);
    columns->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(m_aaa, m_everyReader);
    setTabOrder(m_everyReader, m_plane);
    setTabOrder(m_plane, m_darker);
    setTabOrder(m_darker, m_lighter);
    setTabOrder(m_lighter, m_joint);

    refresh();
}

void ReadableWindow::setSlot(int slot)
{
    if (!tinctor::isSlot(slot) || slot == m_slot)
        return;
    m_slot = slot;
    m_picked.reset();
    refresh();
}

void ReadableWindow::setSlotColor(int slot, Color color)
{
    if (!tinctor::isSlot(slot) || m_page.slot(slot) == color)
        return;
    m_page = m_page.withSlot(slot, color);
    scheduleRefresh();
}

void ReadableWindow::setSimulationNote(bool on)
{
    m_simulationOn = on;
    showSimulationNote();
}

void ReadableWindow::setForEveryReader(bool on)
{
    m_everyReader->setChecked(on);
}

bool ReadableWindow::forEveryReader() const
{
    return m_everyReader->isChecked();
}

void ReadableWindow::showSimulationNote()
{
    // Answers for every reader hold under the simulated vision too.
    m_simulation->setVisible(m_simulationOn && readers() == tinctor::Readers::Typical);
}

ReadableTarget ReadableWindow::target() const
{
    return m_aaa->isChecked() ? ReadableTarget::AAA : ReadableTarget::AA;
}

tinctor::Readers ReadableWindow::readers() const
{
    return m_everyReader->isChecked() ? tinctor::Readers::Every : tinctor::Readers::Typical;
}

void ReadableWindow::scheduleRefresh()
{
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QMetaObject::invokeMethod(this, &ReadableWindow::refresh, Qt::QueuedConnection);
}

void ReadableWindow::refresh()
{
    m_refreshPending = false;
    const Color current = m_page.slot(m_slot);
    if (m_picked != current) {
        m_picked.reset();
        m_hue = tinctor::shownHue(tinctor::okLch(current));
    }
    m_suggestion = tinctor::readableSuggestion(m_page, m_slot, target(), readers());
    showSimulationNote();

    m_title->setText(QString::fromStdString(words::slotName(m_slot)) + QStringLiteral("  ") +
                     QString::fromStdString(words::hashCode(current)));
    QStringList lines;
    for (const PagePair pair : tinctor::slotPairs(m_slot)) {
        const bool meets = tinctor::pairPasses(m_page, pair, target(), readers());
        const tinctor::VisionRatio weakest = tinctor::weakestRatio(m_page, pair, readers());
        lines << (meets ? QStringLiteral("\u2713 ") : QStringLiteral("\u2717 ")) +
                     QString::fromStdString(words::pairWords(pair).brief) + QLatin1Char(' ') +
                     QString::fromStdString(words::ratio(weakest.ratio)) +
                     visionNoteFor(readers(), weakest.vision) + QStringLiteral(" (needs ") +
                     QString::fromStdString(words::threshold(tinctor::pairThreshold(pair, target()))) +
                     QLatin1Char(')');
    }
    m_ratios->setText(lines.join(QLatin1Char('\n')));

    const bool passes = m_suggestion.alreadyPasses;
    m_passes->setVisible(passes);
    m_passes->setText(QString::fromStdString(words::slotName(m_slot)) + QStringLiteral(" already passes ") +
                      QString::fromStdString(words::target(target())) + QLatin1Char(' ') +
                      QString::fromStdString(words::forReaders(readers())) +
                      QStringLiteral(": nothing to change."));
    m_darker->setVisible(!passes);
    m_lighter->setVisible(!passes);
    showAnswer(m_darker, QStringLiteral("darker"), m_suggestion.darker);
    showAnswer(m_lighter, QStringLiteral("lighter"), m_suggestion.lighter);
    const auto nearer = passes ? std::nullopt : m_suggestion.nearer;
    m_darker->setDefault(nearer == tinctor::ReadableSide::Darker);
    m_lighter->setDefault(nearer == tinctor::ReadableSide::Lighter);
    showJointAnswer();

    m_plane->setPicture(m_page, m_slot, target(), m_hue, readers());
    m_plane->setAnswers(passes ? std::nullopt : m_suggestion.darker.color,
                        passes ? std::nullopt : m_suggestion.lighter.color);
}

void ReadableWindow::showAnswer(QPushButton* button, const QString& side, const ReadableAnswer& answer)
{
    button->setEnabled(answer.color.has_value());
    const QString computed = QStringLiteral("Worked out ") +
                             QString::fromStdString(words::forReaders(readers())) + QLatin1Char('.');
    if (answer.color) {
        QString name = side;
        name[0] = name[0].toUpper();
        button->setText(name + QLatin1Char(' ') + QString::fromStdString(words::hashCode(*answer.color)) +
                        QStringLiteral("  ") + QString::fromStdString(words::ratio(answer.ratio)) +
                        visionNoteFor(readers(), answer.vision));
        button->setToolTip(QString::fromStdString(words::pairWords(answer.pair).brief) +
                           QStringLiteral(" is the tightest at ") +
                           QString::fromStdString(words::ratio(answer.ratio)) +
                           visionNoteFor(readers(), answer.vision) + QLatin1Char('\n') + computed);
        button->setAccessibleName(
            name + QLatin1Char(' ') + QString::fromStdString(words::hashCode(*answer.color)) +
            QStringLiteral(", ") + QString::fromStdString(words::spokenRatio(answer.ratio)) +
            visionNoteFor(readers(), answer.vision) + QStringLiteral(", ") +
            QString::fromStdString(words::forReaders(readers())));
    } else {
        button->setText(QStringLiteral("No ") + side + QStringLiteral(" color passes ") +
                        QString::fromStdString(words::pairWords(answer.pair).brief));
        button->setToolTip(computed);
        button->setAccessibleName(button->text() + QStringLiteral(", ") +
                                  QString::fromStdString(words::forReaders(readers())));
    }
}

void ReadableWindow::showJointAnswer()
{
    m_jointAnswer.reset();
    if (m_slot == tinctor::kLinkSlot && !m_suggestion.alreadyPasses && !m_suggestion.nearer &&
        readers() == tinctor::Readers::Typical)
        m_jointAnswer = tinctor::jointTextAndLink(m_page, target());
    m_joint->setVisible(m_jointAnswer.has_value());
    // With nothing nearer to offer, Return takes this.
    m_joint->setDefault(m_jointAnswer.has_value());
    if (!m_jointAnswer)
        return;
    const bool darker =
        tinctor::relativeLuminance(m_jointAnswer->text) < tinctor::relativeLuminance(m_page.text);
    m_joint->setText((darker ? QStringLiteral("Darker") : QStringLiteral("Lighter")) +
                     QStringLiteral(" text ") + QString::fromStdString(words::hashCode(m_jointAnswer->text)) +
                     QStringLiteral(" and link ") +
                     QString::fromStdString(words::hashCode(m_jointAnswer->link)));
    m_joint->setToolTip(QStringLiteral("No link color passes both on the background and against this text. "
                                       "With the text a little ") +
                        (darker ? QStringLiteral("darker") : QStringLiteral("lighter")) +
                        QStringLiteral(", this link passes ") +
                        QString::fromStdString(words::target(target())) + QLatin1Char('.'));
}
