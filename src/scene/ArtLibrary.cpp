#include "scene/ArtLibrary.h"

#include <string>

#include "scene/art/AtlasPacker.h"
#include "scene/art/ElixirPainter.h"
#include "scene/art/EquipPainter.h"
#include "scene/art/LandscapePainter.h"
#include "scene/art/Noise.h"
#include "scene/art/SkillIconPainter.h"
#include "scene/art/UiPainter.h"

namespace scene {

namespace {

constexpr uint32_t kSeed = 20240917u;
constexpr int kEquipSmallSize = 96;

}  // namespace

ArtLibrary::ArtLibrary() : panelBorder(UiPainter::kPanelBorder), buttonBorder(UiPainter::kButtonBorder) {
    static_assert(kEquipCount == EquipPainter::kCount && kSkillCount == SkillIconPainter::kCount &&
                  kDanyaoCount == ElixirPainter::kCount);
    Noise noise(kSeed);
    AtlasPacker packer(kAtlasSize);
    std::vector<int> large, small, atk, base, pills;
    for (int i = 0; i < kEquipCount; ++i) {
        InkCanvas art = EquipPainter::paint(i, noise);
        std::string name = "equip" + std::to_string(i);
        small.push_back(packer.add(art.downsampled(kEquipSmallSize, kEquipSmallSize).toTexture(name + "_small")));
        large.push_back(packer.add(art.toTexture(name)));
    }
    for (int i = 0; i < kSkillCount; ++i) {
        atk.push_back(packer.add(SkillIconPainter::attack(i).toTexture("skill_atk" + std::to_string(i))));
        base.push_back(packer.add(SkillIconPainter::base(i).toTexture("skill_base" + std::to_string(100 + i))));
    }
    for (int i = 0; i < kDanyaoCount; ++i)
        pills.push_back(packer.add(ElixirPainter::paint(i).toTexture("danyao" + std::to_string(i))));
    int background = packer.add(LandscapePainter::paint(noise).toTexture("cover_background"), true);
    int title = packer.add(UiPainter::title(noise).toTexture("cover_title"));
    int panel = packer.add(UiPainter::panel(noise).toTexture("panel_scroll"));
    int red = packer.add(UiPainter::button(UiPainter::kRed).toTexture("button_red"));
    int jade = packer.add(UiPainter::button(UiPainter::kJade).toTexture("button_jade"));
    int gold = packer.add(UiPainter::button(UiPainter::kGold).toTexture("button_gold"));
    int on = packer.add(UiPainter::soundButton(true).toTexture("sound_on"));
    int off = packer.add(UiPainter::soundButton(false).toTexture("sound_off"));
    int coinArt = packer.add(UiPainter::coin().toTexture("coin"));
    int whiteArt = packer.add(UiPainter::white().toTexture("white"), true);
    int sealArt = packer.add(UiPainter::seal(noise).toTexture("seal"));
    packer.pack();

    auto sprites = [&](const std::vector<int>& handles) {
        std::vector<engine::SpritePtr> out;
        for (int h : handles)
            out.push_back(packer.sprite(h));
        return out;
    };
    equipLarge = sprites(large);
    equipSmall = sprites(small);
    skillAtk = sprites(atk);
    skillBase = sprites(base);
    danyao = sprites(pills);
    coverBackground = packer.sprite(background);
    coverTitle = packer.sprite(title);
    panelScroll = packer.sprite(panel);
    buttonRed = packer.sprite(red);
    buttonJade = packer.sprite(jade);
    buttonGold = packer.sprite(gold);
    soundOn = packer.sprite(on);
    soundOff = packer.sprite(off);
    coin = packer.sprite(coinArt);
    white = packer.sprite(whiteArt);
    seal = packer.sprite(sealArt);
    atlases_ = packer.atlases();
}

}  // namespace scene
