#pragma once

#include <string>

#include "unit/support/GameHarness.h"

// Small tables for the core's tests, given to the real game in place of the shipped files: the level,
// equipment, elixir, stage and sign-in tables, whose values the tests can reckon by hand.
struct CoreTables {
    // Level table: rows 0..8 with attributes 10*r + i + 1 (attribute i at level r) and awakenings.
    static std::string level() {
        return "name,hp,def,atk,speed,talent,exp,jue_xing,need\r\nn,n,n,n,n,n,n,n,n\r\n"
               "L0,1,2,3,4,5,100,x,x\r\nL1,11,12,13,14,15,100,3|7,x\r\nL2,21,22,23,24,25,100,x,x\r\n"
               "L3,31,32,33,34,35,100,1,x\r\nL4,41,42,43,44,45,100,x,x\r\nL5,51,52,53,54,55,100,2,x\r\n"
               "L6,61,62,63,64,65,100,x,x\r\nL7,71,72,73,74,75,100,4|4,x\r\nL8,81,82,83,84,85,100,9,x";
    }
    // Two items of four levels each; item k at level l gives 100*k + 10*l + i to attribute i.
    static std::string equip() {
        std::string text = "name,x,hp,def,atk,speed,talent\r\nn,n,n,n,n,n,n";
        for (int k = 0; k < 2; ++k)
            for (int l = 0; l < 4; ++l) {
                text.append("\r\nitem").append(std::to_string(k)).append("_").append(std::to_string(l));
                text.append(",-");
                for (int i = 0; i < 5; ++i)
                    text.append(",").append(std::to_string(100 * k + 10 * l + i));
            }
        return text;
    }
    static std::string danyao() {
        return "name,hp,def,atk,speed,talent\r\nn,n,n,n,n,n\r\n回春丹,10,0,0,0,0\r\n碎骨丹,0,-3,0,0,2";
    }
    // Twelve stage rows without item rewards: the fixture equipment table has only two items.
    static std::string gk() {
        std::string text = "name,level,minutes,enemies,money,reward\r\nn,n,n,n,n,n";
        for (int r = 0; r < 12; ++r)
            text.append("\r\nstage").append(std::to_string(r)).append(",1,4,10,100,x");
        return text;
    }

    // Five days of coins: the sign-in's items and elixirs must lie in the fixture tables too.
    static std::string sign() {
        return "field,d1,d2,d3,d4,d5\r\nn,n,n,n,n,n\r\nnormal_type,money,money,money,money,money\r\n"
               "normal_value,1,2,3,4,5\r\nvideo_type,money,money,money,money,money\r\nvideo_value,1,2,3,4,5";
    }

    // The harness's options with the tables above; a test changes one before it boots.
    static GameHarness::Options options() {
        GameHarness::Options o;
        o.tables["sign.csv"] = sign();
        o.tables["level.csv"] = level();
        o.tables["equip.csv"] = equip();
        o.tables["danyao.csv"] = danyao();
        o.tables["gk.csv"] = gk();
        return o;
    }
};
