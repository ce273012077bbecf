// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "words/window_words.h"

#include "color/color_code.h"

#include <QStringBuilder>
#include <QStringList>

#include <array>
#include <string_view>

namespace words {

namespace {

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString slotName(int slot)
{
    return fromView(tinctor::slotName(slot));
}

QString componentName(tinctor::Component component)
{
    switch (component) {
    case tinctor::Component::R:
        return QStringLiteral("red");
    case tinctor::Component::G:
        return QStringLiteral("green");
    case tinctor::Component::B:
        break;
    }
    return QStringLiteral("blue");
}

QString visionName(tinctor::Vision vision)
{
    return QString::fromUtf8(tinctor::visionName(vision));
}

QString visionInSentence(tinctor::Vision vision)
{
    return words::visionName(vision).toLower();
}

QString forReaders(tinctor::Readers readers)
{
    if (readers == tinctor::Readers::Typical)
        return QStringLiteral("for typical vision");
    QStringList names;
    for (const tinctor::Vision vision : tinctor::kVisions)
        names << visionInSentence(vision);
    names.front() += QStringLiteral(" vision");
    const QString last = names.takeLast();
    return QStringLiteral("for every reader: ") + names.join(QStringLiteral(", ")) + QStringLiteral(" and ") +
           last;
}

const PairWords& pairWords(tinctor::PagePair pair)
{
    // The brief names are the pair's slot names, "Text/Back"; a readout on
    // the background goes by its first slot alone.
    const auto words = [](tinctor::PagePair pair, const QString& spoken, const QString& meaning) {
        const auto [first, second] = tinctor::pairSlots(pair);
        const QString brief = slotName(first) % QLatin1Char('/') % slotName(second);
        return PairWords{pair == tinctor::PagePair::LinkText ? brief : slotName(first), brief, spoken,
                         meaning};
    };
    static const std::array<PairWords, 3> kWords = {
        words(tinctor::PagePair::TextBackground, QStringLiteral("Text on background"),
              QStringLiteral("Text on the background")),
        words(tinctor::PagePair::LinkBackground, QStringLiteral("Links on background"),
              QStringLiteral("Links on the background")),
        words(tinctor::PagePair::LinkText, QStringLiteral("Links against text"),
              QStringLiteral("Links against the text around them")),
    };
    return kWords[static_cast<std::size_t>(pair)];
}

const LevelWords& levelWords(tinctor::ContrastLevel level)
{
    using tinctor::kAAARatio;
    using tinctor::kAALargeRatio;
    using tinctor::kAARatio;
    static const std::array<LevelWords, 4> kWords = {{
        {QStringLiteral("fail"), QStringLiteral("fails"),
         QStringLiteral("which meets no level; even large text needs %1").arg(threshold(kAALargeRatio))},
        {QStringLiteral("AA lg"), QStringLiteral("fails, AA for large text only"),
         QStringLiteral("which meets AA only for large text (%1); normal text needs %2")
             .arg(threshold(kAALargeRatio), threshold(kAARatio))},
        {QStringLiteral("AA"), QStringLiteral("passes AA"),
         QStringLiteral("which meets AA (%1) for text of any size, but not AAA (%2)")
             .arg(threshold(kAARatio), threshold(kAAARatio))},
        {QStringLiteral("AAA"), QStringLiteral("passes AAA"),
         QStringLiteral("which meets AAA (%1) for text of any size").arg(threshold(kAAARatio))},
    }};
    return kWords[static_cast<std::size_t>(level)];
}

QString target(tinctor::ReadableTarget target)
{
    return fromView(tinctor::targetName(target));
}

QString code(tinctor::Color color)
{
    return QString::fromStdString(tinctor::colorCode(color));
}

QString hashCode(tinctor::Color color)
{
    return QString::fromStdString(tinctor::hashColorCode(color));
}

QString ratio(double ratio)
{
    return QString::fromStdString(tinctor::ratioText(ratio));
}

QString ratioFigure(double ratio)
{
    return QString::fromStdString(tinctor::ratioFigure(ratio));
}

QString spokenRatio(double ratio)
{
    return ratioFigure(ratio) % QStringLiteral(" to 1");
}

QString threshold(double threshold)
{
    return QString::fromStdString(tinctor::thresholdText(threshold));
}

} // namespace words
