#include "scene/art/EnemyLooks.h"

#include <cstdint>

#include "scene/art/Palette.h"

namespace scene {

using engine::Color;
using Garment = FigureLook::Garment;
using Headgear = FigureLook::Headgear;
using Weapon = FigureLook::Weapon;
using Attack = FigureLook::Attack;
using P = Palette;

namespace {

FigureLook base(const char* name, float height, float girth, Garment garment, Headgear headgear,
                Weapon weapon, Attack attack) {
    FigureLook l;
    l.name = name;
    l.height = height;
    l.girth = girth;
    l.garment = garment;
    l.headgear = headgear;
    l.weapon = weapon;
    l.attack = attack;
    l.walkSeconds = 0.55f + 0.2f * (girth - 1.0f);
    l.stride = 26.0f - 8.0f * (girth - 1.0f);
    return l;
}

void robe(FigureLook& l, uint32_t lit, uint32_t shade, uint32_t trim, uint32_t sash) {
    l.robe = Color::hex(lit);
    l.robeShade = Color::hex(shade);
    l.trim = Color::hex(trim);
    l.sash = Color::hex(sash);
}

// A boss is a stage's fighter grown to twice the size, slower and heavier.
void asBoss(FigureLook& l) {
    l.walkSeconds = 0.8f;
    l.stride = 18.0f;
    l.attackSeconds = 0.85f;
}

}  // namespace

FigureLook EnemyLooks::enemy(int index) {
    int stage = (index / kKindsPerStage) % kStages;
    int kind = index % kKindsPerStage;
    switch (stage) {
        case 0:
            return bandits(kind);
        case 1:
            return snowSect(kind);
        case 2:
            return monks(kind);
        default:
            return poisonCult(kind);
    }
}

FigureLook EnemyLooks::bandits(int kind) {
    if (kind == 0) {
        FigureLook l =
            base("bandit", 1.55f, 1.05f, Garment::Tunic, Headgear::Bandana, Weapon::Saber, Attack::Slash);
        robe(l, 0x93603A, 0x5E3A20, 0x3B2A1A, 0xA33A22);
        l.trousers = Color::hex(0x6B5B45);
        l.boots = Color::hex(0x3A2A1E);
        l.hat = Color::hex(0xB8432B);
        return l;
    }
    if (kind == 1) {
        FigureLook l =
            base("bandit_brute", 1.75f, 1.45f, Garment::Tunic, Headgear::Bald, Weapon::Club, Attack::Slam);
        robe(l, 0x6E7A42, 0x414A26, 0x2E2A1C, 0x7A4A26);
        l.skin = Color::hex(0xD9A57A);
        l.trousers = Color::hex(0x5A4A38);
        l.boots = Color::hex(0x2E2218);
        l.hair = Color::hex(0x3A2A1E);
        l.metal = Color::hex(0x9AA0A6);
        l.beard = true;
        l.furCollar = true;
        return l;
    }
    FigureLook l =
        base("bandit_thrower", 1.55f, 0.9f, Garment::Tunic, Headgear::StrawHat, Weapon::Knives, Attack::Cast);
    robe(l, 0xC8923E, 0x8A5E26, 0x4A3520, 0x6E3B1E);
    l.trousers = Color::hex(0x7A6A50);
    l.boots = Color::hex(0x3A2A1E);
    l.hat = Color::hex(0xD8B56A);
    return l;
}

FigureLook EnemyLooks::snowSect(int kind) {
    if (kind == 0) {
        FigureLook l = base("snow_disciple", 1.6f, 1.0f, Garment::LongRobe, Headgear::FurHat, Weapon::Sword,
                            Attack::Slash);
        robe(l, 0xEEF6FB, 0xA9C4D8, 0x4F86B8, 0x2F5E8E);
        l.hat = Color::hex(0xF0F4F8);
        l.trousers = Color::hex(0xC9D8E4);
        l.boots = Color::hex(0x2B3A4C);
        l.metal = P::ice;
        return l;
    }
    if (kind == 1) {
        FigureLook l =
            base("snow_guard", 1.72f, 1.3f, Garment::Armour, Headgear::Helmet, Weapon::Spear, Attack::Thrust);
        robe(l, 0x5C86AE, 0x34506E, 0x23384E, 0x2F5E8E);
        l.metal = Color::hex(0xC4D2DE);
        l.plate = Color::hex(0xC4D2DE);
        l.hat = Color::hex(0x2F5E8E);
        l.trousers = Color::hex(0x3E5068);
        l.boots = Color::hex(0x1E2836);
        l.furCollar = true;
        l.shoulderPads = true;
        return l;
    }
    FigureLook l =
        base("snow_maiden", 1.6f, 0.88f, Garment::LongRobe, Headgear::Veil, Weapon::Fan, Attack::Cast);
    robe(l, 0xD6ECF8, 0x8FB3CF, 0xBFE6FF, 0x6FA4CC);
    l.hat = Color::hex(0xF4FAFF);
    l.trousers = Color::hex(0xBFD6E6);
    l.boots = Color::hex(0x3E5870);
    l.eyes = Color::hex(0x2F5E8E);
    return l;
}

FigureLook EnemyLooks::monks(int kind) {
    if (kind == 0) {
        FigureLook l =
            base("novice_monk", 1.5f, 1.0f, Garment::MonkRobe, Headgear::Bald, Weapon::Staff, Attack::Slash);
        robe(l, 0xEBA23A, 0xB06A18, 0x8A4A12, 0xA8262A);
        l.trousers = Color::hex(0xD9C9A8);
        l.boots = Color::hex(0x4A3020);
        return l;
    }
    if (kind == 1) {
        FigureLook l =
            base("iron_monk", 1.75f, 1.45f, Garment::MonkRobe, Headgear::Bald, Weapon::None, Attack::Slam);
        robe(l, 0xA8322A, 0x6A1C16, 0xD9A441, 0xD9A441);
        l.skin = Color::hex(0xC98A55);
        l.hair = Color::hex(0x2A1E16);
        l.trousers = Color::hex(0x5A2A20);
        l.boots = Color::hex(0x2A1A12);
        l.beard = true;
        l.beads = true;
        return l;
    }
    FigureLook l =
        base("wandering_monk", 1.62f, 1.05f, Garment::Cloak, Headgear::StrawHat, Weapon::Beads, Attack::Cast);
    robe(l, 0x8C7A62, 0x54473A, 0xE0A040, 0x8A4A12);
    l.hat = Color::hex(0xC9A560);
    l.metal = Color::hex(0xE0C070);
    l.sash = Color::hex(0xB04A22);
    l.trousers = Color::hex(0x6A5A48);
    l.boots = Color::hex(0x2E241C);
    return l;
}

FigureLook EnemyLooks::poisonCult(int kind) {
    if (kind == 0) {
        FigureLook l =
            base("cultist", 1.55f, 1.0f, Garment::Cloak, Headgear::Hood, Weapon::Dagger, Attack::Slash);
        robe(l, 0x74429A, 0x3B1F52, 0x8BD449, 0x3C6E1E);
        l.hat = Color::hex(0x55306E);
        l.eyes = P::poison;
        l.glowingEyes = true;
        l.metal = Color::hex(0xB6E08F);
        l.trousers = Color::hex(0x3B2A48);
        l.boots = Color::hex(0x1E1426);
        return l;
    }
    if (kind == 1) {
        FigureLook l = base("scorpion_warrior", 1.7f, 1.25f, Garment::Armour, Headgear::Helmet, Weapon::Claws,
                            Attack::Slash);
        robe(l, 0x4E6A32, 0x2C3E1C, 0x74429A, 0x74429A);
        l.metal = Color::hex(0xA8C08A);
        l.plate = Color::hex(0x6F8A4A);
        l.hat = Color::hex(0x8E4AB8);
        l.trousers = Color::hex(0x3A2A48);
        l.boots = Color::hex(0x1E1426);
        l.eyes = P::poison;
        l.glowingEyes = true;
        l.shoulderPads = true;
        return l;
    }
    FigureLook l =
        base("alchemist", 1.6f, 1.15f, Garment::LongRobe, Headgear::Bandana, Weapon::Gourd, Attack::Cast);
    robe(l, 0xD2AE72, 0x8E6E3E, 0x74429A, 0x4E8C2A);
    l.hat = Color::hex(0x5E8C2E);
    l.metal = Color::hex(0x86C040);
    l.beard = true;
    l.hair = Color::hex(0x3A3A3A);
    l.trousers = Color::hex(0x8E7A58);
    l.boots = Color::hex(0x3A2A1E);
    return l;
}

FigureLook EnemyLooks::boss(int stage) {
    switch (stage % kStages) {
        case 0: {
            FigureLook l = base("bandit_king", 2.9f, 1.5f, Garment::Armour, Headgear::Bandana, Weapon::Glaive,
                                Attack::Slash);
            robe(l, 0x8E3A22, 0x5A2214, 0x3A1E12, 0xC9A14A);
            l.plate = Color::hex(0xD8B460);
            l.hat = Color::hex(0x2A1A14);
            l.cloak = Color::hex(0x6A1E14);
            l.trousers = Color::hex(0x4A3426);
            l.boots = Color::hex(0x22160E);
            l.beard = true;
            l.furCollar = true;
            l.shoulderPads = true;
            l.cape = true;
            asBoss(l);
            return l;
        }
        case 1: {
            FigureLook l = base("snow_matriarch", 2.8f, 1.25f, Garment::LongRobe, Headgear::Crown,
                                Weapon::Fan, Attack::Cast);
            robe(l, 0xF2F8FC, 0x9DBBD2, 0x9FD8FF, 0x35648F);
            l.hair = Color::hex(0xE6EEF4);
            l.cloak = Color::hex(0x35648F);
            l.eyes = P::ice;
            l.glowingEyes = true;
            l.trousers = Color::hex(0xBFD6E6);
            l.boots = Color::hex(0x2B3A4C);
            l.furCollar = true;
            l.cape = true;
            asBoss(l);
            return l;
        }
        case 2: {
            FigureLook l = base("temple_abbot", 3.0f, 1.6f, Garment::MonkRobe, Headgear::Bald, Weapon::Staff,
                                Attack::Slam);
            robe(l, 0xF0BA48, 0xB07A1E, 0x8A4A12, 0xB22A26);
            l.skin = Color::hex(0xEBBE80);
            l.hair = Color::hex(0xEDEDED);
            l.trousers = Color::hex(0xD9C9A8);
            l.boots = Color::hex(0x4A3020);
            l.beard = true;
            l.beads = true;
            asBoss(l);
            return l;
        }
        default: {
            FigureLook l = base("poison_master", 2.9f, 1.35f, Garment::Cloak, Headgear::Skull, Weapon::Staff,
                                Attack::Cast);
            robe(l, 0x4A2A60, 0x24122F, 0x8BD449, 0x3C6E1E);
            l.hat = Color::hex(0x5A3474);
            l.cloak = Color::hex(0x2E6A2A);
            l.eyes = P::poison;
            l.glowingEyes = true;
            l.trousers = Color::hex(0x2E2038);
            l.boots = Color::hex(0x160E1C);
            l.cape = true;
            asBoss(l);
            return l;
        }
    }
}

}  // namespace scene
