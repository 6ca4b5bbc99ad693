#include "app/AppOptions.h"

#include "app/FlagReader.h"

namespace app {

namespace {

constexpr std::string_view kCount = "a non-negative number";

}  // namespace

const char* AppOptions::usage() {
    return "usage: wuxia [--save-dir DIR] [--seed N] [--headless] [--frames N] [--screenshot FILE] "
           "[--script FILE] [--real-time] [--no-videos] [--debug]";
}

bool AppOptions::parse(int argc, const char* const* argv, std::string& error) {
    FlagReader flags(FlagReader::EmptyValue::IsMissing);
    flags.toggle("--headless", headless).toggle("--debug", debug).toggle("--no-videos", noVideos);
    flags.toggle("--real-time", realTime);
    flags.toggle("--help", help).toggle("-h", help);
    flags.text("--save-dir", saveDir).text("--script", script).text("--screenshot", screenshot);
    flags.value("--seed", [this](std::string_view value, std::string& e) {
        uint32_t v = 0;
        if (!FlagReader::number(value, v)) return FlagReader::bad(e, "--seed", kCount, value);
        seed = v;
        return true;
    });
    flags.value("--frames", [this](std::string_view value, std::string& e) {
        long v = 0;
        if (!FlagReader::number(value, v) || v < 0) return FlagReader::bad(e, "--frames", kCount, value);
        frames = v;
        return true;
    });
    return flags.read(argc, argv, error);
}

}  // namespace app
