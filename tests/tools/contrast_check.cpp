// Measures how well every text of a screenshot stands out: reads SHOT.png and the list of texts its frame
// drew (SHOT.png.texts, written by the game beside each screenshot) and, for each run of each label,
// the WCAG contrast ratio between its fill and what is drawn round its strokes. Exits 0 when every
// measured run reaches 4.5:1 or is decoration named below, 1 when one does not, 2 when a file cannot be
// read. Runs hidden under a veil or a panel, and runs caught fading, are counted and not measured.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "tools/contrast/ContrastMeter.h"

namespace {

using contrast::ContrastMeter;

// Texts that are pure decoration, never read for what they say, by their text, and why.
const std::map<std::string, std::string> kDecoration = {
    {"●",
     "the red dot that calls the player to a screen is a mark, not a text: it is set against the "
     "button it sits on by its colour alone (3:1, a graphic's floor, it passes), never read"},
};

bool load(const char* path, contrast::Picture& picture) {
    SDL_Surface* loaded = IMG_Load(path);
    if (!loaded) {
        std::fprintf(stderr, "contrast-check: cannot read %s: %s\n", path, IMG_GetError());
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return false;
    picture.width = rgba->w;
    picture.height = rgba->h;
    picture.pixels.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h));
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            picture.pixels[static_cast<size_t>(y) * static_cast<size_t>(rgba->w) + x] = {
                row[x * 4], row[x * 4 + 1], row[x * 4 + 2]};
    }
    SDL_FreeSurface(rgba);
    return true;
}

// 0 when the shot passes, 1 when a run fails, 2 when it cannot be read.
int check(const char* shot) {
    contrast::Picture picture;
    if (!load(shot, picture)) return 2;
    const std::string listPath = std::string(shot) + ".texts";
    std::ifstream list(listPath);
    if (!list) {
        std::fprintf(stderr, "contrast-check: no list of texts %s\n", listPath.c_str());
        return 2;
    }
    int measured = 0, covered = 0, fading = 0, failed = 0, excused = 0, lineNumber = 0;
    std::string line;
    while (std::getline(list, line)) {
        ++lineNumber;
        const std::optional<contrast::Run> run = ContrastMeter::parse(line);
        if (!run) {
            std::fprintf(stderr, "contrast-check: %s line %d does not read\n", listPath.c_str(), lineNumber);
            return 2;
        }
        const ContrastMeter::Reading r = ContrastMeter::measure(picture, *run);
        if (r.kind == ContrastMeter::Kind::Covered) {
            ++covered;
            continue;
        }
        if (r.kind == ContrastMeter::Kind::Translucent) {
            ++fading;
            continue;
        }
        ++measured;
        if (r.ratio >= ContrastMeter::kLeastRatio) continue;
        const auto decoration = kDecoration.find(run->text);
        if (decoration != kDecoration.end()) {
            ++excused;
            continue;
        }
        ++failed;
        std::printf(
            "contrast-check: %s: %.2f:1 \"%s\" fill %02X%02X%02X at (%.0f, %.0f)-(%.0f, %.0f), %d stroke "
            "and %d pixels round them\n",
            shot, r.ratio, run->text.c_str(), run->fill.r, run->fill.g, run->fill.b, run->left, run->top,
            run->right, run->bottom, r.strokePixels, r.aroundPixels);
    }
    std::printf(
        "contrast-check: %s: %d runs measured, %d below %.1f:1 (%d of them decoration), %d covered, %d "
        "fading\n",
        shot, measured, failed + excused, ContrastMeter::kLeastRatio, excused, covered, fading);
    return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: wuxia-contrast-check SHOT.png...\n");
        return 2;
    }
    int worst = 0;
    for (int i = 1; i < argc; ++i)
        worst = std::max(worst, check(argv[i]));
    return worst;
}
