// Compares two pictures of one size: prints the largest difference of any channel (0..255), the
// largest as seen (colour times alpha, so the colour of a clear pixel counts for nothing) and how many
// pixels differ as seen; with a third argument writes where they differ as seen, magnified. Exits 0 when
// identical, 1 when they differ, 2 when they cannot be read or differ in size.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

SDL_Surface* load(const char* path) {
    SDL_Surface* loaded = IMG_Load(path);
    if (!loaded) {
        std::fprintf(stderr, "png-diff: cannot read %s: %s\n", path, IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}

const Uint8* at(const SDL_Surface* s, int x, int y) {
    return static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
}

int seen(const Uint8* p, int channel) {
    return channel == 3 ? p[3] : (p[channel] * p[3] + 127) / 255;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: wuxia-png-diff A B [DIFF]\n");
        return 2;
    }
    SDL_Surface* a = load(argv[1]);
    SDL_Surface* b = load(argv[2]);
    if (!a || !b || a->w != b->w || a->h != b->h) {
        std::fprintf(stderr, "png-diff: pictures unreadable or of different sizes\n");
        return 2;
    }
    SDL_Surface* diff = SDL_CreateRGBSurfaceWithFormat(0, a->w, a->h, 32, SDL_PIXELFORMAT_RGBA32);
    int largest = 0, largestSeen = 0;
    long differing = 0;
    for (int y = 0; y < a->h; ++y) {
        for (int x = 0; x < a->w; ++x) {
            int worst = 0;
            for (int c = 0; c < 4; ++c) {
                largest = std::max(largest, std::abs(at(a, x, y)[c] - at(b, x, y)[c]));
                worst = std::max(worst, std::abs(seen(at(a, x, y), c) - seen(at(b, x, y), c)));
            }
            largestSeen = std::max(largestSeen, worst);
            differing += worst > 0 ? 1 : 0;
            auto* d = static_cast<Uint8*>(diff->pixels) + y * diff->pitch + x * 4;
            Uint8 v = static_cast<Uint8>(std::min(255, worst * 32));
            d[0] = v;
            d[1] = d[2] = 0;
            d[3] = 255;
        }
    }
    std::printf("%s: largest %d, as seen %d, %ld pixels differ as seen\n", argv[2], largest, largestSeen,
                differing);
    if (argc == 4 && differing > 0) IMG_SavePNG(diff, argv[3]);
    SDL_FreeSurface(diff);
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    return differing > 0 ? 1 : 0;
}
