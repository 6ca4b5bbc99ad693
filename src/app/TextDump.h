#pragma once

#include <string>

#include "engine/render/DrawnText.h"
#include "engine/render/Letterbox.h"

namespace app {

// Beside a screenshot, the texts its frame drew, in the picture's pixels, for the contrast check
// (tests/tools): one run a line,
//   LEFT TOP RIGHT BOTTOM FILL OUTLINE OUTLINE_PX FONT_PX SHOWN TEXT
// with the colours as RRGGBBAA ("-" for no outline), SHOWN "shown" or "covered" (under something drawn
// later) and the label's text last, its line breaks as spaces.
class TextDump {
public:
    // The file written beside `screenshot`.
    static std::string pathFor(const std::string& screenshot) { return screenshot + ".texts"; }
    // False when the file cannot be written.
    static bool write(const std::string& path, const engine::DrawnTexts& texts, const engine::Letterbox& box);
    // One run's line.
    static std::string line(const engine::DrawnText& text, const engine::Letterbox& box);
};

}  // namespace app
