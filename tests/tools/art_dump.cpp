// Paints every atlas of the screens' art and of the battle art and saves each as a PNG in DIR, so that
// a change to the painters can be compared picture by picture with wuxia-png-diff.
#include <cstdio>
#include <string>

#include "platform/PngFile.h"
#include "scene/ArtLibrary.h"
#include "scene/BattleArt.h"

namespace {

bool save(const std::vector<std::shared_ptr<engine::TextureAtlas>>& atlases, const std::string& stem) {
    for (size_t i = 0; i < atlases.size(); ++i) {
        std::string path = stem + std::to_string(i) + ".png";
        if (!platform::savePng(*atlases[i]->texture(), path)) {
            std::fprintf(stderr, "art-dump: cannot write %s\n", path.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: wuxia-art-dump DIR\n");
        return 2;
    }
    std::string dir = argv[1];
    scene::ArtLibrary library;
    scene::BattleArt battle;
    return save(library.atlases(), dir + "/library") && save(battle.atlases, dir + "/battle") ? 0 : 1;
}
