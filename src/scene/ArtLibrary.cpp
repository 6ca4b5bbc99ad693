/*
 * Paints the pictures on parallel threads, then packs them into atlases on the constructing
 * thread. Each task returns a future holding one or more pictures; the packing half collects them
 * in a fixed order and stores the resulting sprites in the public members. Where a task returns
 * several pictures, the packing code finds them by position, so the order in the task and the
 * indices further down must change together. The atlases are taken from the packer only after the
 * last picture is in.
 */
#include "scene/ArtLibrary.h"

#include <future>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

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

using Pictures = std::future<std::vector<engine::Painter>>;

// On a thread of its own; one picture or a few.
template <class Fn>
Pictures paintAside(Fn fn) {
    // The async policy forces a thread; the default one might put the work off until get(). An
    // exception in a painter is kept in the future and thrown again by get().
    return std::async(std::launch::async, [fn] {
        // A lone picture is wrapped in a vector, so that both kinds of task share one future type.
        if constexpr (std::is_same_v<decltype(fn()), engine::Painter>) {
            std::vector<engine::Painter> out;
            out.push_back(fn());
            return out;
        } else {
            return fn();
        }
    });
}

// Usable once per future, as get() leaves it without a result; the vector must hold at least one
// picture.
engine::Painter one(Pictures& pictures) {
    return std::move(pictures.get().front());
}

}  // namespace

