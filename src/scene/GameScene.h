#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>

#include "scene/SoundLibrary.h"

class App;

namespace engine {
class Camera;
class GameObject;
class Scene;
}  // namespace engine

namespace scene {

class ArtLibrary;
class BattleArt;

// Builds the whole game on a fresh scene, before it wakes: the camera, the six single-instance
// behaviours, the audio sources, the data tables' texts, the battle (its world and its own heads-up
// canvas, under everything) and the twelve other screens on one screen canvas (later in the tree lies
// on top: the menu, the cover, the dialogs, the consent panel, and the fade overlay over everything).
class GameScene {
public:
    struct Content {
        std::string dataDir = WUXIA_DATA_DIR;
        // Table texts by file name (gk.csv, ...); they win over the files of dataDir.
        std::map<std::string, std::string, std::less<>> tables;
        // Painted for this scene when none is given; many scenes may share one.
        std::shared_ptr<const ArtLibrary> art;
        bool debug = false;  // App::is_debug
        // The battle's pictures and animations, likewise.
        std::shared_ptr<const BattleArt> battleArt;
    };

    // What a build left for later: the battle, which the first screen does not show.
    struct Later {
        std::shared_ptr<const ArtLibrary> art;
        App* app = nullptr;
        engine::Camera* camera = nullptr;
        engine::GameObject* battle = nullptr;  // "ui_game", in its place in the tree, still empty
        // The screens' pictures that the first screen does not show, still to paint and pack.
        std::shared_ptr<ArtLibrary> painting;
        // The sounds, made after the first frame (the sound device opens then): their sources wait
        // for them, keeping what the game asked them to play meanwhile.
        bool soundsDue = false;
        std::shared_future<SoundLibrary::Samples> sounds;
        // The first screen's pictures, painted from before the scene was made (startPainting()).
        std::future<std::shared_ptr<ArtLibrary>> firstScreen;
    };

    static void build(engine::Scene& scene);
    static void build(engine::Scene& scene, const Content& content);
    // The same, but the battle's art, its music and the battle itself are left out until
    // finishBattle(), so that the first screen is shown sooner and holds less: call that after the
    // first frame, before any battle can open.
    static void build(engine::Scene& scene, const Content& content, Later& later);
    // Starts painting the first screen's pictures on threads, for the next build() with `later`, so
    // that they are painted while the window and its device open.
    static void startPainting(Later& later);
    static void finishBattle(engine::Scene& scene, Later& later);
    // finishBattle() once the player has consented, the first step towards a battle: the consent
    // panel, a new player's first screen, never holds the battle. True when it built the battle now.
    static bool finishBattleWhenDue(engine::Scene& scene, Later& later);
    // After each frame: the first starts painting the rest of the screens' pictures on threads, and
    // the first frame that finds them painted packs them. True when it packed them now.
    static bool finishArtWhenPainted(Later& later);
    // After each frame: the first starts synthesising the sounds on a thread, and the first frame that
    // finds them made hands their clips to the sources. True when it handed them now.
    static bool finishSoundWhenMade(engine::Scene& scene, Later& later);

private:
    static void build(engine::Scene& scene, const Content& content, Later* later);
    // The sounds' clips now, synthesising or waiting for them as need be.
    static void finishSound(engine::Scene& scene, Later& later);
};

}  // namespace scene
