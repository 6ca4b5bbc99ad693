#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {
class Scene;
}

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

    static void build(engine::Scene& scene);
    static void build(engine::Scene& scene, const Content& content);
};

}  // namespace scene
