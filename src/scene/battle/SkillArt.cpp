/*
 * Ties each attack skill to the functions that build its objects and paint its emblem, in one
 * table fixed at compile time. The order of the rows matters twice: of() takes a skill's index as
 * the array position, and both build functions walk the table from the first row to the last. A
 * null function pointer means that a skill has nothing to build on that side, and the walk passes
 * over it.
 */
#include "scene/battle/SkillArt.h"

#include <array>
#include <cassert>

#include "scene/art/SkillIconPainter.h"
#include "scene/battle/GroundSkillTemplates.h"
#include "scene/battle/HeroBuilder.h"
#include "scene/battle/OrbTemplates.h"
#include "scene/battle/SkillTemplates.h"
#include "skills/SkillCatalogue.h"

namespace scene {

namespace {

using engine::Color;
using Icon = SkillIconPainter;

// The size comes from SkillCatalogue, so one row too many does not compile. A forgotten last row
// would be filled with zeros, and its index 0 then fails rowsByIndex below.
constexpr std::array<SkillArt::Row, SkillCatalogue::kAttackSkills> kRows = {{
    {0, nullptr, SkillTemplates::sword, Icon::flyingSwords, Color::hex(0x4FB3D9)},
    {1, nullptr, SkillTemplates::bolt, Icon::splittingBolts, Color::hex(0x9B6BE0)},
    {2, nullptr, GroundSkillTemplates::bomb, Icon::fallingBomb, Color::hex(0xE8862B)},
    {3, HeroBuilder::flames, nullptr, Icon::flames, Color::hex(0xE0482F)},
    {4, HeroBuilder::bladeRing, nullptr, Icon::circlingBlades, Color::hex(0x7FA7C9)},
    {5, nullptr, GroundSkillTemplates::strike, Icon::strike, Color::hex(0xF0C040)},
    {6, nullptr, OrbTemplates::shooting, Icon::shootingOrb, Color::hex(0x49C29A)},
    {7, HeroBuilder::aura, nullptr, Icon::aura, Color::hex(0xC2487F)},
    {8, nullptr, SkillTemplates::ringSword, Icon::goldenBell, Color::hex(0xE8C36A)},
    {9, nullptr, OrbTemplates::touching, Icon::fireWheel, Color::hex(0xF06A2A)},
}};

constexpr bool rowsByIndex() {
    for (size_t i = 0; i < kRows.size(); ++i)
        if (kRows[i].index != static_cast<int>(i)) return false;
    return true;
}
static_assert(rowsByIndex(), "attack skill n is row n, as in SkillCatalogue");

}  // namespace

std::span<const SkillArt::Row> SkillArt::rows() {
    return kRows;
}

const SkillArt::Row& SkillArt::of(int index) {
    // The caller answers for the range: the assert is gone under NDEBUG, and the array access does
    // not check.
    assert(index >= 0 && index < static_cast<int>(kRows.size()) && "an attack skill's index");
    return kRows[static_cast<size_t>(index)];
}

void SkillArt::buildOnHero(engine::GameObject& hero, const BattleArt& art, SpRole& role) {
    for (const Row& row : kRows)
        if (row.onHero) row.onHero(hero, art, role);
}

void SkillArt::buildTemplates(engine::Scene& scene, const BattleArt& art, UI_Game& game) {
    for (const Row& row : kRows)
        if (row.templates) row.templates(scene, art, game);
}

}  // namespace scene
