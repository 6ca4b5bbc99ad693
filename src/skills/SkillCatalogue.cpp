#include "skills/SkillCatalogue.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <utility>

#include "combat/SkillSpawner.h"
#include "combat/SpRole.h"
#include "core/App.h"
#include "core/SkillBaseTable.h"
#include "skills/HeroParts.h"
#include "skills/SkillAll.h"

namespace {

using Turn = SkillCatalogue::Turn;
using Ix = SkillIndex;
constexpr int kNoRank = SkillCatalogue::kNoRank;

engine::Vec3 heroAt(const Turn& t) {
    return t.hero.gameObject().position();
}

SkillSpawner& director(const Turn& t) {
    assert(t.game && "a skill steps only in a running battle");
    return *t.game;
}

void fireSwords(const Turn& t) {
    director(t).addBullet_skill_atk0(t.skill, heroAt(t), App::base_atk_add, t.hero.isFacingLeft());
}

void fireBolts(const Turn& t) {
    director(t).addBullet_skill_atk1(t.skill, heroAt(t), App::base_atk_add, t.hero.isFacingLeft());
}

void dropBombs(const Turn& t) {
    director(t).addBullet_skill_atk2(t.skill, heroAt(t), App::base_atk_add);
}

void showFlames(const Turn& t) {
    HeroParts::showFlames(t.hero, t.skill);
}

void turnFlames(const Turn& t) {
    HeroParts::stepFlames(t.hero, t.skill);
}

void showRing(const Turn& t) {
    HeroParts::showRing(t.hero, t.skill);
}

void turnRing(const Turn& t) {
    HeroParts::stepRing(t.hero, t.skill);
}

void strike(const Turn& t) {
    director(t).addBullet_skill_atk5(t.skill);
}

// The orbs are started once a battle; later records of the skill leave the orb as it is.
void startShootingOrb(const Turn& t) {
    if (!t.game || t.hero.init_skill_atk6) return;
    t.game->addBullet_skill_atk6(t.skill, heroAt(t));
    t.hero.init_skill_atk6 = true;
}

void showAura(const Turn& t) {
    HeroParts::showAura(t.hero, t.skill);
}

void keepWuDi(const Turn& t) {
    HeroParts::stepWuDi(t.hero, director(t), t.skill);
}

void startTouchingOrb(const Turn& t) {
    if (!t.game || t.hero.init_skill_atk9) return;
    t.game->addBullet_skill_atk9(t.skill, heroAt(t));
    t.hero.init_skill_atk9 = true;
}

// Greedy ranks, a player who builds damage first (the README gives the reasons): the swords, the attack
// skills that need no aim before those that need foes close, then what raises them all, then the
// defences and the kiting aids; coins, drops and the heal fall back to the first card.
//
// The hero's order: the aura and the orbs are set up before his own parts (the ring before the
// flames); on a step the parts turn before the volleys, and the invincibility comes last. A seeded
// battle draws its numbers in this order, so moving a row in it changes every recorded run.
//
// A row: index, offered, interval {slot, by speed}, tally, greedy, order, set-up, step.
constexpr std::array<SkillCatalogue::Attack, SkillCatalogue::kAttackSkills> kAttacks = {{
    {Ix::kSword, true, {2}, Ix::kSword, 1, 5, nullptr, fireSwords},
    {Ix::kBolts, true, {2}, Ix::kBolts, 2, 6, nullptr, fireBolts},
    {Ix::kBombs, true, {2}, Ix::kBombs, 5, 7, nullptr, dropBombs},
    {Ix::kFlames, true, {}, Ix::kFlames, 6, 4, showFlames, turnFlames},
    {Ix::kRing, true, {1}, Ix::kRing, 7, 3, showRing, turnRing},  // each phase, shown and hidden
    {Ix::kStrike, true, {1}, Ix::kStrike, 3, 8, nullptr, strike},
    {Ix::kShootingOrb, true, {3, false}, Ix::kShootingOrb, 8, 2, startShootingOrb, nullptr},
    {Ix::kAura, true, {}, Ix::kAura, 4, 0, showAura, nullptr},
    {Ix::kWuDi, true, {1}, Ix::kWuDi, 11, 9, nullptr, keepWuDi},
    {Ix::kTouchingOrb, false, {}, Ix::kTouchingOrb, kNoRank, 1, startTouchingOrb, nullptr},
}};

constexpr std::array<SkillCatalogue::Base, SkillBaseTable::kRows> kBases = {{
    {Ix::kAtkSpeed, 10},
    {Ix::kMoney, kNoRank},
    {Ix::kAttack, 9},
    {Ix::kMove, 14},
    {Ix::kExp, 16},
    {Ix::kWide, 15},
    {Ix::kDrop, kNoRank},
    {Ix::kLife, 12},
    {Ix::kDefence, 13},
    {Ix::kHealChoice, kNoRank},
}};

template <class Rows>
constexpr bool rowsByIndex(const Rows& rows, int first) {
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].index != first + static_cast<int>(i)) return false;
    return true;
}
static_assert(rowsByIndex(kAttacks, 0), "attack skill n is row n");
static_assert(rowsByIndex(kBases, SkillIndex::kFirstBase), "base skill 100 + n is row n");

constexpr bool hasHook(const SkillCatalogue::Attack& row) {
    return row.setUp || row.step;
}

}  // namespace

std::span<const SkillCatalogue::Attack> SkillCatalogue::attacks() {
    return kAttacks;
}

std::span<const SkillCatalogue::Base> SkillCatalogue::bases() {
    return kBases;
}

const SkillCatalogue::Attack& SkillCatalogue::attack(int index) {
    assert(index >= 0 && index < kAttackSkills && "an attack skill's index");
    return kAttacks[static_cast<size_t>(index)];
}

std::span<const SkillCatalogue::Attack* const> SkillCatalogue::byTurn() {
    static const auto kOrder = [] {
        std::array<const Attack*, kAttackSkills> order{};
        size_t count = 0;
        for (const Attack& row : kAttacks)
            if (hasHook(row)) order[count++] = &row;
        std::stable_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(count),
                         [](const Attack* a, const Attack* b) { return a->order < b->order; });
        return std::pair{order, count};
    }();
    return {kOrder.first.data(), kOrder.second};
}

int SkillCatalogue::greedyRank(int sk_index) {
    if (sk_index >= 0 && sk_index < kAttackSkills) return kAttacks[static_cast<size_t>(sk_index)].greedy;
    const int base = sk_index - SkillIndex::kFirstBase;
    if (base >= 0 && base < static_cast<int>(kBases.size())) return kBases[static_cast<size_t>(base)].greedy;
    return kNoRank;
}
