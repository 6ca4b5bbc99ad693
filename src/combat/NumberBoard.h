#pragma once

#include "combat/HubFace.h"
#include "engine/Math.h"

// The numbers that rise over the battle: hits, big hits and the heal choice's gain.
class NumberBoard : public HubFace<NumberBoard> {
public:
    virtual void addGameNum(engine::Vec3 pos, int t_num, int type) = 0;
    virtual void addGameBigNum(engine::Vec3 pos, int t_num) = 0;
    virtual void addJiaxueNum() = 0;
};
