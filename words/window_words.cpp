// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "words/window_words.h"

#include "color/color_code.h"

#include <algorithm>
#include <array>

namespace words {

std::string slotName(int slot)
{
    return std::string(tinctor::slotName(slot));
}

std::string visionName(tinctor::Vision vision)
{
    return tinctor::visionName(vision);
}

std::string visionInSentence(tinctor::Vision vision)
{
    std::string name = words::visionName(vision);
    std::ranges::transform(name, name.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return name;
}

std::string forReaders(tinctor::Readers readers)
{
    if (readers == tinctor::Readers::Typical)
        return "for typical vision";
    std::string words = "for every reader: ";
    for (std::size_t k = 0; k < tinctor::kVisions.size(); ++k) {
        if (k > 0)
            words += k + 1 < tinctor::kVisions.size() ? ", " : " and ";
        words += visionInSentence(tinctor::kVisions[k]);
        if (k == 0)
            words += " vision";
    }
    return words;
}

std::string linkCue(tinctor::LinkCue cue)
{
    switch (cue) {
    case tinctor::LinkCue::Underline:
        return "an underline";
    case tinctor::LinkCue::Border:
        return "a bottom border";
    case tinctor::LinkCue::Weight:
        return "a different font weight";
    case tinctor::LinkCue::Style:
        return "a different font style";
    case tinctor::LinkCue::None:
        break;
    }
    return "nothing but color";
}

const PairWords& pairWords(tinctor::PagePair pair)
{
    // The brief names are the pair's slot names, "Text/Back"; a readout on
    // the background goes by its first slot alone.
    const auto words = [](tinctor::PagePair pair, const char* spoken, const char* meaning) {
        const auto [first, second] = tinctor::pairSlots(pair);
        const std::string brief = slotName(first) + '/' + slotName(second);
        return PairWords{pair == tinctor::PagePair::LinkText ? brief : slotName(first), brief, spoken,
                         meaning};
    };
    static const std::array<PairWords, 3> kWords = {
        words(tinctor::PagePair::TextBackground, "Text on background", "Text on the background"),
        words(tinctor::PagePair::LinkBackground, "Links on background", "Links on the background"),
        words(tinctor::PagePair::LinkText, "Links against text", "Links against the text around them"),
    };
    return kWords[static_cast<std::size_t>(pair)];
}

const LevelWords& levelWords(tinctor::ContrastLevel level)
{
    using tinctor::kAAARatio;
    using tinctor::kAALargeRatio;
    using tinctor::kAARatio;
    static const std::array<LevelWords, 4> kWords = {{
        {"fail", "fails", "which meets no level; even large text needs " + threshold(kAALargeRatio)},
        {"AA lg", "fails, AA for large text only",
         "which meets AA only for large text (" + threshold(kAALargeRatio) + "); normal text needs " +
             threshold(kAARatio)},
        {"AA", "passes AA",
         "which meets AA (" + threshold(kAARatio) + ") for text of any size, but not AAA (" +
             threshold(kAAARatio) + ')'},
        {"AAA", "passes AAA", "which meets AAA (" + threshold(kAAARatio) + ") for text of any size"},
    }};
    return kWords[static_cast<std::size_t>(level)];
}

std::string target(tinctor::ReadableTarget target)
{
    return std::string(tinctor::targetName(target));
}

std::string code(tinctor::Color color)
{
    return tinctor::colorCode(color);
}

std::string hashCode(tinctor::Color color)
{
    return tinctor::hashColorCode(color);
}

std::string ratio(double ratio)
{
    return tinctor::ratioText(ratio);
}

std::string ratioFigure(double ratio)
{
    return tinctor::ratioFigure(ratio);
}

std::string spokenRatio(double ratio)
{
    return ratioFigure(ratio) + " to 1";
}

std::string threshold(double threshold)
{
    return tinctor::thresholdText(threshold);
}

} // namespace words
