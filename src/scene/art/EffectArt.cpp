/*
 * Builds the battle's one-shot effects as keyframed armatures. Each method makes a fresh rig, adds
 * parts for the shared sprites, writes their move, scale, rotate and fade keys into one animation,
 * then adds that to the rig and returns its data. Key times are fractions of the animation, from 0
 * to 1, so changing an effect's length keeps its beats in proportion. Parts that wait for a beat
 * repeat their first value at that time and stay at zero fade until then.
 */
#include "scene/art/EffectArt.h"

#include "combat/EfxDanBomb.h"

#include "scene/art/AnimationBuilder.h"
#include "scene/art/ArmatureBuilder.h"

namespace scene {

using engine::ArmatureData;
using engine::Vec2;

namespace {

// Applied in two ways: as the vertical scale of a "ground" part whose children lie flat, and in
// hand() as a factor on the y of a direction.
constexpr float kGroundSlant = 0.55f;  // how flat a circle on the ground looks

// Sparks that fly out from the centre along `count` directions, starting at `start` (fraction).
void burst(ArmatureBuilder& rig, AnimationBuilder& anim, const engine::SpritePtr& spark, int count,
           float reach, float start, int layer, float turn = 0.0f) {
    for (int i = 0; i < count; ++i) {
        float angle = turn + 360.0f * static_cast<float>(i) / static_cast<float>(count);
        Vec2 dir = Vec2{1, 0}.rotated(angle);
        // Neighbouring sparks get 0.75, 1 and 1.25 times the reach in turn, which keeps the burst
        // from ending in an even circle.
        float far = reach * (0.75f + 0.25f * static_cast<float>(i % 3));
        int part = rig.part("spark", spark, {}, layer);
        // Most of the flight is over after 60% of the time left: with a start of 0.24 that is 0.24
        // + 0.76 x 0.6 = 0.696. The rest is a slow drift of another tenth, sinking by 0.08.
        anim.move(part, {{0, {0, 0}},
                         {start, {0, 0}},
                         {start + (1 - start) * 0.6f, dir * far},
                         {1, dir * far * 1.1f + Vec2{0, -0.08f}}});
        // The spark is hidden until `start` and needs 0.02 to appear, so `start` has to stay well
        // below 1 for these times to remain in order.
        anim.fade(part, {{0, 0}, {start, 0}, {start + 0.02f, 1}, {start + (1 - start) * 0.5f, 1}, {1, 0}});
        anim.scale(part, {{0, {1, 1}}, {start, {1.2f, 1.2f}}, {1, {0.4f, 0.4f}}});
    }
}

}  // namespace

std::shared_ptr<ArmatureData> EffectArt::born() const {
    ArmatureBuilder rig;
    AnimationBuilder a("efx_born", 0.9f, 1);
    // Has no picture of its own; it only carries the flattening. The seal turns beneath it, so it
    // spins as a circle lying on the ground instead of as a tilting ellipse.
    int plane = rig.part("ground", nullptr, {}, 0, -1, 0.0f, {1.0f, kGroundSlant});
    int glow = rig.part("glow", s_.flash, {}, 0, plane, 0.0f, {2.2f, 2.2f});
    int seal = rig.part("seal", s_.seal, {}, 1, plane);
    int pillar = rig.part("pillar", s_.pillar, {}, 2);
    // Easing is a switch on the builder: it is on for the seal, glow and pillar keys and must be
    // turned off again before the motes are written.
    a.eased(true);
    a.scale(seal,
            {{0, {0.2f, 0.2f}}, {0.3f, {1.05f, 1.05f}}, {0.4f, {1, 1}}, {0.8f, {1, 1}}, {1, {1.25f, 1.25f}}});
    a.rotate(seal, {{0, 0}, {1, -200}});
    a.fade(seal, {{0, 0}, {0.15f, 1}, {0.8f, 1}, {1, 0}});
    a.fade(glow, {{0, 0}, {0.3f, 0.8f}, {0.6f, 0.5f}, {0.85f, 1}, {1, 0}});
    a.scale(glow, {{0, {1, 1}}, {0.85f, {1.5f, 1.5f}}, {1, {1.3f, 1.3f}}});
    a.scale(pillar, {{0, {0.2f, 0.1f}}, {0.5f, {0.6f, 0.8f}}, {0.8f, {1.2f, 1.2f}}, {1, {0.1f, 1.4f}}});
    a.fade(pillar, {{0, 0}, {0.4f, 0.6f}, {0.8f, 1}, {1, 0}});
    a.eased(false);
    for (int i = 0; i < 4; ++i) {
        // The motes leave one after another, at 0.25, 0.37, 0.49 and 0.61, from x = -0.35, -0.1,
        // 0.15 and 0.4. All end at 1, so the later ones rise in less time.
        float start = 0.25f + 0.12f * static_cast<float>(i);
        int spark = rig.part("mote", s_.spark,
                             {-0.35f + 0.25f * static_cast<float>(i), 0.05f * static_cast<float>(i % 2)}, 3);
        a.move(spark, {{0, {0, 0}}, {start, {0, 0}}, {1, {0, 0.9f + 0.15f * static_cast<float>(i % 3)}}});
        a.fade(spark, {{0, 0}, {start, 0}, {start + 0.08f, 1}, {1, 0}});
        a.scale(spark, {{0, {0.8f, 0.8f}}, {1, {0.5f, 0.5f}}});
    }
    rig.add(a);
    return rig.data();
}

std::shared_ptr<ArmatureData> EffectArt::dead() const {
    ArmatureBuilder rig;
    AnimationBuilder a("efx_dead", 0.65f, 1);
    int flash = rig.part("flash", s_.flash, {}, 0);
    int plane = rig.part("ground", nullptr, {0, -0.3f}, 0, -1, 0.0f, {1.0f, kGroundSlant});
    int ring = rig.part("ring", s_.inkRing, {}, 1, plane);
    int splat = rig.part("splat", s_.inkSplat, {}, 2);
    a.fade(flash, {{0, 0.9f}, {0.25f, 0}});
    a.scale(flash, {{0, {0.6f, 0.6f}}, {0.25f, {1.8f, 1.8f}}});
    // The blot overshoots to 1.15, settles back to 1.05 and then spreads slowly while it fades, so
    // the burst reads as a splash.
    a.scale(splat, {{0, {0.2f, 0.2f}}, {0.18f, {1.15f, 1.15f}}, {0.35f, {1.05f, 1.05f}}, {1, {1.2f, 1.2f}}});
    a.fade(splat, {{0, 1}, {0.45f, 1}, {1, 0}});
    a.rotate(splat, {{0, 0}, {1, 25}});
    a.scale(ring, {{0, {0.3f, 0.3f}}, {0.5f, {1.6f, 1.6f}}});
    a.fade(ring, {{0, 0.8f}, {0.5f, 0}});
    for (int i = 0; i < 7; ++i) {
        float angle = 15.0f + 360.0f * static_cast<float>(i) / 7.0f;
        Vec2 dir = Vec2{1, 0}.rotated(angle);
        // The part is turned by the same angle it flies along, because the drop sprites point
        // along +x. Odd drops are cinnabar, which makes three of them against four of ink.
        int drop = rig.part("drop", i % 2 ? s_.bloodDrop : s_.inkDrop, {}, 3, -1, angle);
        float far = 0.55f + 0.12f * static_cast<float>(i % 3);
        a.move(
            drop,
            {{0, {0, 0}}, {0.4f, dir * far + Vec2{0, 0.1f}}, {0.8f, dir * (far * 1.3f) + Vec2{0, -0.06f}}});
        a.scale(drop, {{0, {1.3f, 1.3f}}, {0.8f, {0.4f, 0.4f}}});
        a.fade(drop, {{0, 1}, {0.6f, 1}, {0.85f, 0}});
    }
    rig.add(a);
    return rig.data();
}

std::shared_ptr<ArmatureData> EffectArt::roleHit() const {
    ArmatureBuilder rig;
    AnimationBuilder a("role_hit", 0.35f, 1);
    int flash = rig.part("flash", s_.flash, {}, 0);
    int cut = rig.part("cut", s_.slash, {}, 1, -1, 35.0f);
    int cross = rig.part("cross", s_.slash, {}, 1, -1, -140.0f);
    a.fade(flash, {{0, 1}, {0.5f, 0}});
    a.scale(flash, {{0, {0.4f, 0.4f}}, {0.4f, {1.2f, 1.2f}}});
    a.scale(cut, {{0, {0.1f, 0.6f}}, {0.3f, {1.2f, 1}}, {0.7f, {1.3f, 0.4f}}});
    a.fade(cut, {{0, 1}, {0.5f, 1}, {1, 0}});
    // The second cut stays a thin sliver until 0.15 and opens by 0.45, a beat behind the first,
    // which is full at 0.3.
    a.scale(cross, {{0, {0.1f, 0.6f}}, {0.15f, {0.1f, 0.6f}}, {0.45f, {1.1f, 1}}, {0.8f, {1.2f, 0.3f}}});
    a.fade(cross, {{0, 0}, {0.15f, 1}, {0.6f, 1}, {1, 0}});
    burst(rig, a, s_.spark, 5, 0.45f, 0.05f, 2, 20.0f);
    rig.add(a);
    return rig.data();
}

std::shared_ptr<ArmatureData> EffectArt::danBomb() const {
    ArmatureBuilder rig;
    AnimationBuilder a("efx_dan_bomb", 0.7f, 1);
    int plane = rig.part("ground", nullptr, {}, 0, -1, 0.0f, {1.0f, kGroundSlant});
    int ring = rig.part("ring", s_.shockRing, {}, 0, plane);
    int fire = rig.part("fireball", s_.fireball, {0, 0.15f}, 1);
    int core = rig.part("core", s_.flash, {0, 0.15f}, 3);
    // The fire swells to what the blast hurts while it hurts, and the shock ring runs out to it.
    const float full = EfxDanBomb::kRadius / (s_.fireball->worldSize().x * 0.5f);
    // Scale at which half the sprite's width equals the blast radius: with a radius of 2 and a
    // sprite 1.6 wide it would be 2 / 0.8 = 2.5. Deriving it from worldSize() keeps the picture
    // true to the damage when either changes. Both sprites must be set here, but they may still be
    // waiting for ArtBook::finish(), as their size is known from the start.
    const float ringFull = EfxDanBomb::kRadius / (s_.shockRing->worldSize().x * 0.5f);
    a.scale(core, {{0, {0.5f, 0.5f}}, {0.12f, {2.0f, 2.0f}}, {0.3f, {1.4f, 1.4f}}});
    a.fade(core, {{0, 1}, {0.3f, 0}});
    a.scale(fire, {{0, Vec2{0.3f, 0.3f} * full}, {0.12f, Vec2{0.9f, 0.9f} * full}, {0.3f, {full, full}}});
    a.fade(fire, {{0, 1}, {0.35f, 1}, {0.7f, 0}});
    a.rotate(fire, {{0, 0}, {1, 40}});
    // The ring fades as it grows and reaches the radius at 0.45, just as it vanishes.
    a.scale(ring, {{0, Vec2{0.15f, 0.15f} * ringFull}, {0.45f, {ringFull, ringFull}}});
    a.fade(ring, {{0, 1}, {0.45f, 0}});
    for (int i = 0; i < 4; ++i) {
        Vec2 dir = Vec2{1, 0}.rotated(45.0f + 90.0f * static_cast<float>(i));
        int puff = rig.part("smoke", s_.smoke, dir * 0.2f, 2);
        // The puffs leave along the diagonals. The lift of 0.45 slightly outweighs the downward
        // part of the lower two, 0.6 x 0.707 = 0.424, so none of them sinks.
        a.move(puff, {{0, {0, 0}}, {1, dir * 0.6f + Vec2{0, 0.45f}}});
        a.scale(puff, {{0, {0.5f, 0.5f}}, {1, {1.6f, 1.6f}}});
        a.fade(puff, {{0, 0}, {0.2f, 0.8f}, {1, 0}});
    }
    burst(rig, a, s_.spark, 7, 1.2f, 0.0f, 4);
    rig.add(a);
    return rig.data();
}

std::shared_ptr<ArmatureData> EffectArt::hand() const {
    ArmatureBuilder rig;
    AnimationBuilder a("efx_hand", 1.0f, 1);
    // Shared by the palm, shadow, ring and dust, so moving it shifts the impact for all of them.
    // It must stay between 0.34 and 0.48, the palm's neighbouring keys. The palm's fall gathers
    // speed through its key spacing: 0.8 units in the first 0.2, then 1.5 in 0.14 and the last 1.9
    // in 0.08.
    constexpr float land = 0.42f;  // the palm strikes the ground
    int shade = rig.part("shadow", shadow_, {}, 0, -1, 0.0f, {1.7f, 0.5f});
    int plane = rig.part("ground", nullptr, {}, 0, -1, 0.0f, {1.0f, kGroundSlant});
    int ring = rig.part("ring", s_.shockRing, {}, 1, plane);
    int palm = rig.part("palm", s_.palm, {0, 0.8f}, 3);
    // Falling faster and faster, then the slam's squash.
    a.move(palm, {{0, {0, 4.2f}},
                  {0.2f, {0, 3.4f}},
                  {0.34f, {0, 1.9f}},
                  {land, {0, 0}},
                  {0.48f, {0, -0.15f}},
                  {0.75f, {0, -0.1f}},
                  {1, {0, 0.4f}}});
    a.scale(
        palm,
        {{0, {1.5f, 1.5f}}, {land, {1, 1}}, {0.48f, {1.14f, 0.86f}}, {0.6f, {1, 1}}, {1, {1.05f, 1.05f}}});
    a.fade(palm, {{0, 0}, {0.15f, 1}, {0.8f, 1}, {1, 0}});
    // The shadow grows and darkens until the palm lands, which shows where the blow will fall
    // before it does.
    a.scale(shade, {{0, {0.2f, 0.2f}}, {land, {1, 1}}, {0.5f, {1.1f, 1.1f}}});
    a.fade(shade, {{0, 0}, {land, 0.9f}, {0.8f, 0.9f}, {1, 0}});
    a.scale(ring, {{0, {0.3f, 0.3f}}, {land, {0.3f, 0.3f}}, {0.8f, {2.6f, 2.6f}}});
    a.fade(ring, {{0, 0}, {land, 0}, {land + 0.02f, 1}, {0.8f, 0}});
    for (int i = 0; i < 4; ++i) {
        // Gives 20, 170, 40 and 190 degrees: two puffs to the right and two to the left.
        Vec2 dir =
            Vec2{1, 0}.rotated(20.0f + 140.0f * static_cast<float>(i % 2) + 10.0f * static_cast<float>(i));
        // The path is flattened by hand because the puffs have no ground parent; under one, their
        // pictures and their lift of 0.25 would be squashed too.
        Vec2 ground{dir.x, dir.y * kGroundSlant};
        int puff = rig.part("dust", s_.smoke, {}, 2);
        a.move(puff, {{0, {0, 0}}, {land, ground * 0.3f}, {1, ground * 1.1f + Vec2{0, 0.25f}}});
        a.scale(puff, {{0, {0.6f, 0.6f}}, {land, {0.6f, 0.6f}}, {1, {1.5f, 1.5f}}});
        a.fade(puff, {{0, 0}, {land, 0}, {land + 0.05f, 0.9f}, {1, 0}});
    }
    rig.add(a);
    return rig.data();
}

std::shared_ptr<ArmatureData> EffectArt::strike() const {
    ArmatureBuilder rig;
    AnimationBuilder a("chx", 0.55f, 1);
    // The blade's arrival, which sets off the flash, ring, first cut and sparks. It has to lie
    // between 0.08 and 0.28, the fixed keys around it.
    constexpr float hit = 0.24f;
    constexpr float big = 1.4f;  // the blade against its sprite, to read at phone size among a crowd
    int plane = rig.part("ground", nullptr, {}, 0, -1, 0.0f, {1.0f, kGroundSlant});
    int ring = rig.part("ring", s_.shockRing, {}, 0, plane);
    int flash = rig.part("flash", s_.flash, {0, 0.3f}, 1);
    int sword = rig.part("sword", s_.lightSword, {}, 2);
    int cutA = rig.part("cut", s_.slash, {0, 0.35f}, 3, -1, 30.0f);
    int cutB = rig.part("cut", s_.slash, {0, 0.35f}, 3, -1, 150.0f);
    // The sword sprite's pivot is its tip, so ending at {0, 0} leaves the point, not the middle of
    // the blade, on the target.
    a.move(sword, {{0, {0, 3.0f}}, {hit, {0, 0.1f}}, {0.3f, {0, 0}}, {1, {0, 0}}});
    a.fade(sword, {{0, 0}, {0.08f, 1}, {0.55f, 1}, {1, 0}});
    a.scale(sword, {{0, {0.7f * big, 1.3f * big}},
                    {hit, {big, big}},
                    {0.3f, {1.3f * big, 0.8f * big}},
                    {0.5f, {big, big}},
                    {1, {0.6f * big, 1.2f * big}}});
    a.fade(flash, {{0, 0}, {hit, 0}, {0.28f, 1}, {0.7f, 0}});
    a.scale(flash, {{0, {0.5f, 0.5f}}, {hit, {0.5f, 0.5f}}, {0.7f, {2.4f, 2.4f}}});
    a.scale(ring, {{0, {0.3f, 0.3f}}, {hit, {0.3f, 0.3f}}, {0.75f, {1.8f, 1.8f}}});
    a.fade(ring, {{0, 0}, {hit, 0}, {hit + 0.02f, 1}, {0.75f, 0}});
    a.scale(cutA, {{0, {0.1f, 0.6f}}, {hit, {0.1f, 0.6f}}, {0.5f, {1.4f, 1}}, {0.8f, {1.5f, 0.3f}}});
    a.fade(cutA, {{0, 0}, {hit, 0}, {hit + 0.02f, 1}, {0.65f, 1}, {0.9f, 0}});
    // The second cut starts at 0.32, after the first at 0.24, so the two read as separate strokes.
    // These times are fixed and do not follow `hit`.
    a.scale(cutB, {{0, {0.1f, 0.6f}}, {0.32f, {0.1f, 0.6f}}, {0.58f, {1.3f, 1}}, {0.85f, {1.4f, 0.3f}}});
    a.fade(cutB, {{0, 0}, {0.32f, 0}, {0.34f, 1}, {0.7f, 1}, {0.95f, 0}});
    burst(rig, a, s_.spark, 6, 0.7f, hit, 4, 10.0f);
    rig.add(a);
    return rig.data();
}

}  // namespace scene
