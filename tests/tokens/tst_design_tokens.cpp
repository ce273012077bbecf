// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The design-tokens file: checked against the colour module's rules for a
// colour token (members, colour space, components, hex form), and its
// components against the bytes they stand for, over random pages.

#include "color/srgb.h"
#include "tests/support/web_color.h"
#include "tokens/design_tokens.h"

#include <QTest>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <random>

using namespace tinctor;
using tinctor::check::web;
using Json = nlohmann::json;

namespace {

// What the colour module asks of a colour token's value, as far as this
// file uses it: a known colour space, its number of components each a
// number in its range (0..1 for sRGB), an optional alpha in 0..1, an
// optional six-digit hex fallback, and no other member. The first rule
// broken, or empty.
QString colorValueFault(const Json& value)
{
    if (!value.is_object())
        return QStringLiteral("$value is no object");
    for (const auto& [key, member] : value.items())
        if (key != "colorSpace" && key != "components" && key != "alpha" && key != "hex")
            return QStringLiteral("unknown member %1").arg(QString::fromStdString(key));
    if (!value.contains("colorSpace") || value["colorSpace"] != "srgb")
        return QStringLiteral("colorSpace missing or not srgb");
    if (!value.contains("components") || !value["components"].is_array() || value["components"].size() != 3)
        return QStringLiteral("components must be three");
    for (const Json& component : value["components"])
        if (!component.is_number() || component.get<double>() < 0 || component.get<double>() > 1)
            return QStringLiteral("component %1 outside 0..1").arg(QString::fromStdString(component.dump()));
    if (value.contains("alpha") &&
        (!value["alpha"].is_number() || value["alpha"].get<double>() < 0 || value["alpha"].get<double>() > 1))
        return QStringLiteral("alpha outside 0..1");
    const auto isHexForm = [](const std::string& hex) {
        return hex.size() == 7 && hex[0] == '#' && std::all_of(hex.begin() + 1, hex.end(), [](char c) {
                   return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
               });
    };
    if (value.contains("hex") && (!value["hex"].is_string() || !isHexForm(value["hex"].get<std::string>())))
        return QStringLiteral("hex is not #rrggbb");
    return {};
}

// A group of colour tokens: "$type" color, which its tokens take on, and
// tokens whose names are no "$" member and hold no "{", "}" or ".".
QString groupFault(const Json& group)
{
    if (!group.is_object() || group.value("$type", "") != "color")
        return QStringLiteral("group without $type color");
    for (const auto& [name, token] : group.items()) {
        if (name.starts_with('$'))
            continue;
        if (name.find_first_of("{}.") != std::string::npos)
            return QStringLiteral("token name %1").arg(QString::fromStdString(name));
        if (!token.is_object() || !token.contains("$value"))
            return QStringLiteral("token %1 without $value").arg(QString::fromStdString(name));
        if (const QString fault = colorValueFault(token["$value"]); !fault.isEmpty())
            return QString::fromStdString(name) + QStringLiteral(": ") + fault;
    }
    return {};
}

// The colour a token stands for, read from its components by the program's
// own rounding, and whether its hex code says the same.
Color colorOf(const Json& token, bool* hexAgrees)
{
    const Json& value = token["$value"];
    const Color color{byteFromEncoded(value["components"][0].get<double>()),
                      byteFromEncoded(value["components"][1].get<double>()),
                      byteFromEncoded(value["components"][2].get<double>())};
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", color.r, color.g, color.b);
    *hexAgrees = value["hex"] == hex;
    return color;
}

Page pageOf(const Json& group, bool* hexAgrees)
{
    bool agree[3];
    const Page page{colorOf(group["background"], &agree[0]), colorOf(group["text"], &agree[1]),
                    colorOf(group["link"], &agree[2])};
    *hexAgrees = agree[0] && agree[1] && agree[2];
    return page;
}

// The decimals a component is written with.
int decimalsOf(const Json& component)
{
    const std::string text = component.dump();
    const auto point = text.find('.');
    if (point == std::string::npos || text.substr(point) == ".0")
        return 0;
    return static_cast<int>(text.size() - point - 1);
}

} // namespace

