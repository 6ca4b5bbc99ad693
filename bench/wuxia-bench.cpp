// The real game under the load of a late endless battle, side by side with bare Box2D.
//
// For each crowd size the whole game boots headless (its real scene, a memory store, a fixed clock,
// recording host and audio, a fixed seed) and opens an endless battle. N enemies press round the hero,
// 2N orbs and coins lie over the arena and about 300 enemy projectiles fly. Then, interleaved step by
// step so that both sides see the same machine state:
//   (a) one scene frame of exactly one physics step, no rendering: every behaviour's step (the game's
//       own spawner included, and this program's top-up of projectiles), the engine's Box2D step with
//       its syncs, the contact callbacks, the updates, tweens, sequences and the end-of-frame
//       destruction;
//   (b) a bare b2World mirroring every body and fixture of the scene (shapes, layers, filter matrix;
//       each new one with its object's pose and velocity), stepped with the engine's settings. Its
//       enemies walk by the game's rule, through their velocity, and what game code moves follows
//       the scene as teleports, both inside the timed part, as in the engine.
// Afterwards (c) times rendering that scene, its frames going on: the scene renderer into a draw list,
// then the software SDL renderer into an offscreen surface. The ground's cap is raised for them, so that
// the 2N items lie there as they would without it.
//
// Arguments: the crowd sizes to run (default 500 1000 2000), and `--data DIR` for the tables of another
// folder. For digging further:
//   WUXIA_BENCH_RUNS=1        lists the rendered frame's runs of one texture (where switches come from);
//   WUXIA_BENCH_GAME_ONLY=K   after the measured steps, K more game frames alone, then exits: a profile
//                             of that run shows the game's cost without the mirror or the renderer.
//   WUXIA_BENCH_RENDER_ONLY=K after the rendered frames, K more scene renders into the draw list alone
//                             (no device), then exits: a profile of that run shows the scene renderer.

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <box2d/box2d.h>

#include "battle/SpItem.h"
#include "battle/UI_Game.h"
#include "combat/BulletGame.h"
#include "combat/CollisionLayer.h"
#include "combat/EnemyGame.h"
#include "combat/SpRole.h"
#include "core/App.h"
#include "core/CsvManager.h"
#include "engine/Application.h"
#include "engine/FixedClock.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/physics/Box2DUnits.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/CrowdAgent2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WorldPose.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"
#include "platform/HeapPolicy.h"
#include "platform/ProcessMemory.h"
#include "platform/RecordingHostBridge.h"
#include "platform/SdlAudioBackend.h"
#include "platform/SdlGraphicsDevice.h"
#include "platform/SdlWindow.h"
#include "platform/TtfFontRasterizer.h"
#include "scene/ArtLibrary.h"
#include "scene/BattleArt.h"
#include "scene/GameScene.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr uint32_t kSeed = 20240611;
constexpr float kStep = engine::Time::kFixedDeltaTime;
constexpr int kWarmUpSteps = 100;
constexpr int kMeasuredSteps = 300;
constexpr int kRenderWarmUp = 5;
constexpr int kRenderFrames = 50;
constexpr int kOffscreenWidth = 1280;
constexpr int kOffscreenHeight = 720;
constexpr int kVelocityIterations = 8;  // the engine's settings
constexpr int kPositionIterations = 3;

constexpr int kItemsPerEnemy = 2;
constexpr int kShots = 300;
constexpr int kShotAttack = 10;
constexpr int kRingShots = 12;  // a boss ring of 30-degree spacing
constexpr float kRingSpacing = 360.0f / kRingShots;
constexpr int kDartTemplates[] = {0, 2, 3};  // the flying darts of addBullet_enemy2

// The crowd fills a disc round the hero at about half the density of packed feet: an enemy's foot
// circle is 0.6 across, so packed feet take about 0.31 square units each.
constexpr float kFootArea = 0.31f;
constexpr float kCrowdLooseness = 2.0f;
constexpr float kCrowdInner = 1.0f;     // nobody is born inside the hero
constexpr float kItemClearance = 2.5f;  // the pick-up pulls from 1.0: items beyond it stay
constexpr float kDartNear = 4.0f;
constexpr float kDartFar = 12.0f;
// Endless waves field kind slots 0, 1 and 2 roughly as 50 : 10 : 1.
constexpr int kKindWeights[] = {50, 10, 1};

// Targets of the reference load (1000 enemies).
constexpr int kReferenceEnemies = 1000;
constexpr double kTargetMedianMs = 0.5;
constexpr double kTargetP99Ms = 1.0;
constexpr double kTargetRatio = 0.3;
constexpr double kTargetGrowth = 2.1;
constexpr double kTargetContactsPerEnemy = 3.0;
constexpr double kTargetSceneRenderMs = 1.2;
constexpr size_t kTargetTextureSwitches = 8;
constexpr double kTargetMemoryMb = 130.0;  // a battle at the reference load

double msSince(Clock::time_point t0, Clock::time_point t1) {
    return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

template <class Fn>
double timeMs(Fn&& fn) {
    const Clock::time_point t0 = Clock::now();
    fn();
    return msSince(t0, Clock::now());
}

double peakMemoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

struct Stats {
    std::vector<double> values;

    void add(double v) { values.push_back(v); }
    double median() const { return at(0.5); }
    double p99() const { return at(0.99); }
    double mean() const {
        if (values.empty()) return 0.0;
        double sum = 0.0;
        for (double v : values)
            sum += v;
        return sum / static_cast<double>(values.size());
    }
    double at(double q) const {
        if (values.empty()) return 0.0;
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        const auto i = static_cast<size_t>(std::ceil(q * static_cast<double>(sorted.size()))) - 1;
        return sorted[std::min(i, sorted.size() - 1)];
    }
};

const char* verdict(bool ok) {
    return ok ? "ok" : "OVER";
}

// --- the load, spawned through the game's own operations

// Woken first, so its step opens every physics step and its update opens the update pass: the time
// between the two is the physics-step part of a frame. The projectiles it tops up are spawned inside
// the step, where enemies spawn theirs.
class BenchDirector final : public engine::BehaviourOf<BenchDirector> {
public:
    int shots_wanted = 0;
    std::mt19937* rng = nullptr;
    Clock::time_point step_start;
    Clock::time_point update_start;

    void physicsStep() override {
        step_start = Clock::now();
        addShots();
    }
    void update() override { update_start = Clock::now(); }

    void addShots() {
        UI_Game* game = UI_Game::Instance();
        if (!game || !rng) return;
        while (shots_wanted > 0) {
            if (shots_wanted >= kRingShots && uniform(0.0f, 1.0f) < 0.3f) {
                game->addBullet_boss2(arenaPoint(*game, 0.0f), kShotAttack, kRingSpacing);
                shots_wanted -= kRingShots;
                continue;
            }
            const int dart = kDartTemplates[(*rng)() % std::size(kDartTemplates)];
            game->addBullet_enemy2(dartOrigin(*game), kShotAttack, dart);
            --shots_wanted;
        }
    }

    float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(*rng); }

    // A point of the spawn rectangle at least `clearance` from the hero.
    engine::Vec3 arenaPoint(const UI_Game& game, float clearance) {
        const engine::Vec3 a = game.add_point[0]->position();
        const engine::Vec3 b = game.add_point[1]->position();
        const engine::Vec3 c = game.add_point[2]->position();
        const engine::Vec3 hero = game.sp_role->gameObject().position();
        while (true) {
            const engine::Vec3 p{uniform(a.x, b.x), uniform(c.y, b.y), 0.0f};
            if (engine::distance2D(p, hero) >= clearance) return p;
        }
    }

    // A point of the arena in the disc of `radius` round the hero, at least `inner` from him.
    engine::Vec3 discPoint(const UI_Game& game, float inner, float radius) {
        const engine::Vec3 a = game.add_point[0]->position();
        const engine::Vec3 b = game.add_point[1]->position();
        const engine::Vec3 c = game.add_point[2]->position();
        const engine::Vec3 hero = game.sp_role->gameObject().position();
        while (true) {
            const float r = std::sqrt(uniform(inner * inner, radius * radius));
            const float angle = uniform(0.0f, 2.0f * engine::kPi);
            const engine::Vec3 p{hero.x + r * std::cos(angle), hero.y + r * std::sin(angle), 0.0f};
            if (p.x >= a.x && p.x <= b.x && p.y >= c.y && p.y <= b.y) return p;
        }
    }

    engine::Vec3 dartOrigin(const UI_Game& game) { return discPoint(game, kDartNear, kDartFar); }

    int enemyKind() {
        std::discrete_distribution<int> kinds(std::begin(kKindWeights), std::end(kKindWeights));
        return kinds(*rng);
    }

    SpItem::ItemType itemType() {
        const float roll = uniform(0.0f, 1.0f);
        if (roll < 0.9f) return SpItem::ItemType::Exp1;
        return roll < 0.95f ? SpItem::ItemType::Exp10 : SpItem::ItemType::Money1;
    }
};

