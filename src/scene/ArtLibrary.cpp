#include "scene/ArtLibrary.h"

#include <chrono>
#include <future>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/SkillBaseTable.h"
#include "core/SkillIndex.h"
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
constexpr int kAttackIcons = SkillIndex::kAttackSkills;
constexpr int kBaseIcons = SkillBaseTable::kRows;
constexpr int kEquipSmallSize = 96;

using Pictures = std::shared_future<std::vector<engine::Painter>>;

// On a thread of its own; one picture or a few.
template <class Fn>
Pictures paintAside(Fn fn) {
    return std::async(std::launch::async,
                      [fn] {
                          if constexpr (std::is_same_v<decltype(fn()), engine::Painter>) {
                              std::vector<engine::Painter> out;
                              out.push_back(fn());
                              return out;
                          } else {
                              return fn();
                          }
                      })
        .share();
}

const engine::Painter& one(const Pictures& pictures) {
    return pictures.get().front();
}

bool ready(const Pictures& pictures) {
    return pictures.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// This library made the sprite, so it may move it: whoever holds it draws the packed cell.
void place(engine::SpritePtr& held, const engine::SpritePtr& packed) {
    if (!held) {
        held = packed;
        return;
    }
    const_cast<engine::Sprite&>(*held) = *packed;
}

void placeAt(std::vector<engine::SpritePtr>& held, size_t i, const engine::SpritePtr& packed) {
    if (i < held.size()) {
        place(held[i], packed);
        return;
    }
    held.push_back(packed);
}

engine::SpritePtr unpainted(std::string name, float width = 0.0f, float height = 0.0f) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = std::move(name);
    sprite->region = {0.0f, 0.0f, width, height};
    return sprite;
}

std::vector<engine::SpritePtr> unpaintedRow(const std::string& prefix, int count, int from = 0) {
    std::vector<engine::SpritePtr> out;
    for (int i = 0; i < count; ++i)
        out.push_back(unpainted(prefix + std::to_string(from + i)));
    return out;
}

}  // namespace

struct ArtLibrary::Pending {
    Noise noise{kSeed};
    Pictures cover, panel, title, buttons, marks, white;
    std::vector<Pictures> equips, bosses;
    Pictures skills, elixirs, cultivation, rest;
    bool restStarted = false;
};

ArtLibrary::ArtLibrary(Start start)
    : panelBorder(UiPainter::kPanelBorder),
      buttonBorder(UiPainter::kButtonBorder),
      pending_(std::make_unique<Pending>()) {
    static_assert(kEquipCount == EquipPainter::kCount && kDanyaoCount == ElixirPainter::kCount);
    // Painting is most of start-up and every picture stands alone: they are painted side by side, and
    // packed in one fixed order, so the atlases come out the same on any number of cores.
    Pending& p = *pending_;
    const Noise& noise = p.noise;
    p.cover = paintAside([&noise] { return LandscapePainter::paint(noise); });
    p.panel = paintAside([&noise] { return UiPainter::panel(noise); });
    p.title = paintAside([&noise] { return UiPainter::title(noise); });
    p.buttons = paintAside([] {
        return std::vector<engine::Painter>{UiPainter::button(UiPainter::kRed),
                                            UiPainter::button(UiPainter::kJade),
                                            UiPainter::button(UiPainter::kGold)};
    });
    p.marks = paintAside([&noise] {
        return std::vector<engine::Painter>{UiPainter::soundButton(true), UiPainter::soundButton(false),
                                            UiPainter::coin(), UiPainter::seal(noise)};
    });
    p.white = paintAside([] { return UiPainter::white(); });
    if (start == Start::Whole) {
        finish();
        return;
    }
    // The first screen's own pictures in an atlas of their own until the rest is packed.
    AtlasPacker first(kAtlasSize);
    coverBackground = first.add(one(p.cover), "cover_background", true);
    panelScroll = first.add(one(p.panel), "panel_scroll");
    coverTitle = first.add(one(p.title), "cover_title");
    const std::vector<engine::Painter>& b = p.buttons.get();
    buttonRed = first.add(b[0], "button_red");
    buttonJade = first.add(b[1], "button_jade");
    buttonGold = first.add(b[2], "button_gold");
    const std::vector<engine::Painter>& m = p.marks.get();
    soundOn = first.add(m[0], "sound_on");
    soundOff = first.add(m[1], "sound_off");
    coin = first.add(m[2], "coin");
    seal = first.add(m[3], "seal");
    white = first.add(one(p.white), "white", true);
    atlases_ = first.atlases();
    for (const auto& atlas : atlases_)
        atlas->texture()->setReleasedOnUpload(true);

    equipLarge = unpaintedRow("equip", kEquipCount);
    for (int i = 0; i < kEquipCount; ++i)
        equipSmall.push_back(unpainted("equip" + std::to_string(i) + "_small"));
    skillAtk = unpaintedRow("skill_atk", kAttackIcons);
    skillBase = unpaintedRow("skill_base", kBaseIcons, SkillIndex::kFirstBase);
    danyao = unpaintedRow("danyao", kDanyaoCount);
    biGuanHalo = unpainted("bi_guan_halo");
    biGuanHero = unpainted("bi_guan_hero");
    biGuanPress = unpainted("bi_guan_press");
    biGuanDigits = unpaintedRow("bi_guan_digit", 10);
    for (int stage = 0; stage < StageTable::kStages; ++stage)
        gkBoss.push_back(unpainted("gk_boss" + std::to_string(stage),
                                   static_cast<float>(BossPortraitPainter::kWidth),
                                   static_cast<float>(BossPortraitPainter::kHeight)));
    gkStar = unpainted("gk_star");
    gkLock = unpainted("gk_lock");
    gkVideo = unpainted("gk_video");
    chouManual = unpainted("chou_manual");
    chouManualPremium = unpainted("chou_manual_premium");
    rewardHalo = unpainted("reward_halo");
}

