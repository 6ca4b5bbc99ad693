/*
 * Assembles a jointed figure from separate pictures and gives it up to three animations: "dj" at
 * rest, "xz" for walking and "gj" for the attack. assemble must run first, because it returns the
 * part indexes that the animations key. Those keys are changes from the rest pose set in assemble,
 * so 0 degrees, no move and a scale of 1 leave a part at rest. Distances in the offsets and moves
 * grow with the figure's height.
 */
#include "scene/battle_art/FigureRig.h"

#include "scene/battle_art/AnimationBuilder.h"
#include "scene/battle_art/FigureJoints.h"
#include "scene/battle_art/WeaponPainter.h"

namespace scene {

using engine::ArmatureData;
using engine::ArmaturePart;
using engine::SpritePtr;
using engine::Vec2;
using Attack = FigureLook::Attack;
using J = FigureJoints;

namespace {

constexpr float kFrontArmRest = 8.0f;  // degrees forward of hanging straight down
constexpr float kBackArmRest = -6.0f;
constexpr float kShadowFlatness = 0.3f;

// Draw order, back to front.
enum Layer { kShadow = -10, kAura = -5, kCape = 0, kLegBack, kArmBack, kLegFront, kBody, kHead, kWeapon, kArmFront };

// Offset, rotation and scale are the part's rest pose relative to its parent. The returned index
// serves as parent for later parts, so a parent must be added before its children; -1 stands for
// no parent.
int addPart(ArmatureData& data, const char* name, SpritePtr sprite, Vec2 offset, int layer, int parent,
            float rotation = 0.0f, Vec2 scale = {1.0f, 1.0f}) {
    ArmaturePart part;
    part.name = name;
    part.sprite = std::move(sprite);
    part.offset = offset;
    part.drawOrder = layer;
    part.parent = parent;
    part.rotation = rotation;
    part.scale = scale;
    return data.addPart(std::move(part));
}

// Into (-180, 180], so that a turn takes the short way round.
float wrapDegrees(float degrees) {
    while (degrees > 180.0f)
        degrees -= 360.0f;
    while (degrees <= -180.0f)
        degrees += 360.0f;
    return degrees;
}

// Adds the keys to a part only when the part exists.
void rotateIf(AnimationBuilder& a, int part, const AnimationBuilder::Floats& keys) {
    // Cape and weapon are optional, and a negative index marks a part the figure lacks.
    if (part >= 0) a.rotate(part, keys);
}

}  // namespace

std::shared_ptr<ArmatureData> FigureRig::build(const FigureLook& look, const FigureSprites& sprites,
                                               const SpritePtr& shadow, const Options& options) {
    auto data = std::make_shared<ArmatureData>();
    Parts parts = assemble(*data, look, sprites, shadow, options);
    idle(*data, parts, look);
    walk(*data, parts, look);
    // Without this option the armature has no "gj" animation at all, so it must not be asked to
    // play one.
    if (options.attack) attack(*data, parts, look);
    return data;
}

// Legs, shadow and aura hang on the root, while head, arms and cape hang on the body. The body can
// then bob, lean and squash without dragging the feet or the shadow along. The limb pictures get
// no scale of their own here; only their joints are multiplied by the height ratio.
FigureRig::Parts FigureRig::assemble(ArmatureData& data, const FigureLook& look, const FigureSprites& sprites,
                                     const SpritePtr& shadow, const Options& options) {
    float s = look.height / J::kArtHeight;
    float g = look.girth;
    Parts p;
    float mirror = options.facesLeft ? -1.0f : 1.0f;
    // The root has no picture. It carries the overall size and, through a negative x scale, the
    // mirroring, so every animation is written once for a figure that moves toward +x.
    p.root = addPart(data, "root", nullptr, {}, kShadow, -1, 0.0f, {mirror * options.size, options.size});
    // With girth and height ratio both 1 the shadow is scaled to 0.62 across and 0.62 * 0.3 =
    // 0.186 in height.
    float shadowWidth = 0.62f * g * s;
    p.shadow = addPart(data, "shadow", shadow, {0.02f * s, 0.0f}, kShadow, p.root, 0.0f,
                       {shadowWidth, shadowWidth * kShadowFlatness});
    if (options.aura) p.aura = addPart(data, "aura", options.aura, {0.0f, 0.02f * s}, kAura, p.root, 0.0f, {s * g, s * g});
    p.legBack = addPart(data, "leg_far", sprites.legBack, J::legBack(g) * s, kLegBack, p.root);
    p.legFront = addPart(data, "leg", sprites.legFront, J::legFront(g) * s, kLegFront, p.root);
    p.body = addPart(data, "body", sprites.body, {}, kBody, p.root);
    if (sprites.cape) p.cape = addPart(data, "cape", sprites.cape, J::capeTop(g) * s, kCape, p.body);
    p.armBack = addPart(data, "arm_far", sprites.armBack, J::armBack(g) * s, kArmBack, p.body, kBackArmRest);
    p.head = addPart(data, "head", sprites.head, J::neck() * s, kHead, p.body);
    p.armFront = addPart(data, "arm", sprites.armFront, J::armFront(g) * s, kArmFront, p.body, kFrontArmRest);
    // The weapon inherits the arm's 8 degrees, so they are taken off again: a rest angle of 60 is
    // stored as 52 and comes out as 60 once the arm's turn is added.
    if (sprites.weapon)
        p.weapon = addPart(data, "weapon", sprites.weapon, J::hand() * s, kWeapon, p.armFront,
                           WeaponPainter::restAngle(look.weapon) - kFrontArmRest);
    return p;
}

// A slow breath: the body grows taller and slightly narrower up to the half-way key and then
// returns. First and last keys are equal, so the cycle repeats without a jump.
void FigureRig::idle(ArmatureData& data, const Parts& p, const FigureLook& look) {
    float s = look.height / J::kArtHeight;
    // Taller figures breathe more slowly: a height ratio of 1 gives 1.2 seconds, a ratio of 2
    // gives 1.4.
    AnimationBuilder a("dj", 1.2f + 0.2f * (s - 1.0f), 0);
    a.eased(true);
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
    data.addAnimation(a.data());
}

// One cycle holds two steps. The legs swing in opposite phase, and what happens at each step, the
// bob, squash, lean and nod, is keyed twice, at a quarter and at three quarters.
void FigureRig::walk(ArmatureData& data, const Parts& p, const FigureLook& look) {
    float s = look.height / J::kArtHeight;
    float st = look.stride;
    float bob = 0.035f * s;
    float lift = 0.035f * s;
    AnimationBuilder a("xz", look.walkSeconds, 0);
    a.eased(true);
    a.rotate(p.legFront, {{0, st}, {0.5f, -st}, {1, st}});
    a.rotate(p.legBack, {{0, -st}, {0.5f, st}, {1, -st}});
    // Each foot is lifted only in the middle of its forward swing: the front leg turns from
    // -stride to +stride in the second half, so it rises at 0.75, and the far leg rises at 0.25.
    a.move(p.legFront, {{0, {0, 0}}, {0.5f, {0, 0}}, {0.75f, {0, lift}}, {1, {0, 0}}});
    a.move(p.legBack, {{0, {0, 0}}, {0.25f, {0, lift}}, {0.5f, {0, 0}}, {1, {0, 0}}});
    a.move(p.body, {{0, {0, 0}}, {0.25f, {0, bob}}, {0.5f, {0, 0}}, {0.75f, {0, bob}}, {1, {0, 0}}});
    // Squat when both legs are spread at 0, 0.5 and 1, stretched when they pass each other and the
    // bob is highest.
    a.scale(p.body, {{0, {1.03f, 0.97f}},
                     {0.25f, {0.98f, 1.025f}},
                     {0.5f, {1.03f, 0.97f}},
                     {0.75f, {0.98f, 1.025f}},
                     {1, {1.03f, 0.97f}}});
    a.rotate(p.body, {{0, -4}, {0.25f, -5.5f}, {0.5f, -4}, {0.75f, -5.5f}, {1, -4}});
    // Each arm swings against the leg on its own side. A stride of 30 starts the front leg at 30
    // and the front arm at -27.
    a.rotate(p.armFront, {{0, -0.9f * st}, {0.5f, 0.9f * st}, {1, -0.9f * st}});
    a.rotate(p.armBack, {{0, 0.8f * st}, {0.5f, -0.8f * st}, {1, 0.8f * st}});
    a.rotate(p.head, {{0, 2}, {0.25f, -1}, {0.5f, 2}, {0.75f, -1}, {1, 2}});
    rotateIf(a, p.weapon, {{0, -5}, {0.5f, 5}, {1, -5}});
    rotateIf(a, p.cape, {{0, -6}, {0.25f, -11}, {0.5f, -6}, {0.75f, -11}, {1, -6}});
    // The shadow shrinks while the body is at the top of its bob.
    a.scale(p.shadow, {{0, {1, 1}}, {0.25f, {0.92f, 0.92f}}, {0.5f, {1, 1}}, {0.75f, {0.92f, 0.92f}}, {1, {1, 1}}});
    if (p.aura >= 0) {
        a.scale(p.aura, {{0, {1, 1}}, {0.5f, {1.08f, 1.08f}}, {1, {1, 1}}});
        a.fade(p.aura, {{0, 0.8f}, {0.5f, 1}, {1, 0.8f}});
    }
    data.addAnimation(a.data());
}

// Every attack shares the same three moments and the turns of body, head, legs and cape. The
// switch adds the arm and weapon keys of its kind and may replace the default squash and lunge,
// which are applied only after it.
void FigureRig::attack(ArmatureData& data, const Parts& p, const FigureLook& look) {
    float s = look.height / J::kArtHeight;
    // Shares of the whole length: with attackSeconds of 0.8 the blow lands at 0.4 seconds. The key
    // lists rely on the order w < k < i, and on w staying below k - 0.04 and i below 0.75.
    constexpr float w = 0.38f;  // end of the wind-up
    constexpr float k = 0.5f;   // the blow lands
    constexpr float i = 0.56f;  // impact squash
    AnimationBuilder a("gj", look.attackSeconds, 1);
    a.eased(true);
    AnimationBuilder::Points squash{{0, {1, 1}},       {w * 0.8f, {1.05f, 0.95f}}, {w, {1.0f, 1.02f}},
                                    {k - 0.04f, {0.95f, 1.07f}}, {i, {1.08f, 0.93f}},     {0.75f, {1.01f, 0.99f}},
                                    {1, {1, 1}}};
    AnimationBuilder::Points lunge{{0, {0, 0}},           {w, {-0.05f * s, 0}},      {k, {0.09f * s, 0}},
                                   {i, {0.1f * s, 0}},    {0.8f, {0.05f * s, 0}},    {1, {0, 0}}};
    // The weapon is aimed in the world at the wind-up and the blow, whatever its angle at rest.
    float rest = WeaponPainter::restAngle(look.weapon);
    // Solves rest + arm turn + weapon turn = wanted angle for the weapon's turn, before the body's
    // lean is added. For a rest angle of 60 the slash needs 125 - 60 - 200 = -135 at the wind-up
    // and -35 - 60 - 55 = -150 at the blow.
    auto aim = [rest](float armTurn, float world) { return wrapDegrees(world - rest - armTurn); };
    auto weapon = [&](float upArm, float upWorld, float downArm, float downWorld) {
        rotateIf(a, p.weapon, {{0, 0}, {w, aim(upArm, upWorld)}, {k, aim(downArm, downWorld)},
                               {i, aim(downArm, downWorld - 5)}, {1, 0}});
    };
    switch (look.attack) {
        // Keeps the default squash and lunge; the front arm goes up and over and comes down past
        // the blow to 45 and 40 degrees.
        case Attack::Slash:
            a.rotate(p.armFront, {{0, 0}, {w, 200}, {k, 55}, {i, 45}, {0.75f, 40}, {1, 0}});
            weapon(200, 125, 55, -35);
            a.rotate(p.armBack, {{0, 0}, {w, -35}, {k, 45}, {1, 0}});
            break;
        case Attack::Thrust:
            a.rotate(p.armFront, {{0, 0}, {w, 55}, {k, 82}, {i, 80}, {1, 0}});
            // The arm itself slides back and then forward, on top of a longer lunge, so the reach
            // at the blow is 0.14 + 0.13 times the height ratio.
            a.move(p.armFront, {{0, {0, 0}}, {w, {-0.1f * s, 0.02f * s}}, {k, {0.14f * s, 0}},
                                {i, {0.13f * s, 0}}, {0.8f, {0.06f * s, 0}}, {1, {0, 0}}});
            weapon(55, 15, 82, 5);
            a.rotate(p.armBack, {{0, 0}, {w, 30}, {k, 60}, {1, 0}});
            lunge = {{0, {0, 0}}, {w, {-0.06f * s, 0}}, {k, {0.13f * s, 0}}, {0.8f, {0.06f * s, 0}}, {1, {0, 0}}};
            break;
        // Both arms rise, one forward and one backward, and the body lifts at the wind-up instead
        // of drawing back.
        case Attack::Cast:
            a.rotate(p.armFront, {{0, 0}, {w, 150}, {k, 95}, {i, 92}, {1, 0}});
            a.rotate(p.armBack, {{0, 0}, {w, -150}, {k, -40}, {1, 0}});
            weapon(150, 100, 95, 0);
            squash = {{0, {1, 1}}, {w, {0.94f, 1.08f}}, {k, {1.06f, 0.95f}}, {0.75f, {1, 1}}, {1, {1, 1}}};
            lunge = {{0, {0, 0}}, {w, {0, 0.04f * s}}, {k, {0.05f * s, 0}}, {1, {0, 0}}};
            break;
        // Both arms go overhead and come down together, with the strongest squash of the four:
        // 1.16 wide and 0.86 high at the blow.
        case Attack::Slam:
            a.rotate(p.armFront, {{0, 0}, {w, 185}, {k, 70}, {i, 62}, {0.8f, 55}, {1, 0}});
            a.rotate(p.armBack, {{0, 0}, {w, 175}, {k, 60}, {0.8f, 50}, {1, 0}});
            weapon(185, 150, 70, -25);
            squash = {{0, {1, 1}},        {w * 0.6f, {1.06f, 0.94f}}, {w, {0.92f, 1.1f}}, {k, {1.16f, 0.86f}},
                      {i + 0.06f, {1.1f, 0.9f}}, {0.85f, {1, 1}},           {1, {1, 1}}};
            lunge = {{0, {0, 0}}, {w, {-0.02f * s, 0.06f * s}}, {k, {0.06f * s, -0.01f * s}}, {0.85f, {0.02f * s, 0}},
                     {1, {0, 0}}};
            break;
    }
    // Applied here, after the switch, so that the replaced lists take effect and the body gets a
    // single set of scale and move keys.
    a.scale(p.body, squash);
    a.move(p.body, lunge);
    // The body leans back by 8 degrees at the wind-up and forward by 12 at the blow; a negative
    // turn tips it toward +x, the way the lunge goes.
    a.rotate(p.body, {{0, 0}, {w, 8}, {k, -12}, {i, -11}, {0.8f, -6}, {1, 0}});
    a.rotate(p.head, {{0, 0}, {w, 7}, {k, -8}, {1, 0}});
    a.rotate(p.legFront, {{0, 0}, {w, -8}, {k, 20}, {0.8f, 14}, {1, 0}});
    a.rotate(p.legBack, {{0, 0}, {w, 6}, {k, -16}, {0.8f, -10}, {1, 0}});
    rotateIf(a, p.cape, {{0, 0}, {w, -4}, {k, -14}, {1, 0}});
    a.scale(p.shadow, {{0, {1, 1}}, {w, {0.92f, 1}}, {k, {1.12f, 1.04f}}, {1, {1, 1}}});
    // The aura draws in at the wind-up and flares to 1.25 as the blow lands; its fade starts and
    // ends at 0.8, the value the walk starts from.
    if (p.aura >= 0) {
        a.scale(p.aura, {{0, {1, 1}}, {w, {0.9f, 0.9f}}, {k, {1.25f, 1.25f}}, {1, {1, 1}}});
        a.fade(p.aura, {{0, 0.8f}, {k, 1}, {1, 0.8f}});
    }
    data.addAnimation(a.data());
}

}  // namespace scene
