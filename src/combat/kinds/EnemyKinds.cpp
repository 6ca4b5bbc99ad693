/*
 * Maps an enemy's codes to the shared object that decides for it. `of` builds one object per
 * behaviour on its first call and hands out references to them, which stay valid until the program
 * ends. Enemies of the same kind get the same object, so it must hold only settings, such as a
 * range or an interval. A code that no table covers ends at the plain walker, so callers always
 * get a kind.
 */
#include "combat/kinds/EnemyKinds.h"

#include <array>
#include <cstddef>

#include "combat/EnemyGame.h"
#include "combat/Spawner.h"
#include "combat/kinds/AreaBoss.h"
#include "combat/kinds/BladeBoss.h"
#include "combat/kinds/ChargerKind.h"
#include "combat/kinds/EnemyKind.h"
#include "combat/kinds/HandBoss.h"
#include "combat/kinds/LurkerKind.h"
#include "combat/kinds/RingBoss.h"
#include "combat/kinds/ShooterKind.h"
#include "combat/kinds/TrailKind.h"

namespace {

using Type = EnemyGame::EnemyType;

constexpr float kLurkRange = 3.0f;  // units
constexpr float kBossLurkRange = 4.0f;
constexpr float kTrail5Interval = 2.0f;  // seconds
constexpr float kTrail12Interval = 1.0f;

template <size_t N>
const EnemyKind* pick(const std::array<const EnemyKind*, N>& table, int code) {
    // Both ends are checked before the table is read, as the codes are plain ints: 13 in a table
    // of 13 is already outside.
    if (code < 0 || static_cast<size_t>(code) >= N) return nullptr;
    return table[static_cast<size_t>(code)];
}

}  // namespace

const EnemyKind& EnemyKinds::of(const EnemyGame& enemy) {
    // These are static because the tables below keep their addresses from the first call on.
    static const EnemyKind walker;
    static const ChargerKind charger;
    static const ShooterKind shooter;
    static const LurkerKind lurker(kLurkRange, true);
    static const LurkerKind bossLurker(kBossLurkRange, false);
    // The member pointer picks which of the spawner's bullet calls this trail uses, so one class
    // serves both kinds.
    static const TrailKind trail5(kTrail5Interval, &Spawner::addBullet_enemy5, true);
    static const TrailKind trail12(kTrail12Interval, &Spawner::addBullet_enemy12, false);
    static const HandBoss hands;
    static const AreaBoss area;
    static const RingBoss ring;
    static const BladeBoss blades;

    // Indexed by EnemyType; kind 10 (null here) by its BossPattern.
    static const std::array<const EnemyKind*, 13> byType = {
        &walker,   // Enemy0
        &charger,  // Enemy1
        &shooter,  // Enemy2
        &walker,   // Enemy3
        &lurker,   // Enemy4
        &trail5,   // Enemy5
        &walker,   // E6
        &walker,   // E7
        &walker,   // E8
        &walker,   // E9
        nullptr,   // Boss0
        &bossLurker, &trail12,
    };
    // The position is the `boss_index`, 0 for the hands to 3 for the blades, so reordering the
    // entries changes which boss fights how.
    static const std::array<const EnemyKind*, 4> byPattern = {&hands, &area, &ring, &blades};

    // Has to come before the lookup by type, where this kind's null entry would make every such
    // boss a plain walker.
    if (enemy.enemy_index == static_cast<int>(Type::Boss0)) {
        const EnemyKind* pattern = pick(byPattern, enemy.boss_index);
        return pattern ? *pattern : walker;
    }
    const EnemyKind* kind = pick(byType, enemy.enemy_index);
    return kind ? *kind : walker;
}
