/*
 * Fills the fields of AppOptions from the command line. parse first registers every flag with a
 * FlagReader, tying it either to a field or to a lambda that checks the value, and only the
 * closing read call takes in the arguments. Dates and window sizes go through local helpers that
 * check the shape of the text before converting any digits. A lambda that rejects its value
 * reports through FlagReader::bad, which gets the flag, the expected form and the text given.
 */
#include "app/AppOptions.h"

#include <array>

#include "app/FlagReader.h"
#include "platform/WindowSettings.h"

namespace app {

namespace {

constexpr std::string_view kCount = "a non-negative number";
constexpr std::string_view kDateTime = "a date and time from 1970 on as YYYY-MM-DD HH:MM";
constexpr int kFirstYear = 1970;  // the game's clock counts seconds from its start
// Only message text: the limits are enforced by WindowSettings::fits, so a change there has to be
// repeated here.
constexpr std::string_view kWindowSize = "a size WxH from 320x180 to 16384x16384";

// Reads exactly count digits starting at at, which must not lie past the end of text or substr
// throws. A part cut short by the end of the text fails the size test, and a sign or space fails
// the digit test, so "+7" is no two-digit month.
bool digits(std::string_view text, size_t at, size_t count, int& out) {
    const std::string_view part = text.substr(at, count);
    if (part.size() != count || part.find_first_not_of("0123456789") != std::string_view::npos) return false;
    return FlagReader::number(part, out);
}

// "YYYY-MM-DD HH:MM" of a moment that exists: a date past its month's end or an hour past 23 would
// carry over, so it does not read back the same.
std::optional<engine::LocalDateTime> localDateTime(std::string_view text) {
    // The length test comes first, so the fixed positions here and below are all inside the text.
    if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':')
        return std::nullopt;
    engine::LocalDateTime t;
    const bool read = digits(text, 0, 4, t.year) && digits(text, 5, 2, t.month) &&
                      digits(text, 8, 2, t.day) && digits(text, 11, 2, t.hour) &&
                      digits(text, 14, 2, t.minute);
    if (!read || t.year < kFirstYear || t.month < 1 || t.day < 1) return std::nullopt;
    // For example, 2023-02-30 comes back as 2023-03-02, so month and day differ and the text is
    // refused.
    const engine::LocalDateTime back = engine::LocalDateTime::fromUtcSeconds(t.secondsAsUtc());
    const std::array<int, 5> given{t.year, t.month, t.day, t.hour, t.minute};
    if (given != std::array<int, 5>{back.year, back.month, back.day, back.hour, back.minute})
        return std::nullopt;
    return back;
}

// "WxH" in decimal digits, a size a window may have.
bool windowSize(std::string_view text, int& width, int& height) {
    // Splits at the first x: "800x600x2" leaves "600x2" as the height, which fails the digit test.
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    const std::string_view w = text.substr(0, x), h = text.substr(x + 1);
    const auto allDigits = [](std::string_view part) {
        // find_first_not_of also gives npos for an empty part, so "x600" needs the separate empty
        // test.
        return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (!allDigits(w) || !allDigits(h)) return false;
    return FlagReader::number(w, width) && FlagReader::number(h, height) &&
           platform::WindowSettings::fits(width, height);
}

}  // namespace

// A fixed text, not built from the flags registered in parse, so a new flag must be added in both
// places.
const char* AppOptions::usage() {
    return "usage: wuxia [--save-dir DIR] [--seed N] [--headless] [--frames N] [--screenshot FILE] "
           "[--script FILE] [--real-time] [--clock \"YYYY-MM-DD HH:MM\"] [--no-videos] [--debug] [--verbose] "
           "[--window WxH] [--fullscreen] [--data DIR] [--screen NAME] [--record FILE | --replay FILE] "
           "[--bot idle|kite [--choice first|random|greedy]]";
}

bool AppOptions::parse(int argc, const char* const* argv, std::string& error) {
    FlagReader flags(FlagReader::EmptyValue::IsMissing);
    flags.toggle("--headless", headless).toggle("--debug", debug).toggle("--no-videos", noVideos);
    flags.toggle("--verbose", verbose);
    flags.toggle("--real-time", realTime).toggle("--fullscreen", fullscreen);
    flags.toggle("--help", help).toggle("-h", help);
    flags.text("--save-dir", saveDir).text("--script", script).text("--screenshot", screenshot);
    flags.text("--data", dataDir);
    flags.value("--screen", [this](std::string_view value, std::string& e) {
        // Assigned before the test, so a rejected name leaves screen empty, not at its earlier
        // value.
        screen = StartScreen::parse(value);
        return screen ? true : FlagReader::bad(e, "--screen", StartScreen::kNames, value);
    });
    flags.text("--record", record).text("--replay", replay);
    flags.text("--bot", bot).text("--choice", choice);
    flags.value("--seed", [this](std::string_view value, std::string& e) {
        uint32_t v = 0;
        if (!FlagReader::number(value, v)) return FlagReader::bad(e, "--seed", kCount, value);
        seed = v;
        return true;
    });
    flags.value("--frames", [this](std::string_view value, std::string& e) {
        long v = 0;
        // v is signed, so a negative count needs its own test.
        if (!FlagReader::number(value, v) || v < 0) return FlagReader::bad(e, "--frames", kCount, value);
        frames = v;
        return true;
    });
    flags.value("--clock", [this](std::string_view value, std::string& e) {
        clock = localDateTime(value);
        return clock ? true : FlagReader::bad(e, "--clock", kDateTime, value);
    });
    flags.value("--window", [this](std::string_view value, std::string& e) {
        // Locals, because windowSize may already have written the width when the height fails; the
        // fields change only as a pair.
        int w = 0, h = 0;
        if (!windowSize(value, w, h)) return FlagReader::bad(e, "--window", kWindowSize, value);
        windowWidth = w;
        windowHeight = h;
        return true;
    });
    return flags.read(argc, argv, error);
}

}  // namespace app
