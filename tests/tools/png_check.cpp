// Tells whether a screenshot shows something: exits 0 when the PNG has many colours and no single
// colour covers nearly all of it, 1 when it looks blank, 2 when it cannot be read.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <unordered_map>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: wuxia-png-check FILE\n");
        return 2;
    }
    SDL_Surface* loaded = IMG_Load(argv[1]);
    if (!loaded) {
        std::fprintf(stderr, "png-check: cannot read %s: %s\n", argv[1], IMG_GetError());
        return 2;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return 2;
    std::unordered_map<Uint32, long> counts;
    long total = static_cast<long>(rgba->w) * rgba->h;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch);
        for (int x = 0; x < rgba->w; ++x)
            ++counts[row[x]];
    }
    SDL_FreeSurface(rgba);
    long largest = 0;
    for (const auto& entry : counts)
        if (entry.second > largest) largest = entry.second;
    bool blank = counts.size() < 64 || largest > total * 9 / 10;
    std::printf("png-check: %s %zu colours, largest share %.1f%%: %s\n", argv[1], counts.size(),
                100.0 * static_cast<double>(largest) / static_cast<double>(total), blank ? "blank" : "ok");
    return blank ? 1 : 0;
}