// The borders come from the painter that draws the frames, so the nine-slice cuts follow a change
// made there.
ArtLibrary::ArtLibrary() : panelBorder(UiPainter::kPanelBorder), buttonBorder(UiPainter::kButtonBorder) {
    // The loops below run to this class's counts and pass the index to the painters, so the two
    // must agree.
    static_assert(kEquipCount == EquipPainter::kCount && kSkillCount == SkillIconPainter::kCount &&
                  kDanyaoCount == ElixirPainter::kCount);
    // Shared by reference among the tasks, so it must outlive them. Futures from std::async wait
    // for their thread when destroyed, and those below are declared later and destroyed first, so
    // this holds even when an exception leaves the constructor.
    const Noise noise(kSeed);
    // Painting is most of start-up and every picture stands alone: they are painted side by side, and
    // packed in one fixed order, so the atlases come out the same on any number of cores.
    auto cover = paintAside([&] { return LandscapePainter::paint(noise); });
    auto panel = paintAside([&] { return UiPainter::panel(noise); });
    auto title = paintAside([&] { return UiPainter::title(noise); });
    std::vector<Pictures> equips;
    // The index is captured by value, since the loop moves on while the thread is still running.
    for (int i = 0; i < kEquipCount; ++i)
        equips.push_back(paintAside([&noise, i] { return EquipPainter::paint(i, noise); }));
    auto buttons = paintAside([] {
        return std::vector<engine::Painter>{UiPainter::button(UiPainter::kRed),
                                            UiPainter::button(UiPainter::kJade),
                                            UiPainter::button(UiPainter::kGold)};
    });
    auto skills = paintAside([] {
        std::vector<engine::Painter> out;
        // Attack and base icons alternate: skill 3 has its attack icon at 6 and its base icon at
        // 7.
        for (int i = 0; i < kSkillCount; ++i) {
            out.push_back(SkillIconPainter::attack(i));
            out.push_back(SkillIconPainter::base(i));
        }
        return out;
    });
    auto elixirs = paintAside([] {
        std::vector<engine::Painter> out;
        for (int i = 0; i < kDanyaoCount; ++i)
            out.push_back(ElixirPainter::paint(i));
        return out;
    });
    auto marks = paintAside([&] {
        return std::vector<engine::Painter>{UiPainter::soundButton(true), UiPainter::soundButton(false),
                                            UiPainter::coin(), UiPainter::seal(noise)};
    });
    auto cultivation = paintAside([] {
        // Three pictures come before the digits, so digit 4 lies at index 7.
        std::vector<engine::Painter> out{CultivationPainter::halo(), CultivationPainter::seatedHero(),
                                         CultivationPainter::pressControl()};
        for (int i = 0; i < 10; ++i)
            out.push_back(CultivationPainter::digit(i));
        return out;
    });
    std::vector<Pictures> bosses;
    for (int stage = 0; stage < StageTable::kStages; ++stage)
        bosses.push_back(paintAside([stage] { return BossPortraitPainter::paint(stage); }));
    auto rest = paintAside([] {
        return std::vector<engine::Painter>{GkPainter::star(),
                                            GkPainter::lock(),
                                            GkPainter::video(),
                                            DrawArtPainter::manual(false),
                                            DrawArtPainter::manual(true),
                                            DrawArtPainter::halo(),
                                            UiPainter::white()};
    });

    AtlasPacker packer(kAtlasSize, kOverflowHeight);
    // Tallest first, which packs the atlas shelves tightly.
    coverBackground = packer.add(one(cover), "cover_background", true);
    panelScroll = packer.add(one(panel), "panel_scroll");
    coverTitle = packer.add(one(title), "cover_title");
    std::vector<engine::Painter> small;
    for (int i = 0; i < kEquipCount; ++i) {
        // The large picture is reduced while it is at hand, but the small copy waits in `small`
        // and is packed after the buttons, icons and marks, to keep the order by height.
        engine::Painter art = one(equips[static_cast<size_t>(i)]);
        small.push_back(art.downsampled(kEquipSmallSize, kEquipSmallSize));
        equipLarge.push_back(packer.add(art, "equip" + std::to_string(i)));
    }
    std::vector<engine::Painter> b = buttons.get();
    buttonRed = packer.add(b[0], "button_red");
    buttonJade = packer.add(b[1], "button_jade");
    buttonGold = packer.add(b[2], "button_gold");
    std::vector<engine::Painter> icons = skills.get();
    for (int i = 0; i < kSkillCount; ++i) {
        skillAtk.push_back(packer.add(icons[static_cast<size_t>(2 * i)], "skill_atk" + std::to_string(i)));
        // Sprite names count from 100 while the vector counts from 0: base skill 2 is
        // skillBase[2], named "skill_base102".
        skillBase.push_back(
            packer.add(icons[static_cast<size_t>(2 * i + 1)], "skill_base" + std::to_string(100 + i)));
    }
    std::vector<engine::Painter> e = elixirs.get();
    for (int i = 0; i < kDanyaoCount; ++i)
        danyao.push_back(packer.add(e[static_cast<size_t>(i)], "danyao" + std::to_string(i)));
    std::vector<engine::Painter> m = marks.get();
    soundOn = packer.add(m[0], "sound_on");
    soundOff = packer.add(m[1], "sound_off");
    coin = packer.add(m[2], "coin");
    seal = packer.add(m[3], "seal");
    // `small` was filled in equipment order, so equipSmall[i] and equipLarge[i] show the same
    // item.
    for (int i = 0; i < kEquipCount; ++i)
        equipSmall.push_back(
            packer.add(small[static_cast<size_t>(i)], "equip" + std::to_string(i) + "_small"));
    std::vector<engine::Painter> c = cultivation.get();
    biGuanHalo = packer.add(c[0], "bi_guan_halo");
    biGuanHero = packer.add(c[1], "bi_guan_hero");
    biGuanPress = packer.add(c[2], "bi_guan_press");
    for (int i = 0; i < 10; ++i)
        biGuanDigits.push_back(
            packer.add(c[static_cast<size_t>(3 + i)], "bi_guan_digit" + std::to_string(i)));
    // Stage select.
    for (int stage = 0; stage < StageTable::kStages; ++stage)
        gkBoss.push_back(
            packer.add(one(bosses[static_cast<size_t>(stage)]), "gk_boss" + std::to_string(stage)));
    // Indices follow the list in the `rest` task: three stage marks, the plain manual before the
    // premium one, the halo, then white.
    std::vector<engine::Painter> r = rest.get();
    gkStar = packer.add(r[0], "gk_star");
    gkLock = packer.add(r[1], "gk_lock");
    gkVideo = packer.add(r[2], "gk_video");
    chouManual = packer.add(r[3], "chou_manual");
    chouManualPremium = packer.add(r[4], "chou_manual_premium");
    rewardHalo = packer.add(r[5], "reward_halo");
    white = packer.add(r[6], "white", true);
    // Read after the last add(), so that the list covers every atlas the packing opened.
    atlases_ = packer.atlases();
    for (const auto& atlas : atlases_)
        atlas->texture()->setReleasedOnUpload(true);  // painted once: the device's copy is enough
}

}  // namespace scene