ArtLibrary::~ArtLibrary() = default;

void ArtLibrary::paintRest() {
    if (!pending_ || pending_->restStarted) return;
    Pending& p = *pending_;
    p.restStarted = true;
    const Noise& noise = p.noise;
    for (int i = 0; i < kEquipCount; ++i)
        p.equips.push_back(paintAside([&noise, i] { return EquipPainter::paint(i, noise); }));
    p.skills = paintAside([] {
        std::vector<engine::Painter> out;
        for (int i = 0; i < kAttackIcons || i < kBaseIcons; ++i) {
            if (i < kAttackIcons) out.push_back(SkillIconPainter::attack(i));
            if (i < kBaseIcons) out.push_back(SkillIconPainter::base(i));
        }
        return out;
    });
    p.elixirs = paintAside([] {
        std::vector<engine::Painter> out;
        for (int i = 0; i < kDanyaoCount; ++i)
            out.push_back(ElixirPainter::paint(i));
        return out;
    });
    p.cultivation = paintAside([] {
        std::vector<engine::Painter> out{CultivationPainter::halo(), CultivationPainter::seatedHero(),
                                         CultivationPainter::pressControl()};
        for (int i = 0; i < 10; ++i)
            out.push_back(CultivationPainter::digit(i));
        return out;
    });
    for (int stage = 0; stage < StageTable::kStages; ++stage)
        p.bosses.push_back(paintAside([stage] { return BossPortraitPainter::paint(stage); }));
    p.rest = paintAside([] {
        return std::vector<engine::Painter>{GkPainter::star(),
                                            GkPainter::lock(),
                                            GkPainter::video(),
                                            DrawArtPainter::manual(false),
                                            DrawArtPainter::manual(true),
                                            DrawArtPainter::halo()};
    });
}

bool ArtLibrary::restStarted() const {
    return !pending_ || pending_->restStarted;
}

bool ArtLibrary::restPainted() const {
    if (!pending_) return true;
    const Pending& p = *pending_;
    if (!p.restStarted) return false;
    for (const auto* group : {&p.equips, &p.bosses})
        for (const Pictures& pictures : *group)
            if (!ready(pictures)) return false;
    return ready(p.skills) && ready(p.elixirs) && ready(p.cultivation) && ready(p.rest);
}

