/*
 * Hangs a figure's sprites on a tree of parts and keys its movements. The parts are assembled
 * first, because the animations address them by index; idle, walk and, if asked for, attack
 * follow. Key times are fractions of the animation, turns and offsets add to the pose at rest, and
 * offsets are multiplied by s to suit the figure's height. In an attack, the chosen style keys the
 * arms and the weapon and returns the body's squash and lunge, which are then applied with the
 * moves common to all styles.
 */
#include "scene/art/FigureRig.h"

#include "scene/art/AnimationBuilder.h"
#include "scene/art/FigureJoints.h"
#include "scene/art/WeaponPainter.h"

namespace scene {

using engine::ArmatureData;
using engine::SpritePtr;
using engine::Vec2;
using Attack = FigureLook::Attack;
using J = FigureJoints;

namespace {

// Positive turns swing a hanging limb forward; the upright body and head tip forward on negative
// ones.
constexpr float kFrontArmRest = 8.0f;  // degrees forward of hanging straight down
constexpr float kBackArmRest = -6.0f;
constexpr float kShadowFlatness = 0.3f;

// Draw order, back to front.
enum Layer {
    kShadow = -10,
    kAura = -5,
    kCape = 0,
    kLegBack,
    kArmBack,
    kLegFront,
    kBody,
    kHead,
    // Behind the front arm, so that the hand covers the grip.
    kWeapon,
    kArmFront
};

// Into (-180, 180], so that a turn takes the short way round.
float wrapDegrees(float degrees) {
    // 190 becomes -170, and -180 becomes 180, the end of the range that is kept.
    while (degrees > 180.0f)
        degrees -= 360.0f;
    while (degrees <= -180.0f)
        degrees += 360.0f;
    return degrees;
}

// Adds the keys to a part only when the part exists.
void rotateIf(AnimationBuilder& a, int part, const AnimationBuilder::Floats& keys) {
    // Parts holds -1 for a weapon or cape that was not made.
    if (part >= 0) a.rotate(part, keys);
}

}  // namespace

std::shared_ptr<ArmatureData> FigureRig::build(const FigureLook& look, const FigureSprites& sprites,
                                               const SpritePtr& shadow, const Options& options) {
    ArmatureBuilder rig;
    Parts parts = assemble(rig, look, sprites, shadow, options);
    rig.add(idle(parts, look));
    rig.add(walk(parts, look));
    if (options.attack) rig.add(attack(parts, look));
    return rig.data();
}

FigureRig::Parts FigureRig::assemble(ArmatureBuilder& rig, const FigureLook& look,
                                     const FigureSprites& sprites, const SpritePtr& shadow,
                                     const Options& options) {
    float s = look.height / J::kArtHeight;
    float g = look.girth;
    Parts p;
    float mirror = options.facesLeft ? -1.0f : 1.0f;
    // A negative x scale on the root mirrors the whole figure, since every other part hangs from
    // it directly or through the body.
    p.root = rig.part("root", nullptr, {}, kShadow, -1, 0.0f, {mirror * options.size, options.size});
    // For girth 1 and s = 1 the shadow is 0.62 wide and 0.62 * 0.3 = 0.186 high.
    float shadowWidth = 0.62f * g * s;
    p.shadow = rig.part("shadow", shadow, {0.02f * s, 0.0f}, kShadow, p.root, 0.0f,
                        {shadowWidth, shadowWidth * kShadowFlatness});
    if (options.aura)
        p.aura = rig.part("aura", options.aura, {0.0f, 0.02f * s}, kAura, p.root, 0.0f, {s * g, s * g});
    // The legs hang from the root, not the body, so the body's bob, lean and squash leave them
    // alone. Joints come in art units with the girth worked in, and s brings them to the figure's
    // height.
    p.legBack = rig.part("leg_far", sprites.legBack, J::legBack(g) * s, kLegBack, p.root);
    p.legFront = rig.part("leg", sprites.legFront, J::legFront(g) * s, kLegFront, p.root);
    p.body = rig.part("body", sprites.body, {}, kBody, p.root);
    // The cape, arms and head hang from the body and follow its moves. The body sits at the root's
    // origin, so their joints are still measured from the soles.
    if (sprites.cape) p.cape = rig.part("cape", sprites.cape, J::capeTop(g) * s, kCape, p.body);
    p.armBack = rig.part("arm_far", sprites.armBack, J::armBack(g) * s, kArmBack, p.body, kBackArmRest);
    p.head = rig.part("head", sprites.head, J::neck() * s, kHead, p.body);
    p.armFront = rig.part("arm", sprites.armFront, J::armFront(g) * s, kArmFront, p.body, kFrontArmRest);
    // The weapon inherits the arm's rest turn, so that turn is taken off here: a rest angle of 90
    // is stored as 82, and the arm's 8 brings it back to 90.
    if (sprites.weapon)
        p.weapon = rig.part("weapon", sprites.weapon, J::hand() * s, kWeapon, p.armFront,
                            WeaponPainter::restAngle(look.weapon) - kFrontArmRest);
    return p;
}

AnimationBuilder FigureRig::idle(const Parts& p, const FigureLook& look) {
    float s = look.height / J::kArtHeight;
    // Taller figures breathe more slowly: s = 2 gives 1.4 seconds.
    AnimationBuilder a("dj", 1.2f + 0.2f * (s - 1.0f), 0);
    a.eased(true);
    // Each track here and in walk ends on the value it starts with, so the loop closes without a
    // jump.
    a.scale(p.body, {{0, {1, 1}}, {0.5f, {0.985f, 1.028f}}, {1, {1, 1}}});
    a.rotate(p.head, {{0, 0}, {0.5f, 2.5f}, {1, 0}});
    a.move(p.head, {{0, {0, 0}}, {0.5f, {0, 0.006f * s}}, {1, {0, 0}}});
    a.rotate(p.armFront, {{0, 0}, {0.5f, 5}, {1, 0}});
    a.rotate(p.armBack, {{0, 0}, {0.5f, -4}, {1, 0}});
    rotateIf(a, p.weapon, {{0, 0}, {0.5f, -4}, {1, 0}});
    rotateIf(a, p.cape, {{0, 0}, {0.5f, -3}, {1, 0}});
    a.scale(p.shadow, {{0, {1, 1}}, {0.5f, {0.97f, 1}}, {1, {1, 1}}});
    if (p.aura >= 0) {
        a.scale(p.aura, {{0, {1, 1}}, {0.5f, {1.1f, 1.1f}}, {1, {1, 1}}});
        a.fade(p.aura, {{0, 0.75f}, {0.5f, 1}, {1, 0.75f}});
    }
    return a;
}

AnimationBuilder FigureRig::walk(const Parts& p, const FigureLook& look) {
    float s = look.height / J::kArtHeight;
    float st = look.stride;
    float bob = 0.035f * s;
    float lift = 0.035f * s;
    AnimationBuilder a("xz", look.walkSeconds, 0);
    a.eased(true);
    // The legs swing in opposition, the near one starting forward.
    a.rotate(p.legFront, {{0, st}, {0.5f, -st}, {1, st}});
    a.rotate(p.legBack, {{0, -st}, {0.5f, st}, {1, -st}});
    // A foot lifts only while its leg swings from back to front: the near one in the second half
    // of the cycle, the far one in the first.
    a.move(p.legFront, {{0, {0, 0}}, {0.5f, {0, 0}}, {0.75f, {0, lift}}, {1, {0, 0}}});
    a.move(p.legBack, {{0, {0, 0}}, {0.25f, {0, lift}}, {0.5f, {0, 0}}, {1, {0, 0}}});
    // Two bobs to a cycle, one per step: highest at 0.25 and 0.75, where the legs pass each other,
    // and lowest where they are spread widest. The squash, the lean and the shadow keep the same
    // beat.
    a.move(p.body, {{0, {0, 0}}, {0.25f, {0, bob}}, {0.5f, {0, 0}}, {0.75f, {0, bob}}, {1, {0, 0}}});
    a.scale(p.body, {{0, {1.03f, 0.97f}},
                     {0.25f, {0.98f, 1.025f}},
                     {0.5f, {1.03f, 0.97f}},
                     {0.75f, {0.98f, 1.025f}},
                     {1, {1.03f, 0.97f}}});
    a.rotate(p.body, {{0, -4}, {0.25f, -5.5f}, {0.5f, -4}, {0.75f, -5.5f}, {1, -4}});
    // Each arm swings against the leg on its own side; a stride of 24 turns the near arm 21.6
    // degrees either way.
    a.rotate(p.armFront, {{0, -0.9f * st}, {0.5f, 0.9f * st}, {1, -0.9f * st}});
    a.rotate(p.armBack, {{0, 0.8f * st}, {0.5f, -0.8f * st}, {1, 0.8f * st}});
    a.rotate(p.head, {{0, 2}, {0.25f, -1}, {0.5f, 2}, {0.75f, -1}, {1, 2}});
    rotateIf(a, p.weapon, {{0, -5}, {0.5f, 5}, {1, -5}});
    rotateIf(a, p.cape, {{0, -6}, {0.25f, -11}, {0.5f, -6}, {0.75f, -11}, {1, -6}});
    a.scale(p.shadow,
            {{0, {1, 1}}, {0.25f, {0.92f, 0.92f}}, {0.5f, {1, 1}}, {0.75f, {0.92f, 0.92f}}, {1, {1, 1}}});
    if (p.aura >= 0) {
        a.scale(p.aura, {{0, {1, 1}}, {0.5f, {1.08f, 1.08f}}, {1, {1, 1}}});
        a.fade(p.aura, {{0, 0.8f}, {0.5f, 1}, {1, 0.8f}});
    }
    return a;
}

namespace {

// Fractions of the attack: the wind-up ends, the blow lands, the body squashes on the impact.
constexpr float kWound = 0.38f;
// The keys below stay in time order only while kWound < kBlow - 0.04 and kImpact < 0.75. In an
// attack of 0.75 seconds the blow lands at 0.375.
constexpr float kBlow = 0.5f;
constexpr float kImpact = 0.56f;

}  // namespace

// The squash and lunge that slash uses whole and thrust in part: a crouch, a stretch just before
// the blow, then a squash on the impact. Only the lunge takes the scale, as the squash is a ratio.
FigureRig::Body FigureRig::defaultBody(float s) {
    constexpr float w = kWound, k = kBlow, i = kImpact;
    return {{{0, {1, 1}},
             {w * 0.8f, {1.05f, 0.95f}},
             {w, {1.0f, 1.02f}},
             {k - 0.04f, {0.95f, 1.07f}},
             {i, {1.08f, 0.93f}},
             {0.75f, {1.01f, 0.99f}},
             {1, {1, 1}}},
            {{0, {0, 0}},
             {w, {-0.05f * s, 0}},
             {k, {0.09f * s, 0}},
             {i, {0.1f * s, 0}},
             {0.8f, {0.05f * s, 0}},
             {1, {0, 0}}}};
}

void FigureRig::aimWeapon(AnimationBuilder& a, const Parts& p, const FigureLook& look, Vec2 windUp,
                          Vec2 blow) {
    // Aimed in the world (y of each pair) for the arm's turn (x), whatever the weapon's angle at rest.
    float rest = WeaponPainter::restAngle(look.weapon);
    // The weapon's angle is its rest angle plus the arm's turn plus this key, so the key is what
    // remains. With a rest angle of 60, the wind-up of slash gives 125 - 60 - 200 = -135. The
    // body's own lean comes on top.
    auto aim = [rest](float armTurn, float world) { return wrapDegrees(world - rest - armTurn); };
    // The impact key still uses the arm's turn at the blow, so any further drop of the arm carries
    // the weapon along. In slash the arm falls from 55 to 45 and the weapon from -35 to -50.
    rotateIf(a, p.weapon,
             {{0, 0},
              {kWound, aim(windUp.x, windUp.y)},
              {kBlow, aim(blow.x, blow.y)},
              {kImpact, aim(blow.x, blow.y - 5)},
              {1, 0}});
}

FigureRig::Body FigureRig::slash(AnimationBuilder& a, const Parts& p, const FigureLook& look) {
    constexpr float w = kWound, k = kBlow, i = kImpact;
    a.rotate(p.armFront, {{0, 0}, {w, 200}, {k, 55}, {i, 45}, {0.75f, 40}, {1, 0}});
    // The first number of each pair repeats the arm's key at that moment; change both together, or
    // the weapon points elsewhere. The other styles follow the same rule.
    aimWeapon(a, p, look, {200, 125}, {55, -35});
    a.rotate(p.armBack, {{0, 0}, {w, -35}, {k, 45}, {1, 0}});
    return defaultBody(look.height / J::kArtHeight);
}

FigureRig::Body FigureRig::thrust(AnimationBuilder& a, const Parts& p, const FigureLook& look) {
    constexpr float w = kWound, k = kBlow, i = kImpact;
    float s = look.height / J::kArtHeight;
    a.rotate(p.armFront, {{0, 0}, {w, 55}, {k, 82}, {i, 80}, {1, 0}});
    // The arm also slides, back in the wind-up and then forward, on top of the body's lunge:
    // together about 0.27 * s at the blow.
    a.move(p.armFront, {{0, {0, 0}},
                        {w, {-0.1f * s, 0.02f * s}},
                        {k, {0.14f * s, 0}},
                        {i, {0.13f * s, 0}},
                        {0.8f, {0.06f * s, 0}},
                        {1, {0, 0}}});
    aimWeapon(a, p, look, {55, 15}, {82, 5});
    a.rotate(p.armBack, {{0, 0}, {w, 30}, {k, 60}, {1, 0}});
    Body body = defaultBody(s);
    // Keeps the default squash but reaches farther, 0.13 * s against 0.09 * s at the blow.
    body.lunge = {
        {0, {0, 0}}, {w, {-0.06f * s, 0}}, {k, {0.13f * s, 0}}, {0.8f, {0.06f * s, 0}}, {1, {0, 0}}};
    return body;
}

FigureRig::Body FigureRig::cast(AnimationBuilder& a, const Parts& p, const FigureLook& look) {
    constexpr float w = kWound, k = kBlow, i = kImpact;
    float s = look.height / J::kArtHeight;
    a.rotate(p.armFront, {{0, 0}, {w, 150}, {k, 95}, {i, 92}, {1, 0}});
    // The far arm goes up behind the body while the near one goes up in front.
    a.rotate(p.armBack, {{0, 0}, {w, -150}, {k, -40}, {1, 0}});
    aimWeapon(a, p, look, {150, 100}, {95, 0});
    // The body rises and stretches in the wind-up instead of drawing back.
    return {{{0, {1, 1}}, {w, {0.94f, 1.08f}}, {k, {1.06f, 0.95f}}, {0.75f, {1, 1}}, {1, {1, 1}}},
            {{0, {0, 0}}, {w, {0, 0.04f * s}}, {k, {0.05f * s, 0}}, {1, {0, 0}}}};
}

FigureRig::Body FigureRig::slam(AnimationBuilder& a, const Parts& p, const FigureLook& look) {
    constexpr float w = kWound, k = kBlow, i = kImpact;
    float s = look.height / J::kArtHeight;
    a.rotate(p.armFront, {{0, 0}, {w, 185}, {k, 70}, {i, 62}, {0.8f, 55}, {1, 0}});
    a.rotate(p.armBack, {{0, 0}, {w, 175}, {k, 60}, {0.8f, 50}, {1, 0}});
    aimWeapon(a, p, look, {185, 150}, {70, -25});
    // The heaviest squash of the four styles, held on past the impact to 0.62 before the body
    // recovers.
    return {{{0, {1, 1}},
             {w * 0.6f, {1.06f, 0.94f}},
             {w, {0.92f, 1.1f}},
             {k, {1.16f, 0.86f}},
             {i + 0.06f, {1.1f, 0.9f}},
             {0.85f, {1, 1}},
             {1, {1, 1}}},
            {{0, {0, 0}},
             {w, {-0.02f * s, 0.06f * s}},
             {k, {0.06f * s, -0.01f * s}},
             {0.85f, {0.02f * s, 0}},
             {1, {0, 0}}}};
}

AnimationBuilder FigureRig::attack(const Parts& p, const FigureLook& look) {
    constexpr float w = kWound, k = kBlow, i = kImpact;
    AnimationBuilder a("gj", look.attackSeconds, 1);
    a.eased(true);
    Body body;
    // Must come before the body's tracks below, which take their keys from what the style returns.
    switch (look.attack) {
        case Attack::Slash:
            body = slash(a, p, look);
            break;
        case Attack::Thrust:
            body = thrust(a, p, look);
            break;
        case Attack::Cast:
            body = cast(a, p, look);
            break;
        case Attack::Slam:
            body = slam(a, p, look);
            break;
    }
    a.scale(p.body, body.squash);
    a.move(p.body, body.lunge);
    // Leans back 8 degrees in the wind-up and 12 forward at the blow, carrying the arms, head and
    // weapon along.
    a.rotate(p.body, {{0, 0}, {w, 8}, {k, -12}, {i, -11}, {0.8f, -6}, {1, 0}});
    a.rotate(p.head, {{0, 0}, {w, 7}, {k, -8}, {1, 0}});
    // The legs do not follow the body, so the step into the blow is keyed here: near leg forward,
    // far leg back.
    a.rotate(p.legFront, {{0, 0}, {w, -8}, {k, 20}, {0.8f, 14}, {1, 0}});
    a.rotate(p.legBack, {{0, 0}, {w, 6}, {k, -16}, {0.8f, -10}, {1, 0}});
    rotateIf(a, p.cape, {{0, 0}, {w, -4}, {k, -14}, {1, 0}});
    a.scale(p.shadow, {{0, {1, 1}}, {w, {0.92f, 1}}, {k, {1.12f, 1.04f}}, {1, {1, 1}}});
    if (p.aura >= 0) {
        a.scale(p.aura, {{0, {1, 1}}, {w, {0.9f, 0.9f}}, {k, {1.25f, 1.25f}}, {1, {1, 1}}});
        a.fade(p.aura, {{0, 0.8f}, {k, 1}, {1, 0.8f}});
    }
    return a;
}

}  // namespace scene