class TestDesignTokens : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void writesTheColorModuleForm();
    void randomPagesAreValidAndRoundBack();
    void everyByteWithTheFewestDecimals();
    void noPagesGiveAnEmptyObject();
};

void TestDesignTokens::writesTheColorModuleForm()
{
    const std::string written = designTokensJson({Page{web(0xFFFFFF), web(0x1A1A1A), web(0x0B5CAD)},
                                                  Page{web(0x101010), web(0xEEEEEE), web(0x8AB4F8)}});
    // Members in this order, the numbers in their fewest decimals.
    const std::string expected =
        R"({"page":{"$type":"color",)"
        R"("background":{"$value":{"colorSpace":"srgb","components":[1.0,1.0,1.0],"hex":"#ffffff"}},)"
        R"("text":{"$value":{"colorSpace":"srgb","components":[0.1,0.1,0.1],"hex":"#1a1a1a"}},)"
        R"("link":{"$value":{"colorSpace":"srgb","components":[0.043,0.36,0.68],"hex":"#0b5cad"}}},)"
        R"("page-dark":{"$type":"color",)"
        R"("background":{"$value":{"colorSpace":"srgb","components":[0.063,0.063,0.063],"hex":"#101010"}},)"
        R"("text":{"$value":{"colorSpace":"srgb","components":[0.933,0.933,0.933],"hex":"#eeeeee"}},)"
        R"("link":{"$value":{"colorSpace":"srgb","components":[0.54,0.706,0.973],"hex":"#8ab4f8"}}}})";
    QCOMPARE(QString::fromStdString(nlohmann::ordered_json::parse(written).dump()),
             QString::fromStdString(expected));
    // A file for people to read too: indented, with a last line break.
    QVERIFY(written.starts_with("{\n  \"page\": {\n    \"$type\": \"color\",\n"));
    QVERIFY(written.ends_with("}\n"));
}

void TestDesignTokens::randomPagesAreValidAndRoundBack()
{
    std::mt19937 random(20);
    const auto anyColor = [&] { return web(random() & 0xFFFFFFu); };
    for (int round = 0; round < 500; ++round) {
        std::vector<Page> pages{{anyColor(), anyColor(), anyColor()}};
        if (round % 2 == 1)
            pages.push_back({anyColor(), anyColor(), anyColor()});
        const Json document = Json::parse(designTokensJson(pages));

        QCOMPARE(document.size(), pages.size());
        const char* names[] = {"page", "page-dark"};
        for (std::size_t index = 0; index < pages.size(); ++index) {
            const Json& group = document[names[index]];
            QVERIFY2(groupFault(group).isEmpty(), qPrintable(groupFault(group)));
            bool hexAgrees = false;
            QVERIFY(pageOf(group, &hexAgrees) == pages[index]);
            QVERIFY(hexAgrees);
        }
    }
}

// Every byte comes back from its component, and one decimal fewer would
// not do: 0 and 255 need none, most bytes two or three.
void TestDesignTokens::everyByteWithTheFewestDecimals()
{
    for (int value = 0; value <= 255; ++value) {
        const auto byte = static_cast<std::uint8_t>(value);
        const Json document = Json::parse(designTokensJson({Page{{byte, 0, 0}, {}, {}}}));
        const Json& component = document["page"]["background"]["$value"]["components"][0];
        QCOMPARE(byteFromEncoded(component.get<double>()), byte);
        const int decimals = decimalsOf(component);
        QVERIFY2(decimals <= 3, component.dump().c_str());
        if (decimals > 0) {
            const double scale = std::pow(10.0, decimals - 1);
            QVERIFY2(byteFromEncoded(std::round(value / 255.0 * scale) / scale) != byte,
                     component.dump().c_str());
        }
    }
}

void TestDesignTokens::noPagesGiveAnEmptyObject()
{
    QCOMPARE(QString::fromStdString(designTokensJson({})), QStringLiteral("{}\n"));
}

QTEST_GUILESS_MAIN(TestDesignTokens)
#include "tst_design_tokens.moc"
