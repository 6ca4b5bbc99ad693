#include "scene/battle/BattleWorld.h"

#include <array>
#include <string>

#include "battle/ImgMap.h"
#include "battle/UI_Game.h"
#include "combat/ArenaEdge.h"
#include "combat/BulletWide.h"
#include "combat/CollisionLayer.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "scene/BattleArt.h"
#include "scene/battle/BattleParts.h"

namespace scene {

namespace {

constexpr float kRimThickness = 2.0f;
constexpr float kSpawnMargin = 1.0f;  // enemies are born this far inside the rim
// The walls start at the edges of the battle camera's view (half height 7) and follow it.
constexpr float kViewHalfHeight = 7.0f;
constexpr float kViewHalfWidth = kViewHalfHeight * 16.0f / 9.0f;
constexpr float kWallThickness = 0.2f;
constexpr float kWallLength = 60.0f;  // longer than any view, so a wall has no end on screen

// Fight indices with a ground of their own: the four stages, then the two endless modes, which borrow
// the grounds of the first and the third stage.
constexpr std::array<std::pair<int, int>, 6> kGroundOf = {
    {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {100, 0}, {101, 2}}};

void addGround(engine::GameObject& world, const BattleArt& art, UI_Game& game) {
    engine::GameObject* ground = BattleParts::child(world, "game_bg");
    ground->setLayer(CollisionLayer::kBounds);
    engine::SpriteRenderer* picture =
        BattleParts::picture(*ground, art.ground.front(), BattleParts::Order::kGround);
    auto* map = ground->addComponent<ImgMap>();
    map->img_bg = picture;
    for (const auto& [fight, stage] : kGroundOf)
        map->res_map[fight] = art.ground[static_cast<size_t>(stage) % art.ground.size()];
    const float w = ArenaEdge::kGroundHalfWidth, h = ArenaEdge::kGroundHalfHeight;
    auto* outline = ground->addComponent<engine::PolygonCollider2D>();
    outline->setPoints({{-w, -h}, {w, -h}, {w, h}, {-w, h}});
    outline->setTrigger(true);
    game.game_bg = ground;
}

void addRimSide(engine::GameObject& rim, const char* name, engine::Vec2 at, engine::Vec2 size) {
    engine::GameObject* side = BattleParts::child(rim, name, at);
    BattleParts::mark(*side, "side", CollisionLayer::kSide);
    BattleParts::box(*side, size, false);
}

// Solid sides just outside the walkable ground: they keep walkers in and end projectiles that leave it.
void addRim(engine::GameObject& world) {
    engine::GameObject* rim = BattleParts::child(world, "game_side");
    const engine::Rect& in = ArenaEdge::kInside;
    const float t = kRimThickness, right = in.x + in.w, top = in.y + in.h;
    const float across = in.w + 2.0f * t, down = in.h + 2.0f * t, middle = in.y + in.h * 0.5f;
    addRimSide(*rim, "side_left", {in.x - t * 0.5f, middle}, {t, down});
    addRimSide(*rim, "side_right", {right + t * 0.5f, middle}, {t, down});
    addRimSide(*rim, "side_top", {0, top + t * 0.5f}, {across, t});
    addRimSide(*rim, "side_bottom", {0, in.y - t * 0.5f}, {across, t});
}

void addLayers(engine::GameObject& world, UI_Game& game) {
    game.hun_layer = BattleParts::child(world, "hun_layer");
    game.sp_layer = BattleParts::child(world, "sp_layer");
    game.bullet_layer = BattleParts::child(world, "bullet_layer");
    game.num_layer = BattleParts::child(world, "num_layer");
}

// Marker 0 on the left edge, 1 at the top-right corner, 2 on the bottom edge: the spawn rectangle.
void addMarkers(engine::GameObject& world, UI_Game& game) {
    const engine::Rect& in = ArenaEdge::kInside;
    const float x = in.x + in.w - kSpawnMargin, top = in.y + in.h - kSpawnMargin,
                bottom = in.y + kSpawnMargin;
    const std::array<engine::Vec2, 3> at = {{{-x, 0}, {x, top}, {0, bottom}}};
    for (size_t i = 0; i < at.size(); ++i)
        game.add_point[i] = BattleParts::child(world, "add_point" + std::to_string(i), at[i]);
}

void addWalls(engine::GameObject& world, UI_Game& game) {
    struct Wall {
        const char* name;
        engine::Vec2 at;
        engine::Vec2 size;
        int type;
    };
    const std::array<Wall, 4> walls = {{
        {"wide_left", {-kViewHalfWidth, 0}, {kWallThickness, kWallLength}, 0},
        {"wide_right", {kViewHalfWidth, 0}, {kWallThickness, kWallLength}, 0},
        {"wide_top", {0, kViewHalfHeight}, {kWallLength, kWallThickness}, 1},
        {"wide_bottom", {0, -kViewHalfHeight}, {kWallLength, kWallThickness}, 1},
    }};
    for (size_t i = 0; i < walls.size(); ++i) {
        engine::GameObject* wall = BattleParts::child(world, walls[i].name, walls[i].at);
        BattleParts::mark(*wall, "bullet_wide", CollisionLayer::kWall);
        BattleParts::box(*wall, walls[i].size, true);
        auto* wide = wall->addComponent<BulletWide>();
        wide->wide_index = static_cast<int>(i);
        wide->wide_type = walls[i].type;
        game.bullet_move_wide[i] = wall;
    }
}

}  // namespace

void BattleWorld::build(engine::GameObject& world, const BattleArt& art, UI_Game& game) {
    addGround(world, art, game);
    addRim(world);
    addLayers(world, game);
    addMarkers(world, game);
    addWalls(world, game);
}

}  // namespace scene
