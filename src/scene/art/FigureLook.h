#pragma once

#include <string>

#include "engine/Math.h"
#include "scene/art/Palette.h"

namespace scene {

// What a robed fighter looks like and how it moves: the hero, every enemy kind and every boss are
// one of these, painted by FigurePainter and rigged by FigureRig.
struct FigureLook {
    enum class Garment { LongRobe, Tunic, Armour, MonkRobe, Cloak };
    enum class Headgear { Topknot, Bandana, StrawHat, FurHat, Hood, Bald, Crown, Veil, Helmet, Skull };
    enum class Weapon {
        None,
        Sword,
        Saber,
        Club,
        Spear,
        Staff,
        Fan,
        Knives,
        Gourd,
        Dagger,
        Claws,
        Glaive,
        Beads
    };
    enum class Attack { Slash, Thrust, Cast, Slam };

    std::string name;
    float height = 1.6f;  // world units from the soles to the crown
    float girth = 1.0f;   // body width against a plain swordsman's

    Garment garment = Garment::LongRobe;
    Headgear headgear = Headgear::Topknot;
    Weapon weapon = Weapon::Sword;
    Attack attack = Attack::Slash;

    engine::Color skin = Palette::skin;
    engine::Color hair = Palette::inkDeep;
    engine::Color robe = Palette::paperBright;
    engine::Color robeShade = Palette::paperShadeBright;
    engine::Color trim = Palette::jadeBright;
    engine::Color sash = Palette::cinnabarBright;
    engine::Color trousers = Palette::paperShadeBright;
    engine::Color boots = Palette::inkDeep;
    engine::Color hat = Palette::cinnabarBright;        // headgear cloth, fur or metal
    engine::Color metal = Palette::steelBright;         // blade or weapon head
    engine::Color plate = Palette::steelBright;         // armour plates
    engine::Color cloak = Palette::cinnabarDarkBright;  // cape, when there is one
    engine::Color eyes = Palette::inkDeep;

    bool fierce = true;  // slanted brows; the hero's are level
    bool beard = false;
    bool shoulderPads = false;
    bool beads = false;  // a prayer-bead necklace
    bool furCollar = false;
    bool cape = false;
    bool glowingEyes = false;

    // Motion: seconds of one walk cycle and of the attack, and how far the attack leans in.
    float walkSeconds = 0.6f;
    float attackSeconds = 0.75f;
    float stride = 24.0f;  // degrees each leg swings from upright
};

}  // namespace scene
