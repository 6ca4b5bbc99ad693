// The game on Android: SDL's activity loads libmain.so and starts the game by calling SDL_main in it,
// by name. A phone has no command line: the game runs with its default options.
#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "scene/GameScene.h"

extern "C" __attribute__((visibility("default"))) int SDL_main(int argc, char* argv[]);

extern "C" int SDL_main(int, char*[]) {
    const app::AppOptions options;
    const scene::GameScene::Content content;
    return app::playGame(options, content);
}
