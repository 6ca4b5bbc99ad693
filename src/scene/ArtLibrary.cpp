#include "scene/ArtLibrary.h"

#include <string>

#include "core/StageTable.h"
#include "scene/art/AtlasPacker.h"
#include "scene/art/BossPortraitPainter.h"
#include "scene/art/CultivationPainter.h"
#include "scene/art/DrawArtPainter.h"
#include "scene/art/ElixirPainter.h"
#include "scene/art/EquipPainter.h"
#include "scene/art/GkPainter.h"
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
    // Tallest first, which packs the atlas shelves tightly; the largest canvas first also lets the
    // allocator keep its memory for all the smaller ones.
    coverBackground = packer.add(LandscapePainter::paint(noise), "cover_background", true);
    panelScroll = packer.add(UiPainter::panel(noise), "panel_scroll");
    coverTitle = packer.add(UiPainter::title(noise), "cover_title");
    std::vector<engine::Painter> small;
    for (int i = 0; i < kEquipCount; ++i) {
        engine::Painter art = EquipPainter::paint(i, noise);
        small.push_back(art.downsampled(kEquipSmallSize, kEquipSmallSize));
        equipLarge.push_back(packer.add(art, "equip" + std::to_string(i)));
    }
    buttonRed = packer.add(UiPainter::button(UiPainter::kRed), "button_red");
    buttonJade = packer.add(UiPainter::button(UiPainter::kJade), "button_jade");
    buttonGold = packer.add(UiPainter::button(UiPainter::kGold), "button_gold");
    for (int i = 0; i < kSkillCount; ++i) {
        skillAtk.push_back(packer.add(SkillIconPainter::attack(i), "skill_atk" + std::to_string(i)));
        skillBase.push_back(packer.add(SkillIconPainter::base(i), "skill_base" + std::to_string(100 + i)));
    }
    for (int i = 0; i < kDanyaoCount; ++i)
        danyao.push_back(packer.add(ElixirPainter::paint(i), "danyao" + std::to_string(i)));
    soundOn = packer.add(UiPainter::soundButton(true), "sound_on");
    soundOff = packer.add(UiPainter::soundButton(false), "sound_off");
    coin = packer.add(UiPainter::coin(), "coin");
    seal = packer.add(UiPainter::seal(noise), "seal");
    for (int i = 0; i < kEquipCount; ++i)
        equipSmall.push_back(
            packer.add(small[static_cast<size_t>(i)], "equip" + std::to_string(i) + "_small"));
    biGuanHalo = packer.add(CultivationPainter::halo(), "bi_guan_halo");
    biGuanHero = packer.add(CultivationPainter::seatedHero(), "bi_guan_hero");
    biGuanPress = packer.add(CultivationPainter::pressControl(), "bi_guan_press");
    for (int i = 0; i < 10; ++i)
        biGuanDigits.push_back(packer.add(CultivationPainter::digit(i), "bi_guan_digit" + std::to_string(i)));
    // Stage select.
    for (int stage = 0; stage < StageTable::kStages; ++stage)
        gkBoss.push_back(packer.add(BossPortraitPainter::paint(stage), "gk_boss" + std::to_string(stage)));
    gkStar = packer.add(GkPainter::star(), "gk_star");
    gkLock = packer.add(GkPainter::lock(), "gk_lock");
    gkVideo = packer.add(GkPainter::video(), "gk_video");
    chouManual = packer.add(DrawArtPainter::manual(false), "chou_manual");
    chouManualPremium = packer.add(DrawArtPainter::manual(true), "chou_manual_premium");
    rewardHalo = packer.add(DrawArtPainter::halo(), "reward_halo");
    white = packer.add(UiPainter::white(), "white", true);
    atlases_ = packer.atlases();
    for (const auto& atlas : atlases_)
        atlas->texture()->setReleasedOnUpload(true);  // painted once: the device's copy is enough
}

}  // namespace scene