// Live direct children of `layer` with `tag`.
int countTagged(const engine::GameObject& layer, std::string_view tag) {
    int n = 0;
    for (engine::GameObject* child : layer.children())
        if (child->activeSelf() && !child->isDestroyRequested() && child->compareTag(tag)) ++n;
    return n;
}

int countEnemyShots(const engine::GameObject& layer) {
    int n = 0;
    for (engine::GameObject* child : layer.children()) {
        if (!child->activeSelf() || child->isDestroyRequested() || !child->compareTag("bullet")) continue;
        const BulletGame* shot = child->getComponent<BulletGame>();
        if (shot && !shot->bullet_us) ++n;
    }
    return n;
}

// The whole game, headless, with an endless battle open.
class BenchGame {
public:
    // Its sounds go to `audio` when given (the window's mixer), else to a recorder.
    BenchGame(const scene::GameScene::Content& content, engine::FontRasterizer* fonts, std::mt19937& rng,
              engine::AudioBackend* audio = nullptr) {
        // The game's log lines are not the output; the last one says why a start failed.
        application_.addLogSink([this](std::string_view line) { lastLog_ = line; });
        App::resetStatics();
        engine::Random::setSeed(kSeed);
        engine::Services services;
        services.app = &application_;
        services.prefs = &prefs_;
        services.host = &host_;
        services.audio = audio ? audio : &audio_;
        services.clock = &clock_;
        services.fonts = fonts;
        scene_ = std::make_unique<engine::Scene>(services);
        director_ = scene_->createObject("bench_director")->addComponent<BenchDirector>();
        director_->rng = &rng;
        scene::GameScene::build(*scene_, content);
        frame();  // start-up
        const CsvManager* csv = CsvManager::Instance();
        if (!App::Instance() || !UI_Game::Instance() || !csv || csv->hasDataError())
            throw std::runtime_error("the game did not start: " + lastLog_);
        openEndlessBattle();
    }
    ~BenchGame() {
        scene_.reset();
        App::resetStatics();
    }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    engine::Scene& scene() { return *scene_; }
    UI_Game& game() { return *UI_Game::Instance(); }

    void frame() {
        scene_->input().beginFrame();
        scene_->frame(kStep);
        audio_.advance(kStep);
    }
    // The frame without rendering, timed as a whole; the physics-step part goes to `physicsMs`.
    double timedFrame(double& physicsMs) {
        scene_->input().beginFrame();
        const uint64_t stepsBefore = scene_->time().physicsStepCount();
        const double ms = timeMs([&] { scene_->frame(kStep); });
        audio_.advance(kStep);
        if (scene_->time().physicsStepCount() != stepsBefore + 1)
            std::fprintf(stderr, "wuxia-bench: a frame ran %llu physics steps\n",
                         static_cast<unsigned long long>(scene_->time().physicsStepCount() - stepsBefore));
        physicsMs = msSince(director_->step_start, director_->update_start);
        return ms;
    }

    // The enemies, then the items, each group followed by `spawned`, then the projectiles, which take
    // their push in the frame that follows.
    template <class Fn>
    void fill(int enemies, Fn&& spawned) {
        UI_Game& g = game();
        const float crowd =
            std::sqrt(static_cast<float>(enemies) * kFootArea * kCrowdLooseness / engine::kPi);
        for (int i = 0; i < enemies; ++i)
            g.addGameEnemy(director_->enemyKind(), director_->discPoint(g, kCrowdInner, crowd));
        spawned();
        addItems(enemies * kItemsPerEnemy);
        spawned();
        director_->shots_wanted = kShots;
        director_->addShots();
        frame();
    }
    // Between frames: what died comes back, so the load stays put.
    void topUp(int enemies) {
        UI_Game& g = game();
        const float crowd =
            std::sqrt(static_cast<float>(enemies) * kFootArea * kCrowdLooseness / engine::kPi);
        for (int missing = enemies - liveEnemies(); missing > 0; --missing)
            g.addGameEnemy(director_->enemyKind(), director_->discPoint(g, kCrowdInner, crowd));
        addItems(enemies * kItemsPerEnemy - liveItems());
        director_->shots_wanted = std::max(0, kShots - liveShots());
    }

    int liveEnemies() { return countTagged(*game().sp_layer, "game_enemy"); }
    int liveItems() { return countTagged(*game().hun_layer, "item"); }
    int liveShots() { return countEnemyShots(*game().bullet_layer); }

private:
    void openEndlessBattle() {
        App::set_first_game(1);  // no tutorial panel holding the battle
        App::game_fight_index = UI_Game::kEndlessFight;
        App::Instance()->is_debug = false;  // the game's own spawner runs
        App::Instance()->startGame();
        makeHeroUnkillable();
        frame();
    }
    // A huge life and defence, not the invincibility flag: every hit still runs its whole path (the
    // hit effect, the HUD) as in a real late battle, costs one point, and the hero never falls. No
    // experience either, so no level-up screen ever holds the battle mid-run. Both last until the
    // next level-up choice, which never comes.
    static void makeHeroUnkillable() {
        App::base_hp_add = 1'000'000'000;
        App::base_def_add = 1'000'000;
        App::base_exp_add = 0.0f;
    }
    // Laid as a drop lays them, but past the ground's cap: through UI_Game::addItem the cap would merge
    // them down to a few hundred, and each frame would then time 1700 items spawned and merged away.
    void addItems(int count) {
        UI_Game& g = game();
        if (!g.sp_item || !g.hun_layer) return;
        for (int i = 0; i < count; ++i) {
            engine::GameObject* copy =
                g.spawn(*g.sp_item, *g.hun_layer, director_->arenaPoint(g, kItemClearance));
            if (SpItem* item = copy ? copy->getComponent<SpItem>() : nullptr)
                item->init(director_->itemType());
        }
    }

    engine::Application application_;
    engine::MemoryPreferenceStore prefs_;
    engine::FixedClock clock_{2024, 5, 20, 12, 0, 0};
    platform::RecordingHostBridge host_;
    engine::RecordingAudioBackend audio_;
    std::unique_ptr<engine::Scene> scene_;
    BenchDirector* director_ = nullptr;
    std::string lastLog_;
};

// --- how the crowd looks, the same figures for both worlds

// One enemy's foot circle in a step; `key` follows the enemy from step to step.
struct Foot {
    const void* key;
    engine::Vec2 centre;
    float radius;
};

// Sampled every step: how deep touching feet overlap (as a share of the pair's reach, the foot's
// diameter for two footmen), how many overlap past a quarter of it (stacking), and how much the feet
// move back and forth (jitter: of two steps in a row, the part of their travel that cancels out).
class CrowdLook {
public:
    static constexpr float kStacked = 0.25f;
    static constexpr int kOverlapEvery = 10;  // steps between overlap samples: they test every pair

