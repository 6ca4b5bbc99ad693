/*
 * Checks the painted battle art without running a battle: pieces exist, loops close, sprites keep
 * to their own atlas cells, and facing, colour, contrast and drawn size suit the rules of play.
 * Each test reads one shared BattleArt. memberSprites and rigs flatten it into labelled lists, and
 * partSprites opens an armature into its pictures, so a failure can name the piece at fault. The
 * pixel tests go through a sprite's region into its texture's RGBA bytes, so they need textures
 * that still hold their pixels. Facing is the exception: it is measured from the quads an Armature
 * really draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "combat/EfxDanBomb.h"
#include "engine/Scene.h"
#include "engine/anim/Armature.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderContext.h"
#include "scene/BattleArt.h"
#include "scene/art/Palette.h"

using namespace engine;
using scene::BattleArt;

namespace {

// Painting everything takes a tenth of a second: the suite shares one.
const BattleArt& art() {
    // Painted at the first call, so a run that filters these tests out pays nothing. It is const
    // because the tests share it and may run in any order.
    static const BattleArt shared;
    return shared;
}

using ArmaturePtr = std::shared_ptr<ArmatureData>;

// Pairs a sprite with the label that failure messages print; one test also sorts sprites into
// world and HUD by this label.
struct Named {
    std::string what;
    SpritePtr sprite;
};

// The list is kept by hand: a new sprite member has to be added here before the tests that walk it
// can see it. The labels matter too. A HUD sprite needs one of the prefixes that the shared-atlas
// test skips, and a world sprite must not start with any of them.
std::vector<Named> memberSprites(const BattleArt& a) {
    std::vector<Named> out = {
        {"jsHandMarker", a.markers.jsHandMarker},
        {"toward", a.markers.toward},
        {"poisonArea", a.markers.poisonArea},
        {"poisonCloud", a.markers.poisonCloud},
        {"swordFly", a.shots.swordFly},
        {"swordBolt", a.shots.swordBolt},
        {"bombFall", a.shots.bombFall},
        {"bombMark", a.shots.bombMark},
        {"orbShot", a.orbs.needle},
        {"bossShot", a.shots.bossShot},
        {"flame", a.shots.flame},
        {"ringBlade", a.shots.ringBlade},
        {"auraRing", a.shots.auraRing},
        {"shield", a.shots.shield},
        {"exp1", a.items.exp1},
        {"exp10", a.items.exp10},
        {"money1", a.items.money1},
        {"money10", a.items.money10},
        {"magnet", a.items.magnet},
        {"bomb", a.items.bomb},
        {"book", a.items.book},
        {"merged", a.items.merged},
        {"barBack", a.hud.barBack},
        {"barLife", a.hud.barLife},
        {"barExp", a.hud.barExp},
        {"barBoss", a.hud.barBoss},
        {"clockPanel", a.hud.clockPanel},
        {"pauseButton", a.hud.pauseButton},
        {"bigWaveBanner", a.hud.bigWaveBanner},
        {"hudPanel", a.hud.hudPanel},
        {"numberGlow", a.hud.numberGlow},
    };
    // Both lists are walked at their real length, so a missing entry goes unnoticed here and is
    // caught by the count checks instead.
    for (size_t i = 0; i < a.shots.enemyBullets.size(); ++i)
        out.push_back({"enemyBullets[" + std::to_string(i) + "]", a.shots.enemyBullets[i]});
    for (size_t i = 0; i < a.ground.size(); ++i)
        out.push_back({"ground[" + std::to_string(i) + "]", a.ground[i]});
    return out;
}

// An armature together with the animations it must hold. The play times are compared exactly, so a
// loop that became a one-shot fails as surely as a missing name.
struct Rig {
    std::string what;
    ArmaturePtr data;
    std::vector<std::pair<std::string, int>> animations;  // name, play times (0 loops)
};

// The hero's outline is left out, so the tests that walk this list do not cover it; a test of its
// own compares it with the figure.
std::vector<Rig> rigs(const BattleArt& a) {
    std::vector<Rig> out = {
        {"hero", a.hero.figure, {{"dj", 0}, {"xz", 0}}},
        {"heroHeal", a.hero.heal, {{"jiaxue", 1}}},
        {"efxBorn", a.effects.born, {{"efx_born", 1}}},
        {"efxDead", a.effects.dead, {{"efx_dead", 1}}},
        {"roleHit", a.effects.roleHit, {{"role_hit", 1}}},
        {"efxDanBomb", a.effects.danBomb, {{"efx_dan_bomb", 1}}},
        {"efxHand", a.effects.hand, {{"efx_hand", 1}}},
        {"efxAtk5", a.effects.strike, {{"chx", 1}}},
        {"orbShootFigure", a.orbs.shootingOrb, {{"xz", 0}}},
        {"orbTouchFigure", a.orbs.touchingOrb, {{"xz", 0}}},
    };
    // Enemies, elites and bosses share one expectation: "dj" and "xz" loop, "gj" plays once.
    const std::vector<std::pair<std::string, int>> fighter = {{"dj", 0}, {"xz", 0}, {"gj", 1}};
    auto add = [&](const char* group, const std::vector<ArmaturePtr>& list) {
        for (size_t i = 0; i < list.size(); ++i)
            out.push_back({std::string(group) + "[" + std::to_string(i) + "]", list[i], fighter});
    };
    add("enemies", a.foes.enemies);
    add("eliteEnemies", a.foes.elites);
    add("bosses", a.foes.bosses);
    return out;
}

// Collects a part's fixed sprite, if it has one, and its frames. The same picture may come up more
// than once, so a caller that minds duplicates has to filter them.
std::vector<SpritePtr> partSprites(const ArmatureData& data) {
    std::vector<SpritePtr> out;
    for (size_t i = 0; i < data.partCount(); ++i) {
        if (data.part(i).sprite) out.push_back(data.part(i).sprite);
        for (const SpritePtr& f : data.part(i).frames)
            out.push_back(f);
    }
    return out;
}

// Texels are four bytes each, in rows without gaps, with alpha as the fourth byte. In a texture
// 256 wide, texel (3, 2) starts at (2 * 256 + 3) * 4 = 2060 and its alpha is byte 2063. The
// position is not checked, so callers must keep it inside the texture.
uint8_t alphaAt(const Texture& t, int x, int y) {
    return t
        .pixels()[(static_cast<size_t>(y) * static_cast<size_t>(t.width()) + static_cast<size_t>(x)) * 4 + 3];
}

// The centre, in world units, of the quad that draws `sprite` when `data` rests in its first pose.
std::optional<Vec2> drawnCentre(const ArmaturePtr& data, const SpritePtr& sprite) {
    // The figure gets a scene of its own and an identity transform, so the quads come out in the
    // figure's own units. No step is run before drawing, which keeps the armature in its first
    // pose.
    Scene scene;
    auto* armature = scene.createObject("figure")->addComponent<Armature>();
    armature->data = data;
    DrawList list;
    RenderContext ctx{list, Affine2D{}};
    armature->draw(ctx);
    // The region is in texels and quads carry fractions of the texture: a region starting at x 512
    // in a texture 2048 wide gives u0 = 0.25.
    float u0 = sprite->region.x / static_cast<float>(sprite->texture->width());
    float v0 = sprite->region.y / static_cast<float>(sprite->texture->height());
    for (const Quad& q : list.quads()) {
        // A quad does not name its sprite, so it is recognised by its texture and by the corner of
        // its region, which corner 3 carries. Cells of one atlas do not overlap, so no two share
        // that corner. The tolerance is far finer than a texel, which is about 0.0005 in a texture
        // 2048 wide.
        if (q.texture != sprite->texture.get() || std::abs(q.uv[3].x - u0) > 1e-6f ||
            std::abs(q.uv[3].y - v0) > 1e-6f)
            continue;
        // The mean of the four corners is the centre even when the part is turned or mirrored.
        return (q.corners[0] + q.corners[1] + q.corners[2] + q.corners[3]) * 0.25f;
    }
    return std::nullopt;
}

}  // namespace

TEST(BattleArt, EveryMemberIsSetWithItsPromisedCount) {
    const BattleArt& a = art();
    EXPECT_EQ(a.foes.enemies.size(), 12u);
    EXPECT_EQ(a.foes.elites.size(), 12u);
    EXPECT_EQ(a.foes.bosses.size(), 4u);
    EXPECT_EQ(a.shots.enemyBullets.size(), 5u);
    EXPECT_EQ(a.ground.size(), 4u);
    ASSERT_FALSE(a.shots.enemyBullets.empty());
    for (const Named& n : memberSprites(a))
        EXPECT_TRUE(n.sprite) << n.what;
    for (const Rig& r : rigs(a))
        EXPECT_TRUE(r.data) << r.what;
    // Pointers are compared: a slot that reused another slot's sprite would leave fewer than five
    // in the set.
    std::set<const Sprite*> distinct;
    for (const SpritePtr& s : a.shots.enemyBullets)
        distinct.insert(s.get());
    EXPECT_EQ(distinct.size(), 5u) << "five different colours";
}

TEST(BattleArt, ArmaturesHaveTheirAnimationsWithTheirRepeatSettingsAndLoopSeamlessly) {
    for (const Rig& r : rigs(art())) {
        ASSERT_TRUE(r.data) << r.what;
        for (const auto& [name, playTimes] : r.animations) {
            SCOPED_TRACE(r.what + " " + name);
            // A negative index stands for a missing animation, so it has to be ruled out before
            // the cast to size_t below.
            int index = r.data->findAnimation(name);
            ASSERT_GE(index, 0);
            const AnimationData& anim = r.data->animation(static_cast<size_t>(index));
            EXPECT_EQ(anim.playTimes, playTimes);
            EXPECT_GT(anim.duration, 0.0f);
            // An attack pause lasts at least a second, and a new attack cannot start while "gj" plays.
            if (name == "gj") {
                EXPECT_LT(anim.duration, 1.0f);
            }
            // An animation that plays a set number of times may end in another pose than it began
            // in; only loops have to close.
            if (playTimes != 0) continue;
            for (const PartTrack& t : anim.tracks) {  // a loop must not jump where it wraps
                float end = anim.duration;
                // Whole turns apart wrap seamlessly: a wheel may spin.
                const float turned = sampleKeys(t.rotation, 0.0f, 0.0f) - sampleKeys(t.rotation, end, 0.0f);
                // The remainder is taken to the nearest whole turn. Keys from 0 to 720 degrees
                // differ by -720 and leave 0, while keys from 0 to 350 differ by -350 and leave
                // 10, a visible jump.
                EXPECT_NEAR(std::remainder(turned, 360.0f), 0.0f, 1e-3f);
                EXPECT_EQ(sampleKeys(t.offset, 0.0f, Vec2{}), sampleKeys(t.offset, end, Vec2{}));
                EXPECT_EQ(sampleKeys(t.scale, 0.0f, Vec2{1, 1}), sampleKeys(t.scale, end, Vec2{1, 1}));
                EXPECT_NEAR(sampleKeys(t.alpha, 0.0f, 1.0f), sampleKeys(t.alpha, end, 1.0f), 1e-4f);
            }
        }
    }
}

TEST(BattleArt, PaintsIntoAtMostThreeAtlasesWithSpritesInsideTheirOwnCellsAndNotBlank) {
    const BattleArt& a = art();
    ASSERT_GE(a.atlases.size(), 1u);
    EXPECT_LE(a.atlases.size(), 3u);
    std::set<const Texture*> textures;
    for (const auto& atlas : a.atlases) {
        EXPECT_LE(atlas->texture()->width(), 2048);
        EXPECT_LE(atlas->texture()->height(), 2048);
        textures.insert(atlas->texture().get());
    }
    // Members and armature parts go into one list, because the overlap check below must compare
    // them all with one another.
    std::vector<Named> all = memberSprites(a);
    for (const Rig& r : rigs(a))
        for (const SpritePtr& s : partSprites(*r.data))
            all.push_back({r.what + " part", s});
    std::set<const Sprite*> seen;
    std::vector<const Sprite*> cells;
    for (const Named& n : all) {
        // Armatures may share a picture. Each sprite is examined once, since on a second visit it
        // would be compared with its own cell and reported as an overlap.
        if (!n.sprite || !seen.insert(n.sprite.get()).second) continue;
        SCOPED_TRACE(n.what + " " + n.sprite->name);
        const Sprite& s = *n.sprite;
        ASSERT_TRUE(textures.count(s.texture.get())) << "in one of the atlases";
        const Texture& t = *s.texture;
        int x0 = static_cast<int>(s.region.x), y0 = static_cast<int>(s.region.y);
        int x1 = x0 + static_cast<int>(s.region.w), y1 = y0 + static_cast<int>(s.region.h);
        // This must stop the test, as the scan below reads one texel beyond the cell on every
        // side: x0 >= 1 allows column x0 - 1, and x1 < width allows column x1, the first one past
        // the cell.
        ASSERT_TRUE(x0 >= 1 && y0 >= 1 && x1 < t.width() && y1 < t.height());
        // A single texel with any alpha is enough, and finding it ends both loops.
        bool painted = false;
        for (int y = y0; y < y1 && !painted; ++y)
            for (int x = x0; x < x1 && !painted; ++x)
                painted = alphaAt(t, x, y) > 0;
        EXPECT_TRUE(painted);
        // The padding round a cell stays clear, or filtering would bleed a neighbour in.
        uint8_t outside = 0;
        // The ring's two rows run from x0 - 1 to x1 inclusive and so take in its corners: a cell
        // at x 10 and 4 wide is scanned from 9 to 14. The columns below then need only the cell's
        // own rows.
        for (int x = x0 - 1; x <= x1; ++x)
            outside = std::max({outside, alphaAt(t, x, y0 - 1), alphaAt(t, x, y1)});
        for (int y = y0; y < y1; ++y)
            outside = std::max({outside, alphaAt(t, x0 - 1, y), alphaAt(t, x1, y)});
        EXPECT_EQ(outside, 0);
        for (const Sprite* other : cells) {
            // Each cell is compared with those before it, so every pair in one texture is tested
            // once. Cells in different textures may hold the same coordinates.
            if (other->texture != s.texture) continue;
            const Rect& r = other->region;
            // Two rectangles are apart when one ends at or before the start of the other along
            // either axis.
            bool apart = r.x >= s.region.x + s.region.w || s.region.x >= r.x + r.w ||
                         r.y >= s.region.y + s.region.h || s.region.y >= r.y + r.h;
            EXPECT_TRUE(apart) << "overlaps " << other->name;
        }
        cells.push_back(&s);
    }
}

TEST(BattleArt, GroundsAreOpaqueAndPivotsSitWhereTheBattleTurnsAndStretchesThem) {
    const BattleArt& a = art();
    for (const SpritePtr& g : a.ground) {
        ASSERT_TRUE(g);
        const Texture& t = *g->texture;
        int holes = 0;
        // Even one texel at alpha 254 counts as a hole.
        for (int y = static_cast<int>(g->region.y); y < static_cast<int>(g->region.y + g->region.h); ++y)
            for (int x = static_cast<int>(g->region.x); x < static_cast<int>(g->region.x + g->region.w); ++x)
                holes += alphaAt(t, x, y) < 255;
        EXPECT_EQ(holes, 0) << g->name;
        EXPECT_GT(g->worldSize().x, 24.9f) << "wider than the battle camera's view";
        EXPECT_GT(g->worldSize().y, 14.0f) << "taller than the battle camera's view";
    }
    ASSERT_TRUE(a.markers.toward && a.shots.flame);
    // Pivots are fractions of the picture. With x 0.5 and y 0 the sprite turns about the middle of
    // one end, and with x 0 and y 0.5 it grows away from the middle of its left edge, so that
    // point stays put.
    EXPECT_NEAR(a.markers.toward->pivot.y, 0.0f, 0.01f) << "turned about the charger";
    EXPECT_NEAR(a.markers.toward->pivot.x, 0.5f, 0.01f);
    EXPECT_NEAR(a.shots.flame->pivot.x, 0.0f, 0.01f) << "stretched from the hero";
    EXPECT_NEAR(a.shots.flame->pivot.y, 0.5f, 0.01f);
}

TEST(BattleArt, TheHeroFacesRightAndEveryFoeFacesLeftUnmirrored) {
    const BattleArt& a = art();
    // Facing is read from where the part called "arm" is drawn: right of the figure's origin gives
    // a positive x, left of it a negative one.
    auto frontArmX = [](const ArmaturePtr& data) -> float {
        int arm = data->findPart("arm");
        // A missing arm, or one that is not drawn, counts as 0. That fails both strict comparisons
        // below, so a renamed part cannot pass for a figure facing the right way.
        if (arm < 0) return 0.0f;
        std::optional<Vec2> centre = drawnCentre(data, data->part(static_cast<size_t>(arm)).sprite);
        return centre ? centre->x : 0.0f;
    };
    EXPECT_GT(frontArmX(a.hero.figure), 0.0f);
    for (const auto* group : {&a.foes.enemies, &a.foes.elites, &a.foes.bosses})
        for (size_t i = 0; i < group->size(); ++i)
            EXPECT_LT(frontArmX((*group)[i]), 0.0f) << i;
}

// Quads of one texture join into one draw only where no other texture lies between them: orbs and coins
// of two atlases strewn over one another would switch textures all over the ground.
TEST(BattleArt, WhatABattleFrameDrawsOverTheGroundSharesOneAtlas) {
    const BattleArt& a = art();
    std::vector<Named> world = memberSprites(a);
    for (const Rig& r : rigs(a))
        for (const SpritePtr& s : partSprites(*r.data))
            world.push_back({r.what + " part", s});
    ASSERT_TRUE(a.items.exp1 && a.items.exp1->texture);
    // One world sprite serves as the yardstick for the others. The grounds are in the list as
    // well, so they too must lie in this atlas.
    const Texture* shared = a.items.exp1->texture.get();
    for (const Named& n : world) {
        // rfind with position 0 looks only at the start of the label, so this asks for a prefix:
        // "barLife" is skipped, "toward" is not.
        if (n.what.rfind("bar", 0) == 0 || n.what.rfind("clock", 0) == 0 || n.what.rfind("pause", 0) == 0 ||
            n.what.rfind("bigWave", 0) == 0 || n.what.rfind("hud", 0) == 0 || n.what.rfind("number", 0) == 0)
            continue;  // the HUD draws on the screen canvas, after the world
        ASSERT_TRUE(n.sprite) << n.what;
        EXPECT_EQ(n.sprite->texture.get(), shared) << n.what << " " << n.sprite->name;
    }
}

// The hero's ring and outline must be found at a glance in any crowd on any ground: their colour is
// far from every colour a foe or a ground is painted in.
TEST(BattleArt, NoFoeAndNoGroundWearsTheColourOfTheHerosMark) {
    const BattleArt& a = art();
    const Color mark = scene::Palette::heroMark;
    constexpr float kFarEnough = 0.35f;  // RGB distance, of 1.73 at most
    // Gives the distance in RGB from the hero's mark to the closest colour among the sprite's more
    // solid texels; one texel too close is enough to fail the sprite.
    auto nearest = [&](const SpritePtr& sprite) {
        // Starts above the greatest possible distance, the square root of 3, so the first texel
        // that counts replaces it. A sprite without any such texel keeps 2.0 and passes.
        float least = 2.0f;
        const Texture& t = *sprite->texture;
        for (int y = static_cast<int>(sprite->region.y);
             y < static_cast<int>(sprite->region.y + sprite->region.h); ++y)
            for (int x = static_cast<int>(sprite->region.x);
                 x < static_cast<int>(sprite->region.x + sprite->region.w); ++x) {
                const uint8_t* p = &t.pixels()[(static_cast<size_t>(y) * static_cast<size_t>(t.width()) +
                                                static_cast<size_t>(x)) *
                                               4];
                // Below half alpha a texel shows more of what lies behind it than of its own
                // colour.
                if (p[3] < 128) continue;
                const float dr = p[0] / 255.0f - mark.r, dg = p[1] / 255.0f - mark.g,
                            db = p[2] / 255.0f - mark.b;
                least = std::min(least, std::sqrt(dr * dr + dg * dg + db * db));
            }
        return least;
    };
    std::vector<Named> painted;
    auto add = [&](const char* group, const std::vector<ArmaturePtr>& list) {
        for (size_t i = 0; i < list.size(); ++i)
            for (const SpritePtr& s : partSprites(*list[i]))
                painted.push_back({std::string(group) + "[" + std::to_string(i) + "] " + s->name, s});
    };
    add("enemies", a.foes.enemies);
    add("elites", a.foes.elites);
    add("bosses", a.foes.bosses);
    for (size_t i = 0; i < a.ground.size(); ++i)
        painted.push_back({"ground[" + std::to_string(i) + "]", a.ground[i]});
    ASSERT_FALSE(painted.empty());
    for (const Named& n : painted) {
        // nearest reads the pixels straight away, so their presence is checked before it is
        // called.
        ASSERT_TRUE(n.sprite && n.sprite->texture && n.sprite->texture->hasPixels()) << n.what;
        // A difference of 0.2 in all three channels gives sqrt(0.12), about 0.346, which is still
        // too near; one channel alone has to differ by more than 0.35.
        EXPECT_GT(nearest(n.sprite), kFarEnough) << n.what;
    }
}

// The outline is the hero's figure grown all round, without his shadow, on the same bones.
TEST(BattleArt, TheHerosOutlineIsHisFigureGrownAllRoundWithoutHisShadow) {
    const BattleArt& a = art();
    ASSERT_TRUE(a.hero.outline);
    const ArmatureData& figure = *a.hero.figure;
    const ArmatureData& outline = *a.hero.outline;
    // The loop below uses one index for both armatures, so a difference in length has to stop the
    // test here.
    ASSERT_EQ(outline.partCount(), figure.partCount());
    EXPECT_EQ(outline.animationCount(), figure.animationCount());
    EXPECT_GT(outline.reach(), figure.reach());
    for (size_t i = 0; i < figure.partCount(); ++i) {
        const ArmaturePart& source = figure.part(i);
        const ArmaturePart& grown = outline.part(i);
        SCOPED_TRACE(source.name);
        // Parts without a picture stay in the outline as empty ones instead of being dropped;
        // otherwise every later index would point to a different part.
        if (source.name == "shadow" || !source.sprite) {
            EXPECT_FALSE(grown.sprite);
            continue;
        }
        ASSERT_TRUE(grown.sprite);
        constexpr int kGrow = scene::HeroArt::kOutlinePixels;
        // The growth is added on both sides, hence twice: with 3 pixels, a part of 40 by 60
        // becomes 46 by 66.
        EXPECT_FLOAT_EQ(grown.sprite->region.w, source.sprite->region.w + 2 * kGrow);
        EXPECT_FLOAT_EQ(grown.sprite->region.h, source.sprite->region.h + 2 * kGrow);
        // The pivot stays on the same spot of the picture, so the outline stands where the figure does.
        const Vec2 at{source.sprite->pivot.x * source.sprite->region.w,
                      source.sprite->pivot.y * source.sprite->region.h};
        // The pivot fraction cannot simply be copied. With a growth of 3, a pivot of 0.25 in a
        // width of 40 lies at 10 and must lie at 13 in the grown width of 46, which is a fraction
        // of about 0.283.
        const Vec2 grownAt{grown.sprite->pivot.x * grown.sprite->region.w,
                           grown.sprite->pivot.y * grown.sprite->region.h};
        EXPECT_NEAR(grownAt.x, at.x + kGrow, 1e-3f);
        EXPECT_NEAR(grownAt.y, at.y + kGrow, 1e-3f);
    }
}

namespace {

// How far from the centre the picture's visible pixels run along its middle row, in world units.
float visibleHalfWidth(const Sprite& s) {
    const int y = static_cast<int>(s.region.y + s.region.h * 0.5f);
    const int x0 = static_cast<int>(s.region.x);
    const int w = static_cast<int>(s.region.w);
    // These starting values stand for an empty row: if no texel is visible, last stays below first
    // and the result is 0.
    int first = w;
    int last = -1;
    for (int x = 0; x < w; ++x) {
        // Texels under a quarter of full alpha are too faint to count as part of the visible
        // shape.
        if (alphaAt(*s.texture, x0 + x, y) < 64) continue;
        first = std::min(first, x);
        last = x;
    }
    if (last < first) return 0.0f;
    // Both end texels belong to the span, hence the + 1. From 4 to 59 is 56 texels, so half is 28,
    // or 0.28 units at 100 pixels per unit. Gaps inside the span are not taken off.
    return static_cast<float>(last - first + 1) * 0.5f / s.pixelsPerUnit;
}

// The largest scale the animation gives `part`, its rest scale included.
float peakScale(const ArmatureData& data, const std::string& animation, size_t part) {
    // The animation must exist in `data`, since a negative index would turn into a huge one in the
    // cast.
    const AnimationData& anim = data.animation(static_cast<size_t>(data.findAnimation(animation)));
    // Starting from the rest scale covers a part that the animation does not scale. Keys multiply
    // it: a rest scale of 0.5 with keys of 0, 1.2 and 1 peaks at 0.6. Only x is read, because the
    // reach is measured along a row.
    float peak = data.part(part).scale.x;
    for (const PartTrack& t : anim.tracks) {
        if (t.part != static_cast<int>(part)) continue;
        for (const Keyframe<Vec2>& k : t.scale)
            peak = std::max(peak, data.part(part).scale.x * k.value.x);
    }
    return peak;
}

}  // namespace

// A blast hurts what its fire covers: the fire at its fullest, the shock ring and the bomb's ground mark
// reach as far as the blast hurts, not a fifth short of it.
TEST(BattleArt, TheBombsFireRingAndMarkAreDrawnAsLargeAsTheBlastHurts) {
    const BattleArt& a = art();
    const ArmatureData& blast = *a.effects.danBomb;
    const float hurts = EfxDanBomb::kRadius;
    for (const char* name : {"fireball", "ring"}) {
        SCOPED_TRACE(name);
        std::optional<size_t> part;
        for (size_t i = 0; i < blast.partCount(); ++i)
            if (blast.part(i).name == name) part = i;
        ASSERT_TRUE(part.has_value());
        // Half the picture's visible width times its largest scale is how far the part reaches at
        // its fullest, in the same world units as the blast's radius.
        const float drawn =
            visibleHalfWidth(*blast.part(*part).sprite) * peakScale(blast, "efx_dan_bomb", *part);
        // The band is open on both sides: fire drawn too small would hurt beyond its edge, and
        // fire drawn too large would seem to spare foes standing in it.
        EXPECT_GT(drawn, 0.85f * hurts);
        EXPECT_LT(drawn, 1.15f * hurts);
    }
    // The mark lies under a falling bomb at the spawner's scale 1.
    const float mark = visibleHalfWidth(*a.shots.bombMark);
    // The mark is a plain sprite with no animation to enlarge it, so its picture alone has to fill
    // the reach.
    EXPECT_GT(mark, 0.85f * EfxDanBomb::reachFor(1.0f));
    EXPECT_LT(mark, 1.15f * EfxDanBomb::reachFor(1.0f));
}

namespace {

// Relative luminance as used for contrast ratios: each sRGB channel is made linear, then the three
// are weighted by how bright they look. Black gives 0 and white 1, while a grey of 128 gives only
// about 0.22.
double luminanceOf(const uint8_t* p) {
    const auto channel = [](uint8_t v) {
        const double c = v / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(p[0]) + 0.7152 * channel(p[1]) + 0.0722 * channel(p[2]);
}

// The luminance of each opaque texel of a sprite.
std::vector<double> luminances(const Sprite& sprite) {
    std::vector<double> out;
    const Texture& t = *sprite.texture;
    for (int y = static_cast<int>(sprite.region.y); y < static_cast<int>(sprite.region.y + sprite.region.h);
         ++y)
        for (int x = static_cast<int>(sprite.region.x);
             x < static_cast<int>(sprite.region.x + sprite.region.w); ++x) {
            const uint8_t* p = &t.pixels()[(static_cast<size_t>(y) * static_cast<size_t>(t.width()) +
                                            static_cast<size_t>(x)) *
                                           4];
            // More transparent texels are left out, as the colour seen there depends on what lies
            // beneath.
            if (p[3] >= 200) out.push_back(luminanceOf(p));
        }
    return out;
}

// Returns the value a given part of the way up the sorted list, rounding the position down: of 11
// values, 0.1 takes index 1 and 0.9 index 9. The list is taken by value so the sort leaves the
// caller's order alone. It must not be empty, or size() - 1 would wrap round.
double share(std::vector<double> v, double at) {
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(at * static_cast<double>(v.size() - 1))];
}

}  // namespace

// An orb must be seen where it lies on any ground, on its light stones and its dark earth alike: a
// good part of it stands 3:1 (a graphic's floor) from the ground's lighter and its darker texels.
TEST(BattleArt, ExperienceOrbsStandOutFromEveryGround) {
    const BattleArt& a = art();
    constexpr double kGraphicRatio = 3.0;
    constexpr double kLeastPart = 0.25;
    // Symmetric, so a texel may stand out by being lighter or darker. Luminances of 0.5 and 0.1
    // give 0.55 / 0.15, about 3.7, and pass; 0.3 and 0.1 give about 2.3 and fail.
    const auto ratio = [](double x, double y) { return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05); };
    for (size_t g = 0; g < a.ground.size(); ++g) {
        const std::vector<double> ground = luminances(*a.ground[g]);
        ASSERT_FALSE(ground.empty());
        // The tenth and ninetieth hundredths stand for the dark and light sides of the ground, so
        // that a few extreme texels do not set the levels.
        for (double level : {share(ground, 0.1), share(ground, 0.9)}) {
            for (const auto& [name, orb] :
                 {std::pair{"exp1", a.items.exp1}, std::pair{"exp10", a.items.exp10}}) {
                const std::vector<double> texels = luminances(*orb);
                ASSERT_FALSE(texels.empty()) << name;
                // Each level is counted on its own, so different texels of an orb may do the work:
                // light ones against dark earth, dark ones against pale stone.
                const auto standing = std::count_if(
                    texels.begin(), texels.end(), [&](double l) { return ratio(l, level) >= kGraphicRatio; });
                EXPECT_GE(static_cast<double>(standing) / static_cast<double>(texels.size()), kLeastPart)
                    << name << " on ground " << g << " at luminance " << level;
            }
        }
    }
}
