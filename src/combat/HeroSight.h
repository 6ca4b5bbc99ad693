#pragma once

#include "combat/HubFace.h"
#include "engine/Math.h"

class SpRole;

// The hero as the battle's objects find him.
class HeroSight : public HubFace<HeroSight> {
public:
    // None before the battle's hero is built.
    virtual SpRole* hero() = 0;
    // The hero's world position; needs hero().
    virtual engine::Vec3 heroPosition() = 0;
};