    void sample(const std::vector<Foot>& feet) {
        if (steps_++ % kOverlapEvery == 0) sampleOverlaps(feet);
        sampleJitter(feet);
    }
    double meanOverlap() const { return touching_ > 0 ? overlapSum_ / static_cast<double>(touching_) : 0.0; }
    double stackedShare() const { return touching_ > 0 ? static_cast<double>(stacked_) / touching_ : 0.0; }
    double touchingPerSample() const {
        return overlapSamples_ > 0 ? static_cast<double>(touching_) / overlapSamples_ : 0.0;
    }
    // Units per second of back-and-forth travel, over every foot and step.
    double jitter() const {
        return jitterCount_ > 0 ? jitterSum_ / static_cast<double>(jitterCount_) / kStep : 0.0;
    }

private:
    struct Track {
        engine::Vec2 at;
        engine::Vec2 moved;
        int seen = 0;
    };

    void sampleOverlaps(const std::vector<Foot>& feet) {
        ++overlapSamples_;
        for (size_t i = 0; i < feet.size(); ++i) {
            for (size_t j = i + 1; j < feet.size(); ++j) {
                const float reach = feet[i].radius + feet[j].radius;
                const float d = (feet[j].centre - feet[i].centre).length();
                if (d >= reach) continue;
                const double share = (reach - d) / reach;
                overlapSum_ += share;
                ++touching_;
                if (share > kStacked) ++stacked_;
            }
        }
    }

    void sampleJitter(const std::vector<Foot>& feet) {
        std::unordered_map<const void*, Track> now;
        now.reserve(feet.size());
        for (const Foot& f : feet) {
            Track t{f.centre, {}, 1};
            if (auto it = tracks_.find(f.key); it != tracks_.end()) {
                t.moved = f.centre - it->second.at;
                t.seen = it->second.seen + 1;
                if (t.seen >= 3) {
                    const engine::Vec2 a = it->second.moved;
                    const engine::Vec2 b = t.moved;
                    jitterSum_ += 0.5 * (a.length() + b.length() - (a + b).length());
                    ++jitterCount_;
                }
            }
            now.emplace(f.key, t);
        }
        tracks_ = std::move(now);
    }

    std::unordered_map<const void*, Track> tracks_;
    long steps_ = 0;
    int overlapSamples_ = 0;
    long touching_ = 0;
    long stacked_ = 0;
    double overlapSum_ = 0.0;
    double jitterSum_ = 0.0;
    long jitterCount_ = 0;
};

// The game's enemies that stand in the crowd, their feet where the crowd sees them.
std::vector<Foot> gameFeet(const engine::GameObject& enemies) {
    std::vector<Foot> feet;
    for (engine::GameObject* child : enemies.children()) {
        if (!child->activeInHierarchy() || child->isDestroyRequested()) continue;
        const auto* agent = child->getComponent<engine::CrowdAgent2D>();
        if (!agent || !agent->isInCrowd()) continue;
        feet.push_back({child, child->position().xy() + agent->offset(), agent->radius()});
    }
    return feet;
}

// --- (b) the scene's bodies in a bare b2World

// Box2D category bits for the scene's layers, given out on first use, with the masks the engine's
// layer matrix decides, plus the pair the game's crowd keeps apart outside Box2D: here, as in the
// design before the crowd, Box2D solves it.
class LayerBits {
public:
    explicit LayerBits(const engine::PhysicsWorld& matrix) : matrix_(matrix) {}

    // Sets `changed` when a new layer took a bit, which widens the masks of the layers before it.
    b2Filter filterFor(int layer, bool& changed) {
        b2Filter f;
        f.categoryBits = bitOf(layer, changed);
        f.maskBits = 0;
        for (const auto& [other, bit] : bits_)
            if (collide(layer, other)) f.maskBits |= bit;
        return f;
    }

private:
    bool collide(int a, int b) const {
        const bool crowd = a == CollisionLayer::kEnemySolid && b == CollisionLayer::kEnemySolid;
        return crowd || matrix_.layersCollide(a, b);
    }

    uint16_t bitOf(int layer, bool& changed) {
        auto it = bits_.find(layer);
        if (it != bits_.end()) return it->second;
        if (bits_.size() >= 16) {
            std::fprintf(stderr, "wuxia-bench: more than 16 physics layers in use\n");
            std::exit(1);
        }
        const auto bit = static_cast<uint16_t>(1u << bits_.size());
        bits_.emplace(layer, bit);
        changed = true;
        return bit;
    }

    const engine::PhysicsWorld& matrix_;
    std::map<int, uint16_t> bits_;
};

struct LayerPairCount {
    int a;
    int b;
    int contacts;
    int touching;
};

class RawMirror {
public:
    explicit RawMirror(const engine::PhysicsWorld& matrix) : world_(b2Vec2(0.0f, 0.0f)), bits_(matrix) {}
    RawMirror(const RawMirror&) = delete;
    RawMirror& operator=(const RawMirror&) = delete;

    // Untimed: bodies and fixtures come and go with the scene's (a new one starts with its object's
    // pose and velocity), and the moves of the next step are noted.
    void sync(const engine::GameObject& root) {
        teleports_.clear();
        walkers_.clear();
        dropGone();
        visit(root);
        if (refilter_) refilterAll();
        for (auto& [object, body] : bodies_)
            prepare(body);
    }
    // Timed: the enemies' walk, the code moves, then the step.
    void step() {
        walk();
        for (const auto& [body, xf] : teleports_)
            body->SetTransform(xf.p, xf.q.GetAngle());
        world_.Step(kStep, kVelocityIterations, kPositionIterations);
    }

    size_t moveCount() const {
        const auto walking =
            std::count_if(walkers_.begin(), walkers_.end(), [](const Walker& w) { return w.speed > 0.0f; });
        return teleports_.size() + static_cast<size_t>(walking);
    }
    size_t contactCount() const { return static_cast<size_t>(world_.GetContactCount()); }
    size_t bodyCount() const { return static_cast<size_t>(world_.GetBodyCount()); }
    size_t fixtureCount() const { return fixtures_; }
    size_t skippedShapes() const { return skipped_; }

    // The enemies' solid foot circles, as this world has them.
    std::vector<Foot> feet() const {
        std::vector<Foot> out;
        for (const b2Body* b = world_.GetBodyList(); b; b = b->GetNext()) {
            if (!b->IsEnabled()) continue;
            for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
                if (layerOf(*f) != CollisionLayer::kEnemySolid || f->IsSensor()) continue;
                if (f->GetType() != b2Shape::e_circle) continue;
                const auto* circle = static_cast<const b2CircleShape*>(f->GetShape());
                const b2Vec2 c = b->GetWorldPoint(circle->m_p);
                out.push_back({b, engine::Box2DUnits::toWorld(c),
                               circle->m_radius / engine::Box2DUnits::kPerWorldUnit});
            }
        }
        return out;
    }

    std::vector<LayerPairCount> contactsByLayers() const {
        std::map<std::pair<int, int>, LayerPairCount> pairs;
        for (const b2Contact* c = world_.GetContactList(); c; c = c->GetNext()) {
            int a = layerOf(*c->GetFixtureA()), b = layerOf(*c->GetFixtureB());
            if (a > b) std::swap(a, b);
            LayerPairCount& p = pairs.try_emplace({a, b}, LayerPairCount{a, b, 0, 0}).first->second;
            ++p.contacts;
            if (c->IsTouching()) ++p.touching;
        }
        std::vector<LayerPairCount> out;
        for (const auto& [key, p] : pairs)
            out.push_back(p);
        std::sort(out.begin(), out.end(),
                  [](const auto& x, const auto& y) { return x.contacts > y.contacts; });
        return out;
    }