void ArtLibrary::finish() {
    if (!pending_) return;
    paintRest();
    pack(*pending_);
    pending_.reset();
}

void ArtLibrary::pack(Pending& p) {
    AtlasPacker packer(kAtlasSize, kOverflowHeight);
    // Tallest first, which packs the atlas shelves tightly.
    place(coverBackground, packer.add(one(p.cover), "cover_background", true));
    place(panelScroll, packer.add(one(p.panel), "panel_scroll"));
    place(coverTitle, packer.add(one(p.title), "cover_title"));
    std::vector<engine::Painter> small;
    for (int i = 0; i < kEquipCount; ++i) {
        const engine::Painter& art = one(p.equips[static_cast<size_t>(i)]);
        small.push_back(art.downsampled(kEquipSmallSize, kEquipSmallSize));
        placeAt(equipLarge, static_cast<size_t>(i), packer.add(art, "equip" + std::to_string(i)));
    }
    const std::vector<engine::Painter>& b = p.buttons.get();
    place(buttonRed, packer.add(b[0], "button_red"));
    place(buttonJade, packer.add(b[1], "button_jade"));
    place(buttonGold, packer.add(b[2], "button_gold"));
    const std::vector<engine::Painter>& icons = p.skills.get();
    size_t next = 0;  // as painted: the two kinds in turn
    for (int i = 0; i < kAttackIcons || i < kBaseIcons; ++i) {
        const auto at = static_cast<size_t>(i);
        if (i < kAttackIcons)
            placeAt(skillAtk, at, packer.add(icons[next++], "skill_atk" + std::to_string(i)));
        if (i < kBaseIcons)
            placeAt(skillBase, at,
                    packer.add(icons[next++], "skill_base" + std::to_string(SkillIndex::kFirstBase + i)));
    }
    const std::vector<engine::Painter>& e = p.elixirs.get();
    for (int i = 0; i < kDanyaoCount; ++i)
        placeAt(danyao, static_cast<size_t>(i),
                packer.add(e[static_cast<size_t>(i)], "danyao" + std::to_string(i)));
    const std::vector<engine::Painter>& m = p.marks.get();
    place(soundOn, packer.add(m[0], "sound_on"));
    place(soundOff, packer.add(m[1], "sound_off"));
    place(coin, packer.add(m[2], "coin"));
    place(seal, packer.add(m[3], "seal"));
    for (int i = 0; i < kEquipCount; ++i)
        placeAt(equipSmall, static_cast<size_t>(i),
                packer.add(small[static_cast<size_t>(i)], "equip" + std::to_string(i) + "_small"));
    const std::vector<engine::Painter>& c = p.cultivation.get();
    place(biGuanHalo, packer.add(c[0], "bi_guan_halo"));
    place(biGuanHero, packer.add(c[1], "bi_guan_hero"));
    place(biGuanPress, packer.add(c[2], "bi_guan_press"));
    for (int i = 0; i < 10; ++i)
        placeAt(biGuanDigits, static_cast<size_t>(i),
                packer.add(c[static_cast<size_t>(3 + i)], "bi_guan_digit" + std::to_string(i)));
    // Stage select.
    for (int stage = 0; stage < StageTable::kStages; ++stage)
        placeAt(gkBoss, static_cast<size_t>(stage),
                packer.add(one(p.bosses[static_cast<size_t>(stage)]), "gk_boss" + std::to_string(stage)));
    const std::vector<engine::Painter>& r = p.rest.get();
    place(gkStar, packer.add(r[0], "gk_star"));
    place(gkLock, packer.add(r[1], "gk_lock"));
    place(gkVideo, packer.add(r[2], "gk_video"));
    place(chouManual, packer.add(r[3], "chou_manual"));
    place(chouManualPremium, packer.add(r[4], "chou_manual_premium"));
    place(rewardHalo, packer.add(r[5], "reward_halo"));
    place(white, packer.add(one(p.white), "white", true));
    atlases_ = packer.atlases();
    for (const auto& atlas : atlases_)
        atlas->texture()->setReleasedOnUpload(true);  // painted once: the device's copy is enough
}

}  // namespace scene
