#include "sim/SimReport.h"

#include <cmath>
#include <string>

#include "engine/Time.h"
#include "sim/Percentile.h"

namespace sim {

namespace {

// Dividing by a whole 50 avoids the error of the float 0.02, which is slightly off: 90000 steps
// give exactly 1800 seconds.
constexpr double kStepsPerSecond = 50.0;  // 1 / Time::kFixedDeltaTime, kept exact
// Stops the build if the physics step changes, since the constant above would then give wrong
// times.
static_assert(engine::Time::kFixedDeltaTime == 0.02f);
constexpr double kMsDigits = 1000.0;  // step times to a microsecond

// Scales up, rounds to a whole number and scales back: 1.23456 becomes 1234.56, then 1235, then
// 1.235.
double rounded(double ms) {
    return std::round(ms * kMsDigits) / kMsDigits;
}

engine::Json minuteJson(const MinuteStats& m) {
    return {{"spawned",
             {{"kind0", m.kind0},
              {"kind1", m.kind1},
              {"kind2", m.kind2},
              {"boss", m.boss},
              {"big_wave", m.big_wave}}},
            {"alive_max", m.alive_max},
            {"items_max", m.items_max},
            {"kills", m.kills},
            {"life_lost", m.life_lost},
            {"life_end", m.life_end}};
}

engine::Json secondsOrNull(const std::optional<long>& steps) {
    return steps ? engine::Json(SimReport::secondsOf(*steps)) : engine::Json(nullptr);
}

}  // namespace

engine::Json SimReport::damageJson(const Damage& bySource) {
    engine::Json out = engine::Json::object();
    for (int source = 0; source < BattleTally::kAttackSkills; ++source)
        out[std::to_string(source)] = bySource[static_cast<size_t>(source)];
    out["bomb"] = bySource[BattleTally::kBomb];
    out["hands"] = bySource[BattleTally::kHands];
    return out;
}

double SimReport::secondsOf(long steps) {
    return static_cast<double>(steps) / kStepsPerSecond;
}

engine::Json SimReport::toJson() const {
    engine::Json out;
    out["fight"] = fight;
    out["stars"] = stars;
    out["seed"] = seed;
    out["bot"] = bot;
    out["choice"] = choice;
    out["debug"] = debug;
    out["god"] = god;
    out["result"] = result;
    out["seconds"] = seconds();
    out["boss_born_at"] = secondsOrNull(boss_born_step);
    out["boss_died_at"] = secondsOrNull(boss_died_step);
    out["kills"] = kills;
    out["level"] = level;
    out["coins"] = coins;
    out["hero"] = {{"attack", attack}, {"inner", inner}, {"life", life}, {"life_max", life_max}};
    out["skills"] = engine::Json::array();
    for (const Skill& s : skills)
        out["skills"].push_back({{"index", s.index}, {"level", s.level}});
    Damage damage{};
    for (size_t source = 0; source < damage.size(); ++source)
        damage[source] = tally.damage(static_cast<int>(source));
    out["damage"] = damageJson(damage);
    out["invincible_seconds"] = tally.invincibleSeconds();
    out["per_minute"] = engine::Json::array();
    for (const MinuteStats& m : per_minute)
        out["per_minute"].push_back(minuteJson(m));
    out["ms_per_step"] = {{"median", rounded(Percentile::of(step_ms, 0.5))},
                          {"p99", rounded(Percentile::of(step_ms, 0.99))}};
    return out;
}

}  // namespace sim