private:
    struct Body {
        engine::Ref<engine::GameObject> object;
        engine::Ref<engine::Rigidbody2D> rigidbody;  // none: a collider's own static body
        engine::Ref<EnemyGame> enemy;
        b2Body* body = nullptr;
        engine::WorldPose seenPose;  // the game object's pose at the last sync
        int shapes = 0;
        bool massDirty = false;
    };
    struct Walker {
        b2Body* body;
        float speed;     // units per second towards the hero; zero: standing
        b2Vec2 heading;  // a charge's unit direction; zero: towards the hero
    };
    struct Shape {
        engine::Ref<engine::Collider> collider;
        const engine::GameObject* owner = nullptr;
        std::vector<b2Fixture*> fixtures;
        engine::WorldPose builtPose;
        int builtLayer = 0;
    };

    static int layerOf(const b2Fixture& f) {
        return static_cast<int>(const_cast<b2Fixture&>(f).GetUserData().pointer);
    }

    // The collider object's pose in its body's frame; poseOf gives the world pose for the body itself.
    static engine::WorldPose poseUnder(const engine::GameObject& o, const engine::GameObject& owner) {
        return &o == &owner ? engine::WorldPose{} : engine::poseOf(o, &owner);
    }

    static const engine::GameObject& ownerOf(const engine::Collider& c) {
        const engine::Rigidbody2D* rb = c.attachedRigidbody();
        return rb ? rb->gameObject() : c.gameObject();
    }

    // Shapes whose collider went away, left the world or changed body, then bodies left without any.
    void dropGone() {
        for (auto it = shapes_.begin(); it != shapes_.end();) {
            const engine::Collider* c = it->second.collider.get();
            if (c && c->isInWorld() && &ownerOf(*c) == it->second.owner) {
                ++it;
                continue;
            }
            removeFixtures(it->second);
            it = shapes_.erase(it);
        }
        for (auto it = bodies_.begin(); it != bodies_.end();) {
            if (it->second.object && it->second.shapes > 0) {
                ++it;
                continue;
            }
            if (it->second.body == hero_) hero_ = nullptr;
            world_.DestroyBody(it->second.body);
            it = bodies_.erase(it);
        }
    }

    void visit(const engine::GameObject& object) {
        if (!object.activeInHierarchy()) return;
        for (size_t i = 0; i < object.behaviourCount(); ++i)
            if (auto* c = dynamic_cast<engine::Collider*>(object.behaviour(i)); c && c->isInWorld())
                mirror(*c);
        for (const engine::GameObject* child : object.children())
            visit(*child);
    }

    void mirror(const engine::Collider& c) {
        const engine::GameObject& owner = ownerOf(c);
        auto found = shapes_.find(&c);
        if (found != shapes_.end()) {
            Shape& s = found->second;
            if (poseUnder(c.gameObject(), owner) == s.builtPose && c.gameObject().layer() == s.builtLayer)
                return;
            removeFixtures(s);
            build(s, bodyFor(owner));
            return;
        }
        Shape& s = shapes_[&c];
        s.collider = const_cast<engine::Collider*>(&c);
        s.owner = &owner;
        build(s, bodyFor(owner));
    }

    Body& bodyFor(const engine::GameObject& owner) {
        auto found = bodies_.find(&owner);
        if (found != bodies_.end()) return found->second;
        Body& b = bodies_[&owner];
        b.object = const_cast<engine::GameObject*>(&owner);
        b.rigidbody = owner.getComponent<engine::Rigidbody2D>();
        b.enemy = owner.getComponent<EnemyGame>();
        b2BodyDef def;
        const engine::WorldPose pose = engine::poseOf(owner);
        b.seenPose = pose;
        def.position = engine::Box2DUnits::vec(pose.position);
        def.angle = pose.rotation * engine::kDegToRad;
        if (const engine::Rigidbody2D* rb = b.rigidbody.get()) {
            def.type = rb->bodyType() == engine::BodyType::Dynamic     ? b2_dynamicBody
                       : rb->bodyType() == engine::BodyType::Kinematic ? b2_kinematicBody
                                                                       : b2_staticBody;
            def.linearDamping = rb->linearDrag();
            def.angularDamping = rb->angularDrag();
            def.fixedRotation = rb->freezeRotation();
            def.linearVelocity = engine::Box2DUnits::vec(rb->velocity());
            def.angularVelocity = rb->angularVelocity() * engine::kDegToRad;
        }
        b.body = world_.CreateBody(&def);
        if (owner.getComponent<SpRole>()) hero_ = b.body;
        return b;
    }

    void build(Shape& s, Body& body) {
        const engine::Collider& c = *s.collider;
        const engine::GameObject& o = c.gameObject();
        s.builtPose = poseUnder(o, *body.object);
        s.builtLayer = o.layer();
        b2FixtureDef def;
        def.density = 1.0f;
        def.isSensor = c.isTrigger();
        def.filter = bits_.filterFor(o.layer(), refilter_);
        def.userData.pointer = static_cast<uintptr_t>(o.layer());
        // Through the owner's pose in the game, not this world's body, which may stand elsewhere: the
        // shape must sit on the body as the engine's does.
        const engine::WorldPose ownerPose = engine::poseOf(*body.object);
        b2Transform bodyXf;
        bodyXf.Set(engine::Box2DUnits::vec(ownerPose.position), ownerPose.rotation * engine::kDegToRad);
        auto toBody = [&](engine::Vec2 local) {
            const engine::Vec3 w = o.transformPoint({local.x, local.y, 0.0f});
            return b2MulT(bodyXf, engine::Box2DUnits::vec({w.x, w.y}));
        };
        ShapeSink sink{*body.body, def, s.fixtures, skipped_};
        addShapes(c, o.lossyScale(), toBody, sink);
        fixtures_ += s.fixtures.size();
        ++body.shapes;
        body.massDirty = true;
    }

    struct ShapeSink {
        static constexpr float kMinArea = 1e-5f;  // Box2D asserts on slivers, as the engine knows

        static float area(const std::vector<b2Vec2>& points) {
            float twice = 0.0f;
            for (size_t i = 0; i < points.size(); ++i) {
                const b2Vec2& a = points[i];
                const b2Vec2& b = points[(i + 1) % points.size()];
                twice += a.x * b.y - b.x * a.y;
            }
            return 0.5f * twice;
        }

        b2Body& body;
        b2FixtureDef& def;
        std::vector<b2Fixture*>& out;
        size_t& skipped;

        void circle(b2Vec2 center, float radius) {
            b2CircleShape shape;
            shape.m_p = center;
            shape.m_radius = engine::Box2DUnits::length(radius);
            def.shape = &shape;
            out.push_back(body.CreateFixture(&def));
        }
        void polygon(const std::vector<b2Vec2>& points) {
            if (points.size() < 3 || points.size() > b2_maxPolygonVertices) {
                ++skipped;
                return;
            }
            if (std::fabs(area(points)) < kMinArea) {
                ++skipped;
                return;
            }
            b2PolygonShape shape;
            shape.Set(points.data(), static_cast<int32>(points.size()));
            def.shape = &shape;
            out.push_back(body.CreateFixture(&def));
        }
    };

    // The engine's shapes of each collider kind, in the body's frame.
    template <class ToBody>
    static void addShapes(const engine::Collider& c, engine::Vec3 scale, ToBody toBody, ShapeSink& sink) {
        const engine::Vec2 off = c.offset();
        if (const auto* circle = dynamic_cast<const engine::CircleCollider2D*>(&c)) {
            sink.circle(toBody(off), circle->radius() * std::max(std::fabs(scale.x), std::fabs(scale.y)));
            return;
        }
        if (const auto* box = dynamic_cast<const engine::BoxCollider2D*>(&c)) {
            const engine::Vec2 h = box->size() * 0.5f;
            sink.polygon({toBody({off.x - h.x, off.y - h.y}), toBody({off.x + h.x, off.y - h.y}),
                          toBody({off.x + h.x, off.y + h.y}), toBody({off.x - h.x, off.y + h.y})});
            return;
        }
        if (const auto* capsule = dynamic_cast<const engine::CapsuleCollider2D*>(&c)) {
            addCapsule(*capsule, scale, toBody, sink);
            return;
        }
        if (const auto* polygon = dynamic_cast<const engine::PolygonCollider2D*>(&c)) {
            std::vector<b2Vec2> points;
            for (engine::Vec2 p : polygon->points())
                points.push_back(toBody(p + off));
            sink.polygon(points);
            return;
        }
        ++sink.skipped;
    }

    template <class ToBody>
    static void addCapsule(const engine::CapsuleCollider2D& c, engine::Vec3 scale, ToBody toBody,
                           ShapeSink& sink) {
        const bool vertical = c.direction() == engine::CapsuleDirection::Vertical;
        const float across = vertical ? c.size().x : c.size().y;
        const float along = vertical ? c.size().y : c.size().x;
        const float radius = 0.5f * across * std::fabs(vertical ? scale.x : scale.y);
        const engine::Vec2 mid = c.offset();
        const float straight = along - across;
        if (straight <= 0.0f) {
            sink.circle(toBody(mid), radius);
            return;
        }
        const engine::Vec2 axis = vertical ? engine::Vec2{0.0f, 1.0f} : engine::Vec2{1.0f, 0.0f};
        const engine::Vec2 side = vertical ? engine::Vec2{1.0f, 0.0f} : engine::Vec2{0.0f, 1.0f};
        const engine::Vec2 a = axis * (0.5f * straight);
        const engine::Vec2 b = side * (0.5f * across);
        sink.polygon({toBody(mid - a - b), toBody(mid - a + b), toBody(mid + a + b), toBody(mid + a - b)});
        sink.circle(toBody(mid + a), radius);
        sink.circle(toBody(mid - a), radius);
    }

    void removeFixtures(Shape& s) {
        auto body = bodies_.find(s.owner);
        if (body == bodies_.end()) return;
        for (b2Fixture* f : s.fixtures)
            body->second.body->DestroyFixture(f);
        fixtures_ -= s.fixtures.size();
        s.fixtures.clear();
        --body->second.shapes;
        body->second.massDirty = true;
    }

    void refilterAll() {
        refilter_ = false;
        bool unused = false;
        for (b2Body* b = world_.GetBodyList(); b; b = b->GetNext())
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
                f->SetFilterData(bits_.filterFor(layerOf(*f), unused));
    }

    // The engine's mass rule: exactly the set mass, centre and inertia from the shapes.
    static void applyMass(b2Body& b, float setMass) {
        if (b.GetType() != b2_dynamicBody) return;
        b.ResetMassData();
        b2MassData shapes;
        b.GetMassData(&shapes);
        const float mass = std::max(setMass, 1e-4f);
        b2MassData md;
        md.mass = mass;
        md.center = shapes.center;
        md.I = 0.0f;
        const float centroidInertia = shapes.I - shapes.mass * b2Dot(shapes.center, shapes.center);
        if (shapes.mass > 0.0f && centroidInertia > 0.0f)
            md.I = centroidInertia * (mass / shapes.mass) + mass * b2Dot(shapes.center, shapes.center);
        b.SetMassData(&md);
    }

    void prepare(Body& b) {
        const engine::Rigidbody2D* rb = b.rigidbody.get();
        if (b.massDirty && rb) applyMass(*b.body, rb->mass());
        b.massDirty = false;
        const bool enabled = !rb || rb->isActiveAndEnabled();
        if (b.body->IsEnabled() != enabled) b.body->SetEnabled(enabled);
        const engine::WorldPose pose = engine::poseOf(*b.object);
        if (const EnemyGame* enemy = b.enemy.get())
            noteWalk(b, *enemy);
        else if (b.body->GetType() != b2_dynamicBody && pose != b.seenPose)
            noteTeleport(b, pose);
        b.seenPose = pose;
    }

    // Enemies move by the game's own rule, in this world: each step starts standing, free ones walk
    // to this world's hero, a charge runs straight on, each through the body's velocity as the game's
    // do. So the crowd here presses and packs as the game's does.
    void noteWalk(const Body& b, const EnemyGame& enemy) {
        constexpr float kChargeSpeed = 10.0f;
        if (enemy.in_attack == EnemyGame::AttackState::Free) {
            walkers_.push_back({b.body, enemy.is_area ? enemy.move_speed * 0.5f : enemy.move_speed, {0, 0}});
            return;
        }
        const engine::Vec2 dir = enemy.chongjiDir.xy();
        if (enemy.in_attack != EnemyGame::AttackState::Charge ||
            enemy.chongji_state != EnemyGame::ChargeState::Run || dir.length() <= 0.0f) {
            walkers_.push_back({b.body, 0.0f, {0, 0}});
            return;
        }
        const engine::Vec2 unit = dir.normalized();
        walkers_.push_back({b.body, kChargeSpeed, {unit.x, unit.y}});
    }

    // Kinematic and static bodies move only when game code moves them (tweens, the walls that follow
    // the camera); dynamic ones other than enemies move by their own physics here too.
    void noteTeleport(const Body& b, const engine::WorldPose& pose) {
        b2Transform xf;
        xf.Set(engine::Box2DUnits::vec(pose.position), pose.rotation * engine::kDegToRad);
        teleports_.emplace_back(b.body, xf);
    }

    void walk() {
        const b2Vec2 hero = hero_ ? hero_->GetPosition() : b2Vec2(0.0f, 0.0f);
        for (const Walker& w : walkers_) {
            const b2Vec2 at = w.body->GetPosition();
            b2Vec2 dir = w.heading;
            if (dir.x == 0.0f && dir.y == 0.0f) {
                dir = hero - at;
                const float length = dir.Length();
                dir = length > 1e-5f ? (1.0f / length) * dir : b2Vec2(0.0f, 0.0f);
            }
            w.body->SetLinearVelocity(engine::Box2DUnits::length(w.speed) * dir);
        }
    }

    b2World world_;
    LayerBits bits_;
    bool refilter_ = false;
    std::unordered_map<const engine::GameObject*, Body> bodies_;
    std::unordered_map<const engine::Collider*, Shape> shapes_;
    std::vector<std::pair<b2Body*, b2Transform>> teleports_;
    std::vector<Walker> walkers_;
    b2Body* hero_ = nullptr;
    size_t fixtures_ = 0;
    size_t skipped_ = 0;
};

