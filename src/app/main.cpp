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
    scene::GameScene::Content content;
    content.debug = options.debug;
    return app::runGame(options,
                        [&content](engine::Scene& scene) { scene::GameScene::build(scene, content); });
}
