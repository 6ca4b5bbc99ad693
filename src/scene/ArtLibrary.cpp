#include "scene/ArtLibrary.h"

#include <cassert>
#include <chrono>
#include <future>
#include <string>
#include <unordered_map>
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
#include "scene/art/PaintQueue.h"
#include "scene/art/SkillIconPainter.h"
#include "scene/art/UiPainter.h"

namespace scene {

namespace {

constexpr uint32_t kSeed = 20240917u;
constexpr int kAttackIcons = SkillIndex::kAttackSkills;
constexpr int kBaseIcons = SkillBaseTable::kRows;
constexpr int kEquipSmallSize = 96;
// The rest is painted after the first frame, beside it, by two threads: each more would hold a picture
// more as floats at once (four took the start's peak 11 MB higher) for a few milliseconds less.
constexpr int kPaintingThreads = 2;

// On a thread of its own: one picture or a few.
template <class Fn>
auto paintAside(Fn fn) {
    return std::async(std::launch::async, std::move(fn));
}

template <class T>
bool ready(const std::future<T>& future) {
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// What writeTo makes of the picture wherever it lands, so that the float pixels can go at once.
engine::Texture bytesOf(const engine::Painter& art) {
    engine::Texture image(art.width(), art.height());
    art.writeTo(image, 0, 0);
    return image;
}

std::vector<engine::Texture> bytesOf(const std::vector<engine::Painter>& pictures) {
    std::vector<engine::Texture> out;
    for (const engine::Painter& art : pictures)
        out.push_back(bytesOf(art));
    return out;
}

// This library made the sprite, so it may move it: whoever holds it draws the packed cell.
void place(engine::SpritePtr& held, const engine::SpritePtr& packed) {
    assert(held->name == packed->name);
    const_cast<engine::Sprite&>(*held) = *packed;
}

engine::SpritePtr unpainted(std::string name, float width = 0.0f, float height = 0.0f) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = std::move(name);
    sprite->region = {0.0f, 0.0f, width, height};
    return sprite;
}

std::vector<engine::SpritePtr> unpaintedRow(const std::string& prefix, int count, int from = 0,
                                            const std::string& suffix = {}) {
    std::vector<engine::SpritePtr> out;
    for (int i = 0; i < count; ++i)
        out.push_back(unpainted(prefix + std::to_string(from + i) + suffix));
    return out;
}

// The first screen's pictures, in this order among its bytes.
enum FirstScreen : size_t { kCover, kPanel, kTitle, kButtons, kMarks = kButtons + 3, kWhite = kMarks + 4 };

}  // namespace

struct ArtLibrary::Packed {
    std::vector<std::shared_ptr<engine::TextureAtlas>> atlases;
    std::vector<engine::SpritePtr> sprites;  // in packing order, each named as its slot
};

struct ArtLibrary::Pending {
    Noise noise{kSeed};
    // The first screen's pictures as bytes (FirstScreen's order), packed again among the rest.
    std::vector<engine::Texture> first;
    // Every sprite slot of the library, placeholders until finish() puts the packed cells in them.
    std::vector<engine::SpritePtr*> slots;
    // The rest painted and everything packed, on threads; declared last, so that it ends first.
    std::future<Packed> packed;
};

ArtLibrary::ArtLibrary(Start start)
    : panelBorder(UiPainter::kPanelBorder),
      buttonBorder(UiPainter::kButtonBorder),
      pending_(std::make_unique<Pending>()) {
    static_assert(kEquipCount == EquipPainter::kCount && kDanyaoCount == ElixirPainter::kCount);
    makePlaceholders();
    // Painting is most of start-up and every picture stands alone: they are painted side by side, and
    // packed in one fixed order, so the atlases come out the same on any number of cores.
    Pending& p = *pending_;
    const Noise& noise = p.noise;
    auto cover = paintAside([&noise] { return bytesOf(LandscapePainter::paint(noise)); });
    auto panel = paintAside([&noise] { return bytesOf(UiPainter::panel(noise)); });
    auto title = paintAside([&noise] { return bytesOf(UiPainter::title(noise)); });
    auto buttons = paintAside([] {
        return bytesOf({UiPainter::button(UiPainter::kRed), UiPainter::button(UiPainter::kJade),
                        UiPainter::button(UiPainter::kGold)});
    });
    auto marks = paintAside([&noise] {
        return bytesOf({UiPainter::soundButton(true), UiPainter::soundButton(false), UiPainter::coin(),
                        UiPainter::seal(noise)});
    });
    auto flat = paintAside([] { return bytesOf(UiPainter::white()); });
    p.first.push_back(cover.get());
    p.first.push_back(panel.get());
    p.first.push_back(title.get());
    for (engine::Texture& image : buttons.get())
        p.first.push_back(std::move(image));
    for (engine::Texture& image : marks.get())
        p.first.push_back(std::move(image));
    p.first.push_back(flat.get());
    if (start == Start::Whole) {
        finish();
        return;
    }
    // The first screen's own pictures in an atlas of their own until the rest is packed.
    AtlasPacker firstAtlas(kAtlasSize, kAtlasSize, kFirstScreenHeight);
    const std::vector<engine::Texture>& f = p.first;
    coverBackground = firstAtlas.add(f[kCover], "cover_background", true);
    panelScroll = firstAtlas.add(f[kPanel], "panel_scroll");
    coverTitle = firstAtlas.add(f[kTitle], "cover_title");
    buttonRed = firstAtlas.add(f[kButtons], "button_red");
    buttonJade = firstAtlas.add(f[kButtons + 1], "button_jade");
    buttonGold = firstAtlas.add(f[kButtons + 2], "button_gold");
    soundOn = firstAtlas.add(f[kMarks], "sound_on");
    soundOff = firstAtlas.add(f[kMarks + 1], "sound_off");
    coin = firstAtlas.add(f[kMarks + 2], "coin");
    seal = firstAtlas.add(f[kMarks + 3], "seal");
    white = firstAtlas.add(f[kWhite], "white", true);
    atlases_ = firstAtlas.atlases();
    for (const auto& atlas : atlases_)
        atlas->texture()->setReleasedOnUpload(true);
}

ArtLibrary::~ArtLibrary() = default;

void ArtLibrary::makePlaceholders() {
    // Each slot is recorded as it is made: finish() finds it again by its sprite's name.
    std::vector<engine::SpritePtr*>& slots = pending_->slots;
    const auto hold = [&slots](engine::SpritePtr& slot, std::string name, float width = 0.0f,
                               float height = 0.0f) {
        slot = unpainted(std::move(name), width, height);
        slots.push_back(&slot);
    };
    const auto holdRow = [&slots](std::vector<engine::SpritePtr>& row, const std::string& prefix, int count,
                                  int from = 0, const std::string& suffix = {}) {
        row = unpaintedRow(prefix, count, from, suffix);
        for (engine::SpritePtr& one : row)
            slots.push_back(&one);
    };
    hold(coverBackground, "cover_background");
    hold(panelScroll, "panel_scroll");
    hold(coverTitle, "cover_title");
    hold(buttonRed, "button_red");
    hold(buttonJade, "button_jade");
    hold(buttonGold, "button_gold");
    hold(soundOn, "sound_on");
    hold(soundOff, "sound_off");
    hold(coin, "coin");
    hold(seal, "seal");
    hold(white, "white");
    holdRow(equipLarge, "equip", kEquipCount);
    holdRow(equipSmall, "equip", kEquipCount, 0, "_small");
    holdRow(skillAtk, "skill_atk", kAttackIcons);
    holdRow(skillBase, "skill_base", kBaseIcons, SkillIndex::kFirstBase);
    holdRow(danyao, "danyao", kDanyaoCount);
    hold(biGuanHalo, "bi_guan_halo");
    hold(biGuanHero, "bi_guan_hero");
    hold(biGuanPress, "bi_guan_press");
    holdRow(biGuanDigits, "bi_guan_digit", 10);
    gkBoss.resize(StageTable::kStages);  // whole before its slots are recorded
    for (int stage = 0; stage < StageTable::kStages; ++stage)
        hold(gkBoss[static_cast<size_t>(stage)], "gk_boss" + std::to_string(stage),
             static_cast<float>(BossPortraitPainter::kWidth),
             static_cast<float>(BossPortraitPainter::kHeight));
    hold(gkStar, "gk_star");
    hold(gkLock, "gk_lock");
    hold(gkVideo, "gk_video");
    hold(chouManual, "chou_manual");
    hold(chouManualPremium, "chou_manual_premium");
    hold(rewardHalo, "reward_halo");
}

void ArtLibrary::paintRest() {
    if (!pending_ || pending_->packed.valid()) return;
    const Pending& p = *pending_;
    pending_->packed = std::async(std::launch::async, [&p] { return packAll(p.noise, p.first); });
}

bool ArtLibrary::restStarted() const {
    return !pending_ || pending_->packed.valid();
}

bool ArtLibrary::restPainted() const {
    return !pending_ || (pending_->packed.valid() && ready(pending_->packed));
}

void ArtLibrary::finish() {
    if (!pending_) return;
    paintRest();
    const Packed packed = pending_->packed.get();
    std::unordered_map<std::string, const engine::SpritePtr*> byName;
    for (const engine::SpritePtr& sprite : packed.sprites)
        if (sprite) byName.emplace(sprite->name, &sprite);
    assert(byName.size() == pending_->slots.size() && "every slot packed once");
    for (engine::SpritePtr* slot : pending_->slots)
        if (const auto found = byName.find((*slot)->name); found != byName.end())
            place(*slot, *found->second);
    atlases_ = packed.atlases;
    pending_.reset();
}

// Each picture is packed as soon as the ones before it are, and its float pixels go right after: only
// the pictures painted ahead of their turn wait in memory.
ArtLibrary::Packed ArtLibrary::packAll(const Noise& noise, const std::vector<engine::Texture>& first) {
    using Pictures = std::vector<engine::Painter>;
    std::vector<PaintQueue::Task> tasks;
    const auto one = [](auto paint) { return [paint] { return Pictures{paint()}; }; };
    for (int i = 0; i < kEquipCount; ++i)
        tasks.push_back(one([&noise, i] { return EquipPainter::paint(i, noise); }));
    tasks.push_back([] {
        Pictures out;
        for (int i = 0; i < kAttackIcons || i < kBaseIcons; ++i) {
            if (i < kAttackIcons) out.push_back(SkillIconPainter::attack(i));
            if (i < kBaseIcons) out.push_back(SkillIconPainter::base(i));
        }
        return out;
    });
    tasks.push_back([] {
        Pictures out;
        for (int i = 0; i < kDanyaoCount; ++i)
            out.push_back(ElixirPainter::paint(i));
        return out;
    });
    tasks.push_back(one(&CultivationPainter::halo));
    tasks.push_back(one(&CultivationPainter::seatedHero));
    tasks.push_back(one(&CultivationPainter::pressControl));
    tasks.push_back([] {
        Pictures out;
        for (int i = 0; i < 10; ++i)
            out.push_back(CultivationPainter::digit(i));
        return out;
    });
    for (int stage = 0; stage < StageTable::kStages; ++stage)
        tasks.push_back(one([stage] { return BossPortraitPainter::paint(stage); }));
    tasks.push_back([] {
        return Pictures{GkPainter::star(), GkPainter::lock(), GkPainter::video(),
                        DrawArtPainter::manual(false)};
    });
    tasks.push_back(one([] { return DrawArtPainter::manual(true); }));
    tasks.push_back(one(&DrawArtPainter::halo));
    PaintQueue queue(std::move(tasks), kPaintingThreads);
    size_t turn = 0;
    const auto next = [&queue, &turn] { return queue.take(turn++); };

    Packed out;
    AtlasPacker packer(kAtlasSize, kOverflowHeight);
    const auto put = [&out, &packer](const auto& art, std::string name, bool inset = false) {
        out.sprites.push_back(packer.add(art, std::move(name), inset));
    };
    // Tallest first, which packs the atlas shelves tightly.
    put(first[kCover], "cover_background", true);
    put(first[kPanel], "panel_scroll");
    put(first[kTitle], "cover_title");
    std::vector<engine::Painter> small;
    for (int i = 0; i < kEquipCount; ++i) {
        const engine::Painter art = std::move(next().front());
        small.push_back(art.downsampled(kEquipSmallSize, kEquipSmallSize));
        put(art, "equip" + std::to_string(i));
    }
    put(first[kButtons], "button_red");
    put(first[kButtons + 1], "button_jade");
    put(first[kButtons + 2], "button_gold");
    {
        const Pictures icons = next();
        size_t at = 0;  // as painted: the two kinds in turn
        for (int i = 0; i < kAttackIcons || i < kBaseIcons; ++i) {
            if (i < kAttackIcons) put(icons[at++], "skill_atk" + std::to_string(i));
            if (i < kBaseIcons) put(icons[at++], "skill_base" + std::to_string(SkillIndex::kFirstBase + i));
        }
    }
    {
        const Pictures e = next();
        for (size_t i = 0; i < kDanyaoCount; ++i)
            put(e[i], "danyao" + std::to_string(i));
    }
    put(first[kMarks], "sound_on");
    put(first[kMarks + 1], "sound_off");
    put(first[kMarks + 2], "coin");
    put(first[kMarks + 3], "seal");
    for (size_t i = 0; i < kEquipCount; ++i)
        put(small[i], "equip" + std::to_string(i) + "_small");
    small.clear();
    put(next().front(), "bi_guan_halo");
    put(next().front(), "bi_guan_hero");
    put(next().front(), "bi_guan_press");
    {
        const Pictures digits = next();
        for (size_t i = 0; i < 10; ++i)
            put(digits[i], "bi_guan_digit" + std::to_string(i));
    }
    // Stage select.
    for (int stage = 0; stage < StageTable::kStages; ++stage)
        put(next().front(), "gk_boss" + std::to_string(stage));
    {
        const Pictures marks = next();
        put(marks[0], "gk_star");
        put(marks[1], "gk_lock");
        put(marks[2], "gk_video");
        put(marks[3], "chou_manual");
    }
    put(next().front(), "chou_manual_premium");
    put(next().front(), "reward_halo");
    put(first[kWhite], "white", true);
    out.atlases = packer.atlases();
    for (const auto& atlas : out.atlases)
        atlas->texture()->setReleasedOnUpload(true);  // painted once: the device's copy is enough
    return out;
}

}  // namespace scene