// --- (c) rendering

struct RenderResult {
    Stats total;
    Stats scene;   // the scene renderer into the draw list
    Stats device;  // the software renderer into the offscreen surface
    size_t quads = 0;
    size_t batches = 0;
    size_t switches = 0;  // quads whose texture differs from the one before
    size_t textures = 0;
    size_t culled = 0;
    size_t offCanvas = 0;  // quads drawn that lie wholly outside the canvas
    double textureMb = 0.0;
    double keptMb = 0.0;  // of those, still held by the engine as well
    // Copied: the frame's textures may be gone once the frame has ended.
    std::string largestName;
    int largestWidth = 0;
    int largestHeight = 0;
};

size_t textureSwitches(const engine::DrawList& list) {
    size_t switches = 0;
    const std::vector<engine::Quad>& quads = list.quads();
    for (size_t i = 1; i < quads.size(); ++i)
        if (quads[i].texture != quads[i - 1].texture) ++switches;
    return switches;
}

constexpr float kCanvasHalfWidth = 960.0f;
constexpr float kCanvasHalfHeight = 540.0f;

bool outsideCanvas(const engine::Quad& q) {
    float left = q.corners[0].x, right = left, bottom = q.corners[0].y, top = bottom;
    for (const engine::Vec2& c : q.corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        bottom = std::min(bottom, c.y);
        top = std::max(top, c.y);
    }
    return right < -kCanvasHalfWidth || left > kCanvasHalfWidth || top < -kCanvasHalfHeight ||
           bottom > kCanvasHalfHeight;
}

