// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The JSON format: the whole reading and every verdict, for scripts. Keys
// keep the order in which they are written, and ratios are exact.
#include "cli/sheet_formats.h"

#include <nlohmann/json.hpp>

namespace tinctor {

namespace {

using Json = nlohmann::ordered_json;

Json colorOrNull(const std::optional<Color>& color)
{
    return color ? Json(colorText(*color)) : Json(nullptr);
}

Json bytes(ByteRange range)
{
    return Json::array({range.begin, range.end});
}

Json placeOf(const SheetNotice& notice)
{
    return {{"line", notice.place.line}, {"column", notice.place.column}, {"message", notice.message}};
}

Json sourceOf(const ValueSource& source)
{
    Json json = {{"line", source.declaration.line},          {"column", source.declaration.column},
                 {"declaration", source.declarationText},    {"value_line", source.valuePlace.line},
                 {"value_column", source.valuePlace.column}, {"value_bytes", bytes(source.value)}};
    if (source.lightArgument)
        json["light_bytes"] = bytes(*source.lightArgument);
    if (source.darkArgument)
        json["dark_bytes"] = bytes(*source.darkArgument);
    if (source.builtFromParts)
        json["built_from_parts"] = true;
    return json;
}

Json cueOf(LinkCue cue)
{
    return cue == LinkCue::None ? Json(nullptr) : Json(cueWord(cue));
}

Json suggestionOf(const std::optional<ColorSuggestion>& suggestion)
{
    if (!suggestion)
        return nullptr;
    return {{"code", colorText(suggestion->color)},
            {"ratio", suggestion->ratio},
            {"side", suggestion->side == ReadableSide::Darker ? "darker" : "lighter"}};
}

Json ratioOrNull(const std::optional<double>& ratio)
{
    return ratio ? Json(*ratio) : Json(nullptr);
}

Json pageOf(const PageCheck& check)
{
    const PageReading& page = check.page;
    const std::array<std::pair<const char*, const SlotReading*>, 3> slots = {
        {{"back", &page.back}, {"text", &page.text}, {"link", &page.link}}};
    Json colors = Json::object();
    Json unresolved = Json::object();
    Json sources = Json::object();
    for (const auto& [name, slot] : slots) {
        colors[name] = colorOrNull(slot->color);
        if (!slot->color)
            unresolved[name] = slot->unresolved;
        if (slot->source)
            sources[name] = sourceOf(*slot->source);
    }
    Json pairs = Json::object();
    Json suggest = Json::object();
    for (const PairCheck& pair : check.pairs) {
        pairs[std::string(pairName(pair.constraint))] = {
            {"ratio", ratioOrNull(pair.ratio)}, {"pass", pair.passes}, {"required", pair.required}};
        if (pair.suggestion)
            suggest[std::string(pairName(pair.constraint))] = suggestionOf(pair.suggestion);
    }
    Json states = Json::object();
    for (const StateCheck& state : check.states) {
        Json json = {{"color", colorOrNull(state.state.link.color)},
                     {"ratio", ratioOrNull(state.ratio)},
                     {"pass", state.passes},
                     {"link_cue", cueOf(state.state.cue)}};
        if (!state.state.link.color)
            json["unresolved"] = state.state.link.unresolved;
        if (state.state.link.source)
            json["source"] = sourceOf(*state.state.link.source);
        if (state.suggestion)
            json["suggest"] = suggestionOf(state.suggestion);
        states[state.state.state] = std::move(json);
    }
    Json json = {{"scheme", schemeWord(page.scheme)},   {"colors", std::move(colors)},
                 {"unresolved", std::move(unresolved)}, {"links_underlined", page.linksUnderlined},
                 {"link_cue", cueOf(page.linkCue)},     {"sources", std::move(sources)},
                 {"pairs", std::move(pairs)},           {"states", std::move(states)},
                 {"suggest", std::move(suggest)}};
    if (page.linkCue == LinkCue::None)
        json["cue_on_hover_and_focus"] = {{"hover", cueOf(check.hoverCue)}, {"focus", cueOf(check.focusCue)}};
    return json;
}

Json elementOf(const ElementCheck& check)
{
    const ElementReading& reading = check.reading;
    const bool resolved = reading.unresolved.empty();
    return {{"path", check.path},
            {"line", check.place.line},
            {"column", check.place.column},
            {"color", colorOrNull(reading.color)},
            {"background", colorOrNull(reading.background)},
            {"unresolved", resolved ? Json(nullptr) : Json(reading.unresolved)},
            {"link", reading.link},
            {"surrounding", reading.link ? colorOrNull(reading.surrounding) : Json(nullptr)},
            {"cue", reading.link ? cueOf(reading.cue) : Json(nullptr)},
            {"large", reading.large},
            {"passes", check.passes}};
}

} // namespace

std::string sheetJsonFile(const FileCheck& file)
{
    Json json = {{"file", file.file}};
    if (file.problem) {
        json["error"] = {{"message", *file.problem}};
        if (file.problemPlace)
            json["error"].update({{"line", file.problemPlace->line}, {"column", file.problemPlace->column}});
    } else {
        json["pages"] = Json::array();
        for (std::size_t index = 0; index < file.pages.size(); ++index) {
            Json page = pageOf(file.pages[index]);
            if (file.page && index < file.elements.size()) {
                // The page's three colours are written in several files: the
                // elements say where, by finding.
                page["sources"] = Json::object();
                page["elements"] = Json::array();
                for (const ElementCheck& element : file.elements[index].elements)
                    page["elements"].push_back(elementOf(element));
            }
            json["pages"].push_back(std::move(page));
        }
        json["not_followed"] = Json::array();
        for (const SheetNotice& notice : file.notFollowed)
            json["not_followed"].push_back(placeOf(notice));
        json["warnings"] = Json::array();
        for (const SheetNotice& notice : file.warnings)
            json["warnings"].push_back(placeOf(notice));
        json["pass"] = !file.fails;
    }
    // Invalid UTF-8 in a file name becomes U+FFFD rather than an exception.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string sheetJsonHead(ReadableTarget target)
{
    return "{\"level\":" + Json(targetName(target)).dump() + ",\"files\":[";
}

std::string sheetJsonTail()
{
    return "]}\n";
}

std::string sheetJsonReport(const SheetCheck& check)
{
    std::string report = sheetJsonHead(check.target);
    for (std::size_t index = 0; index < check.files.size(); ++index)
        report += (index ? "," : "") + sheetJsonFile(check.files[index]);
    return report + sheetJsonTail();
}

} // namespace tinctor
