#include "editor/css_color.h"

#include "editor/color_code.h"

#include <cctype>

namespace tinctor {

CssColorParse parseCssColor(std::string_view text)
{
    CssColorParse result;
    result.message = "not a color: '" + std::string(text.substr(0, 40)) + "' cannot be read yet";
    return result;
}

std::string cssHexCode(Color color)
{
    std::string code = "#" + colorCode(color);
    for (char& c : code)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return code;
}

std::string pageStyleSheet(Color background, Color text, Color link)
{
    return "body { background-color: " + cssHexCode(background) + "; color: " + cssHexCode(text) +
           "; }\na { color: " + cssHexCode(link) + "; }\n";
}

} // namespace tinctor