size_t offCanvasQuads(const engine::DrawList& list) {
    size_t n = 0;
    for (const engine::Quad& q : list.quads())
        if (outsideCanvas(q)) ++n;
    return n;
}

std::unordered_set<const engine::Texture*> distinctTextures(const engine::DrawList& list) {
    std::unordered_set<const engine::Texture*> seen;
    for (const engine::Quad& q : list.quads())
        if (q.texture) seen.insert(q.texture);
    return seen;
}

double pixelBytes(const engine::Texture& t) {
    return static_cast<double>(t.width()) * static_cast<double>(t.height()) * 4.0;
}

// The pixels of the frame's textures as the device holds them; the engine keeps a second copy of those
// not released on upload.
double textureMb(const std::unordered_set<const engine::Texture*>& textures, const engine::Texture*& largest,
                 double& keptMb) {
    double bytes = 0.0;
    double kept = 0.0;
    largest = nullptr;
    for (const engine::Texture* t : textures) {
        bytes += pixelBytes(*t);
        kept += static_cast<double>(t->pixels().size());
        if (!largest || pixelBytes(*t) > pixelBytes(*largest)) largest = t;
    }
    keptMb = kept / (1024.0 * 1024.0);
    return bytes / (1024.0 * 1024.0);
}

void printTextureRuns(const engine::DrawList& list) {
    const auto& quads = list.quads();
    for (size_t i = 0; i < quads.size();) {
        size_t end = i;
        while (end < quads.size() && quads[end].texture == quads[i].texture)
            ++end;
        const engine::Texture* t = quads[i].texture;
        std::printf("      run of %zu quads: %s %dx%d\n", end - i, t ? t->name().c_str() : "(fill)",
                    t ? t->width() : 0, t ? t->height() : 0);
        i = end;
    }
}

void describeFrame(const engine::DrawList& list, const engine::SceneRenderer& renderer,
                   const engine::GraphicsDevice& device, RenderResult& r) {
    r.quads = list.size();
    r.batches = static_cast<size_t>(device.lastBatchCount());
    r.switches = textureSwitches(list);
    if (std::getenv("WUXIA_BENCH_RUNS")) printTextureRuns(list);
    const std::unordered_set<const engine::Texture*> textures = distinctTextures(list);
    r.textures = textures.size();
    const engine::Texture* largest = nullptr;
    r.textureMb = textureMb(textures, largest, r.keptMb);
    if (largest) {
        r.largestName = largest->name();
        r.largestWidth = largest->width();
        r.largestHeight = largest->height();
    }
    r.culled = renderer.culledCount();
    r.offCanvas = offCanvasQuads(list);
}

// In a window every frame is presented too, and the device's time takes that in.
RenderResult timeRendering(BenchGame& bench, int enemies, engine::GraphicsDevice& device,
                           engine::FontRasterizer* fonts, bool presented) {
    engine::Scene& scene = bench.scene();
    engine::SceneRenderer renderer;
    engine::DrawList list;
    RenderResult r;
    // The items are laid past the ground's cap, but the drops of the frames drawn would set it merging
    // them down to 200; raised above the whole load (and those drops), it leaves them lying.
    const size_t items = static_cast<size_t>(enemies * kItemsPerEnemy);
    bench.game().groundCap().setLimits({items + items / 4, items + items / 4});
    for (int i = 0; i < kRenderWarmUp + kRenderFrames; ++i) {
        bench.topUp(enemies);  // the whole load in every frame drawn, as in the steps
        scene.input().beginFrame();
        scene.beginFrame(kStep);
        const engine::Camera* camera = engine::Camera::main(scene);
        const engine::Color clear = camera ? camera->backgroundColor : engine::Color::black();
        const double sceneMs = timeMs([&] { renderer.render(scene, list, fonts); });
        const double deviceMs = timeMs([&] {
            device.render(list, clear);
            if (presented) device.present();
        });
        // Before the frame ends: what it destroys may take textures of the list with it.
        if (i + 1 == kRenderWarmUp + kRenderFrames) describeFrame(list, renderer, device, r);
        scene.endFrame();
        if (i < kRenderWarmUp) continue;
        r.scene.add(sceneMs);
        r.device.add(deviceMs);
        r.total.add(sceneMs + deviceMs);
    }
    if (const char* extra = std::getenv("WUXIA_BENCH_RENDER_ONLY")) {
        for (int i = 0; i < std::atoi(extra); ++i)
            renderer.render(scene, list, fonts);
        std::exit(0);
    }
    return r;
}

// --- one load

struct LoadResult {
    int enemies = 0;
    Stats game;
    Stats physics;
    Stats raw;
    Stats ratio;
    Stats liveEnemies;
    Stats liveShots;
    Stats moves;
    size_t contacts = 0;
    size_t rawContacts = 0;
    size_t touching = 0;
    size_t crowdPairs = 0;
    double peakMb = 0.0;  // after rendering
    double anonMb = 0.0;  // RssAnon, likewise
    CrowdLook gameLook;
    CrowdLook rawLook;
    RenderResult render;
};

const char* layerName(int layer) {
    using L = CollisionLayer;
    switch (layer) {
        case L::kHeroSolid:
            return "hero";
        case L::kHeroBody:
            return "hero body";
        case L::kPickup:
            return "pick-up";
        case L::kEnemySolid:
            return "enemy";
        case L::kEnemyBody:
            return "enemy body";
        case L::kHeroShot:
            return "hero shot";
        case L::kEnemyShot:
            return "enemy shot";
        case L::kItem:
            return "item";
        case L::kSide:
            return "side";
        case L::kWall:
            return "wall";
        case L::kBounds:
            return "bounds";
        default:
            return "other";
    }
}

bool isEnemyLayer(int layer) {
    return layer == CollisionLayer::kEnemySolid || layer == CollisionLayer::kEnemyBody;
}

bool isShotLayer(int layer) {
    return layer == CollisionLayer::kHeroShot || layer == CollisionLayer::kEnemyShot;
}

// Pairs that must never exist: orb-orb, orb-enemy, projectile-projectile.
bool isForbidden(const LayerPairCount& p) {
    const bool item = p.a == CollisionLayer::kItem || p.b == CollisionLayer::kItem;
    if (p.a == p.b && p.a == CollisionLayer::kItem) return true;
    if (item && (isEnemyLayer(p.a) || isEnemyLayer(p.b))) return true;
    return isShotLayer(p.a) && isShotLayer(p.b);
}

void printContacts(const RawMirror& raw) {
    std::printf("      by layer pair (contacts/touching):");
    int forbidden = 0;
    for (const LayerPairCount& p : raw.contactsByLayers()) {
        std::printf(" %s-%s %d/%d;", layerName(p.a), layerName(p.b), p.contacts, p.touching);
        if (isForbidden(p)) forbidden += p.contacts;
    }
    std::printf("\n      orb-orb, orb-enemy, projectile-projectile contacts: %d\n", forbidden);
}

void printLook(const char* world, const CrowdLook& look) {
    std::printf(
        "      crowd look, %-4s: touching feet overlap %.1f %% of their reach on average, %.2f %% of pairs "
        "past %.0f %% (stacked); %.0f touching pairs; jitter %.3f units/s\n",
        world, 100.0 * look.meanOverlap(), 100.0 * look.stackedShare(), 100.0 * CrowdLook::kStacked,
        look.touchingPerSample(), look.jitter());
}

// How the frames are shown: offscreen by the software renderer, or in a window as the game shows them.
struct Output {
    engine::GraphicsDevice& device;
    bool window = false;
    engine::AudioBackend* audio = nullptr;  // the window's mixer
};

