#pragma once

#include <string>

#include "engine/Math.h"
#include "scene/art/BattlePalette.h"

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

    engine::Color skin = BattlePalette::skin;
    engine::Color hair = BattlePalette::ink;
    engine::Color robe = BattlePalette::paper;
    engine::Color robeShade = BattlePalette::paperShade;
    engine::Color trim = BattlePalette::jade;
    engine::Color sash = BattlePalette::cinnabar;
    engine::Color trousers = BattlePalette::paperShade;
    engine::Color boots = BattlePalette::ink;
    engine::Color hat = BattlePalette::cinnabar;        // headgear cloth, fur or metal
    engine::Color metal = BattlePalette::steel;         // blade or weapon head
    engine::Color plate = BattlePalette::steel;         // armour plates
    engine::Color cloak = BattlePalette::cinnabarDark;  // cape, when there is one
    engine::Color eyes = BattlePalette::ink;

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
