// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "tokens/design_tokens.h"

#include "color/color_code.h"
#include "color/srgb.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <string_view>

namespace tinctor {

namespace {

using Json = nlohmann::ordered_json;

constexpr int kMostDecimals = 3;

// The component with the fewest decimals that the program's own 8-bit
// rounding takes back to `value` (128 is 0.502); three always do. The JSON
// library writes a double in the shortest form that reads back, which for
// such a number is those decimals.
double componentValue(std::uint8_t value)
{
    const double exact = value / 255.0;
    double scale = 1;
    for (int decimals = 0; decimals < kMostDecimals; ++decimals, scale *= 10) {
        const double written = std::round(exact * scale) / scale;
        if (byteFromEncoded(written) == value)
            return written;
    }
    return std::round(exact * scale) / scale;
}

Json colorToken(Color color)
{
    Json components = Json::array();
    for (const std::uint8_t value : {color.r, color.g, color.b})
        components.push_back(componentValue(value));
    Json colorValue = Json::object();
    colorValue["colorSpace"] = "srgb";
    colorValue["components"] = std::move(components);
    colorValue["hex"] = cssHexCode(color);
    Json token = Json::object();
    token["$value"] = std::move(colorValue);
    return token;
}

Json pageGroup(const Page& page)
{
    Json group = Json::object();
    group["$type"] = "color";
    group["background"] = colorToken(page.background);
    group["text"] = colorToken(page.text);
    group["link"] = colorToken(page.link);
    return group;
}

constexpr std::array<std::string_view, 2> kGroupNames = {"page", "page-dark"};

} // namespace

std::string designTokensJson(const std::vector<Page>& pages)
{
    Json document = Json::object();
    for (std::size_t index = 0; index < pages.size() && index < kGroupNames.size(); ++index)
        document[std::string(kGroupNames[index])] = pageGroup(pages[index]);
    return document.dump(2) + '\n';
}

} // namespace tinctor