LoadResult runLoad(int enemies, const scene::GameScene::Content& content, engine::FontRasterizer* fonts,
                   const Output& output) {
    std::mt19937 rng(kSeed + static_cast<uint32_t>(enemies));
    const Clock::time_point bootStart = Clock::now();
    BenchGame bench(content, fonts, rng, output.audio);
    std::printf(
        "N=%d: booted with the battle open in %.0f ms (art painted beforehand); peak memory %.1f MB\n",
        enemies, msSince(bootStart, Clock::now()), peakMemoryMb());
    auto raw = std::make_unique<RawMirror>(bench.scene().physics());
    engine::GameObject& world = *bench.game().sp_layer->parent();
    // Mirrored group by group, as the engine met them: the order of insertion shapes Box2D's tree,
    // and with it the cost of every query.
    raw->sync(world);
    bench.fill(enemies, [&] { raw->sync(world); });
    LoadResult r;
    r.enemies = enemies;
    for (int i = 0; i < kWarmUpSteps + kMeasuredSteps; ++i) {
        bench.topUp(enemies);
        double physicsMs = 0.0;
        const double gameMs = bench.timedFrame(physicsMs);
        raw->sync(world);
        const double rawMs = timeMs([&] { raw->step(); });
        if (i < kWarmUpSteps) continue;
        r.game.add(gameMs);
        r.physics.add(physicsMs);
        r.raw.add(rawMs);
        r.ratio.add(gameMs / rawMs);
        r.liveEnemies.add(bench.liveEnemies());
        r.liveShots.add(bench.liveShots());
        r.moves.add(static_cast<double>(raw->moveCount()));
        r.gameLook.sample(gameFeet(*bench.game().sp_layer));
        r.rawLook.sample(raw->feet());
    }
    if (const char* extra = std::getenv("WUXIA_BENCH_GAME_ONLY")) {
        for (int i = 0; i < std::atoi(extra); ++i) {
            bench.topUp(enemies);
            double unused = 0.0;
            bench.timedFrame(unused);
        }
        std::exit(0);
    }
    r.contacts = bench.scene().physics().contactCount();
    r.touching = bench.scene().physics().touchingPairCount();
    r.rawContacts = raw->contactCount();
    r.crowdPairs = bench.scene().physics().crowdPairCount();

    std::printf(
        "N=%d: %.0f enemies live on average, %d items, %.0f enemy projectiles; %zu bodies; the hero took %d "
        "hits\n",
        enemies, r.liveEnemies.mean(), bench.liveItems(), r.liveShots.mean(),
        bench.scene().physics().bodyCount(), App::game_del_hp);
    if (bench.game().game_is_win != UI_Game::WinType::None)
        std::printf("      the battle ended during the run: the figures are not those of a running battle\n");
    std::printf("  (a) game frame      median %6.3f ms  p99 %6.3f ms   (physics step %6.3f / %6.3f)\n",
                r.game.median(), r.game.p99(), r.physics.median(), r.physics.p99());
    std::printf(
        "  (b) raw Box2D step  median %6.3f ms  p99 %6.3f ms   (%zu bodies, %zu fixtures, %.0f moved by "
        "code)\n",
        r.raw.median(), r.raw.p99(), raw->bodyCount(), raw->fixtureCount(), r.moves.median());
    std::printf(
        "      ratio (a)/(b): of medians %.2f, of p99s %.2f, median per step %.2f; physics step alone %.2f\n",
        r.game.median() / r.raw.median(), r.game.p99() / r.raw.p99(), r.ratio.median(),
        r.physics.median() / r.raw.median());
    std::printf("      contacts: game %zu (%.2f per enemy, %zu touching pairs), raw %zu\n", r.contacts,
                static_cast<double>(r.contacts) / enemies, r.touching, r.rawContacts);
    printContacts(*raw);
    std::printf("      crowd: %zu agents, %zu pairs within reach\n", bench.scene().physics().agentCount(),
                r.crowdPairs);
    const engine::PhysicsWorld& physics = bench.scene().physics();
    std::printf(
        "      grid: %zu triggers outside Box2D (%zu of them at rest), %zu of their pairs touching; syncs: "
        "%zu "
        "bodies in, %zu that may move out\n",
        physics.gridTriggerCount(), physics.restingGridCount(), physics.gridPairCount(),
        physics.syncedBodyCount(), physics.moverCount());
    printLook("game", r.gameLook);
    printLook("raw", r.rawLook);
    std::printf("      peak memory after the steps %.1f MB\n", peakMemoryMb());
    if (raw->skippedShapes() > 0) std::printf("      shapes not mirrored: %zu\n", raw->skippedShapes());

    if (output.window) {
        // What stays is the game's alone, its heap handed back as the game does after building a battle.
        raw.reset();
        platform::HeapPolicy::releaseFreeMemory();
    }
    r.render = timeRendering(bench, enemies, output.device, fonts, output.window);
    const RenderResult& v = r.render;
    std::printf("  (c) render          median %6.3f ms  (scene renderer %.3f + %s %.3f)\n", v.total.median(),
                v.scene.median(), output.window ? "window's device and present" : "software device",
                v.device.median());
    std::printf(
        "      %zu quads (%zu of them wholly off the canvas), %zu batches, %zu texture switches, %zu "
        "textures; %zu world renderables culled\n",
        v.quads, v.offCanvas, v.batches, v.switches, v.textures, v.culled);
    if (!v.largestName.empty() || v.largestWidth > 0)
        std::printf(
            "      textures drawn %.1f MB (%.1f MB of them also kept by the engine), the largest %s %dx%d\n",
            v.textureMb, v.keptMb, v.largestName.c_str(), v.largestWidth, v.largestHeight);
    std::printf("      drawn with %d enemies live, %d items, %d enemy projectiles\n", bench.liveEnemies(),
                bench.liveItems(), bench.liveShots());
    r.peakMb = peakMemoryMb();
    r.anonMb = platform::ProcessMemory::anonymousMb();
    std::printf("      peak memory after rendering %.1f MB; anonymous memory now (RssAnon) %.1f MB\n",
                r.peakMb, r.anonMb);
    std::fflush(stdout);
    return r;
}

const LoadResult* find(const std::vector<LoadResult>& results, int enemies) {
    for (const LoadResult& r : results)
        if (r.enemies == enemies) return &r;
    return nullptr;
}

