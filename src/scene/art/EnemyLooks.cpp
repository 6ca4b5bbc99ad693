/*
 * Turns two constant tables, one of ordinary fighters and one of bosses, into FigureLook values.
 * Both public calls wrap their number into the range of a table and hand the row to lookOf, which
 * starts from a default FigureLook and overwrites what the row sets. Colours marked kKeep leave
 * the default standing, and the gait is worked out from the girth. A boss takes the same path and
 * then has its timings replaced. The tables are the only shared data and are constant, so calls
 * may come in any order.
 */
#include "scene/art/EnemyLooks.h"

#include <cstdint>
#include <utility>

#include "scene/art/Palette.h"

namespace scene {

using engine::Color;
using Garment = FigureLook::Garment;
using Headgear = FigureLook::Headgear;
using Weapon = FigureLook::Weapon;
using Attack = FigureLook::Attack;
using P = Palette;

namespace {

// A colour the row leaves as FigureLook has it.
constexpr Color kKeep{-1.0f, -1.0f, -1.0f, -1.0f};

// Each extra has a bit of its own, so a row can join several with | and lookOf can still tell them
// apart. A new extra needs the next free bit and a matching line in lookOf, or it has no effect.
enum Feature : unsigned {
    kBeard = 1u << 0,
    kFurCollar = 1u << 1,
    kShoulderPads = 1u << 2,
    kBeads = 1u << 3,
    kCape = 1u << 4,
    kGlowingEyes = 1u << 5,
};

// Robe (lit, shaded), trim, sash, trousers, boots; then skin, hair, hat, metal, plate, cloak and eyes,
// each kKeep where FigureLook's default serves.
struct Colours {
    // These six are copied without a test, so a row must give real colours here; kKeep would reach
    // the look as a colour with components of -1.
    Color robe, robeShade, trim, sash, trousers, boots;
    // These seven go through keepOr, so each may be kKeep.
    Color skin, hair, hat, metal, plate, cloak, eyes;
};

// The tables fill a row by position, so moving or inserting a field means reordering the values of
// both tables as well.
struct Row {
    const char* name;
    float height;
    // Besides widening the figure, this sets the gait: at 1.0 lookOf gives a walk of 0.55 seconds
    // and a stride of 26.
    float girth;
    Garment garment;
    Headgear headgear;
    Weapon weapon;
    Attack attack;
    Colours colours;
    unsigned features;
};

// clang-format off
// By index = kind + 3 x stage: bandits, the snow sect, temple monks, the poison cult.
constexpr Row kEnemies[EnemyLooks::kStages * EnemyLooks::kKindsPerStage] = {
    {"bandit", 1.55f, 1.05f, Garment::Tunic, Headgear::Bandana, Weapon::Saber, Attack::Slash,
     {Color::hex(0x93603A), Color::hex(0x5E3A20), Color::hex(0x3B2A1A),
      Color::hex(0xA33A22), Color::hex(0x6B5B45), Color::hex(0x3A2A1E),
      kKeep, kKeep, Color::hex(0xB8432B), kKeep, kKeep, kKeep, kKeep},
     0},
    {"bandit_brute", 1.75f, 1.45f, Garment::Tunic, Headgear::Bald, Weapon::Club, Attack::Slam,
     {Color::hex(0x6E7A42), Color::hex(0x414A26), Color::hex(0x2E2A1C),
      Color::hex(0x7A4A26), Color::hex(0x5A4A38), Color::hex(0x2E2218),
      Color::hex(0xD9A57A), Color::hex(0x3A2A1E), kKeep, Color::hex(0x9AA0A6), kKeep, kKeep, kKeep},
     kBeard | kFurCollar},
    {"bandit_thrower", 1.55f, 0.9f, Garment::Tunic, Headgear::StrawHat, Weapon::Knives, Attack::Cast,
     {Color::hex(0xC8923E), Color::hex(0x8A5E26), Color::hex(0x4A3520),
      Color::hex(0x6E3B1E), Color::hex(0x7A6A50), Color::hex(0x3A2A1E),
      kKeep, kKeep, Color::hex(0xD8B56A), kKeep, kKeep, kKeep, kKeep},
     0},
    {"snow_disciple", 1.6f, 1.0f, Garment::LongRobe, Headgear::FurHat, Weapon::Sword, Attack::Slash,
     {Color::hex(0xEEF6FB), Color::hex(0xA9C4D8), Color::hex(0x4F86B8),
      Color::hex(0x2F5E8E), Color::hex(0xC9D8E4), Color::hex(0x2B3A4C),
      kKeep, kKeep, Color::hex(0xF0F4F8), P::ice, kKeep, kKeep, kKeep},
     0},
    {"snow_guard", 1.72f, 1.3f, Garment::Armour, Headgear::Helmet, Weapon::Spear, Attack::Thrust,
     {Color::hex(0x5C86AE), Color::hex(0x34506E), Color::hex(0x23384E),
      Color::hex(0x2F5E8E), Color::hex(0x3E5068), Color::hex(0x1E2836),
      kKeep, kKeep, Color::hex(0x2F5E8E), Color::hex(0xC4D2DE), Color::hex(0xC4D2DE), kKeep, kKeep},
     kFurCollar | kShoulderPads},
    {"snow_maiden", 1.6f, 0.88f, Garment::LongRobe, Headgear::Veil, Weapon::Fan, Attack::Cast,
     {Color::hex(0xD6ECF8), Color::hex(0x8FB3CF), Color::hex(0xBFE6FF),
      Color::hex(0x6FA4CC), Color::hex(0xBFD6E6), Color::hex(0x3E5870),
      kKeep, kKeep, Color::hex(0xF4FAFF), kKeep, kKeep, kKeep, Color::hex(0x2F5E8E)},
     0},
    {"novice_monk", 1.5f, 1.0f, Garment::MonkRobe, Headgear::Bald, Weapon::Staff, Attack::Slash,
     {Color::hex(0xEBA23A), Color::hex(0xB06A18), Color::hex(0x8A4A12),
      Color::hex(0xA8262A), Color::hex(0xD9C9A8), Color::hex(0x4A3020),
      kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep},
     0},
    {"iron_monk", 1.75f, 1.45f, Garment::MonkRobe, Headgear::Bald, Weapon::None, Attack::Slam,
     {Color::hex(0xA8322A), Color::hex(0x6A1C16), Color::hex(0xD9A441),
      Color::hex(0xD9A441), Color::hex(0x5A2A20), Color::hex(0x2A1A12),
      Color::hex(0xC98A55), Color::hex(0x2A1E16), kKeep, kKeep, kKeep, kKeep, kKeep},
     kBeard | kBeads},
    {"wandering_monk", 1.62f, 1.05f, Garment::Cloak, Headgear::StrawHat, Weapon::Beads, Attack::Cast,
     {Color::hex(0x8C7A62), Color::hex(0x54473A), Color::hex(0xE0A040),
      Color::hex(0xB04A22), Color::hex(0x6A5A48), Color::hex(0x2E241C),
      kKeep, kKeep, Color::hex(0xC9A560), Color::hex(0xE0C070), kKeep, kKeep, kKeep},
     0},
    {"cultist", 1.55f, 1.0f, Garment::Cloak, Headgear::Hood, Weapon::Dagger, Attack::Slash,
     {Color::hex(0x74429A), Color::hex(0x3B1F52), Color::hex(0x8BD449),
      Color::hex(0x3C6E1E), Color::hex(0x3B2A48), Color::hex(0x1E1426),
      kKeep, kKeep, Color::hex(0x55306E), Color::hex(0xB6E08F), kKeep, kKeep, P::poison},
     kGlowingEyes},
    {"scorpion_warrior", 1.7f, 1.25f, Garment::Armour, Headgear::Helmet, Weapon::Claws, Attack::Slash,
     {Color::hex(0x4E6A32), Color::hex(0x2C3E1C), Color::hex(0x74429A),
      Color::hex(0x74429A), Color::hex(0x3A2A48), Color::hex(0x1E1426),
      kKeep, kKeep, Color::hex(0x8E4AB8), Color::hex(0xA8C08A), Color::hex(0x6F8A4A), kKeep, P::poison},
     kGlowingEyes | kShoulderPads},
    {"alchemist", 1.6f, 1.15f, Garment::LongRobe, Headgear::Bandana, Weapon::Gourd, Attack::Cast,
     {Color::hex(0xD2AE72), Color::hex(0x8E6E3E), Color::hex(0x74429A),
      Color::hex(0x4E8C2A), Color::hex(0x8E7A58), Color::hex(0x3A2A1E),
      kKeep, Color::hex(0x3A3A3A), Color::hex(0x5E8C2E), Color::hex(0x86C040), kKeep, kKeep, kKeep},
     kBeard},
};

// A boss is a stage's fighter grown to twice the size, slower and heavier.
constexpr Row kBosses[EnemyLooks::kStages] = {
    {"bandit_king", 2.9f, 1.5f, Garment::Armour, Headgear::Bandana, Weapon::Glaive, Attack::Slash,
     {Color::hex(0x8E3A22), Color::hex(0x5A2214), Color::hex(0x3A1E12),
      Color::hex(0xC9A14A), Color::hex(0x4A3426), Color::hex(0x22160E),
      kKeep, kKeep, Color::hex(0x2A1A14), kKeep, Color::hex(0xD8B460), Color::hex(0x6A1E14), kKeep},
     kBeard | kFurCollar | kShoulderPads | kCape},
    {"snow_matriarch", 2.8f, 1.25f, Garment::LongRobe, Headgear::Crown, Weapon::Fan, Attack::Cast,
     {Color::hex(0xF2F8FC), Color::hex(0x9DBBD2), Color::hex(0x9FD8FF),
      Color::hex(0x35648F), Color::hex(0xBFD6E6), Color::hex(0x2B3A4C),
      kKeep, Color::hex(0xE6EEF4), kKeep, kKeep, kKeep, Color::hex(0x35648F), P::ice},
     kGlowingEyes | kFurCollar | kCape},
    {"temple_abbot", 3.0f, 1.6f, Garment::MonkRobe, Headgear::Bald, Weapon::Staff, Attack::Slam,
     {Color::hex(0xF0BA48), Color::hex(0xB07A1E), Color::hex(0x8A4A12),
      Color::hex(0xB22A26), Color::hex(0xD9C9A8), Color::hex(0x4A3020),
      Color::hex(0xEBBE80), Color::hex(0xEDEDED), kKeep, kKeep, kKeep, kKeep, kKeep},
     kBeard | kBeads},
    {"poison_master", 2.9f, 1.35f, Garment::Cloak, Headgear::Skull, Weapon::Staff, Attack::Cast,
     {Color::hex(0x4A2A60), Color::hex(0x24122F), Color::hex(0x8BD449),
      Color::hex(0x3C6E1E), Color::hex(0x2E2038), Color::hex(0x160E1C),
      kKeep, kKeep, Color::hex(0x5A3474), kKeep, kKeep, Color::hex(0x2E6A2A), P::poison},
     kGlowingEyes | kCape},
};

// clang-format on

constexpr float kBossWalkSeconds = 0.8f;
// Replaces the stride that girth would give: the bandit king, at 1.5, would otherwise take 22.
constexpr float kBossStride = 18.0f;
// Set for bosses alone; an ordinary fighter keeps the attack time FigureLook starts with.
constexpr float kBossAttackSeconds = 0.85f;

// The sign of alpha is the marker. The -1 of kKeep leaves the field alone, while an alpha of 0
// still counts as a given colour, so a row could ask for full transparency.
void keepOr(Color& field, Color given) {
    if (given.a >= 0.0f) field = given;
}

// Builds the look on top of a default FigureLook, so whatever is not assigned below, such as the
// attack time, stays at its default.
FigureLook lookOf(const Row& row) {
    FigureLook l;
    l.name = row.name;
    l.height = row.height;
    l.girth = row.girth;
    l.garment = row.garment;
    l.headgear = row.headgear;
    l.weapon = row.weapon;
    l.attack = row.attack;
    // Heavier fighters walk slower with shorter strides.
    l.walkSeconds = 0.55f + 0.2f * (row.girth - 1.0f);
    // At girth 1.45 the walk takes 0.64 seconds with a stride of 22.4; at 0.9 it takes 0.53
    // seconds with a stride of 26.8, so slim fighters come out quicker than the plain gait.
    l.stride = 26.0f - 8.0f * (row.girth - 1.0f);
    const Colours& c = row.colours;
    l.robe = c.robe;
    l.robeShade = c.robeShade;
    l.trim = c.trim;
    l.sash = c.sash;
    l.trousers = c.trousers;
    l.boots = c.boots;
    // The pairs hold pointers because the loop works on copies, and a copied colour would leave
    // the look unchanged. Only the first pair names its type; the braced ones after it take theirs
    // from it.
    for (auto [field, given] : {std::pair{&l.skin, c.skin},
                                {&l.hair, c.hair},
                                {&l.hat, c.hat},
                                {&l.metal, c.metal},
                                {&l.plate, c.plate},
                                {&l.cloak, c.cloak},
                                {&l.eyes, c.eyes}})
        keepOr(*field, given);
    // The row's bits become separate flags, and these assignments also switch off an extra the row
    // doesn't list, whatever the default was.
    l.beard = (row.features & kBeard) != 0;
    l.furCollar = (row.features & kFurCollar) != 0;
    l.shoulderPads = (row.features & kShoulderPads) != 0;
    l.beads = (row.features & kBeads) != 0;
    l.cape = (row.features & kCape) != 0;
    l.glowingEyes = (row.features & kGlowingEyes) != 0;
    return l;
}

}  // namespace

// The remainder is taken twice because % keeps the sign of a negative number: -1 gives -1, then 11
// after adding 12, which is the alchemist. 12 wraps to the first bandit, and 7, kind 1 of stage 2,
// is the iron monk.
FigureLook EnemyLooks::enemy(int index) {
    constexpr int kCount = kStages * kKindsPerStage;
    return lookOf(kEnemies[((index % kCount) + kCount) % kCount]);
}

// Wraps the stage as enemy wraps its index, so stage 5 gives the snow matriarch again. The timings
// must be set after lookOf, which would otherwise overwrite the walk and stride with values from
// the girth.
FigureLook EnemyLooks::boss(int stage) {
    FigureLook l = lookOf(kBosses[((stage % kStages) + kStages) % kStages]);
    l.walkSeconds = kBossWalkSeconds;
    l.stride = kBossStride;
    l.attackSeconds = kBossAttackSeconds;
    return l;
}

}  // namespace scene
