// Paints the game's icon into a PNG file, at build time, for the desktop's launchers.
#include <cstdio>

#include "engine/render/Texture.h"
#include "platform/PngFile.h"
#include "scene/art/IconPainter.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: wuxia-icon FILE.png\n");
        return 2;
    }
    const engine::Painter icon = scene::IconPainter::paint();
    engine::Texture texture(icon.width(), icon.height());
    icon.writeTo(texture, 0, 0, engine::Painter::Edges::AsPainted);
    if (platform::savePng(texture, argv[1])) return 0;
    std::fprintf(stderr, "wuxia-icon: cannot write %s\n", argv[1]);
    return 1;
}
