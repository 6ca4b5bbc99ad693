#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/TextureAtlas.h"

namespace scene {

class Noise;

// Every picture of the game's screens and items, painted in code at start-up (ink wash, paper,
// cinnabar, jade and gold) and packed into a few atlases, so that a frame switches textures rarely.
class ArtLibrary {
public:
    static constexpr int kEquipCount = 10;
    static constexpr int kDanyaoCount = 8;
    static constexpr int kAtlasSize = 2048;
    // What overflows the first atlas takes about 1200 rows: the second is no taller than that needs.
    static constexpr int kOverflowHeight = 1280;
    // The first screen's own atlas, until the rest is packed, holds about 840 rows.
    static constexpr int kFirstScreenHeight = 1024;

    // Whole paints every picture before it returns. FirstScreenFirst paints only what the cover, the
    // consent panel and the settings show; the rest waits for paintRest() and finish(), and its sprites
    // are held meanwhile without pixels (the boss portraits with their size, which layouts read).
    enum class Start { Whole, FirstScreenFirst };

    explicit ArtLibrary(Start start = Start::Whole);
    ~ArtLibrary();
    ArtLibrary(const ArtLibrary&) = delete;
    ArtLibrary& operator=(const ArtLibrary&) = delete;

    // Starts painting the rest on threads, each picture packed into the atlases of a whole start as
    // soon as its turn comes; again, nothing.
    void paintRest();
    bool restStarted() const;
    // Painted and packed: finish() has only to hand the atlases over.
    bool restPainted() const;
    // Waits for the rest and moves the sprites already handed out into the packed atlases. Again,
    // nothing.
    void finish();
    bool finished() const { return !pending_; }

    // Martial arts by equipment index: about 256 and 96 pixels square.
    std::vector<engine::SpritePtr> equipLarge, equipSmall;
    // 128 pixels square: attack skills 0..9, base skills 100..109 by index − 100, elixirs by kind.
    std::vector<engine::SpritePtr> skillAtk, skillBase, danyao;

    // About 960x540, painted at half size: show it stretched over the 1920x1080 canvas.
    engine::SpritePtr coverBackground;
    // A brush swash with a seal (1024x280), for the title text to sit on.
    engine::SpritePtr coverTitle;
    // Nine-sliced with `panelBorder` on every side (384x384).
    engine::SpritePtr panelScroll;
    float panelBorder = 0.0f;
    // Nine-sliced with `buttonBorder` on every side (320x128).
    engine::SpritePtr buttonRed, buttonJade, buttonGold;
    float buttonBorder = 0.0f;
    // Round buttons (128x128): a bell with and without its ringing.
    engine::SpritePtr soundOn, soundOff;
    engine::SpritePtr coin;   // 128x128
    engine::SpritePtr white;  // opaque white for flat fills; its edges never sample the padding
    engine::SpritePtr seal;   // 128x128
    // Cultivation: the seated hero (560 square, the cushion's foot at the bottom), the halo behind him
    // (640 square), the round press control (320 square) and gold digits 0..9 (96x116).
    engine::SpritePtr biGuanHero, biGuanHalo, biGuanPress;
    std::vector<engine::SpritePtr> biGuanDigits;
    // Stage select: each stage's boss standing, facing left (400x540); the star, lock and video marks
    // (128x128), the star gold to be tinted black while not earned.
    std::vector<engine::SpritePtr> gkBoss;
    engine::SpritePtr gkStar, gkLock, gkVideo;
    // The draw screen: a manual for each kind of draw (256x256) and the halo behind a reward (512x512).
    engine::SpritePtr chouManual, chouManualPremium, rewardHalo;

    const std::vector<std::shared_ptr<engine::TextureAtlas>>& atlases() const { return atlases_; }

private:
    struct Packed;
    struct Pending;

    void makePlaceholders();
    static Packed packAll(const Noise& noise, const std::vector<engine::Texture>& first);

    std::unique_ptr<Pending> pending_;
    std::vector<std::shared_ptr<engine::TextureAtlas>> atlases_;
};

}  // namespace scene
