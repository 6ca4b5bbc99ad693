#include "scene/BattleArt.h"

#include "scene/battle_art/ArtBook.h"
#include "scene/battle_art/EffectArt.h"
#include "scene/battle_art/EffectSprites.h"
#include "scene/battle_art/EnemyArt.h"
#include "scene/battle_art/FigurePainter.h"
#include "scene/battle_art/GroundArt.h"
#include "scene/battle_art/HeroArt.h"
#include "scene/battle_art/HudArt.h"
#include "scene/battle_art/ItemArt.h"
#include "scene/battle_art/MarkerArt.h"
#include "scene/battle_art/ProjectileArt.h"

namespace scene {

BattleArt::BattleArt() {
    ArtBook pages;
    // The biggest images first, so that they take whole shelves and the small ones fill the gaps.
    ground = GroundArt::paint(pages);

    HudArt hud = HudArt::paint(pages);
    barBack = hud.barBack;
    barLife = hud.barLife;
    barExp = hud.barExp;
    barBoss = hud.barBoss;
    clockPanel = hud.clockPanel;
    pauseButton = hud.pauseButton;
    bigWaveBanner = hud.bigWaveBanner;
    hudPanel = hud.hudPanel;
    numberGlow = hud.numberGlow;

    engine::SpritePtr shadow = FigurePainter::paintShadow(pages);
    hero = HeroArt::hero(pages, shadow);
    heroHeal = HeroArt::heal(pages);
    EnemyArt::Roster roster = EnemyArt::paint(pages, shadow);
    enemies = std::move(roster.enemies);
    eliteEnemies = std::move(roster.elites);
    bosses = std::move(roster.bosses);

    EffectArt effects(EffectSprites::paint(pages), shadow);
    efxBorn = effects.born();
    efxDead = effects.dead();
    roleHit = effects.roleHit();
    efxDanBomb = effects.danBomb();
    efxHand = effects.hand();
    efxAtk5 = effects.strike();

    MarkerArt markers = MarkerArt::paint(pages);
    jsHandMarker = markers.jsHandMarker;
    toward = markers.toward;
    poisonArea = markers.poisonArea;
    poisonCloud = markers.poisonCloud;

    ProjectileArt shots = ProjectileArt::paint(pages);
    swordFly = shots.swordFly;
    swordBolt = shots.swordBolt;
    swordRing = shots.swordRing;
    bombFall = shots.bombFall;
    bombMark = shots.bombMark;
    orbShoot = shots.orbShoot;
    orbNeedle = shots.orbNeedle;
    orbTouch = shots.orbTouch;
    enemyBullets = shots.enemyBullets;
    enemyShot = enemyBullets.front();
    bossShot = shots.bossShot;
    flame = shots.flame;
    ringBlade = shots.ringBlade;
    auraRing = shots.auraRing;
    shield = shots.shield;

    ItemArt items = ItemArt::paint(pages);
    exp1 = items.exp1;
    exp10 = items.exp10;
    money1 = items.money1;
    money10 = items.money10;
    magnet = items.magnet;
    bomb = items.bomb;
    book = items.book;

    atlases = pages.atlases();
    for (const auto& atlas : atlases)
        atlas->texture()->setReleasedOnUpload(true);  // painted once: the device's copy is enough
}

}  // namespace scene
