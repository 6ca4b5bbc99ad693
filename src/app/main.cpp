#include <cstdio>
#include <string>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "engine/Scene.h"
#include "scene/GameScene.h"

int main(int argc, char** argv) {
    app::AppOptions options;
    std::string error;
    if (!options.parse(argc, argv, error)) {
        std::fprintf(stderr, "wuxia: %s\n%s\n", error.c_str(), app::AppOptions::usage());
        return 2;
    }
    if (options.help) {
        std::printf("%s\n", app::AppOptions::usage());
        return 0;
    }
    return app::runGame(options, [](engine::Scene& scene) { scene::GameScene::build(scene); });
}