void printSummary(const std::vector<LoadResult>& results) {
    const LoadResult* ref = find(results, kReferenceEnemies);
    const LoadResult* twice = find(results, 2 * kReferenceEnemies);
    if (!ref || !twice) return;
    const double growthGame = twice->game.median() / ref->game.median();
    const double growthRaw = twice->raw.median() / ref->raw.median();
    const double ratio = ref->game.median() / ref->raw.median();
    const double contacts = static_cast<double>(ref->contacts) / ref->enemies;
    const double memory = peakMemoryMb();
    std::printf("growth N=1000 -> 2000 (medians): game %.2fx, raw %.2fx, render %.2fx\n", growthGame,
                growthRaw, twice->render.total.median() / ref->render.total.median());
    std::printf("peak memory (ru_maxrss): %.1f MB\n", memory);
    std::printf("targets at N=1000:\n");
    std::printf("  game frame median %.2f ms <= %.1f: %s;  p99 %.2f ms <= %.1f: %s\n", ref->game.median(),
                kTargetMedianMs, verdict(ref->game.median() <= kTargetMedianMs), ref->game.p99(),
                kTargetP99Ms, verdict(ref->game.p99() <= kTargetP99Ms));
    std::printf("  (a)/(b) %.2f <= %.1f: %s;  growth %.2fx <= %.1fx: %s\n", ratio, kTargetRatio,
                verdict(ratio <= kTargetRatio), growthGame, kTargetGrowth,
                verdict(growthGame <= kTargetGrowth));
    std::printf("  contacts per enemy %.2f <= %.1f: %s\n", contacts, kTargetContactsPerEnemy,
                verdict(contacts <= kTargetContactsPerEnemy));
    std::printf(
        "  crowd look: mean overlap %.1f %% <= Box2D's %.1f %%: %s (N=2000: %.1f %% <= %.1f %%: %s)\n",
        100.0 * ref->gameLook.meanOverlap(), 100.0 * ref->rawLook.meanOverlap(),
        verdict(ref->gameLook.meanOverlap() <= ref->rawLook.meanOverlap()),
        100.0 * twice->gameLook.meanOverlap(), 100.0 * twice->rawLook.meanOverlap(),
        verdict(twice->gameLook.meanOverlap() <= twice->rawLook.meanOverlap()));
    // The software device also fills every pixel, which a phone's GPU does: the scene renderer's part is
    // the CPU work that stays.
    const RenderResult& v = ref->render;
    std::printf(
        "  scene renderer %.2f ms <= %.1f: %s (with the software device %.2f ms);  texture switches %zu "
        "<= %zu: %s\n",
        v.scene.median(), kTargetSceneRenderMs, verdict(v.scene.median() <= kTargetSceneRenderMs),
        v.total.median(), v.switches, kTargetTextureSwitches, verdict(v.switches <= kTargetTextureSwitches));
    // The bench's process also holds the bare-Box2D world and a software renderer's offscreen frame, and
    // painted both art libraries up front: more than the game's own.
    std::printf(
        "  anonymous memory (RssAnon) after N=1000 %.1f MB <= %.0f: %s (headless, with this bench's mirror "
        "world; peak RSS %.1f MB)\n",
        ref->anonMb, kTargetMemoryMb, verdict(ref->anonMb <= kTargetMemoryMb), ref->peakMb);
    std::printf(
        "  not measured here: wuxia-sim --fight 100 --god --minutes 10 (ms_per_step p99 <= 8), the windowed "
        "start-up (first frame <= 250 ms: the game logs \"start-up: first frame presented after N ms\"; "
        "RssAnon <= 100 MB on the consent screen)\n");
}

const char* const kUsage =
    "usage: wuxia-bench [N ...] [--data DIR] [--window]\n"
    "  N           the crowd sizes to run (default 500 1000 2000; 1000 with --window)\n"
    "  --data DIR  the tables of another folder instead of the built-in one\n"
    "  --window    each frame drawn and presented in an SDL window with the game's device and mixer\n";

struct Arguments {
    std::vector<int> loads;
    std::string dataDir;
    bool window = false;
};

// Enemy counts from the command line, 500 1000 2000 without any; `--data DIR` takes the tables from
// DIR instead of the built-in folder; `--window` shows the frames in an SDL window with the game's own
// device and its sound mixer (1000 enemies without counts), to measure the game's memory as a player's
// battle holds it. None for `--help` or an argument it doesn't know, whose words go to `error`.
std::optional<Arguments> argumentsFrom(int argc, char** argv, std::string& error) {
    Arguments a;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg == "--data" && i + 1 < argc) {
            a.dataDir = argv[++i];
            continue;
        }
        if (arg == "--window") {
            a.window = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") return std::nullopt;
        if (const int n = std::atoi(argv[i]);
            n > 0 && arg.find_first_not_of("0123456789") == std::string_view::npos) {
            a.loads.push_back(n);
            continue;
        }
        error = "wuxia-bench: unknown argument " + std::string(arg) + "\n";
        return std::nullopt;
    }
    if (a.loads.empty())
        a.loads = a.window ? std::vector<int>{kReferenceEnemies} : std::vector<int>{500, 1000, 2000};
    return a;
}

// In a window the mirror world is gone before the frames are drawn: what is left is the game's.
void printWindowSummary(const std::vector<LoadResult>& results) {
    const LoadResult* ref = find(results, kReferenceEnemies);
    if (!ref) return;
    std::printf("in a window at N=1000 (the game's device, its mixer, no mirror world; peak RSS %.1f MB):\n",
                ref->peakMb);
    std::printf("  anonymous memory (RssAnon) %.1f MB <= %.0f: %s\n", ref->anonMb, kTargetMemoryMb,
                verdict(ref->anonMb <= kTargetMemoryMb));
}

// The window and the device a game opens, and its mixer, opened as the game opens it after a frame.
struct Window {
    std::unique_ptr<platform::SdlWindow> window;
    std::unique_ptr<platform::SdlGraphicsDevice> device;
    platform::SdlAudioBackend audio;

    bool open() {
        window = platform::SdlWindow::create("wuxia-bench", platform::WindowSettings{});
        if (window) device = platform::SdlGraphicsDevice::forWindow(window->sdl(), false);
        audio.open();
        return device != nullptr;
    }
};

}  // namespace

int main(int argc, char** argv) {
    const Clock::time_point started = Clock::now();
    std::string error;
    const std::optional<Arguments> args = argumentsFrom(argc, argv, error);
    if (!args) {
        std::fputs(error.c_str(), stderr);
        std::fputs(kUsage, error.empty() ? stdout : stderr);
        return error.empty() ? 0 : 2;
    }
    const std::vector<int>& loads = args->loads;
    const std::string& dataDir = args->dataDir;
    const bool inWindow = args->window;
    if (inWindow) platform::HeapPolicy::shareOneHeap();  // as the game's start-up does
    // Painted once and shared by every boot, as the menu and battle art are in a real run.
    scene::GameScene::Content content;
    const double artMs = timeMs([&] {
        content.art = std::make_shared<const scene::ArtLibrary>();
        content.battleArt = std::make_shared<const scene::BattleArt>();
    });
    platform::TtfFontRasterizer fonts;
    Window window;
    if (inWindow && !window.open()) {
        std::fprintf(stderr, "wuxia-bench: no window could be opened\n");
        return 1;
    }
    std::unique_ptr<platform::SdlGraphicsDevice> device =
        inWindow ? std::move(window.device)
                 : platform::SdlGraphicsDevice::offscreen(kOffscreenWidth, kOffscreenHeight);
    if (!device) {
        std::fprintf(stderr, "wuxia-bench: no offscreen renderer\n");
        return 1;
    }
    const Output output{*device, inWindow, inWindow ? &window.audio : nullptr};
    std::printf(
        "wuxia-bench: endless battle, seed %u, %d projectiles, %d items per enemy; %d steps of %.2f s "
        "measured after %d, render %d frames at %dx%d\n",
        kSeed, kShots, kItemsPerEnemy, kMeasuredSteps, kStep, kWarmUpSteps, kRenderFrames, kOffscreenWidth,
        kOffscreenHeight);
    std::printf("  art painted in %.0f ms, once for every boot\n", artMs);
    std::printf(
        "  (a) one whole scene frame of one physics step, no rendering; in brackets its physics step,\n"
        "      from the first behaviour's step to the first update: behaviours, spawning, Box2D with the\n"
        "      engine's syncs, contact callbacks\n"
        "  (b) a bare b2World with the same bodies, fixtures and layer filter, its enemies walking by the\n"
        "      game's rule: the walk by velocity, code moves as teleports, then b2World::Step(0.02, 8, 3)\n"
        "  (c) SceneRenderer::render into a draw list + the software SDL device into an offscreen surface\n"
        "      (with --window: the window's own device, each frame presented)\n");
    if (inWindow)
        std::printf("  in a %dx%d window; the mixer %s\n", platform::WindowSettings::kDefaultWidth,
                    platform::WindowSettings::kDefaultHeight,
                    window.audio.isOpen() ? "open" : "silent (no sound device)");
    if (!dataDir.empty()) content.dataDir = dataDir;
    std::vector<LoadResult> results;
    try {
        for (int enemies : loads)
            results.push_back(runLoad(enemies, content, &fonts, output));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "wuxia-bench: %s\n", e.what());
        return 1;
    }
    printSummary(results);
    if (inWindow) printWindowSummary(results);
    std::printf("run time %.1f s\n", msSince(started, Clock::now()) / 1000.0);
    return 0;
}
